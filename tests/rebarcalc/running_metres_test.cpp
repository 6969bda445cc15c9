#include "rebarcalc/running_metres.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/calculation_test_support.h"

namespace rebarcalc {
namespace {

using test_support::FaultOf;
using test_support::kComma;
using test_support::kDot;

struct Inputs {
  const char* stockLength;
  const char* area;
  const char* pitch;
  const char* diameter;
  const char* lap;
  int directions;
};

TEST(RunningMetres, PrintsTheMetresAndTheMass) {
  struct Case {
    const char* name;
    Inputs in;
    const common::Separators& separators;
    const char* expected;
  } cases[] = {
      {"texts at start",
       {"6000", "5", "200", "12", "35", 1},
       kComma,
       "Диаметр12мм, длина 26,750 м.пог., вес 1-го м. 0,888 кг, общий вес 23,75 кг"},
      {"two directions",
       {"6000", "5", "200", "12", "35", 2},
       kComma,
       "Диаметр12мм, длина 53,500 м.пог., вес 1-го м. 0,888 кг, общий вес 47,51 кг"},
      {"12 m stock",
       {"12000", "5", "200", "12", "35", 1},
       kComma,
       "Диаметр12мм, длина 25,875 м.пог., вес 1-го м. 0,888 кг, общий вес 22,98 кг"},
      {"no laps",
       {"6000", "5", "200", "12", "0", 1},
       kComma,
       "Диаметр12мм, длина 25,000 м.пог., вес 1-го м. 0,888 кг, общий вес 22,20 кг"},
      {"a stock length not in the list",
       {"11700", "5", "200", "12", "35", 1},
       kComma,
       "Диаметр12мм, длина 25,897 м.пог., вес 1-го м. 0,888 кг, общий вес 23,00 кг"},
      {"catalogue's 3.84 for 25 mm",
       {"6000", "5", "200", "25", "35", 1},
       kComma,
       "Диаметр25мм, длина 28,646 м.пог., вес 1-го м. 3,840 кг, общий вес 110,00 кг"},
      {"large mesh, grouped",
       {"6000", "100", "100", "40", "50", 2},
       kDot,
       "Диаметр40мм, длина 2,666.667 м.пог., вес 1-го м. 9.865 кг, общий вес 26,306.67 кг"},
  };
  for (const Case& c : cases) {
    const Inputs& in = c.in;
    EXPECT_EQ(RunningMetres(in.stockLength, in.area, in.pitch, in.diameter, in.lap, in.directions,
                            c.separators),
              c.expected)
        << "case " << c.name;
  }
}

TEST(RunningMetres, RefusesWithoutAResult) {
  struct Case {
    const char* name;
    Inputs in;
    const char* expected;
  } cases[] = {
      {"zero pitch", {"6000", "5", "0", "12", "35", 1}, "EZeroDivide"},
      {"zero stock length", {"", "5", "200", "12", "35", 1}, "EZeroDivide"},
      {"zero stock length and zero area", {"0", "0", "200", "12", "35", 1}, "EInvalidOp"},
      {"diameter not in the catalogue",
       {"6000", "5", "200", "13", "35", 1},
       "Диаметр 13 мм отсутствует в сортаменте"},
  };
  for (const Case& c : cases) {
    const Inputs& in = c.in;
    EXPECT_EQ(FaultOf([&] {
                RunningMetres(in.stockLength, in.area, in.pitch, in.diameter, in.lap, in.directions,
                              kComma);
              }),
              c.expected)
        << "case " << c.name;
  }
}

}  // namespace
}  // namespace rebarcalc
