#include "slantcalc/bent_up_bars.h"

#include "common/extended.h"
#include "common/history_warnings.h"
#include "slantcalc/input_warnings.h"
#include "slantcalc/strength_tables.h"

namespace slantcalc {

using common::Ext;

// Q = sin(theta) * Rsw * A checks the bars; A = Q / (sin(theta) * Rsw) selects them.
std::vector<std::string> BentUpShear(std::string_view rebarClass, std::string_view angle,
                                     std::string_view areaOrForce, SectionMode mode,
                                     const common::Separators& separators) {
  const double rebar = common::ReadNumber(rebarClass);
  const Ext theta = common::ReadNumber(angle);
  const Ext given = common::ReadNumber(areaOrForce);
  // With nothing picked the strength counts as 0: the check gives 0, the selection divides by 0.
  const Ext rsw = FindRsw(rebar).value_or(0);
  const Ext sine = common::Sin(common::kPi * theta / 180);
  const std::vector<std::string> warnings =
      InputWarnings({.rebar = !FindRsw(rebar)}, {angle, areaOrForce});

  if (mode == SectionMode::Check) {
    const Ext barForce = rsw * given;
    const double force = common::Store(sine * barForce);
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
        "Поперечная сила   " + common::FormatNumber(force, 3, 1, separators) + " кг",
        "",
    };
    return common::WithWarnings(std::move(lines), warnings);
  }

  const Ext perArea = sine * rsw;
  const double area = common::Store(given / perArea);
  // The force typed in this mode is not echoed: only the class and the angle are.
  std::vector<std::string> lines{
      std::string("Класс арматуры А")
          .append(rebarClass)
          .append("C1,  ")
          .append(" угол  ")
          .append(angle)
          .append(" град"),
      "Площадь сечения отгибов " + common::FormatNumber(area, 3, 3, separators) + " см2",
      "",
  };
  return common::WithWarnings(std::move(lines), warnings);
}

}  // namespace slantcalc
