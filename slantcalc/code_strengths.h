// SPDX-License-Identifier: GPL-3.0-or-later
// Design strengths of the current code, SP 63.13330.2018, for the check made beside the method.
// The method keeps its own table (strength_tables.h); this one is the code's, in the code's MPa.
#pragma once

#include <optional>

#include "common/numbers/extended.h"

namespace slantcalc {

// MPa to kgf/cm2: the divisor the code's own conversions use (1 kgf = 9.81 N).
inline constexpr long double kCodeMegapascalsPerKgfCm2 = 0.0981L;

struct CodeStrength {
  long double megapascals;  // as the code's table prints it
  int decimals;             // the digits the table prints it with
  const char* table;        // «6.8», «6.15»

  // Unrounded: the check's arithmetic, not a table of its own.
  common::Ext KgfPerCm2() const { return common::Ext(megapascals) / kCodeMegapascalsPerKgfCm2; }
};

// Heavy concrete of classes B15-B40 (table 6.8), by exact class number as the method's lists give.
std::optional<CodeStrength> CodeRbt(double concreteClass);
std::optional<CodeStrength> CodeRb(double concreteClass);
// Transverse reinforcement (table 6.15): A240 and A400. A300 is not in the 2018 edition.
std::optional<CodeStrength> CodeRsw(double rebarClass);

}  // namespace slantcalc
