// SPDX-License-Identifier: GPL-3.0-or-later
#include "rebarcalc/section_area.h"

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

// The mode decides how firstInput is read: as a bar count for ByCount, or as a pitch in mm for
// ByPitch.
struct Inputs {
  AreaMode mode;
  const char* firstInput;
  const char* diameter;
};

// By count, As = a·n = 1.131·5 = 5.655 cm2. By pitch, 1000/200 = 5 bars per metre gives the same
// 5.655. Pitch 150 gives 6.667 bars, so 5.233/6.667 puts a at 0.785 for 10 mm. A pitch of 5 gives
// 200 bars per metre, so 200·1.131 = 226.2. A count of 1000 at 12.56 gives 12560, grouped with a
// no-break space under kComma and a comma under kDot.
TEST(SectionArea, PrintsTheInputsAndTheArea) {
  struct Case {
    const char* name;
    Inputs in;
    const common::Separators& separators;
    const char* expected;
  } cases[] = {
      {"by count",
       {AreaMode::ByCount, "5", "12"},
       kComma,
       "Диаметр 12(мм), Количество 5 (шт), площадь 5,655(кв.см)"},
      {"by pitch: bars in one metre",
       {AreaMode::ByPitch, "200", "12"},
       kComma,
       "Диаметр 12(мм), Шаг 200 (мм), площадь 5,655(кв.см)"},
      {"by count, 16 mm",
       {AreaMode::ByCount, "4", "16"},
       kComma,
       "Диаметр 16(мм), Количество 4 (шт), площадь 8,044(кв.см)"},
      {"by count, 40 mm",
       {AreaMode::ByCount, "10", "40"},
       kComma,
       "Диаметр 40(мм), Количество 10 (шт), площадь 125,600(кв.см)"},
      {"by pitch not dividing 1000",
       {AreaMode::ByPitch, "150", "10"},
       kComma,
       "Диаметр 10(мм), Шаг 150 (мм), площадь 5,233(кв.см)"},
      {"count 0",
       {AreaMode::ByCount, "0", "12"},
       kComma,
       "Диаметр 12(мм), Количество 0 (шт), площадь 0,000(кв.см)"},
      {"fractional count used as typed",
       {AreaMode::ByCount, "2.5", "12"},
       kComma,
       "Диаметр 12(мм), Количество 2.5 (шт), площадь 2,828(кв.см)"},
      {"a 5 typed as a count, read as a pitch",
       {AreaMode::ByPitch, "5", "12"},
       kComma,
       "Диаметр 12(мм), Шаг 5 (мм), площадь 226,200(кв.см)"},
      {"an area over 1000 is grouped",
       {AreaMode::ByCount, "1000", "40"},
       kComma,
       "Диаметр 40(мм), Количество 1000 (шт), площадь 12\u00A0560,000(кв.см)"},
      {"full stop and comma",
       {AreaMode::ByCount, "1000", "40"},
       kDot,
       "Диаметр 40(мм), Количество 1000 (шт), площадь 12,560.000(кв.см)"},
  };
  // Only the printed line is compared here; no trace is passed.
  for (const Case& c : cases) {
    EXPECT_EQ(SectionArea(c.in.mode, c.in.firstInput, c.in.diameter, c.separators), c.expected)
        << "case " << c.name;
  }
}

// An empty diameter is refused with its own "not given" message rather than the catalogue message
// that an unknown diameter such as 13 gets.
TEST(SectionArea, RefusesWithoutAResult) {
  struct Case {
    const char* name;
    Inputs in;
    const char* expected;
  } cases[] = {
      {"zero pitch", {AreaMode::ByPitch, "0", "12"}, "EZeroDivide"},
      {"empty diameter at start", {AreaMode::ByCount, "5", ""}, "Не указан диаметр"},
      {"diameter not in the catalogue",
       {AreaMode::ByPitch, "200", "13"},
       "Диаметр 13 мм отсутствует в сортаменте"},
  };
  for (const Case& c : cases) {
    // Every refusal case uses kComma, since no result is printed and the separators cannot matter.
    EXPECT_EQ(FaultOf([&] { SectionArea(c.in.mode, c.in.firstInput, c.in.diameter, kComma); }),
              c.expected)
        << "case " << c.name;
  }
}

TEST(SectionArea, SheetShowsTheStepsOfTheLine) {
  using test_support::SheetLines;
  // The returned callable ignores nothing: it passes both the separators and the trace, so the
  // sheet and the line come from one call.
  const auto entry = [](AreaMode mode, const char* first, const char* d) {
    return [=](const common::Separators& separators, common::CalculationTrace* trace) {
      return SheetLines{SectionArea(mode, first, d, separators, trace), ""};
    };
  };
  // An empty diameter shows on the sheet as read as 0. The catalogue step then reports it as not
  // given and stops, before any area step.
  const test_support::SheetCase cases[] = {
      {"by count",
       entry(AreaMode::ByCount, "5", "12"),
       {"Площадь сечения", "Единицы мм, м, кг; масса и площадь стержня по сортаменту программы",
        "Режим: количество", "n — количество стержней = 5 шт", "d — диаметр = 12 мм",
        "Сортамент, диаметр 12 мм: q — масса 1 м = 0,888 кг/м, a — площадь стержня = 1,131 см2",
        "As = a·n = 1,131·5 = 5,655 см2"}},
      {"by pitch",
       entry(AreaMode::ByPitch, "200", "12"),
       {"Режим: шаг", "As = 1000/s·a = 1000/200·1,131 = 5,655 см2/м"}},
      {"pitch 0",
       entry(AreaMode::ByPitch, "0", "12"),
       {"Режим: шаг", "As = 1000/s·a = 1000/0·1,131: деление на ноль (s = 0)",
        "Расчет прерван: Floating point division by zero."}},
      {"no diameter",
       entry(AreaMode::ByCount, "5", ""),
       {"Режим: количество", "d — диаметр = 0 мм («» читается как 0)",
        "Сортамент: диаметр не указан", "Расчет прерван: Не указан диаметр."}},
      {"a diameter not in the catalogue",
       entry(AreaMode::ByCount, "5", "11"),
       {"Режим: количество", "Сортамент, диаметр 11 мм: нет в сортаменте",
        "Расчет прерван: Диаметр 11 мм отсутствует в сортаменте."}},
  };
  for (const test_support::SheetCase& c : cases) test_support::CheckSheet(c);
}

// The entry the window appends names each text that does not read cleanly, and is the sheet's
// result.
TEST(SectionArea, EntryNamesEachUncleanTextAndIsTheSheetsResult) {
  // Only the ByPitch mode is checked for unclean texts. Index 0 is the pitch and index 1 is the
  // diameter.
  test_support::CheckEachTextNamed(
      {"200", "12"}, [](const std::vector<std::string>& t, common::CalculationTrace* trace) {
        return SectionAreaEntry(AreaMode::ByPitch, t[0], t[1], kComma, trace);
      });
}

}  // namespace
}  // namespace rebarcalc
