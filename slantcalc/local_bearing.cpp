// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/local_bearing.h"

#include "common/history/history_warnings.h"
#include "common/numbers/extended.h"
#include "common/sheet/calculation_trace.h"
#include "slantcalc/code_limits.h"
#include "slantcalc/current_code_local_bearing.h"
#include "slantcalc/input_warnings.h"
#include "slantcalc/sheet.h"
#include "slantcalc/strength_tables.h"

namespace slantcalc {
namespace {

using common::Ext;

// The codes let the load spread into the design area by at most this factor, however large the
// area drawn around the plate.
constexpr double kSpreadCeiling = 2.5;

// Nb = N satisfies the design check N <= Nb.
const char* ComparisonSign(double resistance, double force) {
  // The sign between Nb and N on the sheet: "<" means the check N <= Nb fails.
  if (resistance < force) return "<";
  return resistance > force ? ">" : "=";
}

// The codes' ceiling on the spread factor, and what the resistance would be at it. A design area
// smaller than the loaded one is no valid input, whatever the factor comes to.
void AddSpreadCheck(common::CalculationTrace& trace, double phiValue, bool designAreaTooSmall,
                    std::optional<double> cappedResistance) {
  const double ceiling = kSpreadCeiling;
  const std::string phi = trace.WithNumbers("phi");
  const common::SheetText ceilingText = common::SheetText::Printed(ceiling, 1);
  // The branches go by priority: an A2 under A1 is reported whatever φ is, then φ within 2.5, then
  // φ beyond 2.5 with or without a capped Nb.
  if (designAreaTooSmall) {
    trace.AddCheck({"Коэффициент (A2/A1)^(1/3) = ", phi,
                    ": A2 меньше A1: расчетная площадь не может быть меньше площади смятия",
                    CheckVerdict(false)});
  } else if (!(phiValue > ceiling)) {
    trace.AddCheck({"Коэффициент (A2/A1)^(1/3) = ", phi, " <= ", ceilingText, CheckVerdict(true)});
  } else if (!cappedResistance) {
    trace.AddCheck({"Коэффициент (A2/A1)^(1/3) = ", phi, " > ", ceilingText, CheckVerdict(false)});
  } else {
    trace.AddCheck({"Коэффициент (A2/A1)^(1/3) = ", phi, " > ", ceilingText, CheckVerdict(false),
                    "; при ", ceilingText, ": Nb = ", ceilingText, "·Rb·psi·A1 = ", ceilingText,
                    "·", trace.WithNumbers("Rb·psi·A1"), " = ",
                    common::SheetText::Printed(*cappedResistance, 2), " кг"});
  }
}

}  // namespace

// Nb = phi Rb psi A1, with phi the cube root of A2 / A1: the load spreads into the design area.
std::vector<std::string> LocalBearing(std::string_view concreteClass, std::string_view loadedArea,
                                      std::string_view designArea, std::string_view force,
                                      LoadKind kind, const common::Separators& separators,
                                      common::CalculationTrace* trace, CodeLine codeLine) {
  using common::ReadInput;
  using common::Step;

  return common::Traced(trace, [&] {
    const bool uniform = kind == LoadKind::Uniform;
    if (trace) {
      StartSheet(*trace, "Смятие", separators);
      trace->AddInput(
          {"Нагрузка: ", uniform ? "равномерно распределенная" : "НЕ равномерно распределенная"});
    }
    const double concrete = ReadClass(trace, "Класс бетона", "B", concreteClass);
    const common::FieldText loadedText =
        ReadInput(trace, "A1", "площадь смятия", "см2", loadedArea);
    const common::FieldText designText =
        ReadInput(trace, "A2", "расчетная площадь", "см2", designArea);
    const common::FieldText forceText = ReadInput(trace, "N", "сжимающая сила", "кг", force);
    const Ext a1 = loadedText.value;
    const Ext a2 = designText.value;
    const double n = forceText.value;
    const std::optional<double> concreteStrength = FindRb(concrete);
    // psi is 1 for a uniform load and 0.75 otherwise.
    const double psi = uniform ? 1.0 : 0.75;
    if (trace) {
      AddStrength(*trace, "Rb", StrengthKind::Rb, "бетон класса B", concreteClass, concrete,
                  "бетон: класс не выбран", false);
      trace->AddTableValue(
          {"psi = ", psi, " (нагрузка ",
           uniform ? "равномерно распределенная)" : "НЕ равномерно распределенная)"});
      trace->Define("psi", psi);
    }
    // Rb comes from the table for the read class through RequireStrength, with kNoConcreteClass
    // for the case FindRb found none.
    const Ext rb = RequireStrength(concreteStrength, kNoConcreteClass);

    const Ext areaRatio = Step(trace, "A2/A1", "", [&] { return a2 / a1; });
    const Ext logRatio = Step(trace, "ln(A2/A1)", "", [&] { return common::Ln(areaRatio); });
    // φ is the cube root taken as exp(ln(A2/A1)/3): A2/A1 = 8 gives ln 8 ≈ 2.079, a third ≈ 0.693,
    // φ = 2.
    const double phi = common::StoredStep(trace, "phi = exp(ln(A2/A1)·(1/3))", "", -1,
                                          [&] { return common::Exp(logRatio * (1.0L / 3)); });
    // Nb uses φ as stored, not its extended value; with φ = 2 and Rb·psi·A1 = 1000 kg, Nb = 2000
    // kg.
    const double resistance = common::StoredStep(trace, "Nb = phi·Rb·psi·A1", "кг", 2,
                                                 [&] { return Ext(phi) * rb * psi * a1; });

    // The verdict stays the method's; beyond the ceiling the engineer sees what it would be.
    std::optional<double> cappedResistance;
    // The capped resistance exists only when φ passes 2.5: A2/A1 = 27 gives φ = 3 and a capped Nb
    // of 2.5·Rb·psi·A1; the uncapped Nb still decides the verdict.
    if (phi > kSpreadCeiling) {
      cappedResistance =
          WarningValue([&] { return common::Store(Ext(kSpreadCeiling) * rb * psi * a1); });
    }
    // An A2 under A1 gives φ < 1; the result still stands, with a warning line added.
    const bool designAreaTooSmall = a2.value() < a1.value();

    const std::string comparison = common::FormatNumber(resistance, 3, 2, separators);
    // The verdict compares the uncapped Nb with N; the second line prints Nb, its sign and the
    // force text as typed.
    std::vector<std::string> lines{
        resistance < n ? "Необходимо косвеное армирование" : "Прочность сечения достаточна",
        std::string(comparison).append(ComparisonSign(resistance, n)).append(force),
    };
    if (cappedResistance) {
      const std::string ceiling = common::FormatNumber(kSpreadCeiling, 3, 1, separators);
      lines.push_back(std::string(kWarning)
                          .append("(A2/A1)^(1/3) = ")
                          .append(common::FormatNumber(phi, 3, 2, separators))
                          .append(" больше предела норм ")
                          .append(ceiling)
                          .append("; при ")
                          .append(ceiling)
                          .append(": ")
                          .append(common::FormatNumber(*cappedResistance, 3, 2, separators))
                          .append(ComparisonSign(*cappedResistance, n))
                          .append(force));
    }
    if (designAreaTooSmall) {
      lines.push_back(std::string(kWarning) + "расчетная площадь A2 меньше площади смятия A1");
    }
    // An empty line separates this method's lines from those LocalBearingByCode adds.
    lines.emplace_back();
    lines = common::WithWarnings(
        std::move(lines),
        LocalBearingByCode(concreteClass, loadedArea, designArea, force, kind, resistance,
                           cappedResistance, separators, codeLine, trace));
    // No class counts as unpicked here; only the two area texts and the force text are checked for
    // reading warnings.
    lines = common::WithWarnings(std::move(lines),
                                 InputWarnings({}, {loadedText, designText, forceText}));

    if (trace) {
      trace->SetResult(lines);
      // The spread check follows the result, using the φ, the too-small flag and the capped Nb
      // found above.
      AddSpreadCheck(*trace, phi, designAreaTooSmall, cappedResistance);
    }
    return lines;
  });
}

}  // namespace slantcalc
