#include "slantcalc/local_bearing.h"

#include "common/calculation_trace.h"
#include "common/extended.h"
#include "common/history_warnings.h"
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
  if (resistance < force) return "<";
  return resistance > force ? ">" : "=";
}

// The codes' ceiling on the spread factor, and what the resistance would be at it.
void AddSpreadCheck(common::CalculationTrace& trace, double phi, Ext rb, double psi, Ext a1,
                    std::optional<double> cappedResistance) {
  const double ceiling = kSpreadCeiling;
  const common::SheetText ceilingText = common::SheetText::Printed(ceiling, 1);
  if (!(phi > ceiling)) {
    trace.AddCheck({"Коэффициент (A2/A1)^(1/3) = ", phi, " <= ", ceilingText, CheckVerdict(true)});
  } else if (!cappedResistance) {
    trace.AddCheck({"Коэффициент (A2/A1)^(1/3) = ", phi, " > ", ceilingText, CheckVerdict(false)});
  } else {
    trace.AddCheck({"Коэффициент (A2/A1)^(1/3) = ",
                    phi,
                    " > ",
                    ceilingText,
                    CheckVerdict(false),
                    "; при ",
                    ceilingText,
                    ": Nb = ",
                    ceilingText,
                    "·Rb·psi·A1 = ",
                    ceilingText,
                    "·",
                    rb,
                    "·",
                    psi,
                    "·",
                    a1,
                    " = ",
                    common::SheetText::Printed(*cappedResistance, 2),
                    " кг"});
  }
}

}  // namespace

// Nb = phi Rb psi A1, with phi the cube root of A2 / A1: the load spreads into the design area.
std::vector<std::string> LocalBearing(std::string_view concreteClass, std::string_view loadedArea,
                                      std::string_view designArea, std::string_view force,
                                      LoadKind kind, const common::Separators& separators,
                                      common::CalculationTrace* trace, CodeLine codeLine) {
  return common::Traced(trace, [&] {
    const bool uniform = kind == LoadKind::Uniform;
    if (trace) {
      StartSheet(*trace, "Смятие", separators);
      trace->AddInput(
          {"Нагрузка: ", uniform ? "равномерно распределенная" : "НЕ равномерно распределенная"});
    }
    const double concrete = common::ReadInput("Класс бетона B", concreteClass, trace);
    const Ext a1 = common::ReadInput("F смятия (см2)", loadedArea, trace);
    const Ext a2 = common::ReadInput("F-см расчетное (см2)", designArea, trace);
    const double n = common::ReadInput("Сжимающая сила (кг)", force, trace);
    const std::optional<double> concreteStrength = FindRb(concrete);
    const double psi = uniform ? 1.0 : 0.75;
    if (trace) {
      AddStrength(*trace, "Rb", "бетон класса B", concreteClass, concreteStrength,
                  "бетон: класс не выбран");
      trace->AddTableValue(
          {"psi = ", psi, " (нагрузка ",
           uniform ? "равномерно распределенная)" : "НЕ равномерно распределенная)"});
    }
    const Ext rb = RequireStrength(concreteStrength, kNoConcreteClass);

    if (trace) {
      trace->BeginStep({"A2/A1 = ", a2, "/", a1}, {"A1 = ", a1});
    }
    const Ext areaRatio = a2 / a1;
    if (trace) trace->EndStep({areaRatio});
    if (trace) {
      trace->BeginStep({"ln(A2/A1) = ln(", areaRatio, ")"}, {"A2/A1 = ", areaRatio});
    }
    const Ext logRatio = common::Ln(areaRatio);
    if (trace) trace->EndStep({logRatio});
    if (trace) trace->BeginStep({"phi = (A2/A1)^(1/3) = exp(", logRatio, "/3)"});
    const double phi = common::Store(common::Exp(logRatio * (1.0L / 3)));
    if (trace) trace->EndStep({phi});
    if (trace) {
      trace->BeginStep({"Nb = phi·Rb·psi·A1 = ", phi, "·", rb, "·", psi, "·", a1});
    }
    const double resistance = common::Store(Ext(phi) * rb * psi * a1);

    // The verdict stays the method's; beyond the ceiling the engineer sees what it would be.
    std::optional<double> cappedResistance;
    if (phi > kSpreadCeiling) {
      cappedResistance =
          WarningValue([&] { return common::Store(Ext(kSpreadCeiling) * rb * psi * a1); });
    }

    const std::string comparison = common::FormatNumber(resistance, 3, 2, separators);
    if (trace) trace->EndStep({comparison, " кг"});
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
    lines.emplace_back();
    lines = common::WithWarnings(
        std::move(lines), LocalBearingByCode(concreteClass, loadedArea, designArea, force, kind,
                                             resistance, separators, codeLine, trace));
    lines =
        common::WithWarnings(std::move(lines), InputWarnings({}, {loadedArea, designArea, force}));
    if (trace) {
      trace->SetResult(lines);
      AddSpreadCheck(*trace, phi, rb, psi, a1, cappedResistance);
    }
    return lines;
  });
}

}  // namespace slantcalc
