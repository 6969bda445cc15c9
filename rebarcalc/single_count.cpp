// SPDX-License-Identifier: GPL-3.0-or-later
#include "rebarcalc/single_count.h"

#include "common/bars/catalogue.h"
#include "common/history/history_warnings.h"
#include "common/numbers/extended.h"
#include "rebarcalc/sheet.h"

namespace rebarcalc {

using common::Ext;

// The length is in millimetres, so it is divided by 1000 to get metres. For example, 6000 mm at
// 0.888 kg/m gives 6 × 0.888 = 5.328 kg. Store turns the extended result into the double that is
// kept.
double OneBarMass(Ext length, Ext massPerMetre) {
  return common::Store(length / 1000 * massPerMetre);
}

// The count is used as given, a fractional one included.
double AllBarsMass(double oneBar, Ext count) {
  // Starting from the stored one-bar double, rather than from length again, makes mt the product
  // of the very m1 the sheet shows. For example, 5.328 × 10 = 53.28 kg.
  return common::Store(Ext(oneBar) * count);
}

// The three texts are read once, and those readings feed both the masses and OneLineEntry's
// warnings, so the line and its warnings cannot disagree. Sheet steps run only when trace is
// given.
std::vector<std::string> SingleCountEntry(std::string_view diameter, std::string_view length,
                                          std::string_view count,
                                          const common::Separators& separators,
                                          common::CalculationTrace* trace) {
  using common::ReadInput;
  using common::StoredStep;
  return common::Traced(trace, [&] {
    if (trace) StartSheet(*trace, "Единичный счет", separators);
    const common::FieldText diameterText = ReadInput(trace, "d", "диаметр", "мм", diameter);
    const common::FieldText lengthText = ReadInput(trace, "L", "длина стержня", "мм", length);
    const common::FieldText countText = ReadInput(trace, "n", "количество", "шт", count);
    const double d = diameterText.value;
    const Ext barLength = lengthText.value;  // mm
    const Ext n = countText.value;
    // The catalogue row goes on the sheet before RequireRebar is asked for the mass. A diameter
    // with no row therefore shows «нет в сортаменте» on the sheet first.
    if (trace) AddCatalogueRow(*trace, diameter, common::FindRebar(d), "нет в сортаменте");
    const Ext massPerMetre = common::RequireRebar(d, diameter).MassPerMetre;

    // m1 has to be stored before mt, because mt multiplies the stored m1 rather than the unrounded
    // product. Both steps show kilograms to 2 decimals.
    const double oneBar = StoredStep(trace, "m1 = L/1000·q", "кг", 2,
                                     [&] { return Ext(OneBarMass(barLength, massPerMetre)); });
    const double allBars =
        StoredStep(trace, "mt = m1·n", "кг", 2, [&] { return Ext(AllBarsMass(oneBar, n)); });

    // Diameter, length and count appear as they were typed. Only the two masses are formatted,
    // with the user's separators.
    std::vector<std::string> entry =
        common::OneLineEntry(std::string("Диаметр ")
                                 .append(diameter)
                                 .append("мм, длина ")
                                 .append(length)
                                 .append("мм., вес 1 шт.")
                                 .append(common::FormatNumber(oneBar, 5, 2, separators))
                                 .append(" вес ")
                                 .append(count)
                                 .append(" шт. ")
                                 .append(common::FormatNumber(allBars, 5, 2, separators))
                                 .append("кг"),
                             {diameterText, lengthText, countText});
    if (trace) trace->SetResult(entry);
    return entry;
  });
}

// Keeps only the first element of the entry, the line; the warnings and the closing empty line are
// dropped.
std::string SingleCount(std::string_view diameter, std::string_view length, std::string_view count,
                        const common::Separators& separators, common::CalculationTrace* trace) {
  return SingleCountEntry(diameter, length, count, separators, trace).front();
}

}  // namespace rebarcalc
