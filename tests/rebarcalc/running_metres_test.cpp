// SPDX-License-Identifier: GPL-3.0-or-later
#include "rebarcalc/running_metres.h"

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

struct Inputs {
  const char* stockLength;
  const char* area;
  const char* pitch;
  const char* diameter;
  const char* lap;
  int directions;
};

// The lap is added once per stock length. In the first case, X = 1000/200·5 = 25 m and
// 25/(6000/1000) = 4.16667 lengths, each lapping 12·35/1000 = 0.42 m, so 1.75 m is added. That
// gives M = 26.75 m, and 26.75·0.888 = 23.754 kg is printed as 23,75.
TEST(RunningMetres, PrintsTheMetresAndTheMass) {
  struct Case {
    const char* name;
    Inputs in;
    // A reference member: it binds to the shared kComma or kDot objects, which outlive the array,
    // so each case selects a separator style without copying it.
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
  // Each mismatch is reported with the case's name, so one failing row does not hide the others,
  // and the message says which row failed.
  for (const Case& c : cases) {
    const Inputs& in = c.in;
    EXPECT_EQ(RunningMetres(in.stockLength, in.area, in.pitch, in.diameter, in.lap, in.directions,
                            c.separators),
              c.expected)
        << "case " << c.name;
  }
}

// An empty stock length reads as 0, so 25/(0/1000) divides by zero. With area 0 as well, X is 0
// and the step becomes 0/0, which gives EInvalidOp rather than EZeroDivide.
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
    // As the expected strings show, FaultOf yields either the fault's class name or the refusal's
    // message text, so arithmetic faults and catalogue refusals are checked the same way.
    EXPECT_EQ(FaultOf([&] {
                RunningMetres(in.stockLength, in.area, in.pitch, in.diameter, in.lap, in.directions,
                              kComma);
              }),
              c.expected)
        << "case " << c.name;
  }
}

// Pitch 0 stops the sheet at the X step. Stock length 0 gets past X = 25 m and stops at the next
// division, so the sheet shows how far the line got.
TEST(RunningMetres, SheetShowsTheStepsOfTheLine) {
  using test_support::SheetLines;
  // The area "5" and the lap "35" are fixed, so only the stock length, pitch, diameter and
  // direction count vary between sheets. The pointers are captured by value into the returned
  // callable.
  const auto entry = [](const char* lr, const char* s, const char* d, int directions) {
    return [=](const common::Separators& separators, common::CalculationTrace* trace) {
      // The empty string stands for the blank line that closes each entry, so the expected result
      // is the line followed by that blank.
      return SheetLines{RunningMetres(lr, "5", s, d, "35", directions, separators, trace), ""};
    };
  };
  const test_support::SheetCase cases[] = {
      {"the texts at start",
       entry("6000", "200", "12", 1),
       {"Погонные метры", "Единицы мм, м, кг; масса и площадь стержня по сортаменту программы",
        "c — число направлений = 1 (X)", "Lr — длина проката = 6000 мм", "A — площадь сетки = 5 м2",
        "s — шаг арматуры = 200 мм", "d — диаметр = 12 мм", "k — перехлест = 35 диаметров",
        "Сортамент, диаметр 12 мм: q — масса 1 м = 0,888 кг/м, a — площадь стержня = 1,131 см2",
        "X = 1000/s·A = 1000/200·5 = 25 м", "X/(Lr/1000) = 25/(6000/1000) = 4,16667 шт",
        "d·k/1000 = 12·35/1000 = 0,42 м", "X/(Lr/1000)·(d·k/1000) = 4,16667·0,42 = 1,75 м",
        "M = (X + X/(Lr/1000)·(d·k/1000))·c = (25 + 1,75)·1 = 26,75 м (в истории 26,750)",
        "mt = M·q = 26,75·0,888 = 23,754 кг (в истории 23,75)"}},
      {"two directions",
       entry("6000", "200", "12", 2),
       {"X = 1000/s·A = 1000/200·5 = 25 м", "X/(Lr/1000) = 25/(6000/1000) = 4,16667 шт",
        "d·k/1000 = 12·35/1000 = 0,42 м", "X/(Lr/1000)·(d·k/1000) = 4,16667·0,42 = 1,75 м",
        "M = (X + X/(Lr/1000)·(d·k/1000))·c = (25 + 1,75)·2 = 53,5 м (в истории 53,500)",
        "mt = M·q = 53,5·0,888 = 47,508 кг (в истории 47,51)"}},
      {"pitch 0",
       entry("6000", "0", "12", 1),
       {"X = 1000/s·A = 1000/0·5: деление на ноль (s = 0)",
        "Расчет прерван: Floating point division by zero."}},
      {"stock length 0",
       entry("0", "200", "12", 1),
       {"X = 1000/s·A = 1000/200·5 = 25 м", "X/(Lr/1000) = 25/(0/1000): деление на ноль (Lr = 0)",
        "Расчет прерван: Floating point division by zero."}},
      {"a diameter not in the catalogue",
       entry("6000", "200", "11", 1),
       {"Сортамент, диаметр 11 мм: нет в сортаменте",
        "Расчет прерван: Диаметр 11 мм отсутствует в сортаменте."}},
  };
  // CheckSheet receives each case's callable and expected lines.
  for (const test_support::SheetCase& c : cases) test_support::CheckSheet(c);
}

// The entry the window appends names each text that does not read cleanly, and is the sheet's
// result.
TEST(RunningMetres, EntryNamesEachUncleanTextAndIsTheSheetsResult) {
  // All five texts read cleanly, and each is spoiled in turn by the helper.
  test_support::CheckEachTextNamed(
      {"6000", "5", "200", "12", "35"},
      [](const std::vector<std::string>& t, common::CalculationTrace* trace) {
        // The vector indices follow RunningMetresEntry's parameter order: stock length, area,
        // pitch, diameter, lap. Two directions are fixed.
        return RunningMetresEntry(t[0], t[1], t[2], t[3], t[4], 2, kComma, trace);
      });
}

}  // namespace
}  // namespace rebarcalc
