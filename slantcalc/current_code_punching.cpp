// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/current_code_punching.h"

#include <cmath>

namespace slantcalc {
namespace {

using common::Ext;
using common::SheetText;

// 8.91: the reinforcement counts with 0.8 of its force; it counts at all only from 0.25 Fb,ult on,
// and the slab takes at most 2 Fb,ult in all.
constexpr long double kReinforcementShare = 0.8L;
constexpr long double kLeastShare = 0.25L;
constexpr long double kCeiling = 2;
constexpr int kDecimals = 2;

// What the method gave, for the comparison.
std::string MethodText(const CodeSection& section, std::optional<double> methodArea) {
  if (!methodArea) return "поперечная арматура не требуется";
  return section.Join({"площадь ", SheetText::Printed(*methodArea, kDecimals), " см2"});
}

std::optional<std::string> AddReinforcement(CodeSection& section, const PunchingCode& code, Ext f,
                                            Ext um, Ext rsw, std::optional<double> methodArea,
                                            std::string_view rebarClassNote,
                                            const common::Separators& separators) {
  const SheetText share = SheetText::Printed(kReinforcementShare, 1);
  section.Add({"Fsw,ult = max(F - Fb,ult; ", SheetText::Printed(kLeastShare, 2), "·Fb,ult) = max(",
               f - Ext(code.concreteResistance), "; ",
               Ext(kLeastShare) * Ext(code.concreteResistance), ") = ", code.reinforcementForce,
               " кг (8.90, 8.91)"});
  section.Add({"qsw = Fsw,ult/(", share, "·u) = ", code.reinforcementForce, "/(", share, "·", um,
               ") = ", code.reinforcementForce / (Ext(kReinforcementShare) * um),
               " кг/см, с округлением вверх ", SheetText::Printed(code.qsw, kDecimals),
               " кг/см: по ней подбираются стержни на шаге (8.91, 8.92)"});
  const std::string fb = common::FormatNumber(code.concreteResistance, 3, 1, separators);
  if (!code.area) {
    section.Add({"Площадь поперечной арматуры не определяется: ", rebarClassNote});
    section.Compare({MethodText(section, methodArea)},
                    {"Fb,ult = ", SheetText::Printed(code.concreteResistance, 1),
                     " кг, нужна поперечная арматура"});
    if (methodArea) return std::nullopt;
    return CodeWarning("Fb,ult = " + fb + " кг, нужна поперечная арматура; " +
                       std::string(rebarClassNote));
  }
  section.Add({"Asw = Fsw,ult/(", share, "·Rsw) = ", code.reinforcementForce, "/(", share, "·", rsw,
               ") = ", code.reinforcementForce / (Ext(kReinforcementShare) * rsw),
               " см2, с округлением вверх ", SheetText::Printed(*code.area, kDecimals),
               " см2: суммарная площадь поперечных стержней по всему контуру в полосе от площади "
               "нагружения до h0 от нее, расставленных равномерно"});
  section.Compare({MethodText(section, methodArea)},
                  {"площадь ", SheetText::Printed(*code.area, kDecimals), " см2",
                   methodArea ? section.Ratio(*code.area, *methodArea) : std::string()});
  if (methodArea && !CodeLessFavourable(*code.area, *methodArea, kDecimals, false)) {
    return std::nullopt;
  }
  return CodeWarning("площадь поперечного армирования " +
                     common::FormatNumber(*code.area, 3, kDecimals, separators) + " см2 (qsw = " +
                     common::FormatNumber(code.qsw, 3, kDecimals, separators) + " кг/см)");
}

}  // namespace

PunchingCode PunchingByCodeValues(Ext rbt, Ext rsw, Ext force, Ext perimeter, Ext h0) {
  PunchingCode code;
  const Ext resistance = rbt * perimeter * h0;
  code.concreteResistance = common::Store(resistance);
  code.needed = force.value() > resistance.value();
  code.resistanceCeiling = common::Store(Ext(kCeiling) * resistance);
  code.beyondReinforcement = force.value() > (Ext(kCeiling) * resistance).value();
  if (!code.needed || code.beyondReinforcement) return code;
  const Ext excess = force - resistance;
  const Ext least = Ext(kLeastShare) * resistance;
  code.reinforcementForce = excess.value() > least.value() ? excess : least;
  code.qsw = RoundedUp(code.reinforcementForce / (Ext(kReinforcementShare) * perimeter), kDecimals);
  if (rsw.value() > 0) {
    code.area = RoundedUp(code.reinforcementForce / (Ext(kReinforcementShare) * rsw), kDecimals);
  }
  return code;
}

std::vector<std::string> PunchingByCode(std::string_view concreteClass, std::string_view rebarClass,
                                        std::string_view force, std::string_view perimeterHalfSum,
                                        std::string_view h0, std::optional<double> methodArea,
                                        const common::Separators& separators, CodeLine codeLine,
                                        common::CalculationTrace* trace) {
  if (codeLine == CodeLine::Off && !trace) return {};
  CodeSection section(trace);
  std::optional<std::string> line;
  try {
    const std::optional<CodeStrength> rbtRow = CodeRbt(common::ReadNumber(concreteClass));
    const double rebar = common::ReadNumber(rebarClass);
    const std::optional<CodeStrength> rswRow = CodeRsw(rebar);
    const char* rebarNote =
        rebar == 300 ? "класса А300 в СП 63.13330.2018 нет" : "класс арматуры не выбран";
    section.AddStrength("Rbt", "бетон класса B", concreteClass, rbtRow, "бетон: класс не выбран");
    section.AddStrength("Rsw", "арматура класса A", rebarClass, rswRow,
                        rebar == 300 ? kRebarNotInCode : "арматура: класс не выбран");
    const Ext f = common::ReadNumber(force);
    const Ext um = common::ReadNumber(perimeterHalfSum);
    const Ext depth = common::ReadNumber(h0);
    const auto positive = [](Ext x) { return x.value() > 0 && std::isfinite(x.value()); };
    if (!rbtRow) {
      section.NotMade("класс бетона не выбран");
    } else if (!positive(um) || !positive(depth) || !std::isfinite(f.value())) {
      section.NotMade("периметр и h0 должны быть больше нуля");
    } else {
      const Ext rbt = rbtRow->KgfPerCm2();
      const Ext rsw = rswRow ? rswRow->KgfPerCm2() : Ext(0);
      const PunchingCode code = PunchingByCodeValues(rbt, rsw, f, um, depth);
      const SheetText fb = SheetText::Printed(code.concreteResistance, 1);
      section.Add({"u - периметр расчетного контура на ", SheetText::Printed(0.5, 1),
                   "·h0 от площади нагружения, принят равным полусумме периметров: u = ", um,
                   " см"});
      section.Add(
          {"Fb,ult = Rbt·u·h0 = ", rbt, "·", um, "·", depth, " = ", fb, " кг (8.88, 8.89)"});
      if (!code.needed) {
        section.Add({"F = ", f, " кг <= Fb,ult: поперечная арматура не требуется (8.87)"});
        section.Compare({MethodText(section, methodArea)}, {"поперечная арматура не требуется"});
      } else if (code.beyondReinforcement) {
        const std::string ceiling = common::FormatNumber(code.resistanceCeiling, 3, 1, separators);
        section.Add({"F = ", f, " кг > 2·Fb,ult = ", SheetText::Printed(code.resistanceCeiling, 1),
                     " кг: поперечной арматурой прочность не обеспечить (8.90)"});
        section.Compare({MethodText(section, methodArea)}, {"сила больше 2·Fb,ult"});
        line = CodeWarning("сила больше 2·Fb,ult = " + ceiling +
                           " кг, поперечной арматурой прочность на продавливание не обеспечить");
      } else {
        section.Add({"F = ", f, " кг > Fb,ult: нужна поперечная арматура (8.87)"});
        line = AddReinforcement(section, code, f, um, rsw, methodArea, rebarNote, separators);
      }
      section.Add(
          {"Не проверяются: конструктивные требования 10.3.17 (шаг не более h0/3 и не "
           "более 300 мм, первые стержни на h0/3 ... h0/2 от площади нагружения, зона "
           "шириной не менее ",
           SheetText::Printed(1.5, 1),
           "·h0), расчет за пределами армированной зоны (8.1.48), моменты (8.1.46)"});
    }
  } catch (const common::FloatingPointError&) {
    line.reset();
    section.NotMade("числа вне предела вычислений");
  }
  section.Finish();
  return CodeLines(codeLine, std::move(line));
}

}  // namespace slantcalc
