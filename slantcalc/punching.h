// SPDX-License-Identifier: GPL-3.0-or-later
// Punching of a slab by a concentrated force.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/numbers/numbers.h"
#include "common/sheet/calculation_trace.h"
#include "slantcalc/current_code.h"

namespace slantcalc {

std::vector<std::string> Punching(
    std::string_view concreteClass, std::string_view rebarClass, std::string_view force,
    std::string_view perimeterHalfSum, std::string_view h0,
    const common::Separators& separators = common::RegionalSeparators(),
    common::CalculationTrace* trace = nullptr, CodeLine codeLine = CodeLine::Off);

}  // namespace slantcalc
