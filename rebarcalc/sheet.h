// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculations of the rebar calculator put on the calculation sheet in common.
#pragma once

#include <optional>
#include <string_view>

#include "common/bars/catalogue.h"
#include "common/sheet/calculation_trace.h"

namespace rebarcalc {

// The sheet's heading: the tab's caption and the units.
void StartSheet(common::CalculationTrace& trace, const char* tabCaption,
                const common::Separators& separators);

// The catalogue row of the diameter, which defines q (the mass of one metre) and a (the area of
// one bar); or `missing` where the diameter has none, with q taken as 0 where
// `weightlessWhenMissing`.
void AddCatalogueRow(common::CalculationTrace& trace, std::string_view diameterText,
                     const std::optional<common::RebarRow>& row, const char* missing,
                     bool weightlessWhenMissing = false);

}  // namespace rebarcalc
