// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/numbers/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "common/numbers/extended.h"

namespace {

using common::FormatNumber;
using common::ReadNumber;
using common::Separators;

// Each Separators pair is the decimal separator first and the thousands separator second, as
// "1,234.5" from {".", ","} shows.
const Separators kPointComma{".", ","};
// Comma decimals and a no-break space between groups, so 1234567.891 prints as "1 234 567,9" with
// no-break spaces.
const Separators kRussian{",", "\u00A0"};
// An empty thousands separator writes the whole part ungrouped; an empty decimal separator joins
// the two parts, so 3.25 prints "325".
const Separators kNoThousands{".", ""};
const Separators kNoDecimal{"", ","};

// The text must be a whole number for the value to keep its sign and point: "-2.5" reads -2.5, but
// "1.5 " reads 15 and "-3x" reads 3. Spaces before the number are skipped and a tab is not. An
// exponent of 5120 or more gives infinity even for "0e6000", while "1E400" throws (see below) and
// "1e-400" quietly gives 0.
TEST(ReadNumber, ScansTheTextAsTheInputFieldsAlwaysHave) {
  struct Case {
    const char* text;
    double expected;
  };
  const Case cases[] = {
      {"", 0},
      {"-", 0},
      {"+", 0},
      {"   ", 0},
      {"abc", 0},
      {".", 0},
      {"  12", 12},
      {"12 ", 12},
      {"12,5", 12},
      {"1.5 ", 15},
      {"1.5e", 15},
      {"-3x", 3},
      {"1e3", 1000},
      {".5", 0.5},
      {"5.", 5},
      {"e5", 0},
      {"+7", 7},
      {"-2.5", -2.5},
      {"0.57", 0.57},
      {"1783.89", 1783.89},
      {"1E-2", 0.01},
      {"2.5e+2", 250},
      {"\t5", 0},
      {"1.2.3", 12},
      {"12e3x", 12},
      {"1e5120", INFINITY},
      {"-1e9999", -INFINITY},
      {"0e6000", INFINITY},
      {"1e-5120", 0},
      {"1e-400", 0},
      {"00012", 12},
      {"12.0", 12},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadNumber(c.text), c.expected) << "text «" << c.text << "»";
  }
}

// Needed because -0.0 == 0.0 compares equal; only the sign bit tells them apart.
TEST(ReadNumber, KeepsTheSignOfNegativeZero) {
  EXPECT_TRUE(std::signbit(ReadNumber("-0")));
  EXPECT_FALSE(std::signbit(ReadNumber("0")));
}

// 9007199254740993 is 2^53 + 1, halfway between the doubles 2^53 and 2^53 + 2, so the one rounding
// ties to the even 2^53. The 19-digit value is below 2^63 and fits a 64-bit significand whole.
TEST(ReadNumber, AccumulatesNineteenDigitsExactly) {
  EXPECT_EQ(ReadNumber("9007199254740993"), 9007199254740992.0);  // rounded once, when stored
  EXPECT_EQ(ReadNumber("1234567890123456789"), 1234567890123456789.0);
}

// The 400 nines followed by "x" throw as well: the overflow check applies even when the text is
// not clean.
TEST(ReadNumber, FailsWithOverflowForANumberBeyondTheDoubleRange) {
  EXPECT_THROW(ReadNumber("1E400"), common::EOverflow);
  EXPECT_THROW(ReadNumber("-1e5000"), common::EOverflow);
  EXPECT_THROW(ReadNumber(std::string(400, '9') + "x"), common::EOverflow);
}

// ScanNumber gives the value the calculations read and says whether the text was the number the
// user wrote.
TEST(ScanNumber, TellsWhetherTheTextReadsCleanly) {
  struct Case {
    const char* text;
    double value;
    bool clean;
  };
  const Case cases[] = {
      {"12", 12, true},         {"  12", 12, true},
      {".5", 0.5, true},        {"5.", 5, true},
      {"1e3", 1000, true},      {"+8", 8, true},
      {"-2.5E-1", -0.25, true}, {"1e5120", INFINITY, true},
      {"12,5", 12, false},      {"1.5 ", 15, false},
      {"12 ", 12, false},       {"1.5e", 15, false},
      {"-3x", 3, false},        {"1 000", 1, false},
      {"12мм", 12, false},      {"abc", 0, false},
      {"\t5", 0, false},        {"e5", 0, false},
      {".", 0, false},          {"-", 0, false},
      {"+", 0, false},          {"", 0, false},
      {"   ", 0, false},
  };
  for (const Case& c : cases) {
    const common::NumberReading reading = common::ScanNumber(c.text);
    EXPECT_EQ(reading.value, c.value) << "text «" << c.text << "»";
    EXPECT_EQ(reading.clean, c.clean) << "text «" << c.text << "»";
  }
}

