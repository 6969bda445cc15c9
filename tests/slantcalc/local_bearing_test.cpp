// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/local_bearing.h"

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

// kStrong and kWeak are the verdict lines that open every successful result. Nb equal to N still
// takes kStrong, as the "resistance equal to the force" case shows.
constexpr char kStrong[] = "Прочность сечения достаточна";
constexpr char kWeak[] = "Необходимо косвеное армирование";

// The arguments of LocalBearing apart from the separators. They are held as texts so that a case
// can pass empty, padded or unit-suffixed entries exactly as a user would type them.
struct Inputs {
  const char* concrete;
  const char* loadedArea;
  const char* designArea;
  const char* force;
  LoadKind kind;
};

using LinesCase = test_support::LinesCase<Inputs>;

// Runs the calculation without a trace, so only the result lines are returned. The sheet test
// below passes a trace as well.
Lines Calculate(const Inputs& in, const common::Separators& separators) {
  return LocalBearing(in.concrete, in.loadedArea, in.designArea, in.force, in.kind, separators);
}

// Each expected list has the same shape: the verdict, then "Nb?N", then any warnings, then a
// closing empty string. In "Nb?N", Nb is grouped to two decimals, ? is >, < or =, and N is echoed
// as typed. Worked case: for B15, Rb is 86; non-uniform load gives psi 0.75; with A2 = A1, phi is
// 1. So Nb = 1·86·0.75·100 = 6450 > 5000. A uniform load on the same inputs gives 8600, which
// makes psi 1.
TEST(LocalBearing, ComparesTheResistanceWithTheForce) {
  // Class 25 case: Rb is 148 and A2/A1 is 4, whose cube root is about 1.5874. So Nb =
  // 1.5874·148·0.75·100 = 17620.15, which is below 20000 and gives the weak verdict. In the case
  // with A2 below A1, the warning follows the "Nb?N" line rather than replacing it.
  const LinesCase cases[] = {
      {"non-uniform, strong enough",
       {"15", "100", "100", "5000", LoadKind::NonUniform},
       kDot,
       {kStrong, "6,450.00>5000", ""}},
      {"non-uniform, too weak",
       {"15", "100", "100", "7000", LoadKind::NonUniform},
       kDot,
       {kWeak, "6,450.00<7000", ""}},
      {"uniform raises the resistance",
       {"15", "100", "100", "7000", LoadKind::Uniform},
       kDot,
       {kStrong, "8,600.00>7000", ""}},
      {"the force is echoed as typed",
       {"15", "100", "100", "5000.0", LoadKind::NonUniform},
       kComma,
       {kStrong, "6\u00A0450,00>5000.0", ""}},
      // Nb = N satisfies N <= Nb.
      {"resistance equal to the force",
       {"15", "100", "100", "6450", LoadKind::NonUniform},
       kDot,
       {kStrong, "6,450.00=6450", ""}},
      {"design area eight times: phi 2",
       {"15", "100", "800", "0", LoadKind::Uniform},
       kDot,
       {kStrong, "17,200.00>0", ""}},
      {"design area a thousand times: phi 10, no bound",
       {"15", "100", "100000", "0", LoadKind::Uniform},
       kDot,
       {kStrong, "86,000.00>0",
        "Внимание: (A2/A1)^(1/3) = 10.00 больше предела норм 2.5; при 2.5: 21,500.00>0", ""}},
      {"design area below the loaded area, named as no valid input",
       {"40", "8", "1", "0", LoadKind::Uniform},
       kDot,
       {kStrong, "896.00>0", "Внимание: расчетная площадь A2 меньше площади смятия A1", ""}},
      {"class 25, cube root of 4",
       {"25", "100", "400", "20000", LoadKind::NonUniform},
       kDot,
       {kWeak, "17,620.15<20000", ""}},
      {"a negative force",
       {"20", "50", "50", "-1", LoadKind::NonUniform},
       kDot,
       {kStrong, "4,387.50>-1", ""}},
  };
  // The case name is streamed into each failure message so a failing row can be told apart.
  for (const LinesCase& c : cases) {
    EXPECT_EQ(Calculate(c.in, c.separators), c.expected) << "case " << c.name;
  }
}

