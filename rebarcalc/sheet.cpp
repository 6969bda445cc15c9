#include "rebarcalc/sheet.h"

#include <string>

namespace rebarcalc {

void StartSheet(common::CalculationTrace& trace, const char* tabCaption,
                const common::Separators& separators) {
  trace.SetHeading(tabCaption, "Единицы мм, м, кг; масса и площадь стержня по сортаменту программы",
                   separators);
}

void AddCatalogueRow(common::CalculationTrace& trace, std::string_view diameterText,
                     const std::optional<RebarRow>& row, const char* missing,
                     const common::Separators& separators) {
  std::string line = std::string("Сортамент, диаметр ").append(diameterText).append(" мм: ");
  if (!row) {
    trace.AddTableValue({line.append(missing)});
    return;
  }
  trace.AddTableValue({line.append("масса 1 м q = ")
                           .append(common::SheetNumber(row->MassPerMetre, separators))
                           .append(" кг, площадь стержня a = ")
                           .append(common::SheetNumber(row->BarArea, separators))
                           .append(" см2")});
}

}  // namespace rebarcalc
