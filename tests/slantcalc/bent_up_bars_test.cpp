// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/bent_up_bars.h"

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

// The texts as the window's fields hold them. areaOrForce is the bar area in Check mode and the
// shear force in Select mode.
struct Inputs {
  const char* rebar;
  const char* angle;
  const char* areaOrForce;
  SectionMode mode;
};

using LinesCase = test_support::LinesCase<Inputs>;

// Calls BentUpShear without a trace and returns the lines the window would append.
Lines Calculate(const Inputs& in, const common::Separators& separators) {
  return BentUpShear(in.rebar, in.angle, in.areaOrForce, in.mode, separators);
}

TEST(BentUpShear, PrintsTheInputsAsTypedAndTheResult) {
  // Worked numbers, taken from the sheet below: A240 gives Rsw = 1783.89 kgf/cm2, so 2.01 cm2
  // gives Rsw·A = 3585.62, and at 45° Q = 0.707107·3585.62 = 2535.42, printed 2,535.4. An empty
  // angle reads as 0, and sin 0 gives a force of 0.0. An empty class gives Rsw = 0 and a warning.
  // «45,5» is echoed as typed and then read as 45, with a note.
  const LinesCase cases[] = {
      {"check, 45 degrees",
       {"240", "45", "2.01", SectionMode::Check},
       kDot,
       {"Класс арматуры А240C1, площадь 2.01 см2,  угол 45град", "Поперечная сила   2,535.4 кг",
        ""}},
      {"check, 60 degrees",
       {"240", "60", "3.14", SectionMode::Check},
       kComma,
       {"Класс арматуры А240C1, площадь 3.14 см2,  угол 60град",
        "Поперечная сила   4\u00A0851,0 кг", ""}},
      {"check, an angle typed with a comma is read as 45",
       {"240", "45,5", "2.01", SectionMode::Check},
       kDot,
       {"Класс арматуры А240C1, площадь 2.01 см2,  угол 45,5град", "Поперечная сила   2,535.4 кг",
        "Внимание: «45,5» прочитано как 45", ""}},
      {"check, 90 degrees, class 300",
       {"300", "90", "1.5", SectionMode::Check},
       kDot,
       {"Класс арматуры А300C1, площадь 1.5 см2,  угол 90град", "Поперечная сила   3,440.4 кг",
        ""}},
      {"check, zero angle gives no force",
       {"240", "", "2.01", SectionMode::Check},
       kDot,
       {"Класс арматуры А240C1, площадь 2.01 см2,  угол град", "Поперечная сила   0.0 кг", ""}},
      {"check, no class counts as 0",
       {"", "45", "2.01", SectionMode::Check},
       kDot,
       {"Класс арматуры АC1, площадь 2.01 см2,  угол 45град", "Поперечная сила   0.0 кг",
        "Внимание: не выбран класс арматуры, Rsw = 0", ""}},
      {"check, a negative angle gives a negative force",
       {"240", "-45", "2.01", SectionMode::Check},
       kDot,
       {"Класс арматуры А240C1, площадь 2.01 см2,  угол -45град", "Поперечная сила   -2,535.4 кг",
        ""}},
      {"select, 45 degrees; the force is not echoed",
       {"240", "45", "5000", SectionMode::Select},
       kDot,
       {"Класс арматуры А240C1,   угол  45 град", "Площадь сечения отгибов 3.964 см2", ""}},
      {"select, 30 degrees",
       {"240", "30", "5000", SectionMode::Select},
       kComma,
       {"Класс арматуры А240C1,   угол  30 град", "Площадь сечения отгибов 5,606 см2", ""}},
      {"select, 60 degrees, class 400",
       {"400", "60", "10000", SectionMode::Select},
       kDot,
       {"Класс арматуры А400C1,   угол  60 град", "Площадь сечения отгибов 4.442 см2", ""}},
  };
  for (const LinesCase& c : cases) {
    EXPECT_EQ(Calculate(c.in, c.separators), c.expected) << "case " << c.name;
  }
}

// Select divides Q by sin(alpha)·Rsw. An empty angle or no class makes the divisor 0, giving
// EZeroDivide for 5000/0 and EInvalidOp for 0/0. In Check, 1783.89·1e307 goes past the double
// range and gives EOverflow. FaultOf yields the name of the fault the call raises.
TEST(BentUpShear, FaultsAtTheFirstFaultingStep) {
  struct Case {
    const char* name;
    Inputs in;
    const char* expected;
  } cases[] = {
      {"select, empty angle", {"240", "", "5000", SectionMode::Select}, "EZeroDivide"},
      {"select, zero angle and zero force", {"240", "0", "0", SectionMode::Select}, "EInvalidOp"},
      {"select, no class", {"", "45", "5000", SectionMode::Select}, "EZeroDivide"},
      {"check, area beyond the double range",
       {"240", "90", "1e307", SectionMode::Check},
       "EOverflow"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FaultOf([&] { Calculate(c.in, kDot); }), c.expected) << "case " << c.name;
  }
}

