#include "slantcalc/bent_up_bars.h"

#include "common/extended.h"
#include "common/history_warnings.h"
#include "slantcalc/input_warnings.h"
#include "slantcalc/sheet.h"
#include "slantcalc/strength_tables.h"

namespace slantcalc {

using common::Ext;

// Q = sin(theta) * Rsw * A checks the bars; A = Q / (sin(theta) * Rsw) selects them.
std::vector<std::string> BentUpShear(std::string_view rebarClass, std::string_view angle,
                                     std::string_view areaOrForce, SectionMode mode,
                                     const common::Separators& separators,
                                     common::CalculationTrace* trace) {
  return common::Traced(trace, [&]() -> std::vector<std::string> {
    const bool check = mode == SectionMode::Check;
    if (trace) {
      StartSheet(*trace, "Отгибы");
      trace->AddInput(
          std::string("Режим работы: ").append(check ? "проверка сечения" : "подбор сечения"));
    }
    const double rebar = common::ReadInput("Класс арматуры A", rebarClass, trace);
    const Ext theta = common::ReadInput("Угол (град)", angle, trace);
    const Ext given =
        common::ReadInput(check ? "Площадь (см2)" : "Поперечная сила (кг)", areaOrForce, trace);
    // With nothing picked the strength counts as 0: the check gives 0, the selection divides by 0.
    const std::optional<double> rebarStrength = FindRsw(rebar);
    const Ext rsw = rebarStrength.value_or(0);
    const auto n = [&](Ext x) { return common::SheetNumber(x.value(), separators); };
    if (trace) {
      AddStrength(*trace, "Rsw", "арматура класса A", rebarClass, rebarStrength,
                  "класс арматуры не выбран, принимается 0", separators);
      trace->BeginStep("sin(pi·угол/180) = sin(pi·" + n(theta) + "/180)");
    }
    const Ext sine = common::Sin(common::kPi * theta / 180);
    if (trace) trace->EndStep(n(sine));
    const std::vector<std::string> warnings =
        InputWarnings({.rebar = !rebarStrength}, {angle, areaOrForce});

    if (check) {
      if (trace) trace->BeginStep("Rsw·A = " + n(rsw) + "·" + n(given));
      const Ext barForce = rsw * given;
      if (trace) trace->EndStep(n(barForce) + " кг");
      if (trace) trace->BeginStep("Q = sin·Rsw·A = " + n(sine) + "·" + n(barForce));
      const double force = common::Store(sine * barForce);
      const std::string forceText = common::FormatNumber(force, 3, 1, separators);
      std::vector<std::string> lines{
          std::string("Класс арматуры А")
              .append(rebarClass)
              .append("C1, ")
              .append("площадь ")
              .append(areaOrForce)
              .append(" см2,")
              .append("  угол ")
              .append(angle)
              .append("град"),
          "Поперечная сила   " + forceText + " кг",
          "",
      };
      lines = common::WithWarnings(std::move(lines), warnings);
      if (trace) {
        trace->EndStep(forceText + " кг");
        trace->SetResult(lines);
      }
      return lines;
    }

    if (trace) trace->BeginStep("sin·Rsw = " + n(sine) + "·" + n(rsw));
    const Ext perArea = sine * rsw;
    if (trace) trace->EndStep(n(perArea) + " кгс/см2");
    if (trace) {
      trace->BeginStep("A = Q/(sin·Rsw) = " + n(given) + "/" + n(perArea),
                       "sin·Rsw = " + n(perArea));
    }
    const double area = common::Store(given / perArea);
    const std::string areaText = common::FormatNumber(area, 3, 3, separators);
    // The force typed in this mode is not echoed: only the class and the angle are.
    std::vector<std::string> lines{
        std::string("Класс арматуры А")
            .append(rebarClass)
            .append("C1,  ")
            .append(" угол  ")
            .append(angle)
            .append(" град"),
        "Площадь сечения отгибов " + areaText + " см2",
        "",
    };
    lines = common::WithWarnings(std::move(lines), warnings);
    if (trace) {
      trace->EndStep(areaText + " см2");
      trace->SetResult(lines);
    }
    return lines;
  });
}

}  // namespace slantcalc
