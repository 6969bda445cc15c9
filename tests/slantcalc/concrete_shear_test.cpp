// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/concrete_shear.h"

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

// Builds the lines of a successful entry: the force at the support face, then the force at the end
// of the 2·h0 section, then one closing empty line. Each figure comes already formatted with the
// case's separators and is joined to "кг" with no space. Rows with notes on how a text was read
// spell out their lines instead, because those notes sit before the empty line.
Lines Expected(const std::string& atSupportFace, const std::string& atEndOfSection) {
  return {"максимальная поперечная сила у грани опоры " + atSupportFace + "кг",
          "максимальная поперечная сила в конце сечения (2h0) " + atEndOfSection + "кг", ""};
}

// One tab's inputs. The concrete class, width b and working depth h0 stay as typed text, so the
// cases also exercise how each is read (blanks, commas, units, empty text). The element kind,
// which picks the slab or beam factors, is already chosen.
struct Inputs {
  const char* concrete;
  const char* width;
  const char* h0;
  ElementKind kind;
};

using LinesCase = test_support::LinesCase<Inputs>;

// Leaves ConcreteShear's trace and code-line parameters at their defaults, so these cases see only
// the entry's lines.
Lines Calculate(const Inputs& in, const common::Separators& separators) {
  return ConcreteShear(in.concrete, in.width, in.h0, in.kind, separators);
}

// Slabs use k1 = 2.5 and k2 = 1.5. With the method's Rbt 7.6452 for B15, b 10 and h0 5: Q1 =
// 2.5·7.6452·10·5 = 955.65, and Q2 = 1.5·7.6452·10·25/10 = 286.695, printed 286.7. Beams use 2 and
// 1.2: 2·9.1743·20·40 = 14,678.88, printed 14,678.9. Width is taken as read, so zero gives zeros
// and a negative width gives negative forces.
TEST(ConcreteShear, PrintsBothForces) {
  const LinesCase cases[] = {
      // 955.65 is stored just below the tie.
      {"solid slab, small section",
       {"15", "10", "5", ElementKind::SolidSlab},
       kDot,
       Expected("955.6", "286.7")},
      // 12423.45 exactly in decimal: the extended product decides the last digit.
      {"solid slab, tie decided by extended precision",
       {"15", "13", "50", ElementKind::SolidSlab},
       kDot,
       Expected("12,423.5", "3,727.0")},
      {"solid slab, tie, comma separators",
       {"15", "13", "50", ElementKind::SolidSlab},
       kComma,
       Expected("12\u00A0423,5", "3\u00A0727,0")},
      {"beam or rib",
       {"20", "20", "40", ElementKind::BeamOrRib},
       kDot,
       Expected("14,678.9", "4,403.7")},
      {"beam or rib, class 40",
       {"40", "100", "20", ElementKind::BeamOrRib},
       kDot,
       Expected("57,084.4", "17,125.3")},
      {"zero width", {"15", "0", "50", ElementKind::SolidSlab}, kDot, Expected("0.0", "0.0")},
      {"negative width gives negative forces",
       {"15", "-10", "5", ElementKind::SolidSlab},
       kDot,
       Expected("-955.6", "-286.7")},
  };
  for (const LinesCase& c : cases) {
    EXPECT_EQ(Calculate(c.in, c.separators), c.expected) << "case " << c.name;
  }
}

// Each row must end in a fault rather than lines, named either as a floating-point fault or by the
// calculation's own message. An empty h0 reads as 0, so Q2 becomes 0/(2·0). Class 22 matches no
// row of the strength table, even for a beam. b 1e300 with h0 1e10 gives about 2.5·14.27·10^310 ≈
// 3.6·10^311, past the largest double.
TEST(ConcreteShear, RefusesWithoutAResult) {
  struct Case {
    const char* name;
    Inputs in;
    const char* expected;
  } cases[] = {
      {"empty depth is 0/0", {"15", "10", "", ElementKind::SolidSlab}, "EInvalidOp"},
      {"no class picked", {"", "10", "5", ElementKind::SolidSlab}, "Не выбран класс бетона"},
      {"class between rows", {"22", "10", "5", ElementKind::BeamOrRib}, "Не выбран класс бетона"},
      {"force beyond the double range",
       {"40", "1e300", "1e10", ElementKind::SolidSlab},
       "EOverflow"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FaultOf([&] { Calculate(c.in, kDot); }), c.expected) << "case " << c.name;
  }
}

