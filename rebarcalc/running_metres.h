// SPDX-License-Identifier: GPL-3.0-or-later
// Running metres and mass of the bars of a mesh over an area, laps included.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/numbers/numbers.h"
#include "common/sheet/calculation_trace.h"

namespace rebarcalc {

// The line of the entry below.
std::string RunningMetres(std::string_view stockLength, std::string_view area,
                          std::string_view pitch, std::string_view diameter, std::string_view lap,
                          int directionCount,
                          const common::Separators& separators = common::RegionalSeparators(),
                          common::CalculationTrace* trace = nullptr);

// The entry its button appends to the history: the line, a warning for each of the texts it is
// read from that does not read cleanly, and the empty line that sets it off from the next
// (common::OneLineEntry), all from one reading of the texts. With a trace the sheet's result is
// this entry.
std::vector<std::string> RunningMetresEntry(
    std::string_view stockLength, std::string_view area, std::string_view pitch,
    std::string_view diameter, std::string_view lap, int directionCount,
    const common::Separators& separators = common::RegionalSeparators(),
    common::CalculationTrace* trace = nullptr);

// The running metres the tab's line prints, rounded to 0,1 m with no grouping, for a running-metre
// position of the steel list. Throws for a diameter the catalogue lacks, as the tab does.
std::string RunningMetresLength(
    std::string_view stockLength, std::string_view area, std::string_view pitch,
    std::string_view diameter, std::string_view lap, int directionCount,
    const common::Separators& separators = common::RegionalSeparators());

}  // namespace rebarcalc