// The codes cap the spread factor at 2.5: beyond it the verdict stays and a warning gives the
// resistance at the cap, compared with the force as typed.
TEST(LocalBearing, WarnsWhereTheSpreadFactorPassesTheCodesCap) {
  // At the cap, 125/8 = 15.625, whose cube root is exactly 2.5, and 2.5·86·1·8 = 1720. No warning
  // appears there, so the warning needs phi strictly above 2.5. With 125.01, phi still prints as
  // 2.50 but is over the cap. In the slab case, 4900/100 = 49 gives phi 3.66 and Nb 54157.72, so
  // the verdict stays strong. Yet at the cap, 2.5·148·1·100 = 37000 < 50000.
  const LinesCase cases[] = {
      {"just under the cap",
       {"15", "8", "124.99", "0", LoadKind::Uniform},
       kDot,
       {kStrong, "1,719.95>0", ""}},
      {"at the cap: 125 / 8 gives phi 2.5 exactly",
       {"15", "8", "125", "0", LoadKind::Uniform},
       kDot,
       {kStrong, "1,720.00>0", ""}},
      {"just over the cap",
       {"15", "8", "125.01", "0", LoadKind::Uniform},
       kDot,
       {kStrong, "1,720.05>0",
        "Внимание: (A2/A1)^(1/3) = 2.50 больше предела норм 2.5; при 2.5: 1,720.00>0", ""}},
      {"just over the cap, comma and no-break space",
       {"15", "8", "125.01", "0", LoadKind::Uniform},
       kComma,
       {kStrong, "1\u00A0720,05>0",
        "Внимание: (A2/A1)^(1/3) = 2,50 больше предела норм 2,5; при 2,5: 1\u00A0720,00>0", ""}},
      {"a 10 x 10 plate in a 30 cm slab: strong by the method, weak at the cap",
       {"25", "100", "4900", "50000", LoadKind::Uniform},
       kDot,
       {kStrong, "54,157.72>50000",
        "Внимание: (A2/A1)^(1/3) = 3.66 больше предела норм 2.5; при 2.5: 37,000.00<50000", ""}},
      {"the same, comma and no-break space",
       {"25", "100", "4900", "50000", LoadKind::Uniform},
       kComma,
       {kStrong, "54\u00A0157,72>50000",
        "Внимание: (A2/A1)^(1/3) = 3,66 больше предела норм 2,5; при 2,5: 37\u00A0000,00<50000",
        ""}},
      {"resistance at the cap equal to the force",
       {"15", "100", "100000", "21500", LoadKind::Uniform},
       kDot,
       {kStrong, "86,000.00>21500",
        "Внимание: (A2/A1)^(1/3) = 10.00 больше предела норм 2.5; при 2.5: 21,500.00=21500", ""}},
      {"too weak even without the cap",
       {"15", "100", "100000", "90000", LoadKind::NonUniform},
       kDot,
       {kWeak, "64,500.00<90000",
        "Внимание: (A2/A1)^(1/3) = 10.00 больше предела норм 2.5; при 2.5: 16,125.00<90000", ""}},
      // phi is infinite; the resistance at the cap, 3.7e310, cannot be stored.
      {"a resistance at the cap beyond the double range leaves the warning out",
       {"25", "1e308", "1e6000", "0", LoadKind::Uniform},
       kDot,
       {kStrong, "INF>0", ""}},
  };
  // The case name is streamed into each failure message so a failing row can be told apart.
  for (const LinesCase& c : cases) {
    EXPECT_EQ(Calculate(c.in, c.separators), c.expected) << "case " << c.name;
  }
}

