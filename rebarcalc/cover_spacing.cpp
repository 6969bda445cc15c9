#include "rebarcalc/cover_spacing.h"

#include "common/extended.h"

namespace rebarcalc {

using common::Ext;

// The cover is the larger of the table's minimum and the bar diameter; the centre lies half a
// diameter further in.
std::string BarCentreOffset(std::string_view diameter, double minCover,
                            const common::Separators& separators,
                            common::CalculationTrace* /*trace*/) {
  const double d = common::ReadNumber(diameter);
  const Ext cover = d > minCover ? d : minCover;
  const double offset = common::Store(Ext(d) / 2 + cover);
  return common::FormatNumber(offset, 3, 0, separators);
}

// Centre to centre: two half diameters and the clear distance of the placement.
std::string BarCentreSpacing(std::string_view diameter1, std::string_view diameter2,
                             double clearDistance, const common::Separators& separators,
                             common::CalculationTrace* /*trace*/) {
  const Ext d1 = common::ReadNumber(diameter1);
  const Ext d2 = common::ReadNumber(diameter2);
  const Ext halves = d1 / 2 + d2 / 2;
  const double spacing = common::Store(halves + clearDistance);
  return common::FormatNumber(spacing, 3, 0, separators);
}

}  // namespace rebarcalc
