#include "slantcalc/punching.h"

#include "common/extended.h"
#include "slantcalc/code_limits.h"
#include "slantcalc/input_warnings.h"
#include "slantcalc/strength_tables.h"

namespace slantcalc {
namespace {

using common::Ext;

// The codes count on only this share of the transverse reinforcement's force in punching...
constexpr double kReinforcementShare = 0.8;
// ...and on no more than this many times the concrete's own resistance in all.
constexpr double kResistanceCeiling = 2;

}  // namespace

// The concrete alone resists Fb = Rbt um h0; transverse reinforcement takes what the force
// exceeds it by.
std::vector<std::string> Punching(std::string_view concreteClass, std::string_view rebarClass,
                                  std::string_view force, std::string_view perimeterHalfSum,
                                  std::string_view h0, const common::Separators& separators) {
  const double concrete = common::ReadNumber(concreteClass);
  const double rebar = common::ReadNumber(rebarClass);
  const double f = common::ReadNumber(force);
  const Ext um = common::ReadNumber(perimeterHalfSum);
  const Ext depth = common::ReadNumber(h0);
  // A class not picked counts as 0: Fb is then 0, and a force that needs reinforcement without
  // a reinforcement class divides by 0.
  const std::optional<double> concreteStrength = FindRbt(concrete);
  const Ext rbt = concreteStrength.value_or(0);
  const Ext rsw = FindRsw(rebar).value_or(0);

  const double concreteResistance = common::Store(rbt * um * depth);
  const std::string resistanceText = common::FormatNumber(concreteResistance, 3, 1, separators);

  // Fb = F satisfies the design check F <= Fb: no reinforcement is needed either.
  if (concreteResistance >= f) {
    const char* sign = concreteResistance > f ? " > " : " = ";
    std::vector<std::string> lines{
        std::string(resistanceText)
            .append(sign)
            .append(force)
            .append(" Поперечная арматура не требуется"),
        "",
    };
    // No reinforcement is sized, so its strength plays no part.
    return common::WithWarnings(std::move(lines), InputWarnings({.concrete = !concreteStrength},
                                                                {force, perimeterHalfSum, h0}));
  }

  // The excess is taken from the product afresh, at extended precision, not from the stored Fb.
  const Ext excess = Ext(f) - rbt * um * depth;
  const double area = common::Store(excess / rsw);

  // The method sizes the reinforcement for its full force and for any force at all; the codes do
  // neither. Without a concrete class (Rbt counted as 0) there is no code figure to set beside it;
  // without a reinforcement class the area has already failed.
  std::optional<double> codeArea;
  std::optional<double> resistanceCeiling;
  if (concreteStrength) {
    codeArea =
        WarningValue([&] { return common::Store(excess / (Ext(kReinforcementShare) * rsw)); });
    if (concreteResistance > 0) {
      resistanceCeiling =
          WarningValue([&] { return common::Store(Ext(kResistanceCeiling) * concreteResistance); });
    }
  }

  std::vector<std::string> lines{
      std::string(resistanceText)
          .append(" < ")
          .append(force)
          .append(" Необходима поперечная арматура"),
      "Площадь поперечного армирования " + common::FormatNumber(area, 3, 2, separators) + " см2",
  };
  if (codeArea) {
    lines.push_back(std::string(kWarning)
                        .append("с коэффициентом ")
                        .append(common::FormatNumber(kReinforcementShare, 3, 1, separators))
                        .append(" к усилию арматуры площадь ")
                        .append(common::FormatNumber(*codeArea, 3, 2, separators))
                        .append(" см2"));
  }
  if (resistanceCeiling && f > *resistanceCeiling) {
    lines.push_back(std::string(kWarning)
                        .append("сила больше 2·Fb = ")
                        .append(common::FormatNumber(*resistanceCeiling, 3, 1, separators))
                        .append(" кг, поперечная арматура не поможет"));
  }
  lines.insert(lines.end(), 2, "");
  return common::WithWarnings(std::move(lines), InputWarnings({!concreteStrength, !FindRsw(rebar)},
                                                              {force, perimeterHalfSum, h0}));
}

}  // namespace slantcalc
