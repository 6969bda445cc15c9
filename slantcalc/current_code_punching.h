// SPDX-License-Identifier: GPL-3.0-or-later
// Punching by the current code (8.87-8.92), checked beside the punching tab. kgf and cm.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/numbers/extended.h"
#include "common/numbers/numbers.h"
#include "common/sheet/calculation_trace.h"
#include "slantcalc/current_code.h"

namespace slantcalc {

// The entry's line where the code needs reinforcement that the method does not, more of it than
// the method's `methodArea` (none where the method needs none), or finds none enough; and with a
// trace the sheet's section.
std::vector<std::string> PunchingByCode(std::string_view concreteClass, std::string_view rebarClass,
                                        std::string_view force, std::string_view perimeterHalfSum,
                                        std::string_view h0, std::optional<double> methodArea,
                                        const common::Separators& separators, CodeLine codeLine,
                                        common::CalculationTrace* trace);

}  // namespace slantcalc
