// SPDX-License-Identifier: GPL-3.0-or-later
// Shear taken by the concrete alone in a member without transverse reinforcement.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/numbers/numbers.h"
#include "common/sheet/calculation_trace.h"
#include "slantcalc/current_code.h"

namespace slantcalc {

enum class ElementKind { SolidSlab, BeamOrRib };

std::vector<std::string> ConcreteShear(
    std::string_view concreteClass, std::string_view width, std::string_view h0, ElementKind kind,
    const common::Separators& separators = common::RegionalSeparators(),
    common::CalculationTrace* trace = nullptr, CodeLine codeLine = CodeLine::Off);

}  // namespace slantcalc
