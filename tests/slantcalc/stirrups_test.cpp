// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/stirrups.h"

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

// Holds the seven arguments of a StirrupShear call as raw texts plus the mode, so a case can feed
// in text as a user typed it, such as "15,5", "50см", " " or "". Calculate passes the fields on in
// declaration order.
struct Inputs {
  // Concrete class number as text, such as "20" for B20, echoed as В20. An empty text is a class
  // not picked: in Check mode Rbt is 0, the force comes out 0 and a warning is added; in Select
  // mode it faults with EZeroDivide.
  const char* concrete;
  // Reinforcement class number, such as "240", echoed as А240C1. An empty text echoes as АC1 and
  // gives Rsw = 0, which a Select calculation then divides by.
  const char* rebar;
  // Stirrup step s in cm. In Check mode it is the divisor of qsw = Rsw·A/s, so an empty or zero
  // step faults.
  const char* step;
  // In Check mode the stirrup area A on one step in cm2; in Select mode the shear force Q in kg.
  // The echo line labels it to match: "площадь ... см2" or "Поперечная сила ...кг".
  const char* areaOrForce;
  // Section width b in cm. A zero width makes the Select divisor h0²·8·Rbt·b zero, and a negative
  // width makes the strip limit 0.3·Rb·b·h0 negative.
  const char* width;
  // Working depth h0 in cm; it enters squared in both modes, so an empty text gives h0² = 0.
  const char* h0;
  // Check turns an area into a force; Select turns a force into an area.
  SectionMode mode;
};

using LinesCase = test_support::LinesCase<Inputs>;

// Runs the calculation without a trace; the sheet test passes one instead. The returned lines are
// the echoed inputs, the result, any warnings, and a closing empty string.
Lines Calculate(const Inputs& in, const common::Separators& separators) {
  return StirrupShear(in.concrete, in.rebar, in.step, in.areaOrForce, in.width, in.h0, in.mode,
                      separators);
}

// Check gives Q = sqrt(h0²·8·Rbt·b·qsw) with qsw = Rsw·A/s. For B20/A240 with s 15, A 0.57, b 30
// and h0 50: h0²·8·Rbt·b = 2500·2201.832 = 5504580, qsw = 1783.89·0.57/15 = 67.7878, and Q =
// 19316.9. Select inverts this: qsw = Q²/5504580 = 18.1667 and A = qsw·s/Rsw = 272.5/1783.89 =
// 0.153. Because Q is squared, −10000 needs the same area.
TEST(StirrupShear, PrintsTheInputsAsTypedAndTheResult) {
  // The echo line repeats each text exactly as typed. The result uses the separators: kDot gives
  // "19,316.9", while kComma gives a no-break space for thousands and a comma for decimals. An
  // unread tail such as ",5" in "15,5" leaves 15 and adds a warning after the result.
  const LinesCase cases[] = {
      {"check, worked example",
       {"20", "240", "15", "0.57", "30", "50", SectionMode::Check},
       kDot,
       {"Класс бетона В20 Класс арматуры А240C1, площадь 0.57 см2, шаг 15см, сечение 30x50",
        "Поперечная сила   19,316.9 кг", ""}},
      {"check, comma and no-break space",
       {"20", "240", "15", "0.57", "30", "50", SectionMode::Check},
       kComma,
       {"Класс бетона В20 Класс арматуры А240C1, площадь 0.57 см2, шаг 15см, сечение 30x50",
        "Поперечная сила   19\u00A0316,9 кг", ""}},
      {"check, a step typed with a comma is read as 15 and echoed as typed",
       {"20", "240", "15,5", "0.57", "30", "50", SectionMode::Check},
       kDot,
       {"Класс бетона В20 Класс арматуры А240C1, площадь 0.57 см2, шаг 15,5см, сечение 30x50",
        "Поперечная сила   19,316.9 кг", "Внимание: «15,5» прочитано как 15", ""}},
      {"check, classes 40 and 400",
       {"40", "400", "10", "1.01", "40", "60", SectionMode::Check},
       kDot,
       {"Класс бетона В40 Класс арматуры А400C1, площадь 1.01 см2, шаг 10см, сечение 40x60",
        "Поперечная сила   65,697.8 кг", ""}},
      {"check, no concrete class counts as 0",
       {"", "240", "15", "0.57", "30", "50", SectionMode::Check},
       kDot,
       {"Класс бетона В Класс арматуры А240C1, площадь 0.57 см2, шаг 15см, сечение 30x50",
        "Поперечная сила   0.0 кг", "Внимание: не выбран класс бетона, Rbt = 0", ""}},
      {"select, worked example",
       {"20", "240", "15", "10000", "30", "50", SectionMode::Select},
       kDot,
       {"Класс бетона В20 Класс арматуры А240C1 , шаг 15см, сечение 30x50 Поперечная сила "
        "10000кг",
        "Площадь сечения хомутов 0.153 см2", ""}},
      {"select, a negative force needs the same area",
       {"20", "240", "15", "-10000", "30", "50", SectionMode::Select},
       kComma,
       {"Класс бетона В20 Класс арматуры А240C1 , шаг 15см, сечение 30x50 Поперечная сила "
        "-10000кг",
        "Площадь сечения хомутов 0,153 см2", ""}},
      {"select, classes 40 and 400",
       {"40", "400", "10", "25000", "40", "60", SectionMode::Select},
       kDot,
       {"Класс бетона В40 Класс арматуры А400C1 , шаг 10см, сечение 40x60 Поперечная сила "
        "25000кг",
        "Площадь сечения хомутов 0.146 см2", ""}},
  };
  // Every case runs even after one fails, and the streamed name tells which case broke.
  for (const LinesCase& c : cases) {
    EXPECT_EQ(Calculate(c.in, c.separators), c.expected) << "case " << c.name;
  }
}