// Same reading rules as ReadNumber, so "-0" stays negative and clean, and a number beyond the
// double range throws instead of returning unclean.
TEST(ScanNumber, KeepsNegativeZeroAndFailsLikeTheReaderBeyondTheDoubleRange) {
  const common::NumberReading zero = common::ScanNumber("-0");
  EXPECT_TRUE(zero.clean);
  EXPECT_TRUE(std::signbit(zero.value));
  EXPECT_THROW(common::ScanNumber("1E400"), common::EOverflow);
  EXPECT_THROW(common::ScanNumber(std::string(400, '9') + ","), common::EOverflow);
}

// The separators are held by pointer so rows can share the constants above.
struct FormatCase {
  const char* name;
  double value;
  int width;
  int decimals;
  const Separators* separators;
  const char* expected;
};

// None means the field shows its own number: blank text, or text that reads cleanly like
// "-0.57e2". ReadsAs carries the value an unclean text gives, and a lone tab is ReadsAs 0 while
// spaces are None. Both the infinite "1e5120" and the throwing "1E400" come out as TooLarge.
TEST(ReadField, TellsWhatAnInputFieldShowsOfItsText) {
  using Kind = common::FieldReading::Kind;
  const struct {
    const char* text;
    Kind kind;
    double value;
  } cases[] = {
      {"", Kind::None, 0},           {"   ", Kind::None, 0},
      {"12.5", Kind::None, 0},       {"-0.57e2", Kind::None, 0},
      {"12,5", Kind::ReadsAs, 12},   {"0,57", Kind::ReadsAs, 0},
      {"1.5 ", Kind::ReadsAs, 15},   {"\t", Kind::ReadsAs, 0},
      {"-", Kind::ReadsAs, 0},       {"12\xD0\xBC\xD0\xBC", Kind::ReadsAs, 12},  // «12мм»
      {"1e5120", Kind::TooLarge, 0}, {"1E400", Kind::TooLarge, 0},
  };
  for (const auto& c : cases) {
    const common::FieldReading reading = common::ReadField(c.text);
    EXPECT_EQ(reading.kind, c.kind) << "text=" << c.text;
    // The value is checked only for ReadsAs; for None and TooLarge the table's 0 is not compared.
    if (c.kind == Kind::ReadsAs) {
      EXPECT_EQ(reading.value, c.value) << "text=" << c.text;
    }
  }
}

// 1/3 needs all 16 digits to read back; 12 and 0.57 need only theirs. The exponent form carries a
// sign and at least two digits, as "-2.5e-07".
TEST(ShortestNumber, WritesTheShortestTextThatReadsBackTheSame) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {12, "12"},
      {0, "0"},
      {-0.0, "-0"},
      {0.57, "0.57"},
      {15, "15"},
      {1e21, "1e+21"},
      {1.0 / 3, "0.3333333333333333"},
      {-2.5e-7, "-2.5e-07"},
  };
  for (const auto& c : cases) EXPECT_EQ(common::ShortestNumber(c.value), c.text) << c.text;
}

