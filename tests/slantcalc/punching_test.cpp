// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/punching.h"

#include <gtest/gtest.h>

#include <algorithm>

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

// The arguments of Punching apart from the separators, held as texts. perimeterHalfSum is um and
// h0 is the working height.
struct Inputs {
  const char* concrete;
  const char* rebar;
  const char* force;
  const char* perimeterHalfSum;
  const char* h0;
};

using LinesCase = test_support::LinesCase<Inputs>;

// Runs the calculation without a trace, so only the result lines are returned.
Lines Calculate(const Inputs& in, const common::Separators& separators) {
  return Punching(in.concrete, in.rebar, in.force, in.perimeterHalfSum, in.h0, separators);
}

// The verdict line reads "Fb ? F", with Fb to one decimal and F as typed. Worked case: B15 has Rbt
// 7.6452, so Fb = 7.6452·100·10 = 7645.2. Where F exceeds Fb, the area is Asw = (F − Fb)/Rsw, so
// (9429.09 − 7645.2)/1783.89 = 1.00. The codes' line divides by 0.8 more: 1.25. Such results end
// with two empty lines instead of one.
TEST(Punching, GivesTheVerdictAndTheAreaWhenNeeded) {
  // With no concrete class, Rbt is taken as 0. A warning says so, and the 0.8 line is left out.
  // With h0 empty, Fb is 0 as well, but the class is known, so the 0.8 line stays. No 2·Fb warning
  // is given on a zero Fb. A missing reinforcement class is harmless while F does not exceed Fb.
  const LinesCase cases[] = {
      {"concrete suffices",
       {"15", "240", "5000", "100", "10"},
       kDot,
       {"7,645.2 > 5000 Поперечная арматура не требуется", ""}},
      {"the force is echoed as typed",
       {"15", "240", "5000.0", "100", "10"},
       kDot,
       {"7,645.2 > 5000.0 Поперечная арматура не требуется", ""}},
      {"reinforcement needed; two empty lines",
       {"15", "240", "9429.09", "100", "10"},
       kDot,
       {"7,645.2 < 9429.09 Необходима поперечная арматура",
        "Площадь поперечного армирования 1.00 см2",
        "Внимание: с коэффициентом 0.8 к усилию арматуры площадь 1.25 см2", "", ""}},
      {"reinforcement needed, comma separators",
       {"30", "300", "20000", "150", "8"},
       kComma,
       {"14\u00A0678,9 < 20000 Необходима поперечная арматура",
        "Площадь поперечного армирования 2,32 см2",
        "Внимание: с коэффициентом 0,8 к усилию арматуры площадь 2,90 см2", "", ""}},
      // Fb = F satisfies F <= Fb.
      {"resistance equal to the force",
       {"15", "240", "7645.2", "100", "10"},
       kDot,
       {"7,645.2 = 7645.2 Поперечная арматура не требуется", ""}},
      {"no concrete class and no force",
       {"", "240", "0", "100", "10"},
       kDot,
       {"0.0 = 0 Поперечная арматура не требуется", "Внимание: не выбран класс бетона, Rbt = 0",
        ""}},
      {"no concrete class: the force needs reinforcement, and no code figure",
       {"", "240", "1783.89", "100", "10"},
       kDot,
       {"0.0 < 1783.89 Необходима поперечная арматура", "Площадь поперечного армирования 1.00 см2",
        "Внимание: не выбран класс бетона, Rbt = 0", "", ""}},
      {"zero depth: no ceiling on a zero resistance",
       {"15", "240", "1783.89", "100", ""},
       kDot,
       {"0.0 < 1783.89 Необходима поперечная арматура", "Площадь поперечного армирования 1.00 см2",
        "Внимание: с коэффициентом 0.8 к усилию арматуры площадь 1.25 см2", "", ""}},
      {"no reinforcement class is not needed below Fb",
       {"15", "", "5000", "100", "10"},
       kDot,
       {"7,645.2 > 5000 Поперечная арматура не требуется", ""}},
      {"a negative force never needs reinforcement",
       {"15", "240", "-5000", "100", "10"},
       kDot,
       {"7,645.2 > -5000 Поперечная арматура не требуется", ""}},
  };
  // The case name is streamed into each failure message so a failing row can be told apart.
  for (const LinesCase& c : cases) {
    EXPECT_EQ(Calculate(c.in, c.separators), c.expected) << "case " << c.name;
  }
}