// The concrete strip between inclined sections carries at most 0.3 Rb b h0, however many stirrups
// there are. The inputs are echoed as elsewhere, so only the lines after the first are compared.
TEST(StirrupShear, WarnsWhereTheForcePassesTheConcreteStrip) {
  // Here 0.3·Rb·b·h0 = 0.3·148·14·126 = 78321.6. In Check mode the warning depends on Q alone, so
  // area 1.23998 gives 78321.4 with no warning and 1.23999 gives 78321.8 with one. In Select mode
  // |Q| is compared, so −78321.7 warns while the area is still printed. A negative width leaves no
  // positive limit, so nothing is checked. A limit of 4.4e401 exceeds double range, so no warning
  // is given and the area prints as INF.
  const LinesCase cases[] = {
      {"check, a narrow web with heavy stirrups",
       {"25", "400", "10", "10", "14", "126", SectionMode::Check},
       kDot,
       {"Поперечная сила   222,419.7 кг",
        "Внимание: больше предела по бетонной полосе 0.3·Rb·b·h0 = 78,321.6 кг", ""}},
      {"check, just under the strip",
       {"25", "400", "10", "1.23998", "14", "126", SectionMode::Check},
       kDot,
       {"Поперечная сила   78,321.4 кг", ""}},
      // The area that gives exactly the stored 0.3 Rb b h0.
      {"check, at the strip",
       {"25", "400", "10", "1.2399852453530675", "14", "126", SectionMode::Check},
       kDot,
       {"Поперечная сила   78,321.6 кг", ""}},
      {"check, just over the strip",
       {"25", "400", "10", "1.23999", "14", "126", SectionMode::Check},
       kDot,
       {"Поперечная сила   78,321.8 кг",
        "Внимание: больше предела по бетонной полосе 0.3·Rb·b·h0 = 78,321.6 кг", ""}},
      {"check, just over the strip, comma and no-break space",
       {"25", "400", "10", "1.23999", "14", "126", SectionMode::Check},
       kComma,
       {"Поперечная сила   78\u00A0321,8 кг",
        "Внимание: больше предела по бетонной полосе 0,3·Rb·b·h0 = 78\u00A0321,6 кг", ""}},
      {"check, a negative width and area: no positive limit",
       {"25", "400", "10", "-10", "-14", "126", SectionMode::Check},
       kDot,
       {"Поперечная сила   222,419.7 кг", ""}},
      {"select, just under the strip",
       {"25", "400", "10", "78321.5", "14", "126", SectionMode::Select},
       kDot,
       {"Площадь сечения хомутов 1.240 см2", ""}},
      // The stored 0.3 Rb b h0 is 78321.599999999991, so the 78321.6 typed below is just over it.
      {"select, at the strip",
       {"25", "400", "10", "78321.599999999991", "14", "126", SectionMode::Select},
       kDot,
       {"Площадь сечения хомутов 1.240 см2", ""}},
      {"select, just over the strip",
       {"25", "400", "10", "78321.6", "14", "126", SectionMode::Select},
       kDot,
       {"Площадь сечения хомутов 1.240 см2",
        "Внимание: сила больше предела по бетонной полосе 0.3·Rb·b·h0 = 78,321.6 кг, хомуты не "
        "помогут",
        ""}},
      {"select, a negative force over the strip, comma and no-break space",
       {"25", "400", "10", "-78321.7", "14", "126", SectionMode::Select},
       kComma,
       {"Площадь сечения хомутов 1,240 см2",
        "Внимание: сила больше предела по бетонной полосе 0,3·Rb·b·h0 = 78\u00A0321,6 кг, хомуты "
        "не помогут",
        ""}},
      // 0.3 Rb b h0 is 4.4e401 here.
      {"select, a limit beyond the double range leaves the warning out",
       {"25", "400", "10", "1e6000", "1e200", "1e200", SectionMode::Select},
       kDot,
       {"Площадь сечения хомутов INF см2", ""}},
  };
  // Only the lines after the echo matter here, since the echo line follows the same rules as in
  // the test above.
  for (const LinesCase& c : cases) {
    const Lines lines = Calculate(c.in, c.separators);
    // Drops the first line, which only echoes the inputs as typed, so each case states just the
    // result line, any strip warning and the closing empty string.
    EXPECT_EQ(Lines(lines.begin() + 1, lines.end()), c.expected) << "case " << c.name;
  }
}

