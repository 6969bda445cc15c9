// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/batch.h"

#include "slantcalc/calculations.h"
#include "slantcalc/design/design_concrete_shear.h"
#include "slantcalc/design/design_stirrups.h"
#include "slantcalc/unpicked_classes.h"

namespace slantcalc {
namespace {

using common::CalculationTrace;
using common::Separators;
using common::batch::Row;

// Turns each row of a batch table into a calculation, with one reader function per tab. A reader
// takes its cells in turn through the row's Choice, Pick, Number and Text, maps choices to the
// calculation's enums, and returns the result lines. Where a class cell can be left unpicked, the
// call goes through NamingUnpickedClasses. BatchProgram ties each tab to its reader and result
// columns and lists the input columns and verdicts, in one static Program built on the first call.
// The bool passed to each reader goes through CodeLineOf on the tabs that take a code line; the
// other tabs ignore it.
constexpr char kConcrete[] = "класс бетона";
constexpr char kRebar[] = "класс арматуры";

// Only index 0, the first option "проверка", gives Check; any other index gives Select.
SectionMode ModeOf(Row& row) {
  return row.Choice("режим", {"проверка", "подбор"}) == 0 ? SectionMode::Check
                                                          : SectionMode::Select;
}

// The check is given the area, the selection the force.
const char* AreaOrForceColumn(SectionMode mode) {
  // Both "A" and "Q" are listed in the program's input columns, so a table can hold the column for
  // either mode.
  return mode == SectionMode::Check ? "A" : "Q";
}

// Turns the run's bool into the enum the calculations take: true gives On, false gives Off.
CodeLine CodeLineOf(bool currentCode) {
  return currentCode ? CodeLine::On : CodeLine::Off;
}

// A fault caused by an empty class cell names it as the window's error box does, on the one line
// of the row's fault.
constexpr std::string_view kOnOneLine = " ";

// Pick reads a class cell with its letter ('B' for concrete, 'A' for rebar) and the list of known
// items; the code treats an empty result as an unpicked class. Every cell is read before the
// calculation, which goes to NamingUnpickedClasses as a lambda that captures the read strings by
// reference.
std::vector<std::string> Stirrups(Row& row, const Separators& separators, bool currentCode,
                                  CalculationTrace* trace) {
  const SectionMode mode = ModeOf(row);
  const std::string concrete = row.Pick(kConcrete, 'B', kConcreteClassItems);
  const std::string rebar = row.Pick(kRebar, 'A', kRebarClassItems);
  const std::string s = row.Number("s");
  const std::string given = row.Number(AreaOrForceColumn(mode));
  const std::string b = row.Number("b");
  const std::string h0 = row.Number("h0");
  // Each flag is true when its class came back empty; kOnOneLine keeps the named fault on the
  // row's single fault line.
  return NamingUnpickedClasses(concrete.empty(), rebar.empty(), kOnOneLine, [&] {
    return StirrupShear(concrete, rebar, s, given, b, h0, mode, separators, trace,
                        CodeLineOf(currentCode));
  });
}

// The code has no calculation of bent-up bars nor of pull-off reinforcement: the run's choice of
// its lines (the unnamed `bool`) changes nothing on those tabs.
std::vector<std::string> BentUpBars(Row& row, const Separators& separators, bool,
                                    CalculationTrace* trace) {
  const SectionMode mode = ModeOf(row);
  const std::string rebar = row.Pick(kRebar, 'A', kRebarClassItems);
  const std::string angle = row.Number("угол");
  const std::string given = row.Number(AreaOrForceColumn(mode));
  // This tab has no concrete class, so that flag is fixed at false and only the rebar class can be
  // reported as unpicked.
  return NamingUnpickedClasses(false, rebar.empty(), kOnOneLine, [&] {
    return BentUpShear(rebar, angle, given, mode, separators, trace);
  });
}

std::vector<std::string> WithoutReinforcement(Row& row, const Separators& separators,
                                              bool currentCode, CalculationTrace* trace) {
  // Index 0 ("плита") gives SolidSlab, any other gives BeamOrRib. DesignConcreteTab lists the same
  // two words in the opposite order.
  const ElementKind kind = row.Choice("элемент", {"плита", "балка"}) == 0 ? ElementKind::SolidSlab
                                                                          : ElementKind::BeamOrRib;
  const std::string concrete = row.Pick(kConcrete, 'B', kConcreteClassItems);
  const std::string b = row.Number("b");
  const std::string h0 = row.Number("h0");
  // Unlike Stirrups, the calculation is called directly here, with no NamingUnpickedClasses
  // wrapper.
  return ConcreteShear(concrete, b, h0, kind, separators, trace, CodeLineOf(currentCode));
}

std::vector<std::string> PullOffTab(Row& row, const Separators& separators, bool,
                                    CalculationTrace* trace) {
  // Index 0 ("хомуты") gives Stirrups, any other gives BentUpBars. The choice also decides whether
  // the angle cell is read below.
  const ReinforcementKind kind = row.Choice("арматура", {"хомуты", "отгибы"}) == 0
                                     ? ReinforcementKind::Stirrups
                                     : ReinforcementKind::BentUpBars;
  const std::string rebar = row.Pick(kRebar, 'A', kRebarClassItems);
  const std::string n = row.Number("N");
  // Stirrups are vertical: the angle is read for bent-up bars only.
  const std::string angle = kind == ReinforcementKind::BentUpBars ? row.Number("угол") : "";
  return PullOff(rebar, n, angle, kind, separators, trace);
}

std::vector<std::string> PunchingTab(Row& row, const Separators& separators, bool currentCode,
                                     CalculationTrace* trace) {
  const std::string concrete = row.Pick(kConcrete, 'B', kConcreteClassItems);
  const std::string rebar = row.Pick(kRebar, 'A', kRebarClassItems);
  const std::string f = row.Number("F");
  const std::string um = row.Number("um");
  const std::string h0 = row.Number("h0");
  return NamingUnpickedClasses(concrete.empty(), rebar.empty(), kOnOneLine, [&] {
    return Punching(concrete, rebar, f, um, h0, separators, trace, CodeLineOf(currentCode));
  });
}

std::vector<std::string> LocalBearingTab(Row& row, const Separators& separators, bool currentCode,
                                         CalculationTrace* trace) {
  // Index 0 ("неравномерная") gives NonUniform, any other gives Uniform.
  const LoadKind kind = row.Choice("нагрузка", {"неравномерная", "равномерная"}) == 0
                            ? LoadKind::NonUniform
                            : LoadKind::Uniform;
  const std::string concrete = row.Pick(kConcrete, 'B', kConcreteClassItems);
  const std::string a1 = row.Number("A1");
  const std::string a2 = row.Number("A2");
  const std::string n = row.Number("N");
  return LocalBearing(concrete, a1, a2, n, kind, separators, trace, CodeLineOf(currentCode));
}

DesignUnits UnitsOf(Row& row) {
  // Shared by both СП 63 tabs: index 0 gives kgf and cm, any other gives kN and mm.
  return row.Choice("единицы", {"кгс, см", "кН, мм"}) == 0 ? DesignUnits::KgfCm : DesignUnits::KnMm;
}

// The design by the current code; its classes are read as typed («25», «12,5», «В25», «B25»).
std::vector<std::string> DesignStirrupsTab(Row& row, const Separators& separators, bool,
                                           CalculationTrace* trace) {
  const DesignUnits units = UnitsOf(row);
  const DesignMode mode =
      row.Choice("режим", {"проверка", "подбор"}) == 0 ? DesignMode::Check : DesignMode::Select;
  // Text rather than Pick is used here, so the class and gamma_b1 cells reach the design as they
  // were typed.
  const std::string concrete = row.Text(kConcrete), gamma = row.Text("gamma_b1"),
                    rebar = row.Text(kRebar), n = row.Number("n");
  // The bar diameter and spacing are inputs only in Check mode. In Select mode they are passed as
  // empty strings, and the picked values come back in the "d принятый" and "s принятый" result
  // columns.
  const std::string d = mode == DesignMode::Check ? row.Number("d") : "";
  const std::string s = mode == DesignMode::Check ? row.Number("s") : "";
  const std::string b = row.Number("b"), h = row.Number("h"), h0 = row.Number("h0"),
                    q0 = row.Number("Q"), q = row.Number("q"), axial = row.Number("N");
  // Only the result's text lines are returned, so the batch row gets the same lines the other tabs
  // give.
  return DesignStirrups({units, concrete, gamma, rebar, mode, n, d, s, b, h, h0, q0, q, axial},
                        separators, trace)
      .lines;
}

std::vector<std::string> DesignConcreteTab(Row& row, const Separators& separators, bool,
                                           CalculationTrace* trace) {
  const DesignUnits units = UnitsOf(row);
  // Here index 0 is "балка" (Beam) and any other is Slab, the reverse order of
  // WithoutReinforcement's choice.
  const DesignElement element =
      row.Choice("элемент", {"балка", "плита"}) == 0 ? DesignElement::Beam : DesignElement::Slab;
  const std::string concrete = row.Text(kConcrete), gamma = row.Text("gamma_b1");
  const std::string b = row.Number("b"), h = row.Number("h"), h0 = row.Number("h0"),
                    q0 = row.Number("Q"), q = row.Number("q"), axial = row.Number("N");
  return DesignConcreteShear({units, concrete, gamma, element, b, h, h0, q0, q, axial}, separators,
                             trace)
      .lines;
}

// The figures of both, in the row's units.
const std::vector<common::batch::ResultColumn> kDesignResults{
    {"k", "наибольшее k = "}, {"C", "при C = "}, {"Qb", "Qb = "}, {"Qsw", "Qsw = "}};

}  // namespace

// A function-local static, built once on the first call and returned by reference to every later
// caller. Each tab entry gives its name, its reader and its result columns as header and line
// prefix. The two СП 63 tabs add a trailing true, and the stirrup design appends the accepted d
// and s after the four shared figures. Columns first needed by the СП 63 tabs sit in
// laterInputColumns, apart from the older inputColumns.
const common::batch::Program& BatchProgram() {
  static const common::batch::Program program{
      .tabs =
          {
              {"Хомуты",
               Stirrups,
               {{"Q, кг", "Поперечная сила   "}, {"A, см2", "Площадь сечения хомутов "}}},
              {"Отгибы",
               BentUpBars,
               {{"Q, кг", "Поперечная сила   "}, {"A, см2", "Площадь сечения отгибов "}}},
              {"Без арматуры",
               WithoutReinforcement,
               {{"Q1, кг", "сила у грани опоры "}, {"Q2, кг", "в конце сечения (2h0) "}}},
              {"Отрыв", PullOffTab, {{"A, см2", "в зоне отрыва "}}},
              {"Продавливание",
               PunchingTab,
               {{"Fb, кг", ""}, {"Asw, см2", "Площадь поперечного армирования "}}},
              {"Смятие", LocalBearingTab, {{"Nb, кг", ""}}},
              {"СП 63 хомуты",
               DesignStirrupsTab,
               {kDesignResults[0],
                kDesignResults[1],
                kDesignResults[2],
                kDesignResults[3],
                {"d принятый, мм", "Ф"},
                {"s принятый", "шаг "}},
               true},
              {"СП 63 без арматуры", DesignConcreteTab, kDesignResults, true},
          },
      .inputColumns = {kConcrete, kRebar, "режим", "элемент", "арматура", "нагрузка", "s", "A", "Q",
                       "b", "h0", "угол", "N", "F", "um", "A1", "A2"},
      .verdicts = {"Поперечная арматура не требуется", "Необходима поперечная арматура",
                   "Необходимо косвеное армирование", "Прочность сечения достаточна",
                   "Прочность обеспечена", "Прочность не обеспечена", "Хомуты не подобраны"},
      .laterInputColumns = {"единицы", "gamma_b1", "n", "d", "h", "q"},
  };
  // The same object is returned on every call, so the returned reference stays valid for the rest
  // of the program.
  return program;
}

}  // namespace slantcalc
