// SPDX-License-Identifier: GPL-3.0-or-later
// Local bearing by the current code (8.80-8.82, fig. 8.9), checked beside the local bearing tab.
// kgf and cm.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/numbers/extended.h"
#include "common/numbers/numbers.h"
#include "common/sheet/calculation_trace.h"
#include "slantcalc/current_code.h"
#include "slantcalc/local_bearing.h"

namespace slantcalc {

// The entry's line where the code's resistance is below the method's: `methodCapped` where the
// method caps its factor, else `methodResistance`; or where A2 < A1, that no check is made. With
// a trace, the sheet's section.
std::vector<std::string> LocalBearingByCode(std::string_view concreteClass,
                                            std::string_view loadedArea,
                                            std::string_view designArea, std::string_view force,
                                            LoadKind kind, double methodResistance,
                                            std::optional<double> methodCapped,
                                            const common::Separators& separators, CodeLine codeLine,
                                            common::CalculationTrace* trace);

}  // namespace slantcalc