// Each case stops at the first step that faults. A nonzero number divided by zero gives
// EZeroDivide, but 0/0 gives EInvalidOp, so an empty step with a zero area reports the latter. The
// square root of a negative qsw is EInvalidOp. In Check mode 1e308/1e-308 overflows in qsw, while
// a step text like "1E400" already overflows when it is read. In Select mode a missing concrete
// class zeroes the divisor through Rbt, and a missing reinforcement class does so in A =
// qsw·s/Rsw.
TEST(StirrupShear, FaultsAtTheFirstFaultingStep) {
  // Expects a fault name, as FaultOf reports it, instead of output lines.
  struct Case {
    const char* name;
    Inputs in;
    // Name of the fault FaultOf should report, such as "EZeroDivide", "EInvalidOp" or "EOverflow".
    const char* expected;
  } cases[] = {
      {"check, empty step",
       {"20", "240", "", "0.57", "30", "50", SectionMode::Check},
       "EZeroDivide"},
      {"check, empty step and zero area",
       {"20", "240", "", "0", "30", "50", SectionMode::Check},
       "EInvalidOp"},
      {"check, negative area under the root",
       {"20", "240", "15", "-0.57", "30", "50", SectionMode::Check},
       "EInvalidOp"},
      {"check, force beyond the double range",
       {"20", "240", "1e-308", "1e308", "30", "50", SectionMode::Check},
       "EOverflow"},
      {"check, unreadably large step",
       {"20", "240", "1E400", "0.57", "30", "50", SectionMode::Check},
       "EOverflow"},
      {"select, zero depth",
       {"20", "240", "15", "10000", "30", "0", SectionMode::Select},
       "EZeroDivide"},
      {"select, zero width",
       {"20", "240", "15", "10000", "0", "50", SectionMode::Select},
       "EZeroDivide"},
      {"select, zero depth and zero force",
       {"20", "240", "15", "0", "30", "", SectionMode::Select},
       "EInvalidOp"},
      {"select, no concrete class",
       {"", "240", "15", "10000", "30", "50", SectionMode::Select},
       "EZeroDivide"},
      {"select, no concrete class and zero force",
       {"", "240", "15", "0", "30", "50", SectionMode::Select},
       "EInvalidOp"},
      {"select, no reinforcement class",
       {"20", "", "15", "10000", "30", "50", SectionMode::Select},
       "EZeroDivide"},
  };
  // FaultOf runs the lambda and reports which fault, if any, it raised.
  for (const Case& c : cases) {
    // The lines that Calculate returns are thrown away, because only the name of the fault matters
    // here. The cases use dot separators throughout: none of them reaches a formatting step before
    // the fault.
    EXPECT_EQ(FaultOf([&] { Calculate(c.in, kDot); }), c.expected) << "case " << c.name;
  }
}

