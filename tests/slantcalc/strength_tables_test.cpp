// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/strength_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "tests/support/calculation_test_support.h"

namespace slantcalc {
namespace {

using Lookup = std::optional<double> (*)(double);

TEST(StrengthTables, LookUpByExactClassNumber) {
  struct Case {
    const char* name;
    Lookup lookup;
    double classNumber;
    std::optional<double> expected;
  } cases[] = {
      {"Rbt 15", FindRbt, 15, 7.6452},
      {"Rbt 20", FindRbt, 20, 9.1743},
      {"Rbt 25", FindRbt, 25, 10.7033},
      {"Rbt 30", FindRbt, 30, 12.2324},
      {"Rbt 35", FindRbt, 35, 13.2517},
      {"Rbt 40", FindRbt, 40, 14.2711},
      {"Rsw 240", FindRsw, 240, 1783.89},
      {"Rsw 300", FindRsw, 300, 2293.57},
      {"Rsw 400", FindRsw, 400, 2599.38},
      {"Rb 15", FindRb, 15, 86},
      {"Rb 20", FindRb, 20, 117},
      {"Rb 25", FindRb, 25, 148},
      {"Rb 30", FindRb, 30, 173},
      {"Rb 35", FindRb, 35, 198},
      {"Rb 40", FindRb, 40, 224},
      // Nothing picked reads as 0; a class between rows or off by a hair has no nearest row.
      {"Rbt nothing picked", FindRbt, 0, std::nullopt},
      {"Rbt between rows", FindRbt, 22.5, std::nullopt},
      {"Rbt just above a row", FindRbt, 15.000000000000002, std::nullopt},
      {"Rbt reinforcement class", FindRbt, 240, std::nullopt},
      {"Rsw concrete class", FindRsw, 20, std::nullopt},
      {"Rsw nothing picked", FindRsw, 0, std::nullopt},
      {"Rb beyond the table", FindRb, 45, std::nullopt},
      {"Rb negative", FindRb, -15, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.lookup(c.classNumber), c.expected) << "case " << c.name;
  }
}

// The tables hold the design code's strengths in MPa (heavy concrete; the transverse bars of
// welded cages) in kgf/cm2, MPa / 0.0981 shortened as the old tables shorten them: Rbt and Rsw to
// their last decimal, Rb to whole units, which takes up to 1 %. Rbt and Rsw are checked to within
// 0.01 %, so that one kgf/cm2 wrong in either fails; Rb to within 1 %.
TEST(StrengthTables, EachValueIsThePublishedStrengthInKgfPerSquareCentimetre) {
  struct Case {
    const char* name;
    Lookup lookup;
    double classNumber;
    double megapascals;
    double tolerance;  // relative
  } cases[] = {
      {"Rbt B15", FindRbt, 15, 0.75, 1e-4},  {"Rbt B20", FindRbt, 20, 0.90, 1e-4},
      {"Rbt B25", FindRbt, 25, 1.05, 1e-4},  {"Rbt B30", FindRbt, 30, 1.20, 1e-4},
      {"Rbt B35", FindRbt, 35, 1.30, 1e-4},  {"Rbt B40", FindRbt, 40, 1.40, 1e-4},
      {"Rsw A240", FindRsw, 240, 175, 1e-4}, {"Rsw A300", FindRsw, 300, 225, 1e-4},
      {"Rsw A400", FindRsw, 400, 255, 1e-4}, {"Rb B15", FindRb, 15, 8.5, 1e-2},
      {"Rb B20", FindRb, 20, 11.5, 1e-2},    {"Rb B25", FindRb, 25, 14.5, 1e-2},
      {"Rb B30", FindRb, 30, 17.0, 1e-2},    {"Rb B35", FindRb, 35, 19.5, 1e-2},
      {"Rb B40", FindRb, 40, 22.0, 1e-2},
  };
  for (const Case& c : cases) {
    const std::optional<double> value = c.lookup(c.classNumber);
    ASSERT_TRUE(value.has_value()) << c.name;
    const double published = c.megapascals / 0.0981;
    EXPECT_LE(std::abs(*value - published), c.tolerance * published)
        << c.name << ": " << *value << " against " << published;
  }
}

TEST(StrengthTables, RequireStrengthNamesTheMissingClass) {
  EXPECT_EQ(RequireStrength(7.6452, kNoConcreteClass), 7.6452);
  EXPECT_EQ(test_support::FaultOf([] { RequireStrength(std::nullopt, kNoConcreteClass); }),
            "Не выбран класс бетона");
  EXPECT_EQ(test_support::FaultOf([] { RequireStrength(std::nullopt, kNoRebarClass); }),
            "Не выбран класс арматуры");
}

}  // namespace
}  // namespace slantcalc
