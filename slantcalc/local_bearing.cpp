#include "slantcalc/local_bearing.h"

#include "common/extended.h"
#include "slantcalc/code_limits.h"
#include "slantcalc/input_warnings.h"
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

}  // namespace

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

  // The verdict stays the method's; beyond the ceiling the engineer sees what it would be.
  std::optional<double> cappedResistance;
  if (phi > kSpreadCeiling) {
    cappedResistance =
        WarningValue([&] { return common::Store(Ext(kSpreadCeiling) * rb * psi * a1); });
  }

  const std::string comparison = common::FormatNumber(resistance, 3, 2, separators);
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
  return common::WithWarnings(std::move(lines), InputWarnings({}, {loadedArea, designArea, force}));
}

}  // namespace slantcalc
