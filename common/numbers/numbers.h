// SPDX-License-Identifier: GPL-3.0-or-later
// The one number reader and number formatter that every calculator uses, and the floating-point
// errors that end a calculation.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace common {

// The decimal and thousands separators of the formatted results. Each is empty (nothing is
// written in its place) or one character, in UTF-8.
struct Separators {
  std::string decimal;
  std::string thousands;
};

// The program-wide pair, "." and "," until the window layer sets the user's own.
void SetRegionalSeparators(const Separators& separators);
const Separators& RegionalSeparators();

// How a text reads as a number. `clean` is true when the text is a well-formed number with at
// least one digit before any exponent, so that `value` is the number the user wrote; false for an
// empty text, blanks or a sign alone, and every malformed text («12,5», «1.5 », «1 000», «12мм»).
struct NumberReading {
  double value;
  bool clean;
};

// Reads a number the way every input field is read: the full stop is always the decimal point,
// and a malformed text is never refused (it gives the digits scanned before the fault, as one
// whole number). Throws EOverflow for a finite value too large for a double.
NumberReading ScanNumber(std::string_view text);
// The value alone.
double ReadNumber(std::string_view text);

// A field's text with how it read, so that a calculation takes its value and its entry's note on
// the text from one reading.
struct FieldText {
  std::string_view text;
  double value;
  bool clean;
};

// What an input field tells about its text: nothing where the text reads cleanly or is empty or
// blanks only (the field then plainly shows that nothing was typed), the number a text that does
// not read cleanly goes in as, or that the number is too large for any calculation.
struct FieldReading {
  enum class Kind { None, ReadsAs, TooLarge };
  Kind kind = Kind::None;
  double value = 0;
  bool operator==(const FieldReading&) const = default;
};
FieldReading ReadField(std::string_view text);

// A number as the program shows it back beside the text it was read from: the shortest form that
// reads back as the same double («12», «0.57», «1e+21»).
std::string ShortestNumber(double value);
// The same with the regional decimal separator («12,5»).
std::string ShortestNumber(double value, const Separators& separators);

// Formats like the "%W.Dn" specifiers: thousands grouping, exactly `decimals` digits after the
// decimal separator, padded with blanks on the left to at least `width` characters.
std::string FormatNumber(double value, int width, int decimals, const Separators& separators);
std::string FormatNumber(double value, int width, int decimals);

// A floating-point fault of a calculation. The messages are the ones the user has always seen.
class FloatingPointError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class EInvalidOp : public FloatingPointError {
 public:
  EInvalidOp() : FloatingPointError("Invalid floating point operation") {}
};

class EZeroDivide : public FloatingPointError {
 public:
  EZeroDivide() : FloatingPointError("Floating point division by zero") {}
};

class EOverflow : public FloatingPointError {
 public:
  EOverflow() : FloatingPointError("Floating point overflow") {}
};

// Input that a calculation cannot use (a class not picked, a diameter missing from the catalogue).
class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace common
