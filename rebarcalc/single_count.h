// Mass of a number of bars of one diameter and one length.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/calculation_trace.h"
#include "common/numbers.h"

namespace rebarcalc {

// The line of the entry below.
std::string SingleCount(std::string_view diameter, std::string_view length, std::string_view count,
                        const common::Separators& separators = common::RegionalSeparators(),
                        common::CalculationTrace* trace = nullptr);

// The entry its button appends to the history: the line, a warning for each of the texts it is
// read from that does not read cleanly, and the empty line that sets it off from the next
// (common::OneLineEntry), all from one reading of the texts. With a trace the sheet's result is
// this entry.
std::vector<std::string> SingleCountEntry(
    std::string_view diameter, std::string_view length, std::string_view count,
    const common::Separators& separators = common::RegionalSeparators(),
    common::CalculationTrace* trace = nullptr);

}  // namespace rebarcalc
