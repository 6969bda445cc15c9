// SPDX-License-Identifier: GPL-3.0-or-later
// Shear taken by bent-up bars inclined to the member's axis.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/numbers/numbers.h"
#include "common/sheet/calculation_trace.h"
#include "slantcalc/section_mode.h"

namespace slantcalc {

std::vector<std::string> BentUpShear(
    std::string_view rebarClass, std::string_view angle, std::string_view areaOrForce,
    SectionMode mode, const common::Separators& separators = common::RegionalSeparators(),
    common::CalculationTrace* trace = nullptr);

}  // namespace slantcalc