// Each case raises instead of returning lines. An empty loaded area reads as 0, so A2/A1 divides
// by zero. Both areas empty give 0/0, an invalid operation. An empty design area gives a ratio of
// 0, and its logarithm reports zero-divide. A negative ratio's logarithm is invalid. "240" names
// no concrete class.
TEST(LocalBearing, RefusesWithoutAResult) {
  // The expected value is a fault text rather than lines, because these inputs produce no result.
  struct Case {
    const char* name;
    Inputs in;
    const char* expected;
  } cases[] = {
      {"empty loaded area", {"15", "", "100", "5000", LoadKind::NonUniform}, "EZeroDivide"},
      {"both areas empty", {"15", "", "", "5000", LoadKind::NonUniform}, "EInvalidOp"},
      {"empty design area: log of 0",
       {"15", "100", "", "5000", LoadKind::NonUniform},
       "EZeroDivide"},
      {"negative ratio: log of a negative",
       {"15", "100", "-100", "5000", LoadKind::Uniform},
       "EInvalidOp"},
      {"no class picked",
       {"", "100", "100", "5000", LoadKind::NonUniform},
       "Не выбран класс бетона"},
      {"a reinforcement class is no concrete class",
       {"240", "100", "100", "5000", LoadKind::Uniform},
       "Не выбран класс бетона"},
  };
  // FaultOf runs the lambda and yields the text compared with the expected fault. Every case uses
  // dot separators.
  for (const Case& c : cases) {
    EXPECT_EQ(FaultOf([&] { Calculate(c.in, kDot); }), c.expected) << "case " << c.name;
  }
}

// Reading notes come after the codes' warnings, in the order loaded area, design area, then force.
// Each note quotes the text and the number it was read as. Under kComma, "5000,5" is still read as
// 5000, so the separators shape only the printed numbers. The force itself is still echoed as
// typed in the "Nb?N" line.
TEST(LocalBearing, NamesTextsThatDoNotReadCleanly) {
  const LinesCase cases[] = {
      {"a force typed with a comma",
       {"15", "100", "100", "5000,5", LoadKind::NonUniform},
       kComma,
       {kStrong, "6\u00A0450,00>5000,5", "Внимание: «5000,5» прочитано как 5000", ""}},
      {"all three, in the order they are read",
       {"15", "100 ", "100см2", "5000,5", LoadKind::NonUniform},
       kDot,
       {kStrong, "6,450.00>5000,5", "Внимание: «100 » прочитано как 100",
        "Внимание: «100см2» прочитано как 100", "Внимание: «5000,5» прочитано как 5000", ""}},
      {"clean texts give nothing",
       {"15", "100", "100", "5000", LoadKind::NonUniform},
       kDot,
       {kStrong, "6,450.00>5000", ""}},
      // A design area smaller than the loaded one is no valid input: named after the entry's own
      // lines and any warning of the codes, before the notes on how texts were read.
      {"a design area smaller than the loaded one",
       {"25", "100", "50 ", "20000", LoadKind::NonUniform},
       kDot,
       {"Необходимо косвеное армирование", "8,810.08<20000",
        "Внимание: расчетная площадь A2 меньше площади смятия A1",
        "Внимание: «50 » прочитано как 50", ""}},
  };
  // The case name is streamed into each failure message.
  for (const LinesCase& c : cases) EXPECT_EQ(Calculate(c.in, c.separators), c.expected) << c.name;
}

