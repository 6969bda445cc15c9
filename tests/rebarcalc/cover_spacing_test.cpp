// SPDX-License-Identifier: GPL-3.0-or-later
#include "rebarcalc/cover_spacing.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "tests/support/calculation_test_support.h"
#include "tests/support/sheet_checks.h"

namespace rebarcalc {
namespace {

using test_support::FaultOf;
using test_support::kComma;
using test_support::kDot;

// Rows of the tab's tables with their captions as the tab shows them, blanks and all.
const PickedRow kThinBeams{"Балки, стенки, ребра плит           <100 (мм)                       10",
                           10};
// A captioned row whose least cover is 70 mm, used where the table, not the diameter, decides.
const PickedRow kBareGround{
    "при отсутствии бетонной подготовки                                  70", 70};
// The clear distance for the bottom placement, 25 mm.
const PickedRow kBottomPlacement{"Нижнее расположение - 25 мм", 25};

// A row whose caption plays no part in the result.
PickedRow Row(double millimetres) {
  // The caption is empty because only the number is read; the sheet test uses the captioned rows.
  return {"", millimetres};
}

// Offset = d/2 + max(d, cmin), rounded half away from zero. For example 9 and 20 give 4,5 + 20 =
// 24,5, shown as 25, and -300 with 10 gives -150 + 10 = -140. Short results carry a leading space.
// Over 999 the result is grouped: 1000 + 2000 shows as 3 000.
TEST(BarCentreOffset, CoverIsTheLargerOfTableAndDiameter) {
  struct Case {
    const char* name;
    const char* diameter;
    double minCover;
    const common::Separators& separators;
    const char* expected;
  } cases[] = {
      {"diameter above the cover", "12", 10, kDot, " 18"},
      {"cover above the diameter", "12", 20, kDot, " 26"},
      {"bare ground", "12", 70, kDot, " 76"},
      {"diameter equal to the cover", "10", 10, kDot, " 15"},
      {"small bar", "8", 10, kDot, " 14"},
      {"16 mm in a deep beam", "16", 15, kDot, " 24"},
      {"half a millimetre rounds away from zero", "9", 20, kDot, " 25"},
      // The whole text; a window that shows fewer characters would change the number.
      {"a result over 999 is grouped, not cut", "2000", 10, kComma, "3\u00A0000"},
      {"negative diameter", "-300", 10, kDot, "-140"},
  };
  // The expected text is compared whole, padding included.
  for (const Case& c : cases) {
    EXPECT_EQ(BarCentreOffset(c.diameter, Row(c.minCover), c.separators), c.expected)
        << "case " << c.name;
  }
}

// Centre spacing = d1/2 + d2/2 + clear distance, rounded half away from zero. For example 12 and
// 13 at 25 give 6 + 6,5 + 25 = 37,5, shown as 38. Under kDot, 1050 is grouped with a comma.
TEST(BarCentreSpacing, HalfDiametersAndTheClearDistance) {
  struct Case {
    const char* name;
    const char* diameter1;
    const char* diameter2;
    double clearDistance;
    const common::Separators& separators;
    const char* expected;
  } cases[] = {
      {"bottom placement", "12", "12", 25, kDot, " 37"},
      {"top placement", "12", "12", 30, kDot, " 42"},
      {"more than two rows", "12", "12", 50, kDot, " 62"},
      {"two diameters", "12", "16", 25, kDot, " 39"},
      {"odd diameters round half away from zero", "12", "13", 25, kDot, " 38"},
      {"a result over 999 is grouped, not cut", "1000", "1000", 50, kDot, "1,050"},
      {"negative diameters", "-200", "-200", 25, kDot, "-175"},
  };
  // Each case reads both diameters from text, as the window passes them.
  for (const Case& c : cases) {
    EXPECT_EQ(BarCentreSpacing(c.diameter1, c.diameter2, Row(c.clearDistance), c.separators),
              c.expected)
        << "case " << c.name;
  }
}

// A diameter beyond the range of a double makes the calculation throw with the text «EOverflow»,
// whichever argument carries it.
TEST(CoverAndSpacing, UnreadablyLargeDiameterOverflows) {
  EXPECT_EQ(FaultOf([] { BarCentreOffset("1E400", Row(10), kDot); }), "EOverflow");
  EXPECT_EQ(FaultOf([] { BarCentreSpacing("12", "1E400", Row(25), kDot); }), "EOverflow");
}

// Without its table's row a calculation asks for the row, before any fault of the diameters.
TEST(CoverAndSpacing, WithoutItsRowAsksForIt) {
  // Without a picked row both calculations fault on the missing row, even when a diameter would
  // overflow. The row is checked first.
  struct Case {
    const char* name;
    std::function<void()> calculate;
    const char* fault;
  } cases[] = {
      {"offset", [] { BarCentreOffset("12", std::nullopt, kDot); }, "Выберите вид элемента"},
      {"offset, diameter too large", [] { BarCentreOffset("1E400", std::nullopt, kDot); },
       "Выберите вид элемента"},
      {"spacing", [] { BarCentreSpacing("12", "16", std::nullopt, kDot); },
       "Выберите расположение стержней"},
      {"spacing, diameter too large", [] { BarCentreSpacing("1E400", "16", std::nullopt, kDot); },
       "Выберите расположение стержней"},
  };
  // Each lambda runs on its own; FaultOf returns the fault text it raises.
  for (const Case& c : cases) EXPECT_EQ(FaultOf(c.calculate), c.fault) << "case " << c.name;
}

// The codes' least clear distance is the larger diameter: the result stays the table's, and the
// note says what the centre spacing should at least be.
TEST(CentreSpacingBelowMinimum, WhereTheTableDistanceIsBelowTheLargerDiameter) {
  // Returns a note only when the table's clear distance is below the larger diameter. The least
  // centre spacing is d1/2 + d2/2 + that diameter: 27 and 26 give 13,5 + 13 + 27 = 53,5, with the
  // decimal mark from the separators. An equal distance returns an empty string.
  struct Case {
    const char* name;
    const char* d1;
    const char* d2;
    double clear;
    const common::Separators& separators;
    const char* expected;
  } cases[] = {
      {"32 and 32 at the bottom", "32", "32", 25, kComma,
       "По СП 63.13330.2018 (10.3.5) расстояние в свету не менее наибольшего диаметра 32 мм: "
       "между центрами не менее 64 мм"},
      {"the larger is the second", "28", "36", 30, kComma,
       "По СП 63.13330.2018 (10.3.5) расстояние в свету не менее наибольшего диаметра 36 мм: "
       "между центрами не менее 68 мм"},
      {"half millimetres", "27", "26", 25, kComma,
       "По СП 63.13330.2018 (10.3.5) расстояние в свету не менее наибольшего диаметра 27 мм: "
       "между центрами не менее 53,5 мм"},
      {"half millimetres, full stop", "26", "27", 25, kDot,
       "По СП 63.13330.2018 (10.3.5) расстояние в свету не менее наибольшего диаметра 27 мм: "
       "между центрами не менее 53.5 мм"},
      {"the distance equals the diameter", "25", "25", 25, kComma, ""},
      {"the table's distance is enough", "12", "16", 25, kComma, ""},
      {"enough at 50", "40", "40", 50, kComma, ""},
  };
  // The clear distance is passed as a number, not as a picked row.
  for (const Case& c : cases) {
    EXPECT_EQ(CentreSpacingBelowMinimum(c.d1, c.d2, c.clear, c.separators), c.expected)
        << "case " << c.name;
  }
}

// These results go to a box of their own, not to a history: the sheet's result is the text alone.
TEST(CoverSpacing, SheetShowsTheStepsOfTheResult) {
  using test_support::SheetLines;
  // Wraps the offset's single text as a one-line SheetLines, since the sheet's result is that
  // text.
  const auto offset = [](const char* d, std::optional<PickedRow> kind) {
    return [=](const common::Separators& separators, common::CalculationTrace* trace) {
      return SheetLines{BarCentreOffset(d, kind, separators, trace)};
    };
  };
  // The same wrapping for the spacing, with two diameters.
  const auto spacing = [](const char* d1, const char* d2, std::optional<PickedRow> placement) {
    return [=](const common::Separators& separators, common::CalculationTrace* trace) {
      return SheetLines{BarCentreSpacing(d1, d2, placement, separators, trace)};
    };
  };
  // In these cases «1e400» stops the sheet with an overflow fault. A missing row still lists the
  // inputs before the stop, and «16,5» is read as 16 with a note.
  const test_support::SheetCase cases[] = {
      {"offset, the diameter decides",
       offset("12", kThinBeams),
       {"Защитный слой — привязка центра",
        "Единицы мм, м, кг; масса и площадь стержня по сортаменту программы",
        "Вид элемента: Балки, стенки, ребра плит <100 (мм) 10",
        "cmin — минимальная толщина защитного слоя по виду элемента = 10 мм", "d — диаметр = 12 мм",
        "c = max(d, cmin) = max(12, 10) = 12 мм", "a = d/2 + c = 12/2 + 12 = 18 мм"}},
      {"offset, the table decides",
       offset("12", kBareGround),
       {"Вид элемента: при отсутствии бетонной подготовки 70",
        "cmin — минимальная толщина защитного слоя по виду элемента = 70 мм",
        "c = max(d, cmin) = max(12, 70) = 70 мм", "a = d/2 + c = 12/2 + 70 = 76 мм"}},
      {"spacing",
       spacing("12", "16", kBottomPlacement),
       {"Расположение стержней: Нижнее расположение - 25 мм",
        "s — расстояние между стержнями в свету по расположению = 25 мм",
        "d1/2 + d2/2 = 12/2 + 16/2 = 14 мм", "e = d1/2 + d2/2 + s = 14 + 25 = 39 мм"}},
      {"spacing below the least clear distance",
       spacing("32", "32", Row(25)),
       {"e = d1/2 + d2/2 + s = 32 + 25 = 57 мм", "Проверки норм",
        "По СП 63.13330.2018 (10.3.5) расстояние в свету не менее наибольшего диаметра 32 мм: "
        "между центрами не менее 64 мм"}},
      {"spacing at least the larger diameter",
       spacing("12", "16", Row(25)),
       {"По СП 63.13330.2018 (10.3.5) расстояние в свету s = 25 мм не менее наибольшего "
        "диаметра 16 мм: выполняется"}},

      {"a diameter too large for any number",
       spacing("12", "1e400", Row(25)),
       {"d2 — диаметр стержня №2: «1e400» — число больше предела чисел",
        "Расчет прерван: Floating point overflow."}},
      {"spacing without a placement",
       spacing("12.5", "16,5", std::nullopt),
       {"Защитный слой — привязка центров", "Расположение стержней: не выбрано",
        "d1 — диаметр стержня №1 = 12,5 мм",
        "d2 — диаметр стержня №2 = 16 мм («16,5» читается как 16)",
        "Расчет прерван: Выберите расположение стержней."}},
      {"no kind and a diameter too large: the kind is asked for",
       offset("1e400", std::nullopt),
       {"Вид элемента: не выбран", "d — диаметр: «1e400» — число больше предела чисел",
        "Расчет прерван: Выберите вид элемента."}},
  };
  // CheckSheet runs each case and compares its lines.
  for (const test_support::SheetCase& c : cases) test_support::CheckSheet(c);
}

// With no kind picked the sheet is whole above the stop: the heading, then the inputs.
TEST(CoverSpacing, SheetWithoutAnElementKindListsTheInputsAboveTheStop) {
  // The trace keeps the lines written before the throw. The input «12.5» is read as 12.5 under
  // both separators and echoed in each one's decimal mark.
  struct Case {
    const common::Separators& separators;
    test_support::SheetLines expected;
  } cases[] = {
      {kDot,
       {"Защитный слой — привязка центра",
        "Единицы мм, м, кг; масса и площадь стержня по сортаменту программы", "", "Исходные данные",
        "Вид элемента: не выбран", "d — диаметр = 12.5 мм", "",
        "Расчет прерван: Выберите вид элемента."}},
      {kComma,
       {"Защитный слой — привязка центра",
        "Единицы мм, м, кг; масса и площадь стержня по сортаменту программы", "", "Исходные данные",
        "Вид элемента: не выбран", "d — диаметр = 12,5 мм", "",
        "Расчет прерван: Выберите вид элемента."}},
  };
  for (const Case& c : cases) {
    common::CalculationTrace trace;
    // The fault must still come out, so the trace is checked after a failed calculation, not a
    // successful one.
    EXPECT_EQ(FaultOf([&] { BarCentreOffset("12.5", std::nullopt, c.separators, &trace); }),
              "Выберите вид элемента");
    // Lines() returns the sheet as written up to the stop, blank lines included.
    EXPECT_EQ(trace.Lines(), c.expected) << "separators «" << c.separators.decimal << "»";
  }
}

}  // namespace
}  // namespace rebarcalc
