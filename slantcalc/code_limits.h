// SPDX-License-Identifier: GPL-3.0-or-later
// Ceilings that the design codes put on the method's results and that the method itself leaves
// out. A result beyond one keeps its verdict; the history gains a warning line beside it.
#pragma once

#include <optional>

#include "common/history/history_warnings.h"
#include "common/numbers/numbers.h"

namespace slantcalc {

using common::kWarning;

// A number that only a warning needs, or none when computing it faults (a ceiling beyond the
// double range, say): a warning never ends a calculation that succeeds without it.
template <class Computation>
std::optional<double> WarningValue(Computation&& computation) {
  try {
    return computation();
  } catch (const common::FloatingPointError&) {
    return std::nullopt;
  }
}

}  // namespace slantcalc