// Each case checks the trace sheet, which spells out every step with comma decimals. A run that
// stops records the step it failed at, followed by a "calculation stopped" line carrying the fault
// message.
TEST(LocalBearing, SheetShowsTheStepsAndTheSpreadCeiling) {
  // Returns a closure that keeps copies of the input pointers. CheckSheet can then run the
  // calculation with its own separators and trace.
  const auto bearing = [](const char* concrete, const char* a1, const char* a2, const char* force,
                          LoadKind kind) {
    return [=](const common::Separators& separators, common::CalculationTrace* trace) {
      return LocalBearing(concrete, a1, a2, force, kind, separators, trace);
    };
  };
  // In the A2 < A1 case, phi is the cube root of 0.5, about 0.793701, and the coefficient check is
  // marked not met. Past the ceiling, the sheet adds Nb at 2.5: 2.5·86·0.75·100 = 16125. With A1 =
  // 0, the sheet notes that the empty text reads as 0 and stops at the division.
  const test_support::SheetCase cases[] = {
      {"A2 smaller than A1",
       bearing("25", "100", "50", "20000", LoadKind::NonUniform),
       {"Смятие", "Методика программы: упрощенная форма расчета по СНиП 2.03.01-84, кгс и см",
        "Таблицы прочности: СНиП 2.03.01-84, кгс/см2", "Нагрузка: НЕ равномерно распределенная",
        "Класс бетона: B25", "A1 — площадь смятия = 100 см2", "A2 — расчетная площадь = 50 см2",
        "N — сжимающая сила = 20000 кг", "Rb — бетон класса B25: 148 кгс/см2 (14,5 МПа)",
        "psi = 0,75 (нагрузка НЕ равномерно распределенная)", "A2/A1 = 50/100 = 0,5",
        "ln(A2/A1) = ln(0,5) = -0,693147",
        "phi = exp(ln(A2/A1)·(1/3)) = exp((-0,693147)·(1/3)) = 0,793701",
        "Nb = phi·Rb·psi·A1 = 0,793701·148·0,75·100 = 8810,08 кг",
        "Коэффициент (A2/A1)^(1/3) = 0,793701: A2 меньше A1: расчетная площадь не может быть "
        "меньше площади смятия: не выполняется"}},
      {"worked example",
       bearing("15", "100", "100", "5000", LoadKind::NonUniform),
       {"Смятие", "Методика программы: упрощенная форма расчета по СНиП 2.03.01-84, кгс и см",
        "Таблицы прочности: СНиП 2.03.01-84, кгс/см2", "Нагрузка: НЕ равномерно распределенная",
        "Класс бетона: B15", "A1 — площадь смятия = 100 см2", "A2 — расчетная площадь = 100 см2",
        "N — сжимающая сила = 5000 кг", "Rb — бетон класса B15: 86 кгс/см2 (8,5 МПа)",
        "psi = 0,75 (нагрузка НЕ равномерно распределенная)", "A2/A1 = 100/100 = 1",
        "ln(A2/A1) = ln(1) = 0", "phi = exp(ln(A2/A1)·(1/3)) = exp(0·(1/3)) = 1",
        "Nb = phi·Rb·psi·A1 = 1·86·0,75·100 = 6450 кг (в истории 6\u00A0450,00)",
        "Коэффициент (A2/A1)^(1/3) = 1 <= 2,5: выполняется"}},
      {"beyond the spread ceiling",
       bearing("15", "100", "100000", "5000", LoadKind::NonUniform),
       {"Нагрузка: НЕ равномерно распределенная", "A2/A1 = 100000/100 = 1000",
        "ln(A2/A1) = ln(1000) = 6,90776", "phi = exp(ln(A2/A1)·(1/3)) = exp(6,90776·(1/3)) = 10",
        "Nb = phi·Rb·psi·A1 = 10·86·0,75·100 = 64500 кг (в истории 64\u00A0500,00)",
        "Коэффициент (A2/A1)^(1/3) = 10 > 2,5: не выполняется; при 2,5: Nb = 2,5·Rb·psi·A1 = "
        "2,5·86·0,75·100 = 16\u00A0125,00 кг"}},
      {"A1 = 0",
       bearing("15", "", "100", "5000", LoadKind::Uniform),
       {"Нагрузка: равномерно распределенная", "A1 — площадь смятия = 0 см2 («» читается как 0)",
        "A2/A1 = 100/0: деление на ноль (A1 = 0)",
        "Расчет прерван: Floating point division by zero."}},
      {"A2 = 0",
       bearing("15", "100", "0", "5000", LoadKind::Uniform),
       {"Нагрузка: равномерно распределенная", "A2/A1 = 0/100 = 0",
        "ln(A2/A1) = ln(0): логарифм нуля (A2/A1 = 0: A2 = 0)",
        "Расчет прерван: Floating point division by zero."}},
      {"a negative ratio",
       bearing("15", "100", "-100", "5000", LoadKind::Uniform),
       {"Нагрузка: равномерно распределенная", "A2/A1 = (-100)/100 = -1",
        "ln(A2/A1) = ln(-1): логарифм отрицательного числа (A2/A1 < 0: A2 = -100)",
        "Расчет прерван: Invalid floating point operation."}},
      {"no class",
       bearing("", "100", "100", "5000", LoadKind::Uniform),
       {"Нагрузка: равномерно распределенная", "Класс бетона: не выбран",
        "Rb — бетон: класс не выбран", "Расчет прерван: Не выбран класс бетона."}},
  };
  // Each sheet case is handed to CheckSheet in turn.
  for (const test_support::SheetCase& c : cases) test_support::CheckSheet(c);
}

}  // namespace
}  // namespace slantcalc
