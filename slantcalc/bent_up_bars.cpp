// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/bent_up_bars.h"

#include "common/history/history_warnings.h"
#include "common/numbers/extended.h"
#include "slantcalc/current_code.h"
#include "slantcalc/input_warnings.h"
#include "slantcalc/sheet.h"
#include "slantcalc/strength_tables.h"

namespace slantcalc {

namespace {

using common::Ext;
using std::string_view_literals::operator""sv;

// The first line of an entry: the inputs as typed. Literals are appended as views, whose length
// is known when compiled.
std::string CheckInputsLine(std::string_view rebarClass, std::string_view area,
                            std::string_view angle) {
  return std::string("Класс арматуры А")
      .append(rebarClass)
      .append("C1, "sv)
      .append("площадь "sv)
      .append(area)
      .append(" см2,"sv)
      .append("  угол "sv)
      .append(angle)
      .append("град"sv);
}

// The force typed in this mode is not echoed: only the class and the angle are.
std::string SelectInputsLine(std::string_view rebarClass, std::string_view angle) {
  return std::string("Класс арматуры А")
      .append(rebarClass)
      .append("C1,  "sv)
      .append(" угол  "sv)
      .append(angle)
      .append(" град"sv);
}

}  // namespace

// Q = sin(alpha) * Rsw * A checks the bars; A = Q / (sin(alpha) * Rsw) selects them.
std::vector<std::string> BentUpShear(std::string_view rebarClass, std::string_view angle,
                                     std::string_view areaOrForce, SectionMode mode,
                                     const common::Separators& separators,
                                     common::CalculationTrace* trace) {
  using common::ReadInput;
  using common::Step;
  using common::StoredStep;
  return common::Traced(trace, [&]() -> std::vector<std::string> {
    const bool check = mode == SectionMode::Check;
    if (trace) {
      StartSheet(*trace, "Отгибы", separators);
      trace->AddInput({"Режим работы: ", check ? "проверка сечения" : "подбор сечения"});
    }
    const double rebar = ReadClass(trace, "Класс арматуры", "A", rebarClass);
    const common::FieldText angleText =
        ReadInput(trace, "alpha", "угол наклона отгибов", "град", angle);
    const common::FieldText givenText =
        check ? ReadInput(trace, "A", "площадь отгибов", "см2", areaOrForce)
              : ReadInput(trace, "Q", "поперечная сила", "кг", areaOrForce);
    const Ext theta = angleText.value;
    const Ext given = givenText.value;
    // With nothing picked the strength counts as 0: the check gives 0, the selection divides by 0.
    const std::optional<double> rebarStrength = FindRsw(rebar);
    const Ext rsw = rebarStrength.value_or(0);
    if (trace) {
      AddStrength(*trace, "Rsw", StrengthKind::Rsw, "арматура класса A", rebarClass, rebar,
                  "арматура: класс не выбран, принимается 0", true);
    }
    const Ext sine = Step(trace, "sin(alpha) = sin(pi·alpha/180)", "",
                          [&] { return common::Sin(common::kPi * theta / 180); });
    const std::vector<std::string> warnings =
        InputWarnings({.rebar = !rebarStrength}, {angleText, givenText});
    // The method's steps stand under «Расчет»; the current code's note follows the result.
    const auto finish = [&](std::vector<std::string> lines) {
      lines = common::WithWarnings(std::move(lines), warnings);
      if (trace) {
        trace->SetResult(lines);
        AddNoCodeCalculation(*trace, "отогнутых стержней");
      }
      return lines;
    };

    if (check) {
      const Ext barForce = Step(trace, "Rsw·A", "кг", [&] { return rsw * given; });
      const double force =
          StoredStep(trace, "Q = sin(alpha)·Rsw·A", "кг", 1, [&] { return sine * barForce; });
      return finish({
          CheckInputsLine(rebarClass, areaOrForce, angle),
          "Поперечная сила   " + common::FormatNumber(force, 3, 1, separators) + " кг",
          "",
      });
    }

    const Ext perArea = Step(trace, "sin(alpha)·Rsw", "кгс/см2", [&] { return sine * rsw; });
    const double area =
        StoredStep(trace, "A = Q/(sin(alpha)·Rsw)", "см2", 3, [&] { return given / perArea; });
    return finish({
        SelectInputsLine(rebarClass, angle),
        "Площадь сечения отгибов " + common::FormatNumber(area, 3, 3, separators) + " см2",
        "",
    });
  });
}

}  // namespace slantcalc
