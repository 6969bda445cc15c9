// SPDX-License-Identifier: GPL-3.0-or-later
// Number and mass of bars laid at a pitch along a segment.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/numbers/numbers.h"
#include "common/sheet/calculation_trace.h"

namespace rebarcalc {

// PlusOne counts Ls / s + 1 pieces, MinusOne counts Ls / s.
enum class SegmentMode { PlusOne, MinusOne };

// The line of the entry below.
std::string SegmentCount(std::string_view segmentLength, std::string_view pitch,
                         std::string_view diameter, std::string_view pieceLength, SegmentMode mode,
                         const common::Separators& separators = common::RegionalSeparators(),
                         common::CalculationTrace* trace = nullptr);

// The entry its button appends to the history: the line, a warning for each of the texts it is
// read from that does not read cleanly, and the empty line that sets it off from the next
// (common::OneLineEntry), all from one reading of the texts. With a trace the sheet's result is
// this entry.
std::vector<std::string> SegmentCountEntry(
    std::string_view segmentLength, std::string_view pitch, std::string_view diameter,
    std::string_view pieceLength, SegmentMode mode,
    const common::Separators& separators = common::RegionalSeparators(),
    common::CalculationTrace* trace = nullptr);

// The count of bars the tab's line prints, as a whole number with no grouping, for a position of
// the steel list: the segment's bars are that many of the part's length.
std::string SegmentBarCount(std::string_view segmentLength, std::string_view pitch,
                            SegmentMode mode,
                            const common::Separators& separators = common::RegionalSeparators());

}  // namespace rebarcalc
