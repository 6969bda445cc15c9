// SPDX-License-Identifier: GPL-3.0-or-later
// The printed digits are those of the x87 extended format. These checks run the arithmetic on
// values the compiler cannot see, so they show what the processor does at run time with the
// control word the C run-time left at start-up, on every platform the core is built for (on
// 64-bit Windows the system's default is a 53-bit significand; MinGW's start-up code resets it).
#include <gtest/gtest.h>

#include <cfloat>

#include "common/extended.h"
#include "common/numbers.h"

namespace {

// Keeps a value out of constant folding, where the compiler's own arithmetic would apply.
long double Opaque(long double value) {
  volatile long double held = value;
  return held;
}

#if defined(__x86_64__) || defined(__i386__)
TEST(ExtendedPrecision, ControlWordSelectsA64BitSignificandAndRoundingToNearest) {
  unsigned short control = 0;
  __asm__ volatile("fnstcw %0" : "=m"(control));
  EXPECT_EQ((control >> 8) & 3, 3) << "precision control, control word 0x" << std::hex << control;
  EXPECT_EQ((control >> 10) & 3, 0) << "rounding control, control word 0x" << std::hex << control;
}
#endif

TEST(ExtendedPrecision, RoundsEveryStepToA64BitSignificandTiesToEven) {
  const long double ulp = LDBL_EPSILON;  // 2^-63: one unit in the last place of 1
  struct Case {
    const char* name;
    long double addend;
    long double expected;
  };
  const Case cases[] = {
      {"one unit survives (lost with 53 bits)", ulp, 1 + ulp},
      {"three quarters of a unit round up", ulp * 3 / 4, 1 + ulp},
      {"half a unit ties to the even 1", ulp / 2, 1},
      {"one and a half units tie to the even 1 + 2 units", ulp * 3 / 2, 1 + 2 * ulp},
  };
  for (const Case& c : cases) {
    EXPECT_EQ((common::Ext(Opaque(1)) + Opaque(c.addend)).value(), c.expected) << "case " << c.name;
  }
}

TEST(ExtendedPrecision, DecidesTheDigitsOfReadAndPrintedNumbers) {
  // 2.5 * 7.6452 * 13 * 50 is 12423.45 in decimal: the extended product prints ...5, a 53-bit
  // one ...4.
  const common::Ext product = common::Ext(Opaque(2.5)) * Opaque(7.6452) * Opaque(13) * Opaque(50);
  EXPECT_EQ(common::FormatNumber(common::Store(product), 3, 1, {".", ","}), "12,423.5");
  // The reader's 64-bit accumulator holds the 18 digits exactly; a 53-bit one would round them
  // and store 9007199254740992.
  EXPECT_EQ(common::ReadNumber("9007199254740993.01"), 9007199254740994.0);
}

}  // namespace