// A text that does not read cleanly, and a class not picked, are named after the entry's lines and
// any warning of its own; the lines themselves stay as they are.
TEST(StirrupShear, NamesInputsThatWentInOtherwiseThanTyped) {
  // Each warning about a text or an unpicked class goes after the result and after any strip
  // warning. Missing classes come first, concrete before reinforcement. Texts follow in reading
  // order: area or force, then step, width and h0. A text that reads as a number and then has more
  // after it gets a warning, such as "30 " or "50см". An empty or blank text reads as 0 without a
  // warning, which here makes h0 or b zero and Q = 0.
  const LinesCase cases[] = {
      {"an area typed with a comma reads as 0",
       {"20", "240", "15", "0,57", "30", "50", SectionMode::Check},
       kComma,
       {"Класс бетона В20 Класс арматуры А240C1, площадь 0,57 см2, шаг 15см, сечение 30x50",
        "Поперечная сила   0,0 кг", "Внимание: «0,57» прочитано как 0", ""}},
      {"no class picked",
       {"", "", "15", "0.57", "30", "50", SectionMode::Check},
       kComma,
       {"Класс бетона В Класс арматуры АC1, площадь 0.57 см2, шаг 15см, сечение 30x50",
        "Поперечная сила   0,0 кг", "Внимание: не выбран класс бетона, Rbt = 0",
        "Внимание: не выбран класс арматуры, Rsw = 0", ""}},
      {"no reinforcement class, and a text after it",
       {"20", "", "15", "0,57", "30", "50", SectionMode::Check},
       kDot,
       {"Класс бетона В20 Класс арматуры АC1, площадь 0,57 см2, шаг 15см, сечение 30x50",
        "Поперечная сила   0.0 кг", "Внимание: не выбран класс арматуры, Rsw = 0",
        "Внимание: «0,57» прочитано как 0", ""}},
      {"several texts, in the order they are read",
       {"20", "240", "15,5", "0.57", "30 ", "50см", SectionMode::Check},
       kDot,
       {"Класс бетона В20 Класс арматуры А240C1, площадь 0.57 см2, шаг 15,5см, сечение 30 x50см",
        "Поперечная сила   19,316.9 кг", "Внимание: «15,5» прочитано как 15",
        "Внимание: «30 » прочитано как 30", "Внимание: «50см» прочитано как 50", ""}},
      {"select, a force typed with a comma",
       {"20", "240", "15", "10000,0", "30", "50", SectionMode::Select},
       kComma,
       {"Класс бетона В20 Класс арматуры А240C1 , шаг 15см, сечение 30x50 Поперечная сила "
        "10000,0кг",
        "Площадь сечения хомутов 0,153 см2", "Внимание: «10000,0» прочитано как 10000", ""}},
      {"after the strip warning",
       {"25", "400", "10", "10", "14", "126 ", SectionMode::Check},
       kDot,
       {"Класс бетона В25 Класс арматуры А400C1, площадь 10 см2, шаг 10см, сечение 14x126 ",
        "Поперечная сила   222,419.7 кг",
        "Внимание: больше предела по бетонной полосе 0.3·Rb·b·h0 = 78,321.6 кг",
        "Внимание: «126 » прочитано как 126", ""}},
      {"clean, empty and blank texts give nothing",
       {"20", "240", "15", "0.57", "30", "  ", SectionMode::Check},
       kDot,
       {"Класс бетона В20 Класс арматуры А240C1, площадь 0.57 см2, шаг 15см, сечение 30x  ",
        "Поперечная сила   0.0 кг", ""}},
      {"an empty text gives nothing",
       {"20", "240", "15", "0.57", "", "50", SectionMode::Check},
       kDot,
       {"Класс бетона В20 Класс арматуры А240C1, площадь 0.57 см2, шаг 15см, сечение x50",
        "Поперечная сила   0.0 кг", ""}},
  };
  // The case name alone goes into the failure message, so a failing entry can be found in the
  // table above.
  for (const LinesCase& c : cases) EXPECT_EQ(Calculate(c.in, c.separators), c.expected) << c.name;
}

