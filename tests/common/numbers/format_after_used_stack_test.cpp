// SPDX-License-Identifier: GPL-3.0-or-later
// The formatter must read only the digits it wrote itself. Found by fuzzing: the decimal exponent
// was parsed past the end of the digits, into whatever the stack held, so a value formatted after
// a deep call that left digit characters behind printed the wrong exponent (1.79769E3080 for the
// largest double, and 0.05 as 0.0). Each value here is formatted right after the stack below the
// caller was filled with digit characters.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <string>

#include "common/numbers/numbers.h"

namespace {

// Leaves digit characters in the stack the next call will use.
[[gnu::noinline]] void ScribbleDigitsOnTheStack(char digit) {
  volatile char used[4096];
  for (char& c : const_cast<char(&)[4096]>(used)) c = digit;
  asm volatile("" : : "r"(used) : "memory");
}

[[gnu::noinline]] std::string FormatOnUsedStack(char digit, double value, int width, int decimals) {
  ScribbleDigitsOnTheStack(digit);
  return common::FormatNumber(value, width, decimals, {".", ","});
}

TEST(FormatNumber, ExponentOfTheDigitsOnlyWhateverTheStackHeld) {
  struct Case {
    const char* name;
    double value;
    int width;
    int decimals;
    const char* expected;
  };
  const Case cases[] = {
      {"three-digit exponent", DBL_MAX, 3, 1, "1.79769313486231571E308"},
      {"three-digit exponent, 18 digits", 1e100, 5, 3, "1.00000000000000002E100"},
      {"two-digit exponent form", 1.5e20, 3, 3, "1.5E020"},
      {"fixed, positive exponent", 12423.45, 3, 1, "12,423.5"},
      {"fixed, negative exponent", 0.05, 3, 1, "0.1"},
      {"fixed, denormal", DBL_TRUE_MIN, 5, 3, "0.000"},
  };
  for (const Case& c : cases) {
    for (const char digit : {'0', '7', '9'}) {
      EXPECT_EQ(FormatOnUsedStack(digit, c.value, c.width, c.decimals), c.expected)
          << "case " << c.name << ", stack filled with " << digit;
    }
  }
}

}  // namespace