// The codes count on 0.8 of the reinforcement's force and on no more than 2 Fb in all: wherever
// reinforcement is needed the code's area follows the method's, and a force beyond 2 Fb is told.
TEST(Punching, WarnsWhereTheCodesCountOnLessReinforcement) {
  // Here 2·Fb = 15290.4. At 15290.4 no warning appears, so the warning needs F strictly above
  // 2·Fb. In the last case, Fb = 7.6452·1e300·1.5e7 is about 1.14678e308 and is printed in
  // exponent form. Doubling it overflows, so the infinite force gets no 2·Fb warning, while both
  // areas print INF.
  const LinesCase cases[] = {
      {"just under 2 Fb",
       {"15", "240", "15290.3", "100", "10"},
       kDot,
       {"7,645.2 < 15290.3 Необходима поперечная арматура",
        "Площадь поперечного армирования 4.29 см2",
        "Внимание: с коэффициентом 0.8 к усилию арматуры площадь 5.36 см2", "", ""}},
      {"at 2 Fb",
       {"15", "240", "15290.4", "100", "10"},
       kDot,
       {"7,645.2 < 15290.4 Необходима поперечная арматура",
        "Площадь поперечного армирования 4.29 см2",
        "Внимание: с коэффициентом 0.8 к усилию арматуры площадь 5.36 см2", "", ""}},
      {"just over 2 Fb",
       {"15", "240", "15290.5", "100", "10"},
       kDot,
       {"7,645.2 < 15290.5 Необходима поперечная арматура",
        "Площадь поперечного армирования 4.29 см2",
        "Внимание: с коэффициентом 0.8 к усилию арматуры площадь 5.36 см2",
        "Внимание: сила больше 2·Fb = 15,290.4 кг, поперечная арматура не поможет", "", ""}},
      {"just over 2 Fb, comma and no-break space",
       {"15", "240", "15290.5", "100", "10"},
       kComma,
       {"7\u00A0645,2 < 15290.5 Необходима поперечная арматура",
        "Площадь поперечного армирования 4,29 см2",
        "Внимание: с коэффициентом 0,8 к усилию арматуры площадь 5,36 см2",
        "Внимание: сила больше 2·Fb = 15\u00A0290,4 кг, поперечная арматура не поможет", "", ""}},
      {"a force three times the concrete's",
       {"25", "240", "150000", "240", "20"},
       kDot,
       {"51,375.8 < 150000 Необходима поперечная арматура",
        "Площадь поперечного армирования 55.29 см2",
        "Внимание: с коэффициентом 0.8 к усилию арматуры площадь 69.11 см2",
        "Внимание: сила больше 2·Fb = 102,751.7 кг, поперечная арматура не поможет", "", ""}},
      // Fb is 1.15e308; twice that cannot be stored, so an infinite force is not compared with it.
      {"2 Fb beyond the double range leaves its warning out",
       {"15", "240", "1e6000", "1e300", "1.5e7"},
       kDot,
       {"1.1467800000000001E308 < 1e6000 Необходима поперечная арматура",
        "Площадь поперечного армирования INF см2",
        "Внимание: с коэффициентом 0.8 к усилию арматуры площадь INF см2", "", ""}},
  };
  // The case name is streamed into each failure message.
  for (const LinesCase& c : cases) {
    EXPECT_EQ(Calculate(c.in, c.separators), c.expected) << "case " << c.name;
  }
}

// A missing reinforcement class means Rsw is 0. That only raises once F > Fb makes the area
// needed. Fb itself is always computed, so 1e300·1e10 overflows even with a zero force. "1E400"
// overflows while being read.
TEST(Punching, FaultsOnlyWhenTheResultNeedsTheFaultingStep) {
  // The expected value is a fault text rather than lines, because these inputs produce no result.
  struct Case {
    const char* name;
    Inputs in;
    const char* expected;
  } cases[] = {
      {"no reinforcement class above Fb", {"15", "", "10000", "100", "10"}, "EZeroDivide"},
      {"resistance beyond the double range", {"15", "240", "0", "1e300", "1e10"}, "EOverflow"},
      {"unreadably large force", {"15", "240", "1E400", "100", "10"}, "EOverflow"},
  };
  // Every case runs with dot separators, and its fault text is compared.
  for (const Case& c : cases) {
    EXPECT_EQ(FaultOf([&] { Calculate(c.in, kDot); }), c.expected) << "case " << c.name;
  }
}

