// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/code_strengths.h"

#include <span>

namespace slantcalc {
namespace {

// A class number paired with the code's strength for it. The tables below are searched linearly by
// that number, so row order does not matter.
struct CodeRow {
  double classNumber;
  CodeStrength strength;
};

constexpr CodeRow kRbt[] = {
    {15, {0.75L, 2, "6.8"}}, {20, {0.90L, 2, "6.8"}}, {25, {1.05L, 2, "6.8"}},
    {30, {1.15L, 2, "6.8"}}, {35, {1.30L, 2, "6.8"}}, {40, {1.40L, 2, "6.8"}},
};

constexpr CodeRow kRb[] = {
    {15, {8.5L, 1, "6.8"}},  {20, {11.5L, 1, "6.8"}}, {25, {14.5L, 1, "6.8"}},
    {30, {17.0L, 1, "6.8"}}, {35, {19.5L, 1, "6.8"}}, {40, {22.0L, 1, "6.8"}},
};

constexpr CodeRow kRsw[] = {
    {240, {170, 0, "6.15"}},
    {400, {280, 0, "6.15"}},
};

// Matches by exact equality, so a class must be given exactly as it is listed. 20 finds 11.5 MPa
// in kRb. 22.5, or a class with no row such as 300 in kRsw, gives nullopt.
std::optional<CodeStrength> Find(std::span<const CodeRow> table, double classNumber) {
  for (const CodeRow& row : table) {
    if (row.classNumber == classNumber) return row.strength;
  }
  return std::nullopt;
}

}  // namespace

// Each lookup binds one table to Find and leaves it to the caller what a missing class means.
std::optional<CodeStrength> CodeRbt(double concreteClass) {
  return Find(kRbt, concreteClass);
}
std::optional<CodeStrength> CodeRb(double concreteClass) {
  return Find(kRb, concreteClass);
}
std::optional<CodeStrength> CodeRsw(double rebarClass) {
  return Find(kRsw, rebarClass);
}

}  // namespace slantcalc