// Width is a minimum: shorter results get leading spaces ("  3"), longer ones are not cut.
// Rounding is half away from zero on the double's exact value, so 0.125 gives 0.13 but 2.675,
// stored just below, gives 2.67. A result that rounds to zero prints without a minus sign. From
// 1e18 up the exponent form appears, with one decimal "E20" and three "E020".
TEST(FormatNumber, WritesTheSpecifiersDigitForDigit) {
  const FormatCase cases[] = {
      {"0.05 lies above", 0.05, 3, 1, &kPointComma, "0.1"},
      {"negative rounds to zero", -0.04, 3, 1, &kPointComma, "0.0"},
      {"half away from zero", 0.125, 3, 2, &kPointComma, "0.13"},
      {"2.675 lies below", 2.675, 3, 2, &kPointComma, "2.67"},
      {"0.25", 0.25, 3, 1, &kPointComma, "0.3"},
      {"0.15 lies below", 0.15, 3, 1, &kPointComma, "0.1"},
      {"2.5 no decimals", 2.5, 3, 0, &kPointComma, "  3"},
      {"zero", 0, 3, 1, &kPointComma, "0.0"},
      {"negative zero", -0.0, 3, 1, &kPointComma, "0.0"},
      {"half to one", 0.5, 3, 0, &kPointComma, "  1"},
      {"minus half", -0.5, 3, 0, &kPointComma, " -1"},
      {"zero wide", 0, 5, 0, &kPointComma, "    0"},
      {"grouping", 1234.5, 3, 1, &kPointComma, "1,234.5"},
      {"no grouping", 1234.5, 3, 1, &kNoThousands, "1234.5"},
      {"carry", 9.96, 3, 1, &kPointComma, "10.0"},
      {"carry into a group", 999.9996, 5, 3, &kPointComma, "1,000.000"},
      {"million", 1234567.891, 3, 1, &kRussian, "1\u00A0234\u00A0567,9"},
      {"padded comma", 1.5, 5, 2, &kRussian, " 1,50"},
      {"five wide no decimals", 5, 5, 0, &kRussian, "    5"},
      {"small fraction", 0.000123, 3, 3, &kPointComma, "0.000"},
      {"fraction zeros", 0.0123, 3, 3, &kPointComma, "0.012"},
      {"negative grouped", -12423.45, 3, 2, &kPointComma, "-12,423.45"},
      {"exponent form", 1.5e20, 3, 1, &kPointComma, "1.5E20"},
      {"exponent form width", 1.5e20, 3, 3, &kPointComma, "1.5E020"},
      {"exponent form single digit", -1e18, 3, 1, &kRussian, "-1E18"},
      {"just below 1e18", 999999999999999872.0, 3, 0, &kPointComma, "999,999,999,999,999,872"},
      {"infinity", INFINITY, 3, 1, &kPointComma, "INF"},
      {"minus infinity", -INFINITY, 5, 1, &kPointComma, " -INF"},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), 5, 2, &kPointComma, "  NAN"},
      // This double is exactly 562949953421311.0625, nineteen digits ending in 5: the 18th
      // digit rounds to even (2 stays), and the decimals then see only the 18 digits.
      {"tie at the 18th digit", 562949953421311.0625, 3, 3, &kPointComma,
       "562,949,953,421,311.062"},
      {"empty decimal separator", 3.25, 3, 2, &kNoDecimal, "325"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.width, c.decimals, *c.separators), c.expected)
        << "case " << c.name;
  }
}

// The pair is program-wide state; the last line puts back point and comma so later tests see what
// the first line shows is in effect before any change.
TEST(FormatNumber, UsesTheProgramWidePairUntilItIsChanged) {
  EXPECT_EQ(FormatNumber(1234.5, 3, 1), "1,234.5");
  common::SetRegionalSeparators(kRussian);
  EXPECT_EQ(FormatNumber(1234.5, 3, 1), "1\u00A0234,5");
  common::SetRegionalSeparators(kPointComma);
}

