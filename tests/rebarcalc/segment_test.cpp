#include "rebarcalc/segment.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/calculation_test_support.h"

namespace rebarcalc {
namespace {

using test_support::FaultOf;
using test_support::kComma;
using test_support::kDot;

struct Inputs {
  const char* segmentLength;
  const char* pitch;
  const char* diameter;
  const char* pieceLength;
  SegmentMode mode;
};

TEST(SegmentCount, PrintsTheCountAndTheMasses) {
  struct Case {
    const char* name;
    Inputs in;
    const common::Separators& separators;
    const char* expected;
  } cases[] = {
      {"texts at start, +1",
       {"10000", "200", "12", "1000", SegmentMode::PlusOne},
       kComma,
       "Длина участка10000мм, шаг 200мм диаметр 12 мм дина детали 1000мм вес 1шт.  0,89кг , "
       "количество    51шт, общий вес 45,29 кг"},
      {"-1 is Ls / s itself",
       {"10000", "200", "12", "1000", SegmentMode::MinusOne},
       kComma,
       "Длина участка10000мм, шаг 200мм диаметр 12 мм дина детали 1000мм вес 1шт.  0,89кг , "
       "количество    50шт, общий вес 44,40 кг"},
      {"the total uses the unrounded count",
       {"10000", "300", "12", "1000", SegmentMode::PlusOne},
       kComma,
       "Длина участка10000мм, шаг 300мм диаметр 12 мм дина детали 1000мм вес 1шт.  0,89кг , "
       "количество    34шт, общий вес 30,49 кг"},
      {"a diameter not in the catalogue weighs 0",
       {"10000", "200", "11", "1000", SegmentMode::PlusOne},
       kComma,
       "Длина участка10000мм, шаг 200мм диаметр 11 мм дина детали 1000мм вес 1шт.  0,00кг , "
       "количество    51шт, общий вес  0,00 кг"},
      {"a count over 1000 is grouped",
       {"100000", "50", "40", "6000", SegmentMode::MinusOne},
       kDot,
       "Длина участка100000мм, шаг 50мм диаметр 40 мм дина детали 6000мм вес 1шт. 59.19кг , "
       "количество 2,000шт, общий вес 118,380.00 кг"},
  };
  for (const Case& c : cases) {
    const Inputs& in = c.in;
    EXPECT_EQ(SegmentCount(in.segmentLength, in.pitch, in.diameter, in.pieceLength, in.mode,
                           c.separators),
              c.expected)
        << "case " << c.name;
  }
}

TEST(SegmentCount, FaultsOnAZeroPitch) {
  struct Case {
    const char* name;
    Inputs in;
    const char* expected;
  } cases[] = {
      {"zero pitch", {"10000", "0", "12", "1000", SegmentMode::PlusOne}, "EZeroDivide"},
      {"zero pitch and zero segment", {"", "", "12", "1000", SegmentMode::MinusOne}, "EInvalidOp"},
      {"count beyond the double range",
       {"1e300", "1e-300", "12", "1000", SegmentMode::PlusOne},
       "EOverflow"},
  };
  for (const Case& c : cases) {
    const Inputs& in = c.in;
    EXPECT_EQ(FaultOf([&] {
                SegmentCount(in.segmentLength, in.pitch, in.diameter, in.pieceLength, in.mode,
                             kComma);
              }),
              c.expected)
        << "case " << c.name;
  }
}

}  // namespace
}  // namespace rebarcalc
