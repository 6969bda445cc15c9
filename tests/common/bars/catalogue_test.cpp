// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/bars/catalogue.h"

#include <gtest/gtest.h>

#include <optional>

#include "common/numbers/numbers.h"
#include "tests/support/calculation_test_support.h"

namespace common {
namespace {

// Each catalogue diameter must find a row whose figures equal the listed ones: 3 to 10 mm in steps
// of one, then the larger sizes up to 40 mm. EXPECT_EQ compares the doubles exactly, so a figure
// worked out from the diameter would fail.
TEST(Catalogue, EveryDiameterHasItsRow) {
  // The catalogue's figures, not values derived from the diameter.
  const RebarRow rows[] = {
      {3, 0.055, 0.071},  {4, 0.099, 0.126},  {5, 0.154, 0.196},  {6, 0.222, 0.283},
      {7, 0.302, 0.385},  {8, 0.395, 0.503},  {9, 0.499, 0.636},  {10, 0.617, 0.785},
      {12, 0.888, 1.131}, {14, 1.208, 1.539}, {16, 1.578, 2.011}, {18, 1.998, 2.545},
      {20, 2.466, 3.142}, {22, 2.984, 3.801}, {25, 3.84, 4.909},  {28, 4.83, 6.158},
      {32, 6.31, 8.042},  {36, 7.99, 10.18},  {40, 9.865, 12.56},
  };
  for (const RebarRow& expected : rows) {
    const std::optional<RebarRow> row = FindRebar(expected.Diameter);
    // Stops the case before an empty optional is dereferenced.
    ASSERT_TRUE(row.has_value()) << "case " << expected.Diameter;
    EXPECT_EQ(row->Diameter, expected.Diameter) << "case " << expected.Diameter;
    EXPECT_EQ(row->MassPerMetre, expected.MassPerMetre) << "case " << expected.Diameter;
    EXPECT_EQ(row->BarArea, expected.BarArea) << "case " << expected.Diameter;
  }
}

// FindRebar gets the number ReadNumber produced, not the text, so «012» and «1.2e1» find the 12 mm
// row. The match is exact: a value a hair above 12 finds nothing.
TEST(Catalogue, MatchesTheNumberReadNotTheText) {
  struct Case {
    const char* text;
    std::optional<double> massPerMetre;
  } cases[] = {
      {"12", 0.888},          {"12.0", 0.888},
      {"012", 0.888},         {"12,5", 0.888},  // read as 12
      {"1.2e1", 0.888},       {"11", std::nullopt},
      {"12.5", std::nullopt}, {"41", std::nullopt},
      {"0", std::nullopt},    {"", std::nullopt},
      {"-12", std::nullopt},  {"12.000000000000002", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<RebarRow> row = FindRebar(common::ReadNumber(c.text));
    // Only the mass is compared, so a missing row and a found one fit one optional.
    const std::optional<double> mass =
        row ? std::optional<double>(row->MassPerMetre) : std::nullopt;
    EXPECT_EQ(mass, c.massPerMetre) << "case " << c.text;
  }
}

// The refusal quotes the text as typed, not the number read: an empty entry leaves two blanks
// between «Диаметр» and «мм», and «12.5» stays as written.
TEST(Catalogue, RequireRebarNamesTheDiameterAsTyped) {
  EXPECT_EQ(RequireRebar(40, "40").BarArea, 12.56);
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"11", "Диаметр 11 мм отсутствует в сортаменте"},
      {"", "Диаметр  мм отсутствует в сортаменте"},
      {"12.5", "Диаметр 12.5 мм отсутствует в сортаменте"},
  };
  for (const Case& c : cases) {
    // The lambda's fault message is compared with the expected text.
    EXPECT_EQ(test_support::FaultOf([&] { RequireRebar(common::ReadNumber(c.text), c.text); }),
              c.expected)
        << "case " << c.text;
  }
}

}  // namespace
}  // namespace common
