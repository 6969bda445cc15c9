// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/materials/heavy_concrete.h"

#include <gtest/gtest.h>

#include <string>

namespace common {
namespace {

// The classes must come in table order from В10 to В60, with Rb and Rbt exactly equal to the
// table's figures.
TEST(HeavyConcrete, TheTableHasTheCodesStrengths) {
  // Table 6.8, heavy concrete: class, Rb, Rbt (MPa).
  const struct {
    const char* name;
    double rb, rbt;
  } rows[] = {{"В10", 6.0, 0.56},  {"В12,5", 7.5, 0.66}, {"В15", 8.5, 0.75},  {"В20", 11.5, 0.90},
              {"В25", 14.5, 1.05}, {"В30", 17.0, 1.15},  {"В35", 19.5, 1.30}, {"В40", 22.0, 1.40},
              {"В45", 25.0, 1.50}, {"В50", 27.5, 1.60},  {"В55", 30.0, 1.70}, {"В60", 33.0, 1.80}};
  // The size is checked first so the indexed loop below cannot run past the list.
  ASSERT_EQ(HeavyConcreteClasses().size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const ConcreteClass& concrete = HeavyConcreteClasses()[i];
    EXPECT_EQ(std::string(concrete.name), rows[i].name);
    EXPECT_EQ(concrete.rb, rows[i].rb) << rows[i].name;
    EXPECT_EQ(concrete.rbt, rows[i].rbt) << rows[i].name;
  }
}

// A class is found with its letter in Latin or Cyrillic, in either case, or with no letter at all.
// Blanks around it and a decimal point or comma are accepted. A class the table lacks, a wrong
// letter, trailing text or an empty text gives null.
TEST(HeavyConcrete, ReadsAClassAsPeopleWriteIt) {
  const struct {
    const char* text;
    const char* found;  // nullptr: no class
  } cases[] = {
      {"В25", "В25"},   {"B25", "В25"},       {"в25", "В25"},    {"b25", "В25"},
      {"25", "В25"},    {" В 25 ", "В25"},    {"12,5", "В12,5"}, {"В12.5", "В12,5"},
      {"В26", nullptr}, {"25a", nullptr},     {"", nullptr},     {"В", nullptr},
      {"А25", nullptr}, {"В 12,5,", nullptr},
  };
  for (const auto& c : cases) {
    const ConcreteClass* concrete = FindHeavyConcrete(c.text);
    if (c.found == nullptr) {
      EXPECT_EQ(concrete, nullptr) << c.text;
    } else {
      // Stops the case before a null class is dereferenced.
      ASSERT_NE(concrete, nullptr) << c.text;
      EXPECT_EQ(std::string(concrete->name), c.found) << c.text;
    }
  }
}

}  // namespace
}  // namespace common
