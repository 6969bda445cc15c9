// SPDX-License-Identifier: GPL-3.0-or-later
// A row's class and mode cells read as people fill a spreadsheet: the class with its letter or
// without, in Latin or Cyrillic, in either case; the mode word in any case.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/batch/batch.h"

namespace {

using common::CsvReader;
using common::batch::Row;

constexpr std::array<std::string_view, 3> kRebarItems{"400", "500", "500C"};

// The cell «класс» of a one-row table read by Pick, or the refusal's message.
std::string Picked(const std::string& cell) {
  std::istringstream input("класс;N\n" + cell + ";1\n");
  CsvReader reader(input);
  EXPECT_TRUE(reader.NextRow());
  Row row(reader);
  try {
    return row.Pick("класс", 'A', kRebarItems);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
}

TEST(BatchRow, ClassCellsWithTheirLetterInEitherAlphabetAndCase) {
  const struct {
    const char* cell;
    const char* item;
  } kCases[] = {
      {"500C", "500C"},   {"A500C", "500C"},  // Latin letters
      {"А500С", "500C"},                      // Cyrillic А and С
      {"а500с", "500C"},                      // small Cyrillic
      {"a500c", "500C"},                      // small Latin
      {" A 400 ", "400"},                     // blanks around and after the letter
      {"А400", "400"},    {"500", "500"},     // not «500C»: the whole cell is compared
      {"", ""},                               // nothing picked
  };
  for (const auto& c : kCases) EXPECT_EQ(Picked(c.cell), c.item) << "«" << c.cell << "»";
}

TEST(BatchRow, AClassTheListLacksIsRefusedWithTheList) {
  for (const char* cell : {"B500", "A600", "A", "500CC", "Ф500"}) {
    EXPECT_EQ(Picked(cell), std::string("«") + cell + "» нет в списке «класс»: 400, 500, 500C")
        << cell;
  }
}

TEST(BatchRow, ModeWordsInAnyCaseWithBlanks) {
  const struct {
    const char* cell;
    int index;
  } kCases[] = {{"проверка", 0}, {"Подбор", 1}, {" ПОДБОР\t", 1}, {"пОдБоР", 1}, {"", 0}};
  for (const auto& c : kCases) {
    std::istringstream input(std::string("режим;N\n\"") + c.cell + "\";1\n");
    CsvReader reader(input);
    ASSERT_TRUE(reader.NextRow());
    Row row(reader);
    EXPECT_EQ(row.Choice("режим", {"проверка", "подбор"}), c.index) << "«" << c.cell << "»";
  }
  std::istringstream input("режим;N\nподборка;1\n");
  CsvReader reader(input);
  ASSERT_TRUE(reader.NextRow());
  Row row(reader);
  EXPECT_THROW(row.Choice("режим", {"проверка", "подбор"}), std::runtime_error);
}

}  // namespace