// The sheet shows how the lines were found, from the same evaluation: the worked examples' inputs,
// strengths and steps, each fault at its step, and the strip's ceiling however it stands.
TEST(StirrupShear, SheetShowsTheStepsOfTheLines) {
  // Builds one callable per case. It keeps its own copy of the Inputs, so the SheetCase can call
  // it later, after the Inputs passed to stirrups are gone.
  const auto stirrups = [](Inputs in) {
    // Takes the same separators as Calculate plus a CalculationTrace. Passing the trace as the
    // last argument of StirrupShear is the only difference from Calculate, so the sheet comes from
    // the same evaluation as the lines.
    return [in](const common::Separators& separators, common::CalculationTrace* trace) {
      return StirrupShear(in.concrete, in.rebar, in.step, in.areaOrForce, in.width, in.h0, in.mode,
                          separators, trace);
    };
  };
  // The first three cases give a whole sheet. The others list only the lines their case is about,
  // starting from the mode line. A fault case ends with the step that failed, followed by "Расчет
  // прерван" and the fault's message. Where the lines round a value differently, the sheet adds "в
  // истории" with the rounded value, as in 1981,87 against 1 981,9. c0 = sqrt(2·Rbt·b·h0²/qsw) is
  // set against 2·h0. In the worked check, sqrt(2·9,1743·30·2500/67,7878) = 142,5 cm, which is
  // over 100 cm, so the sheet says the formula overstates Q.
  const test_support::SheetCase cases[] = {
      {"beyond the double range: h0 and s 1e300, A 1e-300",
       stirrups({"20", "240", "1e300", "1e-300", "30", "1e300", SectionMode::Check}),
       {"Хомуты",
        "Методика программы: упрощенная форма расчета по СНиП 2.03.01-84, кгс и см",
        "Таблицы прочности: СНиП 2.03.01-84, кгс/см2",
        "Режим работы: проверка сечения",
        "Класс бетона: B20",
        "Класс арматуры: A240",
        "s — шаг хомутов = 1·10^300 см",
        "A — площадь хомутов на шаге = 1·10^-300 см2",
        "b — ширина сечения = 30 см",
        "h0 — рабочая высота сечения = 1·10^300 см",
        "Rbt — бетон класса B20: 9,1743 кгс/см2 (0,90 МПа)",
        "Rsw — арматура класса A240: 1783,89 кгс/см2 (175 МПа)",
        "Rb — бетон класса B20: 117 кгс/см2 (11,5 МПа)",
        "h0^2 = h0·h0 = (1·10^300)·(1·10^300) = 1·10^600 см2",
        "8·Rbt·b = 8·9,1743·30 = 2201,83 кг/см",
        "h0^2·8·Rbt·b = (1·10^600)·2201,83 = 2,20183·10^603 кг·см",
        "qsw = Rsw·A/s = 1783,89·(1·10^-300)/(1·10^300) = 1,78389·10^-597 кг/см",
        "Q = sqrt(h0^2·8·Rbt·b·qsw) = sqrt((2,20183·10^603)·(1,78389·10^-597)) = 1981,87 кг (в "
        "истории 1\u00A0981,9)",
        "Бетонная полоса между наклонными сечениями: Q = 1\u00A0981,9 кг <= 0,3·Rb·b·h0 = "
        "0,3·117·30·(1·10^300) = 1,05299999999999995E303 кг: выполняется",
        "Проекция наклонного сечения c0 = sqrt(2·Rbt·b·h0^2/qsw): при Rbt, qsw <= 0 не определена, "
        "проверка не проводится"}},
      {"check, worked example",
       stirrups({"20", "240", "15", "0.57", "30", "50", SectionMode::Check}),
       {"Хомуты",
        "Методика программы: упрощенная форма расчета по СНиП 2.03.01-84, кгс и см",
        "Таблицы прочности: СНиП 2.03.01-84, кгс/см2",
        "Режим работы: проверка сечения",
        "Класс бетона: B20",
        "Класс арматуры: A240",
        "s — шаг хомутов = 15 см",
        "A — площадь хомутов на шаге = 0,57 см2",
        "b — ширина сечения = 30 см",
        "h0 — рабочая высота сечения = 50 см",
        "Rbt — бетон класса B20: 9,1743 кгс/см2 (0,90 МПа)",
        "Rsw — арматура класса A240: 1783,89 кгс/см2 (175 МПа)",
        "Rb — бетон класса B20: 117 кгс/см2 (11,5 МПа)",
        "h0^2 = h0·h0 = 50·50 = 2500 см2",
        "8·Rbt·b = 8·9,1743·30 = 2201,832 кг/см",
        "h0^2·8·Rbt·b = 2500·2201,832 = 5504580 кг·см",
        "qsw = Rsw·A/s = 1783,89·0,57/15 = 67,7878 кг/см",
        "Q = sqrt(h0^2·8·Rbt·b·qsw) = sqrt(5504580·67,7878) = 19316,9 кг",
        "Бетонная полоса между наклонными сечениями: Q = 19\u00A0316,9 кг <= 0,3·Rb·b·h0 = "
        "0,3·117·30·50 = 52\u00A0650,0 кг: выполняется",
        "Проекция наклонного сечения c0 = sqrt(2·Rbt·b·h0^2/qsw) = sqrt(2·9,1743·30·2500/67,7878) "
        "= 142,5 см > 2·h0 = 100,0 см: формула метода здесь завышает Q"}},
      {"select, worked example",
       stirrups({"20", "240", "15", "10000", "30", "50", SectionMode::Select}),
       {"Хомуты",
        "Методика программы: упрощенная форма расчета по СНиП 2.03.01-84, кгс и см",
        "Таблицы прочности: СНиП 2.03.01-84, кгс/см2",
        "Режим работы: подбор сечения",
        "Класс бетона: B20",
        "Класс арматуры: A240",
        "s — шаг хомутов = 15 см",
        "Q — поперечная сила = 10000 кг",
        "b — ширина сечения = 30 см",
        "h0 — рабочая высота сечения = 50 см",
        "Rbt — бетон класса B20: 9,1743 кгс/см2 (0,90 МПа)",
        "Rsw — арматура класса A240: 1783,89 кгс/см2 (175 МПа)",
        "Rb — бетон класса B20: 117 кгс/см2 (11,5 МПа)",
        "Q^2 = Q·Q = 10000·10000 = 100000000 кг2",
        "h0^2 = h0·h0 = 50·50 = 2500 см2",
        "8·Rbt·b = 8·9,1743·30 = 2201,832 кг/см",
        "h0^2·8·Rbt·b = 2500·2201,832 = 5504580 кг·см",
        "qsw = Q^2/(h0^2·8·Rbt·b) = 100000000/5504580 = 18,1667 кг/см",
        "qsw·s = 18,1667·15 = 272,5 кг",
        "A = qsw·s/Rsw = 272,5/1783,89 = 0,152756 см2 (в истории 0,153)",
        "Бетонная полоса между наклонными сечениями: |Q| = 10000 кг <= 0,3·Rb·b·h0 = 0,3·117·30·50 "
        "= 52\u00A0650,0 кг: выполняется",
        "Проекция наклонного сечения c0 = sqrt(2·Rbt·b·h0^2/qsw) = sqrt(2·9,1743·30·2500/18,1667) "
        "= 275,2 см > 2·h0 = 100,0 см: формула метода здесь завышает Q"}},
      {"a step typed with a comma",
       stirrups({"20", "240", "15,5", "0.57", "30", "50", SectionMode::Check}),
       {"Режим работы: проверка сечения", "s — шаг хомутов = 15 см («15,5» читается как 15)",
        "h0^2 = h0·h0 = 50·50 = 2500 см2", "8·Rbt·b = 8·9,1743·30 = 2201,832 кг/см",
        "h0^2·8·Rbt·b = 2500·2201,832 = 5504580 кг·см",
        "qsw = Rsw·A/s = 1783,89·0,57/15 = 67,7878 кг/см",
        "Q = sqrt(h0^2·8·Rbt·b·qsw) = sqrt(5504580·67,7878) = 19316,9 кг",
        "Бетонная полоса между наклонными сечениями: Q = 19\u00A0316,9 кг <= 0,3·Rb·b·h0 = "
        "0,3·117·30·50 = 52\u00A0650,0 кг: выполняется",
        "Проекция наклонного сечения c0 = sqrt(2·Rbt·b·h0^2/qsw) = sqrt(2·9,1743·30·2500/67,7878) "
        "= 142,5 см > 2·h0 = 100,0 см: формула метода здесь завышает Q"}},
      {"the strip binds",
       stirrups({"25", "400", "10", "10", "14", "126", SectionMode::Check}),
       {"Режим работы: проверка сечения", "h0^2 = h0·h0 = 126·126 = 15876 см2",
        "8·Rbt·b = 8·10,7033·14 = 1198,7696 кг/см",
        "h0^2·8·Rbt·b = 15876·1198,7696 = 19031666 кг·см",
        "qsw = Rsw·A/s = 2599,38·10/10 = 2599,38 кг/см",
        "Q = sqrt(h0^2·8·Rbt·b·qsw) = sqrt(19031666·2599,38) = 222419,7 кг",
        "Бетонная полоса между наклонными сечениями: Q = 222\u00A0419,7 кг > 0,3·Rb·b·h0 = "
        "0,3·148·14·126 = 78\u00A0321,6 кг: не выполняется",
        "Проекция наклонного сечения c0 = sqrt(2·Rbt·b·h0^2/qsw) = "
        "sqrt(2·10,7033·14·15876/2599,38) = 42,8 см <= 2·h0 = 252,0 см: выполняется"}},
      {"c0 between h0 and 2·h0: within the method",
       stirrups({"20", "240", "15", "2", "30", "50", SectionMode::Check}),
       {"Режим работы: проверка сечения", "qsw = Rsw·A/s = 1783,89·2/15 = 237,852 кг/см",
        "Проекция наклонного сечения c0 = sqrt(2·Rbt·b·h0^2/qsw) = sqrt(2·9,1743·30·2500/237,852) "
        "= 76,1 см <= 2·h0 = 100,0 см: выполняется"}},
      {"no positive strip limit",
       stirrups({"25", "400", "10", "-10", "-14", "126", SectionMode::Check}),
       {"Режим работы: проверка сечения", "h0^2 = h0·h0 = 126·126 = 15876 см2",
        "8·Rbt·b = 8·10,7033·(-14) = -1198,7696 кг/см",
        "h0^2·8·Rbt·b = 15876·(-1198,7696) = -19031666 кг·см",
        "qsw = Rsw·A/s = 2599,38·(-10)/10 = -2599,38 кг/см",
        "Q = sqrt(h0^2·8·Rbt·b·qsw) = sqrt((-19031666)·(-2599,38)) = 222419,7 кг",
        "Бетонная полоса между наклонными сечениями: 0,3·Rb·b·h0 = 0,3·148·(-14)·126: предел не "
        "положителен, проверка не проводится",
        "Проекция наклонного сечения c0 = sqrt(2·Rbt·b·h0^2/qsw): при Rbt, qsw <= 0 не определена, "
        "проверка не проводится"}},
      {"no concrete class",
       stirrups({"", "240", "15", "0.57", "30", "50", SectionMode::Check}),
       {"Режим работы: проверка сечения", "Класс бетона: не выбран",
        "Rbt — бетон: класс не выбран, принимается 0", "Rb — бетон: класс не выбран",
        "h0^2 = h0·h0 = 50·50 = 2500 см2", "8·Rbt·b = 8·0·30 = 0 кг/см",
        "h0^2·8·Rbt·b = 2500·0 = 0 кг·см", "qsw = Rsw·A/s = 1783,89·0,57/15 = 67,7878 кг/см",
        "Q = sqrt(h0^2·8·Rbt·b·qsw) = sqrt(0·67,7878) = 0 кг (в истории 0,0)",
        "Бетонная полоса между наклонными сечениями: 0,3·Rb·b·h0: для проверки нужен класс бетона, "
        "он не выбран",
        "Проекция наклонного сечения c0 = sqrt(2·Rbt·b·h0^2/qsw): при Rbt, qsw <= 0 не определена, "
        "проверка не проводится"}},
      {"check, s = 0",
       stirrups({"20", "240", "", "0.57", "30", "50", SectionMode::Check}),
       {"Режим работы: проверка сечения", "s — шаг хомутов = 0 см («» читается как 0)",
        "h0^2 = h0·h0 = 50·50 = 2500 см2", "8·Rbt·b = 8·9,1743·30 = 2201,832 кг/см",
        "h0^2·8·Rbt·b = 2500·2201,832 = 5504580 кг·см",
        "qsw = Rsw·A/s = 1783,89·0,57/0: деление на ноль (s = 0)",
        "Расчет прерван: Floating point division by zero."}},
      {"check, s = 0 and A = 0",
       stirrups({"20", "240", "0", "0", "30", "50", SectionMode::Check}),
       {"Режим работы: проверка сечения", "h0^2 = h0·h0 = 50·50 = 2500 см2",
        "8·Rbt·b = 8·9,1743·30 = 2201,832 кг/см", "h0^2·8·Rbt·b = 2500·2201,832 = 5504580 кг·см",
        "qsw = Rsw·A/s = 1783,89·0/0: деление нуля на ноль (s = 0)",
        "Расчет прерван: Invalid floating point operation."}},
      {"check, a negative area under the root",
       stirrups({"20", "240", "15", "-0.57", "30", "50", SectionMode::Check}),
       {"Режим работы: проверка сечения", "h0^2 = h0·h0 = 50·50 = 2500 см2",
        "8·Rbt·b = 8·9,1743·30 = 2201,832 кг/см", "h0^2·8·Rbt·b = 2500·2201,832 = 5504580 кг·см",
        "qsw = Rsw·A/s = 1783,89·(-0,57)/15 = -67,7878 кг/см",
        "Q = sqrt(h0^2·8·Rbt·b·qsw) = sqrt(5504580·(-67,7878)): под корнем отрицательное число "
        "(qsw < 0: A = -0,57)",
        "Расчет прерван: Invalid floating point operation."}},
      {"select, h0 = 0",
       stirrups({"20", "240", "15", "10000", "30", "", SectionMode::Select}),
       {"Режим работы: подбор сечения", "h0 — рабочая высота сечения = 0 см («» читается как 0)",
        "Q^2 = Q·Q = 10000·10000 = 100000000 кг2", "h0^2 = h0·h0 = 0·0 = 0 см2",
        "8·Rbt·b = 8·9,1743·30 = 2201,83 кг/см", "h0^2·8·Rbt·b = 0·2201,83 = 0 кг·см",
        "qsw = Q^2/(h0^2·8·Rbt·b) = 100000000/0: деление на ноль (h0^2·8·Rbt·b = 0: h0^2 = 0: h0 = "
        "0)",
        "Расчет прерван: Floating point division by zero."}},
      {"select, no reinforcement class",
       stirrups({"20", "", "15", "10000", "30", "50", SectionMode::Select}),
       {"Режим работы: подбор сечения", "Класс арматуры: не выбран",
        "Rsw — арматура: класс не выбран, принимается 0", "Q^2 = Q·Q = 10000·10000 = 100000000 кг2",
        "h0^2 = h0·h0 = 50·50 = 2500 см2", "8·Rbt·b = 8·9,1743·30 = 2201,832 кг/см",
        "h0^2·8·Rbt·b = 2500·2201,832 = 5504580 кг·см",
        "qsw = Q^2/(h0^2·8·Rbt·b) = 100000000/5504580 = 18,1667 кг/см",
        "qsw·s = 18,1667·15 = 272,5 кг", "A = qsw·s/Rsw = 272,5/0: деление на ноль (Rsw = 0)",
        "Расчет прерван: Floating point division by zero."}},
      {"a step too large for any number",
       stirrups({"20", "240", "1e400", "0.57", "30", "50", SectionMode::Check}),
       {"Режим работы: проверка сечения", "s — шаг хомутов: «1e400» — число больше предела чисел",
        "Расчет прерван: Floating point overflow."}},
  };
  // CheckSheet receives each whole case, including its name, its callable and its expected sheet
  // lines.
  for (const test_support::SheetCase& c : cases) test_support::CheckSheet(c);
}

}  // namespace
}  // namespace slantcalc
