// SPDX-License-Identifier: GPL-3.0-or-later
// Additional reinforcement that carries a pull-off force, as stirrups or as bent-up bars.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/numbers/numbers.h"
#include "common/sheet/calculation_trace.h"

namespace slantcalc {

enum class ReinforcementKind { Stirrups, BentUpBars };

std::vector<std::string> PullOff(
    std::string_view rebarClass, std::string_view force, std::string_view angle,
    ReinforcementKind kind, const common::Separators& separators = common::RegionalSeparators(),
    common::CalculationTrace* trace = nullptr);

}  // namespace slantcalc
