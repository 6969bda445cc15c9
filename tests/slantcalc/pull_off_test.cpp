// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/pull_off.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/calculation_test_support.h"
#include "tests/support/sheet_checks.h"

namespace slantcalc {
namespace {

using test_support::FaultOf;
using test_support::kComma;
using test_support::kDot;
using Lines = std::vector<std::string>;

// The prefix of the single result line. The area follows with three decimals and the unit.
constexpr char kResult[] = "Площадь дополнительной арматуры в зоне отрыва ";

// The arguments of PullOff apart from the separators, held as texts.
struct Inputs {
  const char* rebar;
  const char* force;
  const char* angle;
  ReinforcementKind kind;
};

using LinesCase = test_support::LinesCase<Inputs>;

// Runs the calculation without a trace, so only the result lines are returned.
Lines Calculate(const Inputs& in, const common::Separators& separators) {
  return PullOff(in.rebar, in.force, in.angle, in.kind, separators);
}

// Stirrups use A = N/Rsw. A240 has Rsw 1783.89, so N = 1783.89 gives 1.000, and the angle text is
// ignored even when it is the field's prompt. Bent-up bars use A = N/(sin(alpha)·Rsw): 30 degrees
// gives sin 0.5, so the area is 2.000. For bent-up bars, an angle line echoing the text as typed
// replaces the closing empty line. A negative angle makes the sine, and so the area, negative.
TEST(PullOff, PrintsTheAreaAndForBentUpBarsTheAngle) {
  const LinesCase cases[] = {
      {"stirrups",
       {"240", "1783.89", "", ReinforcementKind::Stirrups},
       kDot,
       {std::string(kResult) + "1.000 см2", ""}},
      {"stirrups ignore the angle field's prompt",
       {"240", "1783.89", "Угол (град)", ReinforcementKind::Stirrups},
       kDot,
       {std::string(kResult) + "1.000 см2", ""}},
      {"stirrups, class 400, comma",
       {"400", "10000", "45", ReinforcementKind::Stirrups},
       kComma,
       {std::string(kResult) + "3,847 см2", ""}},
      {"stirrups, negative force",
       {"300", "-2293.57", "", ReinforcementKind::Stirrups},
       kDot,
       {std::string(kResult) + "-1.000 см2", ""}},
      {"bent-up bars at 30 degrees; no empty line",
       {"240", "1783.89", "30", ReinforcementKind::BentUpBars},
       kDot,
       {std::string(kResult) + "2.000 см2", "Угол 30 град."}},
      {"bent-up bars at 90 degrees equal stirrups",
       {"240", "1783.89", "90", ReinforcementKind::BentUpBars},
       kDot,
       {std::string(kResult) + "1.000 см2", "Угол 90 град."}},
      {"the angle is echoed as typed",
       {"240", "1783.89", "30.0", ReinforcementKind::BentUpBars},
       kDot,
       {std::string(kResult) + "2.000 см2", "Угол 30.0 град."}},
      {"a negative angle gives a negative area",
       {"240", "1783.89", "-30", ReinforcementKind::BentUpBars},
       kDot,
       {std::string(kResult) + "-2.000 см2", "Угол -30 град."}},
  };
  // The case name is streamed into each failure message so a failing row can be told apart.
  for (const LinesCase& c : cases) {
    EXPECT_EQ(Calculate(c.in, c.separators), c.expected) << "case " << c.name;
  }
}

// The prompt text reads as angle 0, so sin is 0 and the division by zero raises. An empty force
// with angle 0 gives 0/0, an invalid operation. A missing class is refused for either kind.
// "1E400" overflows while being read.
TEST(PullOff, RefusesWithoutAResult) {
  struct Case {
    const char* name;
    Inputs in;
    const char* expected;
  } cases[] = {
      {"bent-up bars, the prompt reads as angle 0",
       {"240", "1000", "Угол (град)", ReinforcementKind::BentUpBars},
       "EZeroDivide"},
      {"bent-up bars, zero angle and zero force",
       {"240", "", "0", ReinforcementKind::BentUpBars},
       "EInvalidOp"},
      {"stirrups, no class picked",
       {"", "1000", "", ReinforcementKind::Stirrups},
       "Не выбран класс арматуры"},
      {"bent-up bars, no class picked",
       {"", "1000", "30", ReinforcementKind::BentUpBars},
       "Не выбран класс арматуры"},
      {"unreadably large force", {"240", "1E400", "", ReinforcementKind::Stirrups}, "EOverflow"},
  };
  // Every case runs with dot separators, and its fault text is compared.
  for (const Case& c : cases) {
    EXPECT_EQ(FaultOf([&] { Calculate(c.in, kDot); }), c.expected) << "case " << c.name;
  }
}

// The angle counts only for bent-up bars: for stirrups its field's prompt goes unmentioned.
TEST(PullOff, NamesTheTextsTheAreaDependsOn) {
  // A force note appears for both kinds. An angle note appears only for bent-up bars, and it
  // follows the angle line. Under kComma, "10000,5" is still read as 10000.
  const LinesCase cases[] = {
      {"stirrups: the force only",
       {"400", "10000,5", "Угол (град)", ReinforcementKind::Stirrups},
       kComma,
       {std::string(kResult) + "3,847 см2", "Внимание: «10000,5» прочитано как 10000", ""}},
      {"bent-up bars: the force, then the angle, after the angle line",
       {"240", "1783.89", "30,5", ReinforcementKind::BentUpBars},
       kDot,
       {std::string(kResult) + "2.000 см2", "Угол 30,5 град.",
        "Внимание: «30,5» прочитано как 30"}},
      {"clean texts give nothing",
       {"240", "1783.89", "30", ReinforcementKind::BentUpBars},
       kComma,
       {std::string(kResult) + "2,000 см2", "Угол 30 град."}},
  };
  // The case name is streamed into each failure message.
  for (const LinesCase& c : cases) {
    EXPECT_EQ(Calculate(c.in, c.separators), c.expected) << "case " << c.name;
  }
}

// Each case checks the trace sheet. For stirrups, the sheet marks the angle as unused.
TEST(PullOff, SheetShowsTheStepsOfTheLines) {
  // Returns a closure that keeps copies of the input pointers. CheckSheet can then run the
  // calculation with its own separators and trace.
  const auto pullOff = [](const char* rebar, const char* force, const char* angle,
                          ReinforcementKind kind) {
    return [=](const common::Separators& separators, common::CalculationTrace* trace) {
      return PullOff(rebar, force, angle, kind, separators, trace);
    };
  };
  // The stirrup sheet shows 1783.89/1783.89 = 1, and the history prints 1,000. With the angle's
  // prompt, the sheet records that the text reads as 0. It then traces the zero divisor back
  // through sin(alpha) to alpha = 0 before stopping.
  const test_support::SheetCase cases[] = {
      {"stirrups",
       pullOff("240", "1783.89", "Угол (град)", ReinforcementKind::Stirrups),
       {"Отрыв", "Методика программы: упрощенная форма расчета по СНиП 2.03.01-84, кгс и см",
        "Таблицы прочности: СНиП 2.03.01-84, кгс/см2", "Армирование: Хомуты",
        "Класс арматуры: A240", "N — отрывающее усилие = 1783,89 кг",
        "alpha — угол наклона стержней: не используется",
        "Rsw — арматура класса A240: 1783,89 кгс/см2 (175 МПа)",
        "A = N/Rsw = 1783,89/1783,89 = 1 см2 (в истории 1,000)"}},
      {"bent-up bars at 30 degrees",
       pullOff("240", "1783.89", "30", ReinforcementKind::BentUpBars),
       {"Армирование: Отогнутые стержни", "sin(alpha) = sin(alpha·pi/180) = sin(30·pi/180) = 0,5",
        "sin(alpha)·Rsw = 0,5·1783,89 = 891,945 кгс/см2",
        "A = N/(sin(alpha)·Rsw) = 1783,89/891,945 = 2 см2 (в истории 2,000)"}},
      {"bent-up bars, the angle's prompt",
       pullOff("240", "1783.89", "Угол (град)", ReinforcementKind::BentUpBars),
       {"Армирование: Отогнутые стержни",
        "alpha — угол наклона стержней = 0 град («Угол (град)» читается как 0)",
        "sin(alpha) = sin(alpha·pi/180) = sin(0·pi/180) = 0",
        "sin(alpha)·Rsw = 0·1783,89 = 0 кгс/см2",
        "A = N/(sin(alpha)·Rsw) = 1783,89/0: деление на ноль (sin(alpha)·Rsw = 0: sin(alpha) = 0: "
        "alpha = 0)",
        "Расчет прерван: Floating point division by zero."}},
      {"no class",
       pullOff("", "1783.89", "30", ReinforcementKind::Stirrups),
       {"Армирование: Хомуты", "Класс арматуры: не выбран",
        "alpha — угол наклона стержней: не используется", "Rsw — арматура: класс не выбран",
        "Расчет прерван: Не выбран класс арматуры."}},
  };
  // Each sheet case is handed to CheckSheet in turn.
  for (const test_support::SheetCase& c : cases) test_support::CheckSheet(c);
}

}  // namespace
}  // namespace slantcalc
