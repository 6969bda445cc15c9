// Mass of a number of bars of one diameter and one length.
#pragma once

#include <string>
#include <string_view>

#include "common/calculation_trace.h"
#include "common/numbers.h"

namespace rebarcalc {

std::string SingleCount(std::string_view diameter, std::string_view length, std::string_view count,
                        const common::Separators& separators = common::RegionalSeparators(),
                        common::CalculationTrace* trace = nullptr);

}  // namespace rebarcalc
