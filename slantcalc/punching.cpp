#include "slantcalc/punching.h"

#include "common/extended.h"
#include "slantcalc/strength_tables.h"

namespace slantcalc {

using common::Ext;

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
  const Ext rbt = FindRbt(concrete).value_or(0);
  const Ext rsw = FindRsw(rebar).value_or(0);

  const double concreteResistance = common::Store(rbt * um * depth);
  const std::string resistanceText = common::FormatNumber(concreteResistance, 3, 1, separators);

  // Fb = F satisfies the design check F <= Fb: no reinforcement is needed either.
  if (concreteResistance >= f) {
    const char* sign = concreteResistance > f ? " > " : " = ";
    return {
        std::string(resistanceText)
            .append(sign)
            .append(force)
            .append(" Поперечная арматура не требуется"),
        "",
    };
  }

  // The excess is taken from the product afresh, at extended precision, not from the stored Fb.
  const Ext excess = Ext(f) - rbt * um * depth;
  const double area = common::Store(excess / rsw);
  return {
      std::string(resistanceText)
          .append(" < ")
          .append(force)
          .append(" Необходима поперечная арматура"),
      "Площадь поперечного армирования " + common::FormatNumber(area, 3, 2, separators) + " см2",
      "",
      "",
  };
}

}  // namespace slantcalc
