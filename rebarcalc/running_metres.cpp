#include "rebarcalc/running_metres.h"

#include "common/extended.h"
#include "common/history_warnings.h"
#include "rebarcalc/catalogue.h"
#include "rebarcalc/sheet.h"

namespace rebarcalc {

using common::Ext;

// M = (X + X / (Lr/1000) * (d k/1000)) * c with X = 1000/s * A: every stock bar of the run adds
// one lap of k diameters. The number of stock bars is not rounded up.
std::string RunningMetres(std::string_view stockLength, std::string_view area,
                          std::string_view pitch, std::string_view diameter, std::string_view lap,
                          int directionCount, const common::Separators& separators,
                          common::CalculationTrace* trace) {
  return common::Traced(trace, [&] {
    if (trace) {
      StartSheet(*trace, "Погонные метры", separators);
      trace->AddInput({"Направления: ", directionCount == 1 ? "1 (X)" : "2(XY)"});
    }
    const Ext lr = common::ReadInput("Длина проката (мм)", stockLength, trace);  // mm
    const Ext a = common::ReadInput("Площадь (кв.м)", area, trace);              // m2
    const Ext s = common::ReadInput("Шаг арматуры (мм)", pitch, trace);          // mm
    const double d = common::ReadInput("Диаметр (мм)", diameter, trace);         // mm
    const Ext k = common::ReadInput("Перехлест (d арм)", lap, trace);            // diameters
    if (trace) AddCatalogueRow(*trace, diameter, FindRebar(d), "нет в сортаменте");
    const double massPerMetre = RequireRebar(d, diameter).MassPerMetre;

    if (trace) trace->BeginStep({"X = 1000/s·A = 1000/", s, "·", a}, {"s = ", s});
    const Ext withoutLaps = Ext(1000) / s * a;
    if (trace) {
      trace->EndStep({withoutLaps, " м"});
      trace->BeginStep({"X/(Lr/1000) = ", withoutLaps, "/(", lr, "/1000)"},
                       {"Lr/1000 = ", lr / 1000});
    }
    const Ext stockBars = withoutLaps / (lr / 1000);
    if (trace) {
      trace->EndStep({stockBars, " шт"});
      trace->BeginStep({"d·k/1000 = ", d, "·", k, "/1000"});
    }
    const Ext lapLength = Ext(d) * k / 1000;
    if (trace) {
      trace->EndStep({lapLength, " м"});
      trace->BeginStep({"X/(Lr/1000)·(d·k/1000) = ", stockBars, "·", lapLength});
    }
    const Ext laps = stockBars * lapLength;
    if (trace) {
      trace->EndStep({laps, " м"});
      trace->BeginStep({"M = (X + X/(Lr/1000)·(d·k/1000))·c = (", withoutLaps, " + ", laps, ")·",
                        directionCount});
    }
    const double metres = common::Store((withoutLaps + laps) * directionCount);
    if (trace) {
      trace->EndStep({common::SheetText::Printed(metres, 3), " м"});
      trace->BeginStep({"mt = M·q = ", metres, "·", massPerMetre});
    }
    const double total = common::Store(Ext(metres) * massPerMetre);

    std::string line = std::string("Диаметр")
                           .append(diameter)
                           .append("мм, длина ")
                           .append(common::FormatNumber(metres, 5, 3, separators))
                           .append(" м.пог., вес 1-го м. ")
                           .append(common::FormatNumber(massPerMetre, 5, 3, separators))
                           .append(" кг, общий вес ")
                           .append(common::FormatNumber(total, 5, 2, separators))
                           .append(" кг");
    if (trace) {
      trace->EndStep({common::SheetText::Printed(total, 2), " кг"});
      trace->SetResult(common::OneLineEntry(line, {stockLength, area, pitch, diameter, lap}));
    }
    return line;
  });
}

std::vector<std::string> RunningMetresEntry(std::string_view stockLength, std::string_view area,
                                            std::string_view pitch, std::string_view diameter,
                                            std::string_view lap, int directionCount,
                                            const common::Separators& separators,
                                            common::CalculationTrace* trace) {
  return common::OneLineEntry(
      RunningMetres(stockLength, area, pitch, diameter, lap, directionCount, separators, trace),
      {stockLength, area, pitch, diameter, lap});
}

}  // namespace rebarcalc
