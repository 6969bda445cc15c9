// Number and mass of bars laid at a pitch along a segment.
#pragma once

#include <string>
#include <string_view>

#include "common/calculation_trace.h"
#include "common/numbers.h"

namespace rebarcalc {

// PlusOne counts Ls / s + 1 pieces, MinusOne counts Ls / s.
enum class SegmentMode { PlusOne, MinusOne };

std::string SegmentCount(std::string_view segmentLength, std::string_view pitch,
                         std::string_view diameter, std::string_view pieceLength, SegmentMode mode,
                         const common::Separators& separators = common::RegionalSeparators(),
                         common::CalculationTrace* trace = nullptr);

}  // namespace rebarcalc
