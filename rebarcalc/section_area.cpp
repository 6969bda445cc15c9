// SPDX-License-Identifier: GPL-3.0-or-later
#include "rebarcalc/section_area.h"

#include "common/bars/catalogue.h"
#include "common/history/history_warnings.h"
#include "common/numbers/extended.h"
#include "rebarcalc/sheet.h"

namespace rebarcalc {

using common::Ext;

std::vector<std::string> SectionAreaEntry(AreaMode mode, std::string_view firstInput,
                                          std::string_view diameter,
                                          const common::Separators& separators,
                                          common::CalculationTrace* trace) {
  return common::Traced(trace, [&] {
    // By pitch the area is that of one metre of width: 1000 / pitch bars, not rounded.
    const bool byPitch = mode == AreaMode::ByPitch;
    if (trace) {
      StartSheet(*trace, "Площадь сечения", separators);
      trace->AddInput({"Режим: ", byPitch ? "шаг" : "количество"});
    }
    // In pitch mode the value held in n below is the pitch s, not a count.
    const common::FieldText firstText =
        byPitch ? common::ReadInput(trace, "s", "шаг стержней", "мм", firstInput)
                : common::ReadInput(trace, "n", "количество стержней", "шт", firstInput);
    const common::FieldText diameterText = common::ReadInput(trace, "d", "диаметр", "мм", diameter);
    const Ext n = firstText.value;
    const double d = diameterText.value;
    // The field starts empty; the catalogue's message would name an empty diameter.
    if (diameter.empty()) {
      // The sheet records the missing diameter before the throw, so a traced run still shows why
      // it stopped.
      if (trace) trace->AddTableValue({"Сортамент: диаметр не указан"});
      throw common::InputError("Не указан диаметр");
    }
    if (trace) AddCatalogueRow(*trace, diameter, common::FindRebar(d), "нет в сортаменте");
    // RequireRebar throws for a diameter the catalogue lacks, after its row has gone on the sheet.
    const Ext barArea = common::RequireRebar(d, diameter).BarArea;

    // Per metre of width by pitch.
    const double total =
        byPitch ? common::StoredStep(trace, "As = 1000/s·a", "см2/м", 3,
                                     [&] { return Ext(1000) / n * barArea; })
                : common::StoredStep(trace, "As = a·n", "см2", 3, [&] { return barArea * n; });

    // Both inputs appear as typed. For example, by pitch with s = 200 the total is 1000/200 = 5
    // bar areas per metre, and by count with n = 4 it is 4 bar areas.
    std::vector<std::string> entry =
        common::OneLineEntry(std::string("Диаметр ")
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
                                 .append("(кв.см)"),
                             {firstText, diameterText});
    if (trace) trace->SetResult(entry);
    return entry;
  });
}

std::string SectionArea(AreaMode mode, std::string_view firstInput, std::string_view diameter,
                        const common::Separators& separators, common::CalculationTrace* trace) {
  // The whole entry is built, warnings included, and only its line is returned.
  return SectionAreaEntry(mode, firstInput, diameter, separators, trace).front();
}

}  // namespace rebarcalc
