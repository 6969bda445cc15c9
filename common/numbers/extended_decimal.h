// SPDX-License-Identifier: GPL-3.0-or-later
// Decimal digits of the 80-bit extended format and back, worked out exactly in integers of any
// size. The C library is not asked: some run-times convert long double text through double and
// the system's locale, which loses the range beyond a double's and the digits beyond its 17.
#pragma once

#include <string>
#include <string_view>

namespace common {

// A number in decimal: ±d0.d1d2… × 10^exponent.
struct DecimalDigits {
  bool negative = false;
  std::string digits;  // '0' to '9'
  int exponent = 0;    // of the first digit
};

// A finite value to `significant` (at least one) digits, rounded half to even on its exact binary
// value. The first digit is not zero unless the value is (all zeros then, exponent 0).
DecimalDigits ToDecimal(long double value, int significant);

// The extended value nearest to a decimal number (ties to even), subnormals included; infinity
// beyond the largest finite value.
long double ToExtended(const DecimalDigits& decimal);

// Reads [-]digits[.digits][e[±]digits] from the start of `text` as far as it has that form, the
// full stop being the decimal point whatever the locale; 0 where it has no digit.
long double ReadExtended(std::string_view text);

}  // namespace common
