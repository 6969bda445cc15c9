// The calculation sheet: how a result was found, recorded by the calculation itself while it
// computes, on the same code path that returns the history lines, so that the sheet can never
// disagree with the history. A calculation given no trace does none of this work.
#pragma once

#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/extended.h"
#include "common/numbers.h"

namespace common {

// One piece of a sheet line: a text, an intermediate value (shown with six significant digits),
// or a stored result as the history prints it. A calculation passes the pieces as they are; the
// sheet joins them, with its separators, only once a trace is there to take them.
class SheetText {
 public:
  SheetText(const char* text) : text_(text) {}         // NOLINT: implicit, so lines read naturally
  SheetText(std::string_view text) : text_(text) {}    // NOLINT
  SheetText(const std::string& text) : text_(text) {}  // NOLINT
  SheetText(long double number) : kind_(Kind::Number), number_(number) {}    // NOLINT
  SheetText(double number) : SheetText(static_cast<long double>(number)) {}  // NOLINT
  SheetText(int number) : SheetText(static_cast<long double>(number)) {}     // NOLINT
  SheetText(Ext number) : SheetText(number.value()) {}                       // NOLINT

  // A stored result formatted as the history line formats it: grouped, `decimals` digits.
  static SheetText Printed(double value, int decimals) {
    SheetText piece(static_cast<long double>(value));
    piece.kind_ = Kind::Printed;
    piece.decimals_ = decimals;
    return piece;
  }

  void AppendTo(std::string& line, const Separators& separators) const;

 private:
  enum class Kind { Text, Number, Printed };
  Kind kind_ = Kind::Text;
  std::string_view text_;
  long double number_ = 0;
  int decimals_ = 0;
};

using SheetLine = std::initializer_list<SheetText>;

class CalculationTrace {
 public:
  // The heading: the tab's caption and the line that names the method and its units; and the
  // separators every number on the sheet is shown with.
  void SetHeading(std::string caption, std::string method, const Separators& separators);

  // «Исходные данные»: one line per input field, in the order of the tab.
  void AddInput(SheetLine line);
  // «Табличные значения»: strengths of the picked classes, catalogue rows.
  void AddTableValue(SheetLine line);

  // «Расчет»: a step is begun with its symbol and formula, in symbols and with the numbers put
  // in, and ended with its value and unit. A fault between the two is the step's own.
  void BeginStep(SheetLine formula);
  // As above, for a step that can fault on one value (a divisor, a logarithm's argument): a
  // division by zero or an invalid operation names it («s = 0: деление на ноль»).
  void BeginStep(SheetLine formula, SheetLine culprit);
  void EndStep(SheetLine valueAndUnit);

  // «Результат»: exactly the lines the calculation returns.
  void SetResult(std::vector<std::string> lines);
  // «Проверки норм»: one line per ceiling of the design codes, whether it binds or not.
  void AddCheck(SheetLine line);

  // A part of its own after the checks, under `heading`: another code's check of the result, say.
  // Parts follow in the order they are added; a sheet that ends in a fault has none.
  void AddPart(std::string heading, std::vector<std::string> lines);

  // Ends the sheet at the pending step (or after the last one): the cause, and the message the
  // error box shows.
  void SetFault(const std::exception& error);

  // Reads an input field's text as every calculation does and puts the field on the sheet: its
  // caption, the text as typed and the number it goes in as, told apart where the text does not
  // read cleanly. A number too large for a double is recorded and ends the calculation.
  double ReadInput(std::string_view caption, std::string_view text);

  // The finished sheet, UTF-8, one string per line, its parts set off by empty lines. A sheet
  // given no heading (the calculation faulted before it began) starts with its first part.
  std::vector<std::string> Lines() const;

  // A line of pieces as the sheet shows it.
  std::string Join(SheetLine pieces) const;

 private:
  std::string caption_;
  std::string method_;
  Separators separators_;
  std::vector<std::string> inputs_;
  std::vector<std::string> tableValues_;
  std::vector<std::string> steps_;
  std::string pendingStep_;
  std::string pendingCulprit_;
  bool stepPending_ = false;
  std::vector<std::string> result_;
  std::vector<std::string> checks_;
  std::string fault_;
  std::vector<std::pair<std::string, std::vector<std::string>>> parts_;
};

// The message as the error box shows it: a full stop is added after a letter or a digit (after
// every character that sorts after the full stop), none after ".", " ", "\"", "," or ")".
std::string ErrorMessageText(std::string_view message);

// Reads an input field; with a trace the field also goes on the sheet.
// The caption stays a plain pointer until a trace needs it, so that no length is measured without.
inline double ReadInput(const char* caption, std::string_view text, CalculationTrace* trace) {
  return trace ? trace->ReadInput(caption, text) : ReadNumber(text);
}

// An intermediate value on the sheet: six significant digits, the decimal separator given, no
// grouping and no trailing zeros («67,7878», «2500»); beyond the fixed range a power of ten
// («1,5·10^20»).
std::string SheetNumber(long double value, const Separators& separators);

// Strength tables give kgf/cm2; the sheet shows MPa beside them.
inline constexpr double kMegapascalsPerKgfCm2 = 0.0981;

// Runs a calculation's body; with a trace, a fault is recorded on the sheet before it goes on
// to the caller unchanged.
template <class Body>
auto Traced(CalculationTrace* trace, Body&& body) -> decltype(body()) {
  try {
    return body();
  } catch (const std::exception& error) {
    if (trace) trace->SetFault(error);
    throw;
  }
}

}  // namespace common
