// SPDX-License-Identifier: GPL-3.0-or-later
// Concrete under local compression (local bearing).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/numbers/numbers.h"
#include "common/sheet/calculation_trace.h"
#include "slantcalc/current_code.h"

namespace slantcalc {

// The two ways the load can act, passed to LocalBearing as its `kind`.
enum class LoadKind { Uniform, NonUniform };

// Every input arrives as the text the user typed. As with Punching and StirrupShear, the
// separators default to the regional ones, the trace is optional, and the current code's line is
// off unless asked for.
std::vector<std::string> LocalBearing(
    std::string_view concreteClass, std::string_view loadedArea, std::string_view designArea,
    std::string_view force, LoadKind kind,
    const common::Separators& separators = common::RegionalSeparators(),
    common::CalculationTrace* trace = nullptr, CodeLine codeLine = CodeLine::Off);

}  // namespace slantcalc