// A text that reads only partly adds a note after the two force lines and before the closing empty
// line, naming the text as typed and the number taken. "10 " with its trailing blank becomes 10,
// and under dot separators "10,0" stops at the comma, also giving 10. Notes follow the order of
// the inputs, width before depth.
TEST(ConcreteShear, NamesTextsThatDoNotReadCleanly) {
  const LinesCase cases[] = {
      {"width with a blank",
       {"15", "10 ", "5", ElementKind::SolidSlab},
       kComma,
       {"максимальная поперечная сила у грани опоры 955,6кг",
        "максимальная поперечная сила в конце сечения (2h0) 286,7кг",
        "Внимание: «10 » прочитано как 10", ""}},
      {"both texts",
       {"15", "10,0", "5см", ElementKind::SolidSlab},
       kDot,
       {"максимальная поперечная сила у грани опоры 955.6кг",
        "максимальная поперечная сила в конце сечения (2h0) 286.7кг",
        "Внимание: «10,0» прочитано как 10", "Внимание: «5см» прочитано как 5", ""}},
      {"clean texts give nothing",
       {"15", "10", "5", ElementKind::SolidSlab},
       kDot,
       Expected("955.6", "286.7")},
  };
  for (const LinesCase& c : cases) {
    EXPECT_EQ(Calculate(c.in, c.separators), c.expected) << "case " << c.name;
  }
}

// shear binds the inputs now and returns the two-argument form a SheetCase holds, so CheckSheet
// supplies the separators and the trace itself. The slab row starts from the sheet's header lines,
// while the later rows list only part of their sheets.
TEST(ConcreteShear, SheetShowsTheStepsOfTheLines) {
  const auto shear = [](const char* concrete, const char* width, const char* h0, ElementKind kind) {
    return [=](const common::Separators& separators, common::CalculationTrace* trace) {
      return ConcreteShear(concrete, width, h0, kind, separators, trace);
    };
  };
  // Where the full value differs from the entry's rounded figure, the last step carries both, as
  // 3727,03 with the history's 3 727,0. The h0 = 0 row still works Q1 out to 0, then stops Q2 at
  // 0/0 with the abort line. The no-class row stops before any force.
  const test_support::SheetCase cases[] = {
      {"solid slab",
       shear("15", "13", "50", ElementKind::SolidSlab),
       {"Без арматуры", "Методика программы: упрощенная форма расчета по СНиП 2.03.01-84, кгс и см",
        "Таблицы прочности: СНиП 2.03.01-84, кгс/см2", "Вид элемента: Сплошные плиты",
        "Класс бетона: B15", "b — ширина сечения = 13 см", "h0 — рабочая высота сечения = 50 см",
        "Rbt — бетон класса B15: 7,6452 кгс/см2 (0,75 МПа)",
        "k1 = 2,5 у грани опоры, k2 = 1,5 в конце сечения 2·h0 (сплошные плиты)",
        "Q1 = k1·Rbt·b·h0 = 2,5·7,6452·13·50 = 12423,5 кг", "h0^2 = h0·h0 = 50·50 = 2500 см2",
        "k2·Rbt·b = 1,5·7,6452·13 = 149,081 кг/см", "h0^2·k2·Rbt·b = 2500·149,081 = 372703 кг·см",
        "2·h0 = 2·50 = 100 см",
        "Q2 = h0^2·k2·Rbt·b/(2·h0) = 372703/100 = 3727,03 кг (в истории 3\u00A0727,0)"}},
      {"beam",
       shear("20", "20", "40", ElementKind::BeamOrRib),
       {"Вид элемента: Балки, ребра плит", "Q1 = k1·Rbt·b·h0 = 2·9,1743·20·40 = 14678,9 кг",
        "h0^2 = h0·h0 = 40·40 = 1600 см2", "k2·Rbt·b = 1,2·9,1743·20 = 220,183 кг/см",
        "h0^2·k2·Rbt·b = 1600·220,183 = 352293 кг·см", "2·h0 = 2·40 = 80 см",
        "Q2 = h0^2·k2·Rbt·b/(2·h0) = 352293/80 = 4403,66 кг (в истории 4\u00A0403,7)"}},
      {"h0 = 0",
       shear("15", "13", "", ElementKind::SolidSlab),
       {"Вид элемента: Сплошные плиты", "h0 — рабочая высота сечения = 0 см («» читается как 0)",
        "Q1 = k1·Rbt·b·h0 = 2,5·7,6452·13·0 = 0 кг (в истории 0,0)", "h0^2 = h0·h0 = 0·0 = 0 см2",
        "k2·Rbt·b = 1,5·7,6452·13 = 149,081 кг/см", "h0^2·k2·Rbt·b = 0·149,081 = 0 кг·см",
        "2·h0 = 2·0 = 0 см",
        "Q2 = h0^2·k2·Rbt·b/(2·h0) = 0/0: деление нуля на ноль (2·h0 = 0: h0 = 0)",
        "Расчет прерван: Invalid floating point operation."}},
      {"no class",
       shear("", "13", "50", ElementKind::SolidSlab),
       {"Вид элемента: Сплошные плиты", "Класс бетона: не выбран", "Rbt — бетон: класс не выбран",
        "Расчет прерван: Не выбран класс бетона."}},
  };
  for (const test_support::SheetCase& c : cases) test_support::CheckSheet(c);
}

}  // namespace
}  // namespace slantcalc
