#include "slantcalc/local_bearing.h"

#include "common/extended.h"
#include "slantcalc/strength_tables.h"

namespace slantcalc {

using common::Ext;

// Nb = phi Rb psi A1, with phi the cube root of A2 / A1: the load spreads into the design area.
std::vector<std::string> LocalBearing(std::string_view concreteClass, std::string_view loadedArea,
                                      std::string_view designArea, std::string_view force,
                                      LoadKind kind, const common::Separators& separators) {
  const double concrete = common::ReadNumber(concreteClass);
  const Ext a1 = common::ReadNumber(loadedArea);
  const Ext a2 = common::ReadNumber(designArea);
  const double n = common::ReadNumber(force);
  const Ext rb = RequireStrength(FindRb(concrete), kNoConcreteClass);
  const double psi = kind == LoadKind::Uniform ? 1.0 : 0.75;

  const Ext areaRatio = a2 / a1;
  const Ext logRatio = common::Ln(areaRatio);
  const double phi = common::Store(common::Exp(logRatio * (1.0L / 3)));
  const double resistance = common::Store(Ext(phi) * rb * psi * a1);

  const std::string comparison = common::FormatNumber(resistance, 3, 2, separators);
  if (resistance < n) {
    return {
        "Необходимо косвеное армирование",
        std::string(comparison).append("<").append(force),
        "",
    };
  }
  // Nb = N satisfies the design check N <= Nb.
  return {
      "Прочность сечения достаточна",
      std::string(comparison).append(resistance > n ? ">" : "=").append(force),
      "",
  };
}

}  // namespace slantcalc
