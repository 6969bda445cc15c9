#include "rebarcalc/section_area.h"

#include "common/extended.h"
#include "rebarcalc/catalogue.h"

namespace rebarcalc {

using common::Ext;

std::string SectionArea(AreaMode mode, std::string_view firstInput, std::string_view diameter,
                        const common::Separators& separators, common::CalculationTrace* /*trace*/) {
  const Ext n = common::ReadNumber(firstInput);
  const double d = common::ReadNumber(diameter);
  // The field starts empty; the catalogue's message would name an empty diameter.
  if (diameter.empty()) throw common::InputError("Не указан диаметр");
  const Ext barArea = RequireRebar(d, diameter).BarArea;

  // By pitch the area is that of one metre of width: 1000 / pitch bars, not rounded.
  const bool byPitch = mode == AreaMode::ByPitch;
  const double total = common::Store(byPitch ? Ext(1000) / n * barArea : barArea * n);

  return std::string("Диаметр ")
      .append(diameter)
      .append("(мм), ")
      .append(byPitch ? "Шаг" : "Количество")
      .append(" ")
      .append(firstInput)
      .append(" ")
      .append(byPitch ? "(мм)" : "(шт)")
      .append(", ")
      .append("площадь ")
      .append(common::FormatNumber(total, 3, 3, separators))
      .append("(кв.см)");
}

}  // namespace rebarcalc
