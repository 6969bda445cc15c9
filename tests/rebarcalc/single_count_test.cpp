// SPDX-License-Identifier: GPL-3.0-or-later
#include "rebarcalc/single_count.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/calculation_test_support.h"
#include "tests/support/sheet_checks.h"

namespace rebarcalc {
namespace {

using test_support::FaultOf;
using test_support::kComma;
using test_support::kDot;

// All three are texts, and the printed line echoes them as typed rather than as read.
struct Inputs {
  const char* diameter;
  const char* length;
  const char* count;
};

// m1 = 1000/1000·0.888 = 0.888 kg, printed as 0,89. For 40 mm at 12000 mm, 12·9.865 = 118.38 fills
// the field, so no space precedes it. Ten bars give 1183.8, printed as 1 183,80 in full. A count
// of -1 gives -0,89.
TEST(SingleCount, PrintsTheMassOfOneBarAndOfAll) {
  struct Case {
    const char* name;
    Inputs in;
    const common::Separators& separators;
    const char* expected;
  } cases[] = {
      {"texts at start",
       {"12", "1000", "1"},
       kComma,
       "Диаметр 12мм, длина 1000мм., вес 1 шт. 0,89 вес 1 шт.  0,89кг"},
      {"count 0",
       {"12", "1000", "0"},
       kComma,
       "Диаметр 12мм, длина 1000мм., вес 1 шт. 0,89 вес 0 шт.  0,00кг"},
      {"fractional count used as typed",
       {"12", "1000", "2.5"},
       kComma,
       "Диаметр 12мм, длина 1000мм., вес 1 шт. 0,89 вес 2.5 шт.  2,22кг"},
      {"catalogue's 3.84 for 25 mm",
       {"25", "1000", "10"},
       kComma,
       "Диаметр 25мм, длина 1000мм., вес 1 шт. 3,84 вес 10 шт. 38,40кг"},
      {"a total over 1000 kg is grouped, not cut",
       {"40", "12000", "10"},
       kComma,
       "Диаметр 40мм, длина 12000мм., вес 1 шт.118,38 вес 10 шт. 1\u00A0183,80кг"},
      {"full stop and comma",
       {"40", "12000", "10"},
       kDot,
       "Диаметр 40мм, длина 12000мм., вес 1 шт.118.38 вес 10 шт. 1,183.80кг"},
      {"texts are echoed as typed",
       {"12.0", "1000.0", "1"},
       kComma,
       "Диаметр 12.0мм, длина 1000.0мм., вес 1 шт. 0,89 вес 1 шт.  0,89кг"},
      {"negative count",
       {"12", "1000", "-1"},
       kComma,
       "Диаметр 12мм, длина 1000мм., вес 1 шт. 0,89 вес -1 шт. -0,89кг"},
  };
  // Only the printed line is compared; reading warnings are checked by the sheet and entry tests
  // below.
  for (const Case& c : cases) {
    EXPECT_EQ(SingleCount(c.in.diameter, c.in.length, c.in.count, c.separators), c.expected)
        << "case " << c.name;
  }
}

// The empty diameter is echoed into the message, leaving two spaces. "1E400" cannot be read as a
// double. The product 1e308/1000·9.865·1e10 is about 1e316, which overflows.
TEST(SingleCount, RefusesWithoutAResult) {
  struct Case {
    const char* name;
    Inputs in;
    const char* expected;
  } cases[] = {
      {"diameter not in the catalogue",
       {"11", "1000", "1"},
       "Диаметр 11 мм отсутствует в сортаменте"},
      {"empty diameter", {"", "1000", "1"}, "Диаметр  мм отсутствует в сортаменте"},
      {"unreadably large length", {"12", "1E400", "1"}, "EOverflow"},
      {"total beyond the double range", {"40", "1e308", "1e10"}, "EOverflow"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FaultOf([&] { SingleCount(c.in.diameter, c.in.length, c.in.count, kComma); }),
              c.expected)
        << "case " << c.name;
  }
}

// The sheet's result is the entry the button appends: the line, a warning for each text not read
// cleanly, and the empty line.
TEST(SingleCount, SheetShowsTheStepsOfTheLine) {
  using test_support::SheetLines;
  // warnings lists the reading warnings that follow the line. The callable appends them and then
  // the empty line, building the entry that the button appends.
  const auto entry = [](const char* d, const char* length, const char* count, SheetLines warnings) {
    return [=](const common::Separators& separators, common::CalculationTrace* trace) {
      SheetLines lines{SingleCount(d, length, count, separators, trace)};
      lines.insert(lines.end(), warnings.begin(), warnings.end());
      lines.emplace_back();
      return lines;
    };
  };
  // "2,5" reads as 2, so the total is 3.84·2 = 7.68 kg. The reading warning follows the line.
  const test_support::SheetCase cases[] = {
      {"the texts at start",
       entry("12", "1000", "1", {}),
       {"Единичный счет", "Единицы мм, м, кг; масса и площадь стержня по сортаменту программы",
        "d — диаметр = 12 мм", "L — длина стержня = 1000 мм", "n — количество = 1 шт",
        "Сортамент, диаметр 12 мм: q — масса 1 м = 0,888 кг/м, a — площадь стержня = 1,131 см2",
        "m1 = L/1000·q = 1000/1000·0,888 = 0,888 кг (в истории 0,89)",
        "mt = m1·n = 0,888·1 = 0,888 кг (в истории 0,89)"}},
      {"a count typed with a comma",
       entry("25", "1000", "2,5", {"Внимание: «2,5» прочитано как 2"}),
       {"n — количество = 2 шт («2,5» читается как 2)", "m1 = L/1000·q = 1000/1000·3,84 = 3,84 кг",
        "mt = m1·n = 3,84·2 = 7,68 кг"}},
      {"a diameter not in the catalogue",
       entry("11", "1000", "1", {}),
       {"Сортамент, диаметр 11 мм: нет в сортаменте",
        "Расчет прерван: Диаметр 11 мм отсутствует в сортаменте."}},
      {"a length too large for any number",
       entry("12", "1e400", "1", {}),
       {"L — длина стержня: «1e400» — число больше предела чисел",
        "Расчет прерван: Floating point overflow."}},
  };
  // The "1e400" case stops while reading L, before the catalogue step, with the overflow text.
  for (const test_support::SheetCase& c : cases) test_support::CheckSheet(c);
}

// The entry the window appends names each text that does not read cleanly, and is the sheet's
// result.
TEST(SingleCount, EntryNamesEachUncleanTextAndIsTheSheetsResult) {
  // The texts "12", "1000" and "7" read cleanly. The indices follow SingleCountEntry: diameter,
  // length, count.
  test_support::CheckEachTextNamed(
      {"12", "1000", "7"}, [](const std::vector<std::string>& t, common::CalculationTrace* trace) {
        return SingleCountEntry(t[0], t[1], t[2], kComma, trace);
      });
}

}  // namespace
}  // namespace rebarcalc
