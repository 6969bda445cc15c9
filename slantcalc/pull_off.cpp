#include "slantcalc/pull_off.h"

#include "common/extended.h"
#include "common/history_warnings.h"
#include "slantcalc/current_code.h"
#include "slantcalc/input_warnings.h"
#include "slantcalc/sheet.h"
#include "slantcalc/strength_tables.h"

namespace slantcalc {

using common::Ext;

// A = N / Rsw for stirrups; bent-up bars carry only the component along them, so the area is
// divided by the sine of their angle as well.
std::vector<std::string> PullOff(std::string_view rebarClass, std::string_view force,
                                 std::string_view angle, ReinforcementKind kind,
                                 const common::Separators& separators,
                                 common::CalculationTrace* trace) {
  return common::Traced(trace, [&] {
    const bool stirrups = kind == ReinforcementKind::Stirrups;
    if (trace) {
      StartSheet(*trace, "Отрыв", separators);
      AddNoCodeCalculation(*trace, "арматуры в зоне отрыва");
      trace->AddInput({"Армирование: ", stirrups ? "Хомуты" : "Отогнутые стержни"});
    }
    const double rebar = common::ReadInput("Класс арматуры A", rebarClass, trace);
    const Ext n = common::ReadInput("Отрывающее усилие (кг)", force, trace);
    const Ext theta = common::ReadInput("Угол (град)", angle, trace);
    const std::optional<double> rebarStrength = FindRsw(rebar);
    if (trace) {
      AddStrength(*trace, "Rsw", "арматура класса A", rebarClass, rebarStrength,
                  "арматура: класс не выбран");
    }
    const Ext rsw = RequireStrength(rebarStrength, kNoRebarClass);

    double area = 0;
    if (stirrups) {
      if (trace) {
        trace->BeginStep({"A = N/Rsw = ", n, "/", rsw}, {"Rsw = ", rsw});
      }
      area = common::Store(n / rsw);
    } else {
      if (trace) trace->BeginStep({"sin(угол·pi/180) = sin(", theta, "·pi/180)"});
      const Ext sine = common::Sin(theta * common::kPi / 180);
      if (trace) trace->EndStep({sine});
      if (trace) trace->BeginStep({"sin·Rsw = ", sine, "·", rsw});
      const Ext perArea = sine * rsw;
      if (trace) trace->EndStep({perArea, " кгс/см2"});
      if (trace) {
        trace->BeginStep({"A = N/(sin·Rsw) = ", n, "/", perArea}, {"sin·Rsw = ", perArea});
      }
      area = common::Store(n / perArea);
    }
    const std::string areaText = common::FormatNumber(area, 3, 3, separators);
    if (trace) trace->EndStep({areaText, " см2"});

    std::vector<std::string> lines = {
        "Площадь дополнительной арматуры в зоне отрыва " + areaText + " см2",
    };
    // The angle line closes a bent-up bars entry; no empty line follows it. Stirrups take no angle.
    if (stirrups) {
      lines.push_back("");
      lines = common::WithWarnings(std::move(lines), InputWarnings({}, {force}));
    } else {
      lines.push_back(std::string("Угол ").append(angle).append(" град."));
      lines = common::WithWarnings(std::move(lines), InputWarnings({}, {force, angle}));
    }
    if (trace) trace->SetResult(lines);
    return lines;
  });
}

}  // namespace slantcalc
