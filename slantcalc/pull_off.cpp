// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/pull_off.h"

#include "common/history/history_warnings.h"
#include "common/numbers/extended.h"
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
  using common::StoredStep;
  return common::Traced(trace, [&] {
    const bool stirrups = kind == ReinforcementKind::Stirrups;
    if (trace) {
      StartSheet(*trace, "Отрыв", separators);
      trace->AddInput({"Армирование: ", stirrups ? "Хомуты" : "Отогнутые стержни"});
    }
    const double rebar = ReadClass(trace, "Класс арматуры", "A", rebarClass);
    const common::FieldText forceText =
        common::ReadInput(trace, "N", "отрывающее усилие", "кг", force);
    // Stirrups take no angle; its text is read all the same, as it always was.
    const common::FieldText angleText =
        stirrups ? common::FieldText{angle, common::ReadNumber(angle), true}
                 : common::ReadInput(trace, "alpha", "угол наклона стержней", "град", angle);
    if (stirrups && trace) trace->AddUnusedInput("alpha", "угол наклона стержней");
    const Ext n = forceText.value;
    const Ext theta = angleText.value;
    const std::optional<double> rebarStrength = FindRsw(rebar);
    if (trace) {
      AddStrength(*trace, "Rsw", StrengthKind::Rsw, "арматура класса A", rebarClass, rebar,
                  "арматура: класс не выбран", false);
    }
    const Ext rsw = RequireStrength(rebarStrength, kNoRebarClass);

    double area = 0;
    if (stirrups) {
      area = StoredStep(trace, "A = N/Rsw", "см2", 3, [&] { return n / rsw; });
    } else {
      const Ext sine = common::Step(trace, "sin(alpha) = sin(alpha·pi/180)", "",
                                    [&] { return common::Sin(theta * common::kPi / 180); });
      const Ext perArea =
          common::Step(trace, "sin(alpha)·Rsw", "кгс/см2", [&] { return sine * rsw; });
      area = StoredStep(trace, "A = N/(sin(alpha)·Rsw)", "см2", 3, [&] { return n / perArea; });
    }
    const std::string areaText = common::FormatNumber(area, 3, 3, separators);

    std::vector<std::string> lines = {
        "Площадь дополнительной арматуры в зоне отрыва " + areaText + " см2",
    };
    // The angle line closes a bent-up bars entry; no empty line follows it.
    if (stirrups) {
      lines.push_back("");
      lines = common::WithWarnings(std::move(lines), InputWarnings({}, {forceText}));
    } else {
      lines.push_back(std::string("Угол ").append(angle).append(" град."));
      lines = common::WithWarnings(std::move(lines), InputWarnings({}, {forceText, angleText}));
    }
    // The method's steps stand under «Расчет»; the current code's note follows the result.
    if (trace) {
      trace->SetResult(lines);
      AddNoCodeCalculation(*trace, "арматуры в зоне отрыва");
    }
    return lines;
  });
}

}  // namespace slantcalc