// Reading notes follow the codes' warnings and the missing-class warning, and come before the
// closing empty lines. They are ordered force, perimeter, then h0. The force is echoed with any
// trailing space, hence the double space after "5000 ". Where no reinforcement is needed, a
// missing reinforcement class draws no remark.
TEST(Punching, NamesInputsThatWentInOtherwiseThanTyped) {
  const LinesCase cases[] = {
      {"a perimeter typed with a comma",
       {"15", "240", "5000", "100,0", "10"},
       kComma,
       {"7\u00A0645,2 > 5000 Поперечная арматура не требуется",
        "Внимание: «100,0» прочитано как 100", ""}},
      {"all three, in the order they are read",
       {"15", "240", "5000 ", "100,0", "10см"},
       kDot,
       {"7,645.2 > 5000  Поперечная арматура не требуется", "Внимание: «5000 » прочитано как 5000",
        "Внимание: «100,0» прочитано как 100", "Внимание: «10см» прочитано как 10", ""}},
      {"no concrete class, and a text, before the two empty lines",
       {"", "240", "1783,89", "100", "10"},
       kComma,
       {"0,0 < 1783,89 Необходима поперечная арматура", "Площадь поперечного армирования 1,00 см2",
        "Внимание: не выбран класс бетона, Rbt = 0", "Внимание: «1783,89» прочитано как 1783", "",
        ""}},
      {"after the warnings of the codes",
       {"15", "240", "10000", "100", "10 "},
       kDot,
       {"7,645.2 < 10000 Необходима поперечная арматура",
        "Площадь поперечного армирования 1.32 см2",
        "Внимание: с коэффициентом 0.8 к усилию арматуры площадь 1.65 см2",
        "Внимание: «10 » прочитано как 10", "", ""}},
      {"no reinforcement class is not named where none is needed",
       {"15", "", "5000", "100", "10"},
       kDot,
       {"7,645.2 > 5000 Поперечная арматура не требуется", ""}},
  };
  // The case name is streamed into each failure message.
  for (const LinesCase& c : cases) EXPECT_EQ(Calculate(c.in, c.separators), c.expected) << c.name;
}

