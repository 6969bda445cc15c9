// SPDX-License-Identifier: GPL-3.0-or-later
// The printed digits are those of the x87 extended format. These checks run the arithmetic on
// values the compiler cannot see, so they show what the processor does at run time with the
// control word the C run-time left at start-up, on every platform the core is built for (on
// 64-bit Windows the system's default is a 53-bit significand; MinGW's start-up code resets it).
// The decimal text of extended values is checked against literals the compiler rounded.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "common/numbers/extended.h"
#include "common/numbers/extended_decimal.h"
#include "common/numbers/numbers.h"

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

constexpr long double kLeastSubnormal = std::numeric_limits<long double>::denorm_min();

// The digits of the exact binary value, rounded half to even; the digits of each row worked out
// in exact rational arithmetic from the value's bits. Each value reads back from 21 digits.
TEST(ExtendedDecimal, WritesTheDigitsOfTheExactBinaryValue) {
  const struct {
    const char* name;
    long double value;
    int significant;
    const char* digits;
    int exponent;
  } cases[] = {
      {"largest finite", LDBL_MAX, 25, "1189731495357231765021264", 4932},
      {"least normal", LDBL_MIN, 21, "336210314311209350626", -4932},
      {"least subnormal", kLeastSubnormal, 21, "364519953188247460253", -4951},
      {"subnormal with few bits", 1e-4940L, 12, "999999999996", -4941},
      {"beyond a double's range", Opaque(1e300L) * Opaque(1e300L), 21, "100000000000000000003",
       600},
      {"beyond a double's digits", 1 + 0x1p-60L, 21, "100000000000000000087", 0},
      {"six digits", 19316.868L, 6, "193169", 4},
      {"twelve digits", 19316.868L, 12, "193168680000", 4},
      {"the binary value's own digits", 19316.868L, 25, "1931686800000000000032685", 4},
      {"a tenth", 0.1L, 25, "1000000000000000000013553", -1},
      {"a double's least power of ten", 1e-300L, 21, "999999999999999999965", -301},
      {"up into the next power of ten", 9.999995L, 6, "100000", 1},
      {"a 64-bit whole number", 18446744073709551615.0L, 19, "1844674407370955162", 19},
      {"tie down to even", 2.5L, 1, "2", 0},
      {"tie up to even", 3.5L, 1, "4", 0},
      {"tie up into the next power of ten", 9.5L, 1, "1", 1},
      {"tie below one", 0.125L, 2, "12", -1},
      {"tie in the sixth digit", 999998.5L, 6, "999998", 5},
      {"negative", -1.78389e-597L, 21, "178388999999999999995", -597},
      {"zero", 0.0L, 6, "000000", 0},
      {"negative zero", -0.0L, 3, "000", 0},
  };
  for (const auto& c : cases) {
    const common::DecimalDigits decimal = common::ToDecimal(c.value, c.significant);
    EXPECT_EQ(decimal.digits, c.digits) << c.name;
    EXPECT_EQ(decimal.exponent, c.exponent) << c.name;
    EXPECT_EQ(decimal.negative, std::signbit(c.value)) << c.name;
    const long double back = common::ToExtended(common::ToDecimal(c.value, 21));
    EXPECT_EQ(back, c.value) << c.name;
    EXPECT_EQ(std::signbit(back), std::signbit(c.value)) << c.name;
  }
}

// The extended value nearest to the text, ties to even, up to the ends of the range; the text read
// as far as it is a number.
TEST(ExtendedDecimal, ReadsTheNearestExtendedValue) {
  const struct {
    const char* text;
    long double expected;
  } cases[] = {
      {"1.18973149535723176502e4932", LDBL_MAX},
      {"1.18973149535723176505e+4932", LDBL_MAX},  // below LDBL_MAX and half its unit
      {"1.18973149535723176506e4932", HUGE_VALL},
      {"1e5000", HUGE_VALL},
      {"3.36210314311209350626e-4932", LDBL_MIN},
      {"3.64519953188247460253e-4951", kLeastSubnormal},
      {"1.8226e-4951", kLeastSubnormal},  // above half the least subnormal
      {"1.8225e-4951", 0},
      {"1e-5000", 0},
      {"1e600", 1e600L},
      {"1e-600", 1e-600L},
      {"1.00000000000000000087", 1 + 0x1p-60L},
      // Halfway between neighbours: to the one with the even last bit.
      {"1.0000000000000000000542101086242752217003726400434970855712890625", 1},
      {"1.0000000000000000001626303258728256651011179201304912567138671875", 1 + 0x1p-62L},
      {"19316.868", 19316.868L},
      {"0.1", 0.1L},
      {"0.000001", 1e-6L},
      {"1000", 1000},
      {"-2.5E-3", -2.5e-3L},
      {".5", 0.5},
      {"2.", 2},
      {"12мм", 12},
      {"1.5e", 1.5},
      {"-0", -0.0L},
      {"", 0},
      {"e5", 0},
  };
  for (const auto& c : cases) {
    const long double value = common::ReadExtended(c.text);
    EXPECT_EQ(value, c.expected) << "«" << c.text << "»";
    EXPECT_EQ(std::signbit(value), std::signbit(c.expected)) << "«" << c.text << "»";
  }
}

}  // namespace
