// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/punching.h"

#include "common/history/history_warnings.h"
#include "common/numbers/extended.h"
#include "common/sheet/sheet_number.h"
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
// the slab takes at most 2 Fb in all. Each verdict follows from the comparison its line prints.
void AddPunchingChecks(common::CalculationTrace& trace, bool concreteClassPicked, double force,
                       double area, double concreteResistance, std::optional<double> codeArea,
                       std::optional<double> resistanceCeiling, bool beyondCeiling) {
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
  const std::string shareFormula =
      trace.Join({shareTitle, share, ": Asw = (F - Rbt·um·h0)/(", share,
                  "·Rsw) = ", trace.WithNumbers("(F - Rbt·um·h0)"), "/(", share, "·",
                  trace.WithNumbers("Rsw"), ")"});
  if (codeArea) {
    const bool holds = !(*codeArea > area);
    const int digits = common::DigitsToTellApart(*codeArea, area, trace.separators());
    trace.AddCheck({shareFormula, " = ",
                    common::FormatSheetNumber(*codeArea, digits, trace.separators()).text, " см2",
                    holds ? " <= " : " > ",
                    common::FormatSheetNumber(area, digits, trace.separators()).text,
                    " см2 по методике", CheckVerdict(holds)});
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
  using common::ReadInput;

  return common::Traced(trace, [&] {
    if (trace) StartSheet(*trace, "Продавливание", separators);
    const double concrete = ReadClass(trace, "Класс бетона", "B", concreteClass);
    const double rebar = ReadClass(trace, "Класс арматуры", "A", rebarClass);
    const common::FieldText forceText = ReadInput(trace, "F", "продавливающая сила", "кг", force);
    const common::FieldText perimeterText =
        ReadInput(trace, "um", "полусумма периметров", "см", perimeterHalfSum);
    const common::FieldText depthText = ReadInput(trace, "h0", "рабочая высота сечения", "см", h0);
    const double f = forceText.value;
    const Ext um = perimeterText.value;
    const Ext depth = depthText.value;
    // A class not picked counts as 0: Fb is then 0, and a force that needs reinforcement without
    // a reinforcement class divides by 0.
    const std::optional<double> concreteStrength = FindRbt(concrete);
    const std::optional<double> rebarStrength = FindRsw(rebar);
    const Ext rbt = concreteStrength.value_or(0);
    const Ext rsw = rebarStrength.value_or(0);
    if (trace) {
      AddStrength(*trace, "Rbt", StrengthKind::Rbt, "бетон класса B", concreteClass, concrete,
                  "бетон: класс не выбран, принимается 0", true);
      AddStrength(*trace, "Rsw", StrengthKind::Rsw, "арматура класса A", rebarClass, rebar,
                  "арматура: класс не выбран, принимается 0", true);
    }

    const double concreteResistance =
        common::StoredStep(trace, "Fb = Rbt·um·h0", "кг", 1, [&] { return rbt * um * depth; });
    const std::string resistanceText = common::FormatNumber(concreteResistance, 3, 1, separators);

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
      lines = common::WithWarnings(
          std::move(lines),
          InputWarnings({.concrete = !concreteStrength}, {forceText, perimeterText, depthText}));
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
    const Ext excess =
        common::Step(trace, "F - Rbt·um·h0", "кг", [&] { return Ext(f) - rbt * um * depth; });
    const double area = common::StoredStep(trace, "Asw = (F - Rbt·um·h0)/Rsw", "см2", 2,
                                           [&] { return excess / rsw; });
    const std::string areaText = common::FormatNumber(area, 3, 2, separators);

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
        InputWarnings({!concreteStrength, !rebarStrength}, {forceText, perimeterText, depthText}));
    if (trace) {
      trace->SetResult(lines);
      AddPunchingChecks(*trace, concreteStrength.has_value(), f, area, concreteResistance, codeArea,
                        resistanceCeiling, beyondCeiling);
    }
    return lines;
  });
}

}  // namespace slantcalc
