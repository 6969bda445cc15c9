// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace slantcalc {

// Check: the area is given, the shear force is found. Select: the force is given, the area found.
enum class SectionMode { Check, Select };

}  // namespace slantcalc
