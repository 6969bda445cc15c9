// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/sheet/sheet_number.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "common/numbers/extended_decimal.h"

namespace common {
namespace {

long double PowerOfTen(int n) {
  return ToExtended({false, "1", n});
}

// Lays out a finite number given by its digits.
SheetNumber Layout(DecimalDigits decimal, const Separators& separators) {
  SheetNumber number;
  // Trailing zeros are dropped, one digit kept: digits 1200 with exponent 3 become 12, so
  // lastDigit = 3 - 1 = 2.
  std::string& digits = decimal.digits;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int exponent = decimal.exponent;
  number.printed = ToExtended(decimal);
  const int lastDigit = exponent - static_cast<int>(digits.size() - 1);

  std::string& text = number.text;
  if (decimal.negative) text = "-";
  // Zero prints as «0», its sign dropped, with a unit of 1.
  if (digits == "0") {
    number.text = "0";
    number.unit = 1;
    return number;
  }
  // Below 10^-6 or from 10^15 the number goes scientific, 1.5e-7 as «1,5·10^-7», its unit being
  // its last digit's place, 10^-8.
  if (exponent < -6 || exponent >= 15) {
    text += digits[0];
    if (digits.size() > 1) text.append(separators.decimal).append(digits, 1);
    text.append("·10^").append(std::to_string(exponent));
    number.unit = PowerOfTen(lastDigit);
    return number;
  }
  const int integerDigits = exponent + 1;
  // With digits 125: exponent -2 gives «0,0125», exponent 3 gives «1250», exponent 1 gives «12,5».
  if (integerDigits <= 0) {
    text.append("0").append(separators.decimal).append(-integerDigits, '0').append(digits);
  } else if (integerDigits >= static_cast<int>(digits.size())) {
    text.append(digits).append(integerDigits - digits.size(), '0');
  } else {
    text.append(digits, 0, integerDigits).append(separators.decimal).append(digits, integerDigits);
  }
  // Zeros written out before the decimal point claim the units.
  number.unit = PowerOfTen(lastDigit < 0 ? lastDigit : 0);
  return number;
}

// NaN and infinities print as words and keep their value in printed, so RoundsTo compares them by
// equality.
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
  return Layout(ToDecimal(value, significant), separators);
}

SheetNumber FormatFullNumber(double value, const Separators& separators) {
  SheetNumber number;
  if (NotFinite(value, number)) return number;
  // The shortest digits of a double come from the standard library, which has them exactly for
  // doubles everywhere ([-]d[.ddd]e[+-]xx).
  char buffer[64];
  const char* end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
  const std::string_view scientific(buffer, end - buffer);
  DecimalDigits decimal;
  // From «-1.25e+03»: the sign, the digits 125 with the point skipped, and the exponent 3 with its
  // plus sign skipped.
  decimal.negative = scientific.front() == '-';
  const std::size_t e = scientific.find('e');
  for (char c : scientific.substr(0, e)) {
    if (c >= '0' && c <= '9') decimal.digits += c;
  }
  const std::string_view exponent = scientific.substr(e + 1 + (scientific[e + 1] == '+'));
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), decimal.exponent);
  number = Layout(std::move(decimal), separators);
  // printed is the double itself, which its shortest digits read back to.
  number.printed = value;
  return number;
}

// Counts up from 6 significant digits until the two values print differently, stopping at 17;
// equal values give 6.
int DigitsToTellApart(long double a, long double b, const Separators& separators) {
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
  if (!std::isfinite(number.printed)) return value == number.printed;
  // Half a unit of the last digit, and the noise of the extended arithmetic on top.
  const long double slack = std::fabs(number.printed) * 1e-16L;
  // With «12,5» the unit is 0.1, so values within 0.05 and a hair more round to it; «1200» has a
  // unit of 1, allowing 0.5.
  return std::fabs(value - number.printed) <= number.unit / 2 * (1 + 1e-9L) + slack;
}

}  // namespace common
