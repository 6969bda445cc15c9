// SPDX-License-Identifier: GPL-3.0-or-later
#include "rebarcalc/sheet.h"

namespace rebarcalc {

// Sets only the heading, so it has to come before any input or row is added; SingleCountEntry
// calls it first, before reading any text.
void StartSheet(common::CalculationTrace& trace, const char* tabCaption,
                const common::Separators& separators) {
  trace.SetHeading(tabCaption,
                   {"Единицы мм, м, кг; масса и площадь стержня по сортаменту программы"},
                   separators);
}

// Where there is no row, only q can be defined, as 0 when weightlessWhenMissing; a is never
// defined in that case.
void AddCatalogueRow(common::CalculationTrace& trace, std::string_view diameterText,
                     const std::optional<common::RebarRow>& row, const char* missing,
                     bool weightlessWhenMissing) {
  if (!row) {
    trace.AddTableValue({"Сортамент, диаметр ", diameterText, " мм: ", missing});
    if (weightlessWhenMissing) trace.Define("q", 0);
    return;
  }
  trace.AddTableValue({"Сортамент, диаметр ", diameterText, " мм: q — масса 1 м = ",
                       row->MassPerMetre, " кг/м, a — площадь стержня = ", row->BarArea, " см2"});
  // Defining q and a after the table line lets later formulas on the sheet, such as m1 = L/1000·q,
  // refer to them.
  trace.Define("q", row->MassPerMetre);
  trace.Define("a", row->BarArea);
}

}  // namespace rebarcalc