// Each case checks the trace sheet. Where reinforcement is not needed, both code checks are
// reported as not acting.
TEST(Punching, SheetShowsTheStepsAndTheCeilings) {
  // Returns a closure that keeps copies of the input pointers. CheckSheet can then run the
  // calculation with its own separators and trace.
  const auto punching = [](const char* concrete, const char* rebar, const char* force,
                           const char* um, const char* h0) {
    return [=](const common::Separators& separators, common::CalculationTrace* trace) {
      return Punching(concrete, rebar, force, um, h0, separators, trace);
    };
  };
  // For 20000, F − Fb = 12354.8, and 12354.8/1783.89 = 6.92576. The codes' area, 8.6572, exceeds
  // it, and F > 2·Fb = 15290.4, so both checks are not met. Without a concrete class, both checks
  // say they need one. Without a reinforcement class, the sheet stops at the division by Rsw = 0.
  const test_support::SheetCase cases[] = {
      {"F one unit in the last place below Fb",
       punching("15", "240", "7645.199999999999", "100", "10"),
       {"Продавливание",
        "Методика программы: упрощенная форма расчета по СНиП 2.03.01-84, кгс и см",
        "Таблицы прочности: СНиП 2.03.01-84, кгс/см2", "Класс бетона: B15", "Класс арматуры: A240",
        "F — продавливающая сила = 7645,199999999999 кг", "um — полусумма периметров = 100 см",
        "h0 — рабочая высота сечения = 10 см", "Rbt — бетон класса B15: 7,6452 кгс/см2 (0,75 МПа)",
        "Rsw — арматура класса A240: 1783,89 кгс/см2 (175 МПа)",
        "Fb = Rbt·um·h0 = 7,6452·100·10 = 7645,2 кг",
        "Усилие поперечной арматуры с коэффициентом 0,8: поперечная арматура не требуется, не "
        "действует",
        "Сила не больше 2·Fb: поперечная арматура не требуется, не действует"}},
      {"no reinforcement needed",
       punching("15", "240", "5000", "100", "10"),
       {"Fb = Rbt·um·h0 = 7,6452·100·10 = 7645,2 кг",
        "Усилие поперечной арматуры с коэффициентом 0,8: поперечная арматура не требуется, не "
        "действует",
        "Сила не больше 2·Fb: поперечная арматура не требуется, не действует"}},
      {"reinforcement needed",
       punching("15", "240", "9429.09", "100", "10"),
       {"Fb = Rbt·um·h0 = 7,6452·100·10 = 7645,2 кг",
        "F - Rbt·um·h0 = 9429,09 - 7,6452·100·10 = 1783,89 кг",
        "Asw = (F - Rbt·um·h0)/Rsw = 1783,89/1783,89 = 1 см2 (в истории 1,00)",
        "Усилие поперечной арматуры с коэффициентом 0,8: Asw = (F - Rbt·um·h0)/(0,8·Rsw) = "
        "1783,89/(0,8·1783,89) = 1,25 см2 > 1 см2 по методике: не выполняется",
        "Сила не больше 2·Fb: F = 9429,09 кг <= 2·Fb = 15\u00A0290,4 кг: выполняется"}},
      {"beyond 2 Fb",
       punching("15", "240", "20000", "100", "10"),
       {"Fb = Rbt·um·h0 = 7,6452·100·10 = 7645,2 кг",
        "F - Rbt·um·h0 = 20000 - 7,6452·100·10 = 12354,8 кг",
        "Asw = (F - Rbt·um·h0)/Rsw = 12354,8/1783,89 = 6,92576 см2 (в истории 6,93)",
        "Усилие поперечной арматуры с коэффициентом 0,8: Asw = (F - Rbt·um·h0)/(0,8·Rsw) = "
        "12354,8/(0,8·1783,89) = 8,6572 см2 > 6,92576 см2 по методике: не выполняется",
        "Сила не больше 2·Fb: F = 20000 кг > 2·Fb = 15\u00A0290,4 кг: не выполняется"}},
      {"no concrete class",
       punching("", "240", "9429.09", "100", "10"),
       {"Класс бетона: не выбран", "Rbt — бетон: класс не выбран, принимается 0",
        "Fb = Rbt·um·h0 = 0·100·10 = 0 кг (в истории 0,0)",
        "F - Rbt·um·h0 = 9429,09 - 0·100·10 = 9429,09 кг",
        "Asw = (F - Rbt·um·h0)/Rsw = 9429,09/1783,89 = 5,28569 см2 (в истории 5,29)",
        "Усилие поперечной арматуры с коэффициентом 0,8: для проверки нужен класс бетона, он не "
        "выбран",
        "Сила не больше 2·Fb: для проверки нужен класс бетона, он не выбран"}},
      {"no reinforcement class",
       punching("15", "", "9429.09", "100", "10"),
       {"Класс арматуры: не выбран", "Rsw — арматура: класс не выбран, принимается 0",
        "Fb = Rbt·um·h0 = 7,6452·100·10 = 7645,2 кг",
        "F - Rbt·um·h0 = 9429,09 - 7,6452·100·10 = 1783,89 кг",
        "Asw = (F - Rbt·um·h0)/Rsw = 1783,89/0: деление на ноль (Rsw = 0)",
        "Расчет прерван: Floating point division by zero."}},
  };
  // Each sheet case is handed to CheckSheet in turn.
  for (const test_support::SheetCase& c : cases) test_support::CheckSheet(c);
}

// One unit in the last place above Fb the history prints 0.00 for both areas; the check's verdict
// follows the comparison of the values, printed with the digits that tell them apart. (The excess
// is below the digits of the typed force, so this step is no hand check: see the sheet table.)
TEST(Punching, CheckFollowsItsComparisonWhereTheAreasPrintAlike) {
  // Only one sheet line matters here, so the trace is built directly rather than through a
  // SheetCase.
  common::CalculationTrace trace;
  // The returned lines are discarded; only the trace filled during the call is examined.
  Punching("15", "240", "7645.200000000001", "100", "10", kComma, &trace);
  // Copies the sheet lines out of the trace so they can be searched.
  const std::vector<std::string> sheet = trace.Lines();
  // Passes if the exact line appears anywhere in the sheet. F − Fb = 7.31859e-13 gives 5.12825e-16
  // against 4.1026e-16, and both are printed with enough digits to differ.
  EXPECT_NE(std::find(sheet.begin(), sheet.end(),
                      "Усилие поперечной арматуры с коэффициентом 0,8: Asw = (F - Rbt·um·h0)/"
                      "(0,8·Rsw) = (7,31859·10^-13)/(0,8·1783,89) = 5,12825·10^-16 см2 > "
                      "4,1026·10^-16 см2 по методике: не выполняется"),
            sheet.end());
}

}  // namespace
}  // namespace slantcalc
