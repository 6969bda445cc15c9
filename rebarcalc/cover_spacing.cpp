#include "rebarcalc/cover_spacing.h"

#include "common/extended.h"
#include "rebarcalc/sheet.h"

namespace rebarcalc {

using common::Ext;

// The cover is the larger of the table's minimum and the bar diameter; the centre lies half a
// diameter further in.
std::string BarCentreOffset(std::string_view diameter, double minCover,
                            const common::Separators& separators, common::CalculationTrace* trace) {
  return common::Traced(trace, [&] {
    if (trace) {
      StartSheet(*trace, "Защитный слой — привязка центра", separators);
      trace->AddInput(
          {"cmin — минимальная толщина защитного слоя по виду элемента = ", minCover, " мм"});
      trace->Define("cmin", minCover);
    }
    const double d = common::ReadInput(trace, "d", "диаметр", "мм", diameter).value;
    const Ext cover = common::Step(trace, "c = max(d, cmin)", "мм",
                                   [&] { return Ext(d > minCover ? d : minCover); });
    const double offset =
        common::StoredStep(trace, "a = d/2 + c", "мм", 0, [&] { return Ext(d) / 2 + cover; });
    std::string result = common::FormatNumber(offset, 3, 0, separators);
    if (trace) trace->SetResult({result});
    return result;
  });
}

// Centre to centre: two half diameters and the clear distance of the placement.
std::string BarCentreSpacing(std::string_view diameter1, std::string_view diameter2,
                             double clearDistance, const common::Separators& separators,
                             common::CalculationTrace* trace) {
  return common::Traced(trace, [&] {
    if (trace) {
      StartSheet(*trace, "Защитный слой — привязка центров", separators);
      trace->AddInput(
          {"s — расстояние между стержнями в свету по расположению = ", clearDistance, " мм"});
      trace->Define("s", clearDistance);
    }
    const Ext d1 = common::ReadInput(trace, "d1", "диаметр стержня №1", "мм", diameter1).value;
    const Ext d2 = common::ReadInput(trace, "d2", "диаметр стержня №2", "мм", diameter2).value;
    const Ext halves = common::Step(trace, "d1/2 + d2/2", "мм", [&] { return d1 / 2 + d2 / 2; });
    const double spacing = common::StoredStep(trace, "e = d1/2 + d2/2 + s", "мм", 0,
                                              [&] { return halves + clearDistance; });
    std::string result = common::FormatNumber(spacing, 3, 0, separators);
    if (trace) trace->SetResult({result});
    return result;
  });
}

}  // namespace rebarcalc
