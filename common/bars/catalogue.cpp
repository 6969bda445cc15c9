// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/bars/catalogue.h"

#include <string>

#include "common/numbers/numbers.h"

namespace common {
namespace {

// Nominal diameters with the mass of one metre and the area of one bar, as the catalogue gives
// them (not computed from the diameter: 3.84 kg for 25 mm, 12.56 cm2 for 40 mm stand as printed).
constexpr RebarRow kCatalogue[] = {
    {3, 0.055, 0.071},  {4, 0.099, 0.126},  {5, 0.154, 0.196},  {6, 0.222, 0.283},
    {7, 0.302, 0.385},  {8, 0.395, 0.503},  {9, 0.499, 0.636},  {10, 0.617, 0.785},
    {12, 0.888, 1.131}, {14, 1.208, 1.539}, {16, 1.578, 2.011}, {18, 1.998, 2.545},
    {20, 2.466, 3.142}, {22, 2.984, 3.801}, {25, 3.84, 4.909},  {28, 4.83, 6.158},
    {32, 6.31, 8.042},  {36, 7.99, 10.18},  {40, 9.865, 12.56},
};

}  // namespace

std::vector<double> CatalogueDiameters() {
  std::vector<double> diameters;
  for (const RebarRow& row : kCatalogue) diameters.push_back(row.Diameter);
  return diameters;
}

std::optional<RebarRow> FindRebar(double diameter) {
  for (const RebarRow& row : kCatalogue) {
    if (row.Diameter == diameter) return row;
  }
  return std::nullopt;
}

RebarRow RequireRebar(double diameter, std::string_view diameterText) {
  if (const std::optional<RebarRow> row = FindRebar(diameter)) return *row;
  throw InputError(
      std::string("Диаметр ").append(diameterText).append(" мм отсутствует в сортаменте"));
}

}  // namespace common
