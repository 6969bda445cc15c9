// SPDX-License-Identifier: GPL-3.0-or-later
// Where a bar's centre lies behind the concrete cover, and the centre spacing of two bars.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/numbers/numbers.h"
#include "common/sheet/calculation_trace.h"

namespace rebarcalc {

// The row picked in one of the tab's tables: its caption as the tab shows it and the millimetres
// it stands for (an element kind's least cover, a placement's least clear distance).
struct PickedRow {
  std::string_view caption;
  double millimetres;
};

// Without an element kind (none picked) the calculation stops with common::InputError «Выберите
// вид элемента», whatever the diameter; its sheet still lists the inputs above the stop.
std::string BarCentreOffset(std::string_view diameter, const std::optional<PickedRow>& elementKind,
                            const common::Separators& separators = common::RegionalSeparators(),
                            common::CalculationTrace* trace = nullptr);
// Likewise without a placement: «Выберите расположение стержней».
std::string BarCentreSpacing(std::string_view diameter1, std::string_view diameter2,
                             const std::optional<PickedRow>& placement,
                             const common::Separators& separators = common::RegionalSeparators(),
                             common::CalculationTrace* trace = nullptr);

// The codes ask for a clear distance between bars of at least the larger diameter. Where the
// placement's distance is below it: «По СП 63.13330.2018 (10.3.5) расстояние в свету не менее
// наибольшего диаметра 32 мм: между центрами не менее 64 мм» (half millimetres with one decimal).
// Empty where the distance is enough. BarCentreSpacing puts the same on its sheet's checks.
std::string CentreSpacingBelowMinimum(
    std::string_view diameter1, std::string_view diameter2, double clearDistance,
    const common::Separators& separators = common::RegionalSeparators());

}  // namespace rebarcalc
