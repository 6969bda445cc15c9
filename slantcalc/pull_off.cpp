#include "slantcalc/pull_off.h"

#include "common/extended.h"
#include "common/history_warnings.h"
#include "slantcalc/input_warnings.h"
#include "slantcalc/strength_tables.h"

namespace slantcalc {

using common::Ext;

// A = N / Rsw for stirrups; bent-up bars carry only the component along them, so the area is
// divided by the sine of their angle as well.
std::vector<std::string> PullOff(std::string_view rebarClass, std::string_view force,
                                 std::string_view angle, ReinforcementKind kind,
                                 const common::Separators& separators) {
  const double rebar = common::ReadNumber(rebarClass);
  const Ext n = common::ReadNumber(force);
  const Ext theta = common::ReadNumber(angle);
  const Ext rsw = RequireStrength(FindRsw(rebar), kNoRebarClass);

  double area = 0;
  if (kind == ReinforcementKind::Stirrups) {
    area = common::Store(n / rsw);
  } else {
    const Ext sine = common::Sin(theta * common::kPi / 180);
    const Ext perArea = sine * rsw;
    area = common::Store(n / perArea);
  }

  std::vector<std::string> lines = {
      "Площадь дополнительной арматуры в зоне отрыва " +
          common::FormatNumber(area, 3, 3, separators) + " см2",
  };
  // The angle line closes a bent-up bars entry; no empty line follows it. Stirrups take no angle.
  if (kind == ReinforcementKind::Stirrups) {
    lines.push_back("");
    return common::WithWarnings(std::move(lines), InputWarnings({}, {force}));
  }
  lines.push_back(std::string("Угол ").append(angle).append(" град."));
  return common::WithWarnings(std::move(lines), InputWarnings({}, {force, angle}));
}

}  // namespace slantcalc
