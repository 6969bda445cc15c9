// SPDX-License-Identifier: GPL-3.0-or-later
// The rebar catalogue both programs share: mass per metre and bar area of the nineteen nominal
// diameters.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace common {

struct RebarRow {
  double Diameter;      // mm
  double MassPerMetre;  // kg
  double BarArea;       // cm2
};

// The nineteen diameters, ascending.
std::vector<double> CatalogueDiameters();

// The row whose diameter equals `diameter` exactly; no tolerance, no nearest row.
std::optional<RebarRow> FindRebar(double diameter);

// The row of the diameter read from `diameterText`; InputError naming the text when it is missing.
RebarRow RequireRebar(double diameter, std::string_view diameterText);

}  // namespace common