TEST(FormatNumber, DoesNotDependOnTheCLocale) {
#ifdef _WIN32
  const char* locales[] = {"Russian_Russia.1251", "German_Germany.1252"};
#else
  const char* locales[] = {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"};
#endif
  // Holds the name setlocale returned for the first locale it accepted, or null when none is
  // installed.
  const char* set = nullptr;
  for (const char* name : locales) {
    if ((set = std::setlocale(LC_ALL, name)) != nullptr) break;
  }
#ifdef _WIN32
  if (set == nullptr) GTEST_SKIP() << "no comma-decimal locale installed";
#else
  ASSERT_NE(set, nullptr) << "no comma-decimal locale: scripts/install-deps makes ru_RU.UTF-8";
#endif
  // With a comma-decimal C locale in force, both formatting and reading must still use the point.
  EXPECT_EQ(FormatNumber(1234.5, 3, 1, kPointComma), "1,234.5");
  EXPECT_EQ(ReadNumber("0.57"), 0.57);
  std::setlocale(LC_ALL, "C");
}

// The extended evaluation decides the last printed digit: 2.5 * 7.6452 * 13 * 50 is 12423.45.
TEST(ExtendedArithmetic, DecidesHalfwayResultsAsTheExtendedFormatDoes) {
  // Ext keeps the running product in extended precision and Store rounds it to a double once; the
  // plain product below rounds each of its three multiplications to 53 bits.
  const common::Ext extended = common::Ext(2.5) * 7.6452 * 13.0 * 50.0;
  EXPECT_EQ(FormatNumber(common::Store(extended), 3, 1, kPointComma), "12,423.5");
  const double plain = 2.5 * 7.6452 * 13.0 * 50.0;
  EXPECT_EQ(FormatNumber(plain, 3, 1, kPointComma), "12,423.4");
}

// A case passes only if its step throws FloatingPointError with exactly that message; a step that
// returns is reported by ADD_FAILURE.
TEST(ExtendedArithmetic, RaisesTheFaultOfTheFirstFaultingStep) {
  using common::Ext;
  const double huge = 1e300;
  struct Case {
    const char* name;
    std::function<void()> step;
    const char* message;
  };
  // The 1e300 squared is 1e600, inside the extended range, so the overflow is raised only when
  // Store narrows it to a double. 1e4000L is finite as an extended value, but its square is not.
  const Case cases[] = {
      {"0/0", [] { common::Ext(0.0) / 0.0; }, "Invalid floating point operation"},
      {"5/0", [] { common::Ext(5.0) / 0.0; }, "Floating point division by zero"},
      {"-5/-0", [] { common::Ext(-5.0) / -0.0; }, "Floating point division by zero"},
      {"sqrt(-1)", [] { common::Sqrt(-1.0); }, "Invalid floating point operation"},
      {"ln(-1)", [] { common::Ln(-1.0); }, "Invalid floating point operation"},
      {"ln(0)", [] { common::Ln(0.0); }, "Floating point division by zero"},
      {"inf-inf", [] { common::Ext(INFINITY) - INFINITY; }, "Invalid floating point operation"},
      {"0*inf", [] { common::Ext(0.0) * INFINITY; }, "Invalid floating point operation"},
      {"sin(inf)", [] { common::Sin(INFINITY); }, "Invalid floating point operation"},
      {"stored beyond double", [huge] { common::Store(Ext(huge) * huge); },
       "Floating point overflow"},
      {"beyond extended", [] { common::Ext(1e4000L) * 1e4000L; }, "Floating point overflow"},
      {"exp beyond extended", [] { common::Exp(20000.0); }, "Floating point overflow"},
  };
  // Any other exception type is not caught here and ends the test as an error.
  for (const Case& c : cases) {
    try {
      c.step();
      ADD_FAILURE() << "case " << c.name << " did not fail";
    } catch (const common::FloatingPointError& error) {
      EXPECT_STREQ(error.what(), c.message) << "case " << c.name;
    }
  }
}

// Underflow stores 0 without a fault, and an infinite operand gives infinity, even divided by
// zero. The sine of 2^63 is expected to be exactly 0, and kPi * 30 / 180 is pi/6, whose sine must
// be 0.5 within 1e-18.
TEST(ExtendedArithmetic, LetsUnderflowAndInfiniteOperandsPass) {
  using common::Ext;
  EXPECT_EQ(common::Store(Ext(1e-300) * 1e-300), 0.0);
  EXPECT_EQ(common::Store(Ext(INFINITY) * 2.0), INFINITY);
  EXPECT_EQ(common::Store(Ext(INFINITY) / 0.0), INFINITY);
  EXPECT_EQ(common::Store(common::Sqrt(-0.0)), 0.0);
  EXPECT_EQ(common::Sin(9223372036854775808.0L).value(), 0.0L);
  EXPECT_NEAR(common::Store(common::Sin(common::kPi * 30 / 180)), 0.5, 1e-18);
}

}  // namespace
