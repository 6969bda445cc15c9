// Where a bar's centre lies behind the concrete cover, and the centre spacing of two bars.
#pragma once

#include <string>
#include <string_view>

#include "common/calculation_trace.h"
#include "common/numbers.h"

namespace rebarcalc {

std::string BarCentreOffset(std::string_view diameter, double minCover,
                            const common::Separators& separators = common::RegionalSeparators(),
                            common::CalculationTrace* trace = nullptr);
std::string BarCentreSpacing(std::string_view diameter1, std::string_view diameter2,
                             double clearDistance,
                             const common::Separators& separators = common::RegionalSeparators(),
                             common::CalculationTrace* trace = nullptr);

}  // namespace rebarcalc
