// SPDX-License-Identifier: GPL-3.0-or-later
// Total cross-section area of bars of one diameter, by count or by pitch.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/numbers/numbers.h"
#include "common/sheet/calculation_trace.h"

namespace rebarcalc {

enum class AreaMode { ByPitch, ByCount };

// The line of the entry below.
std::string SectionArea(AreaMode mode, std::string_view firstInput, std::string_view diameter,
                        const common::Separators& separators = common::RegionalSeparators(),
                        common::CalculationTrace* trace = nullptr);

// The entry its button appends to the history: the line, a warning for each of the texts it is
// read from that does not read cleanly, and the empty line that sets it off from the next
// (common::OneLineEntry), all from one reading of the texts. With a trace the sheet's result is
// this entry.
std::vector<std::string> SectionAreaEntry(
    AreaMode mode, std::string_view firstInput, std::string_view diameter,
    const common::Separators& separators = common::RegionalSeparators(),
    common::CalculationTrace* trace = nullptr);

}  // namespace rebarcalc
