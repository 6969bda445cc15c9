#include "rebarcalc/section_area.h"

#include "common/extended.h"
#include "common/history_warnings.h"
#include "rebarcalc/catalogue.h"
#include "rebarcalc/sheet.h"

namespace rebarcalc {

using common::Ext;

std::string SectionArea(AreaMode mode, std::string_view firstInput, std::string_view diameter,
                        const common::Separators& separators, common::CalculationTrace* trace) {
  return common::Traced(trace, [&] {
    // By pitch the area is that of one metre of width: 1000 / pitch bars, not rounded.
    const bool byPitch = mode == AreaMode::ByPitch;
    if (trace) {
      StartSheet(*trace, "Площадь сечения", separators);
      trace->AddInput({"Режим: ", byPitch ? "шаг" : "количество"});
    }
    const Ext n = common::ReadInput(byPitch ? "Шаг (мм)" : "Количество (шт)", firstInput, trace);
    const double d = common::ReadInput("Диаметр (мм)", diameter, trace);
    // The field starts empty; the catalogue's message would name an empty diameter.
    if (diameter.empty()) {
      if (trace) trace->AddTableValue({"Сортамент: диаметр не указан"});
      throw common::InputError("Не указан диаметр");
    }
    if (trace) AddCatalogueRow(*trace, diameter, FindRebar(d), "нет в сортаменте");
    const Ext barArea = RequireRebar(d, diameter).BarArea;

    if (trace) {
      if (byPitch) {
        trace->BeginStep({"As = 1000/s·a = 1000/", n, "·", barArea}, {"s = ", n});
      } else {
        trace->BeginStep({"As = a·n = ", barArea, "·", n});
      }
    }
    const double total = common::Store(byPitch ? Ext(1000) / n * barArea : barArea * n);

    std::string line = std::string("Диаметр ")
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
    if (trace) {
      trace->EndStep({common::SheetText::Printed(total, 3), " см2"});
      trace->SetResult(common::OneLineEntry(line, {firstInput, diameter}));
    }
    return line;
  });
}

std::vector<std::string> SectionAreaEntry(AreaMode mode, std::string_view firstInput,
                                          std::string_view diameter,
                                          const common::Separators& separators,
                                          common::CalculationTrace* trace) {
  return common::OneLineEntry(SectionArea(mode, firstInput, diameter, separators, trace),
                              {firstInput, diameter});
}

}  // namespace rebarcalc
