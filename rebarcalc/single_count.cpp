#include "rebarcalc/single_count.h"

#include "common/extended.h"
#include "common/history_warnings.h"
#include "rebarcalc/catalogue.h"
#include "rebarcalc/sheet.h"

namespace rebarcalc {

using common::Ext;

double OneBarMass(Ext length, Ext massPerMetre) {
  return common::Store(length / 1000 * massPerMetre);
}

// The count is used as given, a fractional one included.
double AllBarsMass(double oneBar, Ext count) {
  return common::Store(Ext(oneBar) * count);
}

std::string SingleCount(std::string_view diameter, std::string_view length, std::string_view count,
                        const common::Separators& separators, common::CalculationTrace* trace) {
  return common::Traced(trace, [&] {
    if (trace) StartSheet(*trace, "Единичный счет", separators);
    const double d = common::ReadInput("Диаметр (мм)", diameter, trace);
    const Ext barLength = common::ReadInput("Длина (мм)", length, trace);  // mm
    const Ext n = common::ReadInput("Количество (шт)", count, trace);
    if (trace) {
      AddCatalogueRow(*trace, diameter, FindRebar(d), "нет в сортаменте");
    }
    const Ext massPerMetre = RequireRebar(d, diameter).MassPerMetre;

    if (trace) {
      trace->BeginStep({"m1 = L/1000·q = ", barLength, "/1000·", massPerMetre});
    }
    const double oneBar = OneBarMass(barLength, massPerMetre);
    const std::string oneBarText = common::FormatNumber(oneBar, 5, 2, separators);
    if (trace) {
      trace->EndStep({common::SheetText::Printed(oneBar, 2), " кг"});
      trace->BeginStep({"mt = m1·n = ", oneBar, "·", n});
    }
    const double allBars = AllBarsMass(oneBar, n);
    const std::string allBarsText = common::FormatNumber(allBars, 5, 2, separators);

    std::string line = std::string("Диаметр ")
                           .append(diameter)
                           .append("мм, длина ")
                           .append(length)
                           .append("мм., вес 1 шт.")
                           .append(oneBarText)
                           .append(" вес ")
                           .append(count)
                           .append(" шт. ")
                           .append(allBarsText)
                           .append("кг");
    if (trace) {
      trace->EndStep({common::SheetText::Printed(allBars, 2), " кг"});
      trace->SetResult(common::OneLineEntry(line, {diameter, length, count}));
    }
    return line;
  });
}

std::vector<std::string> SingleCountEntry(std::string_view diameter, std::string_view length,
                                          std::string_view count,
                                          const common::Separators& separators,
                                          common::CalculationTrace* trace) {
  return common::OneLineEntry(SingleCount(diameter, length, count, separators, trace),
                              {diameter, length, count});
}

}  // namespace rebarcalc
