// SPDX-License-Identifier: GPL-3.0-or-later
// Shear taken by the concrete alone by the current code (8.57, 10.3.13), checked beside the tab of
// members without transverse reinforcement. kgf and cm.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/numbers/extended.h"
#include "common/numbers/numbers.h"
#include "common/sheet/calculation_trace.h"
#include "slantcalc/concrete_shear.h"
#include "slantcalc/current_code.h"

namespace slantcalc {

// The entry's line where any of the code's values is below the method's matching one: Qb,max
// against the force at the support face; Qb at C = 2 h0 and the least Qb, from C = 3 h0 on,
// against the force at the end of a section of 2 h0. With a trace, the sheet's section.
std::vector<std::string> ConcreteShearByCode(std::string_view concreteClass, std::string_view width,
                                             std::string_view h0, ElementKind kind,
                                             double methodAtSupportFace,
                                             double methodAtEndOfSection,
                                             const common::Separators& separators,
                                             CodeLine codeLine, common::CalculationTrace* trace);

}  // namespace slantcalc
