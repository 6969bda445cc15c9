#include "slantcalc/punching.h"

#include "common/extended.h"
#include "common/history_warnings.h"
#include "slantcalc/code_limits.h"
#include "slantcalc/current_code_punching.h"
#include "slantcalc/input_warnings.h"
#include "slantcalc/sheet.h"
#include "slantcalc/strength_tables.h"

namespace slantcalc {
namespace {

using common::Ext;

// The codes count on only this share of the transverse reinforcement's force in punching...
constexpr double kReinforcementShare = 0.8;
// ...and on no more than this many times the concrete's own resistance in all.
constexpr double kResistanceCeiling = 2;

// The two ceilings of the codes where reinforcement is needed: its force counts with 0.8 only, and
// the slab takes at most 2 Fb in all.
void AddPunchingChecks(common::CalculationTrace& trace, bool concreteClassPicked, double force,
                       double concreteResistance, Ext excess, Ext rsw,
                       std::optional<double> codeArea, std::optional<double> resistanceCeiling,
                       bool beyondCeiling) {
  using common::SheetText;
  const SheetText share = SheetText::Printed(kReinforcementShare, 1);
  const char* shareTitle = "Усилие поперечной арматуры с коэффициентом ";
  const char* ceilingTitle = "Сила не больше 2·Fb: ";
  if (!concreteClassPicked) {
    const char* needsClass = "для проверки нужен класс бетона, он не выбран";
    trace.AddCheck({shareTitle, share, ": ", needsClass});
    trace.AddCheck({ceilingTitle, needsClass});
    return;
  }
  const std::string shareFormula = trace.Join({shareTitle, share, ": Asw = (F - Fb)/(", share,
                                               "·Rsw) = ", excess, "/(", share, "·", rsw, ")"});
  if (codeArea) {
    trace.AddCheck({shareFormula, " = ", SheetText::Printed(*codeArea, 2),
                    " см2, больше площади по методике", CheckVerdict(false)});
  } else {
    trace.AddCheck({shareFormula, ": вне предела чисел, проверка не проводится"});
  }
  if (!resistanceCeiling) {
    trace.AddCheck({ceilingTitle, "Fb = ", SheetText::Printed(concreteResistance, 1),
                    " кг не положительна, проверка не проводится"});
    return;
  }
  trace.AddCheck({ceilingTitle, "F = ", force, " кг", beyondCeiling ? " > " : " <= ", "2·Fb = ",
                  SheetText::Printed(*resistanceCeiling, 1), " кг", CheckVerdict(!beyondCeiling)});
}

}  // namespace

// The concrete alone resists Fb = Rbt um h0; transverse reinforcement takes what the force
// exceeds it by.
std::vector<std::string> Punching(std::string_view concreteClass, std::string_view rebarClass,
                                  std::string_view force, std::string_view perimeterHalfSum,
                                  std::string_view h0, const common::Separators& separators,
                                  common::CalculationTrace* trace, CodeLine codeLine) {
  return common::Traced(trace, [&] {
    if (trace) StartSheet(*trace, "Продавливание", separators);
    const double concrete = common::ReadInput("Класс бетона B", concreteClass, trace);
    const double rebar = common::ReadInput("Класс арматуры A", rebarClass, trace);
    const double f = common::ReadInput("Продавливающая сила (кг)", force, trace);
    const Ext um = common::ReadInput("Полусумма периметров (см)", perimeterHalfSum, trace);
    const Ext depth = common::ReadInput("h0 (см)", h0, trace);
    // A class not picked counts as 0: Fb is then 0, and a force that needs reinforcement without
    // a reinforcement class divides by 0.
    const std::optional<double> concreteStrength = FindRbt(concrete);
    const std::optional<double> rebarStrength = FindRsw(rebar);
    const Ext rbt = concreteStrength.value_or(0);
    const Ext rsw = rebarStrength.value_or(0);
    if (trace) {
      AddStrength(*trace, "Rbt", "бетон класса B", concreteClass, concreteStrength,
                  "бетон: класс не выбран, принимается 0");
      AddStrength(*trace, "Rsw", "арматура класса A", rebarClass, rebarStrength,
                  "арматура: класс не выбран, принимается 0");
      trace->BeginStep({"Fb = Rbt·um·h0 = ", rbt, "·", um, "·", depth});
    }

    const double concreteResistance = common::Store(rbt * um * depth);
    const std::string resistanceText = common::FormatNumber(concreteResistance, 3, 1, separators);
    if (trace) trace->EndStep({resistanceText, " кг"});

    // Fb = F satisfies the design check F <= Fb: no reinforcement is needed either.
    if (concreteResistance >= f) {
      const char* sign = concreteResistance > f ? " > " : " = ";
      std::vector<std::string> lines{
          std::string(resistanceText)
              .append(sign)
              .append(force)
              .append(" Поперечная арматура не требуется"),
          "",
      };
      lines = common::WithWarnings(
          std::move(lines), PunchingByCode(concreteClass, rebarClass, force, perimeterHalfSum, h0,
                                           std::nullopt, separators, codeLine, trace));
      // No reinforcement is sized, so its strength plays no part.
      lines = common::WithWarnings(std::move(lines), InputWarnings({.concrete = !concreteStrength},
                                                                   {force, perimeterHalfSum, h0}));
      if (trace) {
        trace->SetResult(lines);
        const char* notNeeded = ": поперечная арматура не требуется, не действует";
        trace->AddCheck({"Усилие поперечной арматуры с коэффициентом ",
                         common::SheetText::Printed(kReinforcementShare, 1), notNeeded});
        trace->AddCheck({"Сила не больше 2·Fb", notNeeded});
      }
      return lines;
    }

    // The excess is taken from the product afresh, at extended precision, not from the stored Fb.
    if (trace) {
      trace->BeginStep({"F - Rbt·um·h0 = ", f, " - ", rbt, "·", um, "·", depth});
    }
    const Ext excess = Ext(f) - rbt * um * depth;
    if (trace) trace->EndStep({excess, " кг"});
    if (trace) {
      trace->BeginStep({"Asw = (F - Fb)/Rsw = ", excess, "/", rsw}, {"Rsw = ", rsw});
    }
    const double area = common::Store(excess / rsw);
    const std::string areaText = common::FormatNumber(area, 3, 2, separators);
    if (trace) trace->EndStep({areaText, " см2"});

    // The method sizes the reinforcement for its full force and for any force at all; the codes do
    // neither. Without a concrete class (Rbt counted as 0) there is no code figure to set beside
    // it; without a reinforcement class the area has already failed.
    std::optional<double> codeArea;
    std::optional<double> resistanceCeiling;
    if (concreteStrength) {
      codeArea =
          WarningValue([&] { return common::Store(excess / (Ext(kReinforcementShare) * rsw)); });
      if (concreteResistance > 0) {
        resistanceCeiling = WarningValue(
            [&] { return common::Store(Ext(kResistanceCeiling) * concreteResistance); });
      }
    }
    const bool beyondCeiling = resistanceCeiling && f > *resistanceCeiling;

    std::vector<std::string> lines{
        std::string(resistanceText)
            .append(" < ")
            .append(force)
            .append(" Необходима поперечная арматура"),
        "Площадь поперечного армирования " + areaText + " см2",
    };
    if (codeArea) {
      lines.push_back(std::string(kWarning)
                          .append("с коэффициентом ")
                          .append(common::FormatNumber(kReinforcementShare, 3, 1, separators))
                          .append(" к усилию арматуры площадь ")
                          .append(common::FormatNumber(*codeArea, 3, 2, separators))
                          .append(" см2"));
    }
    if (beyondCeiling) {
      lines.push_back(std::string(kWarning)
                          .append("сила больше 2·Fb = ")
                          .append(common::FormatNumber(*resistanceCeiling, 3, 1, separators))
                          .append(" кг, поперечная арматура не поможет"));
    }
    lines.insert(lines.end(), 2, "");
    lines = common::WithWarnings(
        std::move(lines), PunchingByCode(concreteClass, rebarClass, force, perimeterHalfSum, h0,
                                         area, separators, codeLine, trace));
    lines = common::WithWarnings(
        std::move(lines),
        InputWarnings({!concreteStrength, !rebarStrength}, {force, perimeterHalfSum, h0}));
    if (trace) {
      trace->SetResult(lines);
      AddPunchingChecks(*trace, concreteStrength.has_value(), f, concreteResistance, excess, rsw,
                        codeArea, resistanceCeiling, beyondCeiling);
    }
    return lines;
  });
}

}  // namespace slantcalc
