// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/sheet_number.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace common {
namespace {

// Lays out a number given in the scientific form of std::to_chars ([-]d[.ddd]e[+-]xx).
SheetNumber FromScientific(std::string_view scientific, const Separators& separators) {
  // The parts of a to_chars scientific text are pulled out first; the sheet's text is laid out
  // from them further down.
  SheetNumber number;
  const bool negative = scientific.front() == '-';
  const std::size_t e = scientific.find('e');
  // The mantissa without its sign: `negative` as a bool is 0 or 1, so the sign is skipped only
  // when there is one.
  const std::string_view mantissa = scientific.substr(negative, e - negative);
  // The first digit, then everything after the point at index 1. For «6.778780e+01» the digits are
  // «677878» once the trailing zeros are dropped; the last zero is kept, so zero stays «0».
  std::string digits{mantissa[0]};
  if (mantissa.size() > 2) digits.append(mantissa.substr(2));
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  int exponent = 0;
  const std::string_view exponentText = scientific.substr(e + 1);
  // A leading '+' of the exponent is stepped over because std::from_chars takes no plus sign.
  std::from_chars(exponentText.data() + (exponentText.front() == '+'),
                  exponentText.data() + exponentText.size(), exponent);

  // The value the text stands for, read back at extended precision.
  std::string plain = negative ? "-" : "";
  // The text rebuilt as d.ddde<exp> from the kept digits, so `printed` is exactly what the digits
  // say, not the long double that was rounded.
  plain.append(digits, 0, 1)
      .append(".")
      .append(digits, 1)
      .append("e")
      .append(std::to_string(exponent));
  std::from_chars(plain.data(), plain.data() + plain.size(), number.printed);
  // The power of ten of the last kept digit. For «677878» with exponent 1 it is 1 - 5 = -4, so the
  // unit is 10^-4 and the text is «67,7878».
  const int lastDigit = exponent - static_cast<int>(digits.size() - 1);

  std::string& text = number.text;
  if (negative) text = "-";
  // Zero prints as «0» with a unit of 1; a negative zero loses its sign here because the text is
  // overwritten.
  if (digits == "0") {
    number.text = "0";
    number.unit = 1;
    return number;
  }
  // Outside the positional range the power-of-ten form is used. 1.78e-597 becomes «1,78·10^-597»,
  // with a unit of 10^-599.
  if (exponent < -6 || exponent >= 15) {
    text += digits[0];
    if (digits.size() > 1) text.append(separators.decimal).append(digits, 1);
    text.append("·10^").append(std::to_string(exponent));
    number.unit = std::pow(10.0L, lastDigit);
    return number;
  }
  // The count of digits before the decimal point; zero or less means the number is below one.
  const int integerDigits = exponent + 1;
  if (integerDigits <= 0) {
    // Exponent -3 and digits «12» give «0,» then two zeros then «12», that is «0,0012».
    text.append("0").append(separators.decimal).append(-integerDigits, '0').append(digits);
  } else if (integerDigits >= static_cast<int>(digits.size())) {
    // Zeros are padded up to the integer length. For 5.50458e6, seven integer digits against six
    // kept digits give «5504580», with a unit of 1.
    text.append(digits).append(integerDigits - digits.size(), '0');
  } else {
    text.append(digits, 0, integerDigits).append(separators.decimal).append(digits, integerDigits);
  }
  // Zeros written out before the decimal point claim the units.
  number.unit = std::pow(10.0L, lastDigit < 0 ? lastDigit : 0);
  return number;
}

// For NaN or infinity this sets the text and `printed` and leaves `unit` at 0. For a finite value
// it returns false and leaves `number` untouched.
bool NotFinite(long double value, SheetNumber& number) {
  if (std::isnan(value)) {
    number.text = "NAN";
  } else if (std::isinf(value)) {
    number.text = value < 0 ? "-INF" : "INF";
  } else {
    return false;
  }
  number.printed = value;
  return true;
}

}  // namespace

SheetNumber FormatSheetNumber(long double value, int significant, const Separators& separators) {
  SheetNumber number;
  if (NotFinite(value, number)) return number;
  char buffer[80];
  // The precision counts digits after the point, so `significant` 6 yields d.ddddd.
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                     std::chars_format::scientific, significant - 1);
  return FromScientific(std::string_view(buffer, written.ptr - buffer), separators);
}

SheetNumber FormatFullNumber(double value, const Separators& separators) {
  SheetNumber number;
  if (NotFinite(value, number)) return number;
  char buffer[64];
  // With no precision, to_chars gives the shortest text that reads back as the same double.
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  number = FromScientific(std::string_view(buffer, written.ptr - buffer), separators);
  // The double itself is kept rather than the text read back at extended precision, which could
  // differ from the double in its last bits.
  number.printed = value;
  return number;
}

int DigitsToTellApart(long double a, long double b, const Separators& separators) {
  // The loop stops at 17 digits, at equal values, or when the texts first differ. For 1.0000001
  // and 1.0000002, digits 6 and 7 both print «1», and 8 prints «1,0000001» against «1,0000002», so
  // the result is 8.
  constexpr int kDoubleDigits = 17;
  int digits = 6;
  while (digits < kDoubleDigits && a != b &&
         FormatSheetNumber(a, digits, separators).text ==
             FormatSheetNumber(b, digits, separators).text) {
    ++digits;
  }
  return digits;
}

bool RoundsTo(long double value, const SheetNumber& number) {
  // A non-finite number matches only an equal value, so a printed NaN matches nothing.
  if (!std::isfinite(number.printed)) return value == number.printed;
  // Half a unit of the last digit, and the noise of the extended arithmetic on top.
  const long double slack = std::fabs(number.printed) * 1e-16L;
  // For «67,7878» with a unit of 10^-4 the allowance is 5·10^-5 plus the slack, so 67.78784 passes
  // and 67.78786 does not.
  return std::fabs(value - number.printed) <= number.unit / 2 * (1 + 1e-9L) + slack;
}

}  // namespace common
