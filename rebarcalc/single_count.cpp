#include "rebarcalc/single_count.h"

#include "common/extended.h"
#include "rebarcalc/catalogue.h"

namespace rebarcalc {

using common::Ext;

std::string SingleCount(std::string_view diameter, std::string_view length, std::string_view count,
                        const common::Separators& separators, common::CalculationTrace* /*trace*/) {
  const double d = common::ReadNumber(diameter);
  const Ext barLength = common::ReadNumber(length);  // mm
  const Ext n = common::ReadNumber(count);
  const Ext massPerMetre = RequireRebar(d, diameter).MassPerMetre;

  const double oneBar = common::Store(barLength / 1000 * massPerMetre);
  // The count is used as typed, a fractional one included.
  const double allBars = common::Store(Ext(oneBar) * n);

  return std::string("Диаметр ")
      .append(diameter)
      .append("мм, длина ")
      .append(length)
      .append("мм., вес 1 шт.")
      .append(common::FormatNumber(oneBar, 5, 2, separators))
      .append(" вес ")
      .append(count)
      .append(" шт. ")
      .append(common::FormatNumber(allBars, 5, 2, separators))
      .append("кг");
}

}  // namespace rebarcalc
