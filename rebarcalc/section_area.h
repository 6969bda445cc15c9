// Total cross-section area of bars of one diameter, by count or by pitch.
#pragma once

#include <string>
#include <string_view>

#include "common/calculation_trace.h"
#include "common/numbers.h"

namespace rebarcalc {

enum class AreaMode { ByPitch, ByCount };

std::string SectionArea(AreaMode mode, std::string_view firstInput, std::string_view diameter,
                        const common::Separators& separators = common::RegionalSeparators(),
                        common::CalculationTrace* trace = nullptr);

}  // namespace rebarcalc
