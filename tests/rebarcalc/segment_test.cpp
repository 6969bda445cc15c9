// SPDX-License-Identifier: GPL-3.0-or-later
#include "rebarcalc/segment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/calculation_test_support.h"
#include "tests/support/sheet_checks.h"

namespace rebarcalc {
namespace {

using test_support::FaultOf;
using test_support::kComma;
using test_support::kDot;

// The mode chooses whether the bar count is Ls/s + 1 (PlusOne) or Ls/s itself (MinusOne).
struct Inputs {
  const char* segmentLength;
  const char* pitch;
  const char* diameter;
  const char* pieceLength;
  SegmentMode mode;
};

// In PlusOne, n = 10000/200 + 1 = 51 and m1 = 1000/1000·0.888 = 0.888 kg, so the total is 45.288,
// printed as 45,29. With pitch 300, n = 34.333 is printed as 34, but the total uses 0.888·34.333 =
// 30.488, giving 30,49. An unknown diameter weighs 0 instead of being refused. The spaces before
// 51 and 0,00 show right-aligned fixed-width fields.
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
  // The separators differ only in the last case, where 2000 and 118380 need grouping.
  for (const Case& c : cases) {
    const Inputs& in = c.in;
    EXPECT_EQ(SegmentCount(in.segmentLength, in.pitch, in.diameter, in.pieceLength, in.mode,
                           c.separators),
              c.expected)
        << "case " << c.name;
  }
}

// Two empty texts read as 0, so 0/0 gives EInvalidOp. The count 1e300/1e-300 = 1e600 exceeds the
// double range and gives EOverflow.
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

// A diameter missing from the catalogue is weighed as 0; the entry says so right after its line,
// before the warnings of texts that do not read cleanly, with the diameter as it was read.
TEST(SegmentCountEntry, WarnsOfADiameterNotInTheCatalogue) {
  // afterTheLine holds every entry line after the first: the warnings, then the closing empty
  // line.
  struct Case {
    const char* name;
    const char* diameter;
    std::vector<std::string> afterTheLine;
  } cases[] = {
      {"in the catalogue", "12", {""}},
      {"a typo", "11", {"Внимание: диаметра 11 мм нет в сортаменте, масса принята 0", ""}},
      {"empty", "", {"Внимание: диаметра 0 мм нет в сортаменте, масса принята 0", ""}},
      {"read up to the comma",
       "11,5",
       {"Внимание: диаметра 11 мм нет в сортаменте, масса принята 0",
        "Внимание: «11,5» прочитано как 11", ""}},
      {"a fraction", "12.5", {"Внимание: диаметра 12.5 мм нет в сортаменте, масса принята 0", ""}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> entry =
        SegmentCountEntry("10000", "200", c.diameter, "1000", SegmentMode::PlusOne, kComma);
    // ASSERT ends this case before entry.begin() + 1 would run past an empty vector.
    ASSERT_FALSE(entry.empty()) << "case " << c.name;
    EXPECT_EQ(std::vector<std::string>(entry.begin() + 1, entry.end()), c.afterTheLine)
        << "case " << c.name;
    // Passing a trace must not change the entry, so the same call is compared with and without it.
    common::CalculationTrace trace;
    EXPECT_EQ(
        SegmentCountEntry("10000", "200", c.diameter, "1000", SegmentMode::PlusOne, kComma, &trace),
        entry)
        << "case " << c.name;
    const std::vector<std::string> sheet = trace.Lines();
    // The entry minus its closing empty line must appear as one contiguous run inside the sheet.
    // That run is the sheet's result block.
    EXPECT_TRUE(std::search(sheet.begin(), sheet.end(), entry.begin(), entry.end() - 1) !=
                sheet.end())
        << "case " << c.name << ": the sheet's result is the entry";
  }
}

// The sheet shows the unrounded values: the count 34.3333 is printed in the history as 34, and the
// total is worked from 34.3333.
TEST(SegmentCount, SheetShowsTheStepsOfTheLine) {
  using test_support::SheetLines;
  const auto entry = [](const char* ls, const char* s, const char* d, const char* lp,
                        SegmentMode mode) {
    return [=](const common::Separators& separators, common::CalculationTrace* trace) {
      // Unlike the other sheet tests, this callable returns SegmentCountEntry directly, so the
      // catalogue warning lines are part of the result it is checked against.
      return SegmentCountEntry(ls, s, d, lp, mode, separators, trace);
    };
  };
  // The mass step comes before the division, so even pitch 0 shows m1. With segment 0 as well, the
  // division line says "zero by zero" and the stop gives the invalid-operation text.
  const test_support::SheetCase cases[] = {
      {"pitch 300, +1",
       entry("10000", "300", "12", "1000", SegmentMode::PlusOne),
       {"Участок", "Единицы мм, м, кг; масса и площадь стержня по сортаменту программы", "Счет: +1",
        "Ls — длина участка = 10000 мм", "s — шаг стержней = 300 мм", "d — диаметр = 12 мм",
        "Lp — длина детали = 1000 мм",
        "Сортамент, диаметр 12 мм: q — масса 1 м = 0,888 кг/м, a — площадь стержня = 1,131 см2",
        "m1 = Lp/1000·q = 1000/1000·0,888 = 0,888 кг (в истории 0,89)",
        "Ls/s = 10000/300 = 33,3333", "n = Ls/s + 1 = 33,3333 + 1 = 34,3333 шт (в истории 34)",
        "mt = m1·n = 0,888·34,3333 = 30,488 кг (в истории 30,49)"}},
      {"the texts at start, -1",
       entry("10000", "200", "12", "1000", SegmentMode::MinusOne),
       {"Счет: -1", "m1 = Lp/1000·q = 1000/1000·0,888 = 0,888 кг (в истории 0,89)",
        "n = Ls/s = 10000/200 = 50 шт", "mt = m1·n = 0,888·50 = 44,4 кг (в истории 44,40)"}},
      {"a diameter not in the catalogue weighs nothing",
       entry("10000", "200", "11", "1000", SegmentMode::PlusOne),
       {"Счет: +1", "Сортамент, диаметр 11 мм: нет в сортаменте, масса 1 м принимается q = 0",
        "m1 = Lp/1000·q = 1000/1000·0 = 0 кг (в истории 0,00)", "Ls/s = 10000/200 = 50",
        "n = Ls/s + 1 = 50 + 1 = 51 шт", "mt = m1·n = 0·51 = 0 кг (в истории 0,00)"}},
      {"pitch 0",
       entry("10000", "0", "12", "1000", SegmentMode::PlusOne),
       {"Счет: +1", "m1 = Lp/1000·q = 1000/1000·0,888 = 0,888 кг (в истории 0,89)",
        "Ls/s = 10000/0: деление на ноль (s = 0)",
        "Расчет прерван: Floating point division by zero."}},
      {"segment and pitch 0",
       entry("0", "0", "12", "1000", SegmentMode::PlusOne),
       {"Счет: +1", "m1 = Lp/1000·q = 1000/1000·0,888 = 0,888 кг (в истории 0,89)",
        "Ls/s = 0/0: деление нуля на ноль (s = 0)",
        "Расчет прерван: Invalid floating point operation."}},
  };
  for (const test_support::SheetCase& c : cases) test_support::CheckSheet(c);
}

// The entry the window appends names each text that does not read cleanly, and is the sheet's
// result.
TEST(SegmentCount, EntryNamesEachUncleanTextAndIsTheSheetsResult) {
  // The four texts read cleanly, and index order follows SegmentCountEntry: segment, pitch,
  // diameter, piece length.
  test_support::CheckEachTextNamed(
      {"10000", "300", "12", "1000"},
      [](const std::vector<std::string>& t, common::CalculationTrace* trace) {
        return SegmentCountEntry(t[0], t[1], t[2], t[3], SegmentMode::PlusOne, kComma, trace);
      });
}

}  // namespace
}  // namespace rebarcalc