// Warnings follow the result in the order the inputs are read: class, then angle, then area or
// force. A decimal comma is not converted here, so «2,01» reads as 2. Select does not echo the
// force, but it still notes how the force was read.
TEST(BentUpShear, NamesInputsThatWentInOtherwiseThanTyped) {
  const LinesCase cases[] = {
      {"no class picked, comma",
       {"", "45", "2.01", SectionMode::Check},
       kComma,
       {"Класс арматуры АC1, площадь 2.01 см2,  угол 45град", "Поперечная сила   0,0 кг",
        "Внимание: не выбран класс арматуры, Rsw = 0", ""}},
      {"no class, then both texts in the order they are read",
       {"", "45°", "2,01", SectionMode::Check},
       kDot,
       {"Класс арматуры АC1, площадь 2,01 см2,  угол 45°град", "Поперечная сила   0.0 кг",
        "Внимание: не выбран класс арматуры, Rsw = 0", "Внимание: «45°» прочитано как 45",
        "Внимание: «2,01» прочитано как 2", ""}},
      {"select: the force is not echoed, but how it was read is",
       {"240", "45", "5000 ", SectionMode::Select},
       kComma,
       {"Класс арматуры А240C1,   угол  45 град", "Площадь сечения отгибов 3,964 см2",
        "Внимание: «5000 » прочитано как 5000", ""}},
      {"clean texts give nothing",
       {"240", "45", "5000", SectionMode::Select},
       kDot,
       {"Класс арматуры А240C1,   угол  45 град", "Площадь сечения отгибов 3.964 см2", ""}},
  };
  for (const LinesCase& c : cases) {
    EXPECT_EQ(Calculate(c.in, c.separators), c.expected) << "case " << c.name;
  }
}

TEST(BentUpShear, SheetShowsTheStepsOfTheLines) {
  // Builds a calculation that CheckSheet can run. It captures the inputs by value and forwards the
  // separators and the trace that CheckSheet passes in.
  const auto bentUp = [](Inputs in) {
    return [in](const common::Separators& separators, common::CalculationTrace* trace) {
      return BentUpShear(in.rebar, in.angle, in.areaOrForce, in.mode, separators, trace);
    };
  };
  // The sheet lines show numbers with a decimal comma and no grouping. Each result line ends with
  // the entry's rounded form after «в истории». In Select, 5000/(0.5·1783.89) = 5.60573, shown as
  // 5.606 in the entry. A zero divisor is traced back to its cause, alpha = 0 or Rsw = 0, before
  // the line saying the calculation stopped.
  const test_support::SheetCase cases[] = {
      {"check, 45 degrees",
       bentUp({"240", "45", "2.01", SectionMode::Check}),
       {"Отгибы", "Методика программы: упрощенная форма расчета по СНиП 2.03.01-84, кгс и см",
        "Таблицы прочности: СНиП 2.03.01-84, кгс/см2", "Режим работы: проверка сечения",
        "Класс арматуры: A240", "alpha — угол наклона отгибов = 45 град",
        "A — площадь отгибов = 2,01 см2", "Rsw — арматура класса A240: 1783,89 кгс/см2 (175 МПа)",
        "sin(alpha) = sin(pi·alpha/180) = sin(pi·45/180) = 0,707107",
        "Rsw·A = 1783,89·2,01 = 3585,62 кг",
        "Q = sin(alpha)·Rsw·A = 0,707107·3585,62 = 2535,42 кг (в истории 2\u00A0535,4)"}},
      {"select, 30 degrees",
       bentUp({"240", "30", "5000", SectionMode::Select}),
       {"Режим работы: подбор сечения", "sin(alpha) = sin(pi·alpha/180) = sin(pi·30/180) = 0,5",
        "sin(alpha)·Rsw = 0,5·1783,89 = 891,945 кгс/см2",
        "A = Q/(sin(alpha)·Rsw) = 5000/891,945 = 5,60573 см2 (в истории 5,606)"}},
      {"select, an angle typed with a comma",
       bentUp({"240", "45,5", "5000", SectionMode::Select}),
       {"Режим работы: подбор сечения",
        "alpha — угол наклона отгибов = 45 град («45,5» читается как 45)",
        "sin(alpha) = sin(pi·alpha/180) = sin(pi·45/180) = 0,707107",
        "sin(alpha)·Rsw = 0,707107·1783,89 = 1261,4 кгс/см2",
        "A = Q/(sin(alpha)·Rsw) = 5000/1261,4 = 3,96385 см2 (в истории 3,964)"}},
      {"select, zero angle",
       bentUp({"240", "", "5000", SectionMode::Select}),
       {"Режим работы: подбор сечения", "alpha — угол наклона отгибов = 0 град («» читается как 0)",
        "sin(alpha) = sin(pi·alpha/180) = sin(pi·0/180) = 0",
        "sin(alpha)·Rsw = 0·1783,89 = 0 кгс/см2",
        "A = Q/(sin(alpha)·Rsw) = 5000/0: деление на ноль (sin(alpha)·Rsw = 0: sin(alpha) = 0: "
        "alpha = 0)",
        "Расчет прерван: Floating point division by zero."}},
      {"select, no class",
       bentUp({"", "45", "0", SectionMode::Select}),
       {"Режим работы: подбор сечения", "Класс арматуры: не выбран",
        "Rsw — арматура: класс не выбран, принимается 0",
        "sin(alpha) = sin(pi·alpha/180) = sin(pi·45/180) = 0,707107",
        "sin(alpha)·Rsw = 0,707107·0 = 0 кгс/см2",
        "A = Q/(sin(alpha)·Rsw) = 0/0: деление нуля на ноль (sin(alpha)·Rsw = 0: Rsw = 0)",
        "Расчет прерван: Invalid floating point operation."}},
  };
  for (const test_support::SheetCase& c : cases) test_support::CheckSheet(c);
}

}  // namespace
}  // namespace slantcalc
