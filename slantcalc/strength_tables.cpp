#include "slantcalc/strength_tables.h"

#include <span>

namespace slantcalc {
namespace {

struct StrengthRow {
  double classNumber;
  double strength;  // kgf/cm2
};

constexpr StrengthRow kRbt[] = {
    {15, 7.6452}, {20, 9.1743}, {25, 10.7033}, {30, 12.2324}, {35, 13.2517}, {40, 14.2711},
};

constexpr StrengthRow kRsw[] = {
    {240, 1783.89},
    {300, 2293.57},
    {400, 2599.38},
};

constexpr StrengthRow kRb[] = {
    {15, 86}, {20, 117}, {25, 148}, {30, 173}, {35, 198}, {40, 224},
};

// The class comes from a pick-only list read as a number; a class between two rows (or the empty
// list, read as 0) matches nothing rather than the nearest row.
std::optional<double> Find(std::span<const StrengthRow> table, double classNumber) {
  for (const StrengthRow& row : table) {
    if (row.classNumber == classNumber) return row.strength;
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

double RequireStrength(std::optional<double> strength, const char* missingClassMessage) {
  if (!strength) throw common::InputError(missingClassMessage);
  return *strength;
}

}  // namespace slantcalc
