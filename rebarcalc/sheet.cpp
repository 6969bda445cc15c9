#include "rebarcalc/sheet.h"

namespace rebarcalc {

void StartSheet(common::CalculationTrace& trace, const char* tabCaption,
                const common::Separators& separators) {
  trace.SetHeading(tabCaption, "Единицы мм, м, кг; масса и площадь стержня по сортаменту программы",
                   separators);
}

void AddCatalogueRow(common::CalculationTrace& trace, std::string_view diameterText,
                     const std::optional<RebarRow>& row, const char* missing) {
  if (!row) {
    trace.AddTableValue({"Сортамент, диаметр ", diameterText, " мм: ", missing});
    return;
  }
  trace.AddTableValue({"Сортамент, диаметр ", diameterText, " мм: масса 1 м q = ",
                       row->MassPerMetre, " кг, площадь стержня a = ", row->BarArea, " см2"});
}

}  // namespace rebarcalc
