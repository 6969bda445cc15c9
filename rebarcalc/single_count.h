// SPDX-License-Identifier: GPL-3.0-or-later
// Mass of a number of bars of one diameter and one length.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/numbers/extended.h"
#include "common/numbers/numbers.h"
#include "common/sheet/calculation_trace.h"

namespace rebarcalc {

// The tab's two masses, each stored as a double: one bar of `length` mm at `massPerMetre` kg/m,
// and `count` bars of that stored mass. Every other mass of a number of bars is computed here too,
// so that it prints the digits the tab prints.
double OneBarMass(common::Ext length, common::Ext massPerMetre);
double AllBarsMass(double oneBar, common::Ext count);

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
