// SPDX-License-Identifier: GPL-3.0-or-later
// Shear taken by concrete and stirrups along an inclined section.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/numbers/numbers.h"
#include "common/sheet/calculation_trace.h"
#include "slantcalc/current_code.h"
#include "slantcalc/section_mode.h"

namespace slantcalc {

std::vector<std::string> StirrupShear(
    std::string_view concreteClass, std::string_view rebarClass, std::string_view step,
    std::string_view areaOrForce, std::string_view width, std::string_view h0, SectionMode mode,
    const common::Separators& separators = common::RegionalSeparators(),
    common::CalculationTrace* trace = nullptr, CodeLine codeLine = CodeLine::Off);

}  // namespace slantcalc
