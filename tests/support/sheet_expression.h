// SPDX-License-Identifier: GPL-3.0-or-later
// A pocket calculator for the calculation sheet's numbers, written apart from the program's own
// formulas: it reads a formula with the numbers put in, as the sheet prints it («2500·2201,832»,
// «sqrt(5504580·(-67,7878))», «(1·10^300)·(1·10^300)», «min(11819,6; 45871,6)»), and works it out
// at extended precision.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace test_support {

// 10^n from the compiler's own roundings of the binary powers 10^±(2^k): a dozen roundings at most,
// and no C library, whose long double powers some run-times work out in double.
inline long double PowerOfTen(int n) {
  static constexpr long double kUp[] = {1e1L,   1e2L,   1e4L,   1e8L,    1e16L,   1e32L,  1e64L,
                                        1e128L, 1e256L, 1e512L, 1e1024L, 1e2048L, 1e4096L};
  static constexpr long double kDown[] = {1e-1L,    1e-2L,    1e-4L,   1e-8L,   1e-16L,
                                          1e-32L,   1e-64L,   1e-128L, 1e-256L, 1e-512L,
                                          1e-1024L, 1e-2048L, 1e-4096L};
  if (std::abs(n) >= 8192) return n > 0 ? HUGE_VALL : 0;
  const long double* powers = n < 0 ? kDown : kUp;
  long double power = 1;
  for (int rest = std::abs(n), k = 0; rest != 0; rest >>= 1, ++k) {
    if (rest & 1) power *= powers[k];
  }
  return power;
}

class SheetExpression {
 public:
  // `decimal` is the sheet's decimal separator.
  SheetExpression(std::string_view text, std::string_view decimal)
      : text_(text), decimal_(decimal) {}

  long double Value() {
    const long double value = Sum();
    Blanks();
    if (at_ != text_.size()) Fail("unexpected");
    return value;
  }

 private:
  [[noreturn]] void Fail(const char* what) const {
    throw std::invalid_argument(std::string(what) + " at " + std::to_string(at_) + " in «" +
                                std::string(text_) + "»");
  }
  void Blanks() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }
  bool Take(std::string_view token) {
    Blanks();
    if (text_.compare(at_, token.size(), token) != 0) return false;
    at_ += token.size();
    return true;
  }

  long double Sum() {
    long double value = Product();
    for (;;) {
      if (Take("+")) {
        value += Product();
      } else if (Take("-")) {
        value -= Product();
      } else {
        return value;
      }
    }
  }
  long double Product() {
    long double value = Power();
    for (;;) {
      if (Take("·")) {
        value *= Power();
      } else if (Take("/")) {
        value /= Power();
      } else {
        return value;
      }
    }
  }
  long double Power() {
    const long double base = Unary();
    if (!Take("^")) return base;
    const long double exponent = Power();
    if (base == 10 && exponent == std::trunc(exponent) && std::fabs(exponent) < 8192) {
      return PowerOfTen(static_cast<int>(exponent));
    }
    return std::pow(base, exponent);
  }
  long double Unary() {
    if (Take("-")) return -Unary();
    return Primary();
  }
  long double Primary() {
    Blanks();
    if (Take("(")) {
      const long double value = Sum();
      if (!Take(")")) Fail("no closing bracket");
      return value;
    }
    if (Take("pi")) return 3.14159265358979323846264338327950288L;
    for (const char* name : {"sqrt", "sin", "exp", "ln", "max", "min"}) {
      if (!Take(name)) continue;
      if (!Take("(")) Fail("no bracket after a function");
      const long double argument = Sum();
      long double value = 0;
      const bool greatest = std::string_view(name) == "max";
      if (greatest || std::string_view(name) == "min") {
        // Two or more arguments, after «;» or, where the numbers have no decimal comma, «,».
        if (!Take(";") && !Take(",")) Fail("max and min take two or more");
        value = argument;
        do {
          const long double other = Sum();
          value = greatest ? std::max(value, other) : std::min(value, other);
        } while (Take(";") || Take(","));
      } else {
        value = std::string_view(name) == "sqrt"  ? std::sqrt(argument)
                : std::string_view(name) == "sin" ? std::sin(argument)
                : std::string_view(name) == "exp" ? std::exp(argument)
                                                  : std::log(argument);
      }
      if (!Take(")")) Fail("no closing bracket");
      return value;
    }
    return Number();
  }
  // The digits as a whole number (exact up to 19 digits), then over 10^decimals (exact up to 27
  // decimals).
  long double Number() {
    long double whole = 0;
    int digits = 0;
    int decimals = -1;  // none before the separator
    while (at_ < text_.size()) {
      if (text_[at_] >= '0' && text_[at_] <= '9') {
        whole = whole * 10 + (text_[at_++] - '0');
        ++digits;
        if (decimals >= 0) ++decimals;
      } else if (text_.compare(at_, decimal_.size(), decimal_) == 0 && digits > 0 && decimals < 0 &&
                 at_ + decimal_.size() < text_.size() && text_[at_ + decimal_.size()] >= '0' &&
                 text_[at_ + decimal_.size()] <= '9') {
        decimals = 0;
        at_ += decimal_.size();
      } else {
        break;
      }
    }
    if (digits == 0) Fail("no number");
    return decimals > 0 ? whole / PowerOfTen(decimals) : whole;
  }

  std::string_view text_;
  std::string_view decimal_;
  std::size_t at_ = 0;
};

// The unit of the last digit a printed number shows: «5504580» claims units, «67,7878» ten
// thousandths, «1,78389·10^-597» the fifth decimal of its mantissa.
inline long double LastDigitUnit(std::string_view number, std::string_view decimal) {
  const std::size_t power = number.find("·10^");
  const std::string_view mantissa = number.substr(0, power);
  const std::size_t point = mantissa.find(decimal);
  const int decimals =
      point == std::string_view::npos ? 0 : int(mantissa.size() - point - decimal.size());
  const int exponent =
      power == std::string_view::npos ? 0 : std::stoi(std::string(number.substr(power + 5)));
  return PowerOfTen(exponent - decimals);
}

}  // namespace test_support
