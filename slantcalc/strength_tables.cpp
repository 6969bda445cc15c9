// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/strength_tables.h"

#include <span>

namespace slantcalc {
namespace {

// The program's kgf/cm2 and the MPa of the design code's table they were converted from (the old
// tables round them their own way: 86 for 8.5 MPa).
struct StrengthRow {
  double classNumber;
  double strength;  // kgf/cm2
  double megapascals;
};

constexpr StrengthRow kRbt[] = {
    {15, 7.6452, 0.75},  {20, 9.1743, 0.90},  {25, 10.7033, 1.05},
    {30, 12.2324, 1.20}, {35, 13.2517, 1.30}, {40, 14.2711, 1.40},
};

constexpr StrengthRow kRsw[] = {
    {240, 1783.89, 175},
    {300, 2293.57, 225},
    {400, 2599.38, 255},
};

constexpr StrengthRow kRb[] = {
    {15, 86, 8.5},   {20, 117, 11.5}, {25, 148, 14.5},
    {30, 173, 17.0}, {35, 198, 19.5}, {40, 224, 22.0},
};

// The class comes from a pick-only list read as a number; a class between two rows (or the empty
// list, read as 0) matches nothing rather than the nearest row.
std::optional<double> Find(std::span<const StrengthRow> table, double classNumber,
                           double StrengthRow::*column = &StrengthRow::strength) {
  for (const StrengthRow& row : table) {
    if (row.classNumber == classNumber) return row.*column;
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> FindRbt(double concreteClass) {
  return Find(kRbt, concreteClass);
}
std::optional<double> FindRsw(double rebarClass) {
  return Find(kRsw, rebarClass);
}
std::optional<double> FindRb(double concreteClass) {
  return Find(kRb, concreteClass);
}

std::optional<double> FindMegapascals(StrengthKind kind, double classNumber) {
  using Table = std::span<const StrengthRow>;
  const Table table = kind == StrengthKind::Rbt   ? Table(kRbt)
                      : kind == StrengthKind::Rsw ? Table(kRsw)
                                                  : Table(kRb);
  return Find(table, classNumber, &StrengthRow::megapascals);
}

double RequireStrength(std::optional<double> strength, const char* missingClassMessage) {
  if (!strength) throw common::InputError(missingClassMessage);
  return *strength;
}

}  // namespace slantcalc
