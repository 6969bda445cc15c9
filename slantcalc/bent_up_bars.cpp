#include "slantcalc/bent_up_bars.h"

#include "common/extended.h"
#include "common/history_warnings.h"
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

// Q = sin(theta) * Rsw * A checks the bars; A = Q / (sin(theta) * Rsw) selects them.
std::vector<std::string> BentUpShear(std::string_view rebarClass, std::string_view angle,
                                     std::string_view areaOrForce, SectionMode mode,
                                     const common::Separators& separators,
                                     common::CalculationTrace* trace) {
  return common::Traced(trace, [&]() -> std::vector<std::string> {
    const bool check = mode == SectionMode::Check;
    if (trace) {
      StartSheet(*trace, "Отгибы", separators);
      AddNoCodeCalculation(*trace, "отогнутых стержней");
      trace->AddInput({"Режим работы: ", check ? "проверка сечения" : "подбор сечения"});
    }
    const double rebar = common::ReadInput("Класс арматуры A", rebarClass, trace);
    const Ext theta = common::ReadInput("Угол (град)", angle, trace);
    const Ext given =
        common::ReadInput(check ? "Площадь (см2)" : "Поперечная сила (кг)", areaOrForce, trace);
    // With nothing picked the strength counts as 0: the check gives 0, the selection divides by 0.
    const std::optional<double> rebarStrength = FindRsw(rebar);
    const Ext rsw = rebarStrength.value_or(0);
    if (trace) {
      AddStrength(*trace, "Rsw", "арматура класса A", rebarClass, rebarStrength,
                  "арматура: класс не выбран, принимается 0");
      trace->BeginStep({"sin(pi·угол/180) = sin(pi·", theta, "/180)"});
    }
    const Ext sine = common::Sin(common::kPi * theta / 180);
    if (trace) trace->EndStep({sine});
    const std::vector<std::string> warnings =
        InputWarnings({.rebar = !rebarStrength}, {angle, areaOrForce});

    if (check) {
      if (trace) trace->BeginStep({"Rsw·A = ", rsw, "·", given});
      const Ext barForce = rsw * given;
      if (trace) trace->EndStep({barForce, " кг"});
      if (trace) trace->BeginStep({"Q = sin·Rsw·A = ", sine, "·", barForce});
      const double force = common::Store(sine * barForce);
      const std::string forceText = common::FormatNumber(force, 3, 1, separators);
      std::vector<std::string> lines{
          CheckInputsLine(rebarClass, areaOrForce, angle),
          "Поперечная сила   " + forceText + " кг",
          "",
      };
      lines = common::WithWarnings(std::move(lines), warnings);
      if (trace) {
        trace->EndStep({forceText, " кг"});
        trace->SetResult(lines);
      }
      return lines;
    }

    if (trace) trace->BeginStep({"sin·Rsw = ", sine, "·", rsw});
    const Ext perArea = sine * rsw;
    if (trace) trace->EndStep({perArea, " кгс/см2"});
    if (trace) {
      trace->BeginStep({"A = Q/(sin·Rsw) = ", given, "/", perArea}, {"sin·Rsw = ", perArea});
    }
    const double area = common::Store(given / perArea);
    const std::string areaText = common::FormatNumber(area, 3, 3, separators);
    std::vector<std::string> lines{
        SelectInputsLine(rebarClass, angle),
        "Площадь сечения отгибов " + areaText + " см2",
        "",
    };
    lines = common::WithWarnings(std::move(lines), warnings);
    if (trace) {
      trace->EndStep({areaText, " см2"});
      trace->SetResult(lines);
    }
    return lines;
  });
}

}  // namespace slantcalc
