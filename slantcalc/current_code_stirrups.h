// SPDX-License-Identifier: GPL-3.0-or-later
// Shear of an inclined section with stirrups by the current code (8.55-8.59, 10.3.13), checked
// beside the stirrups tab: the section's capacity in the check mode, the area in the selection.
// kgf and cm throughout.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/numbers/extended.h"
#include "common/numbers/numbers.h"
#include "common/sheet/calculation_trace.h"
#include "slantcalc/current_code.h"
#include "slantcalc/section_mode.h"

namespace slantcalc {

// The least of Qb(C) + Qsw(C) over every projection C >= h0, in closed form. Qb = K/C within
// Qb,min = 0.5 Rbt b h0 ... 2.5 Rbt b h0 (8.57), K = 1.5 h0^2 min(Rbt b, 4 qsw) (the second where
// the code's allowance for weak stirrups applies); Qsw = 0.75 qsw min(C, 2 h0) (8.58). The upper
// limit of Qb is never reached at C >= h0.
struct LeastShearSum {
  common::Ext k = 0;
  common::Ext qbMin = 0;
  common::Ext qswFactor = 0;   // 0.75 qsw
  common::Ext cm = 0;          // the best C up to 2 h0
  common::Ext atCm = 0;        // max(K/Cm, Qb,min) + 0.75 qsw Cm
  common::Ext beyondFrom = 0;  // max(2 h0, K/Qb,min): from here on the sum is constant
  common::Ext beyond = 0;      // Qb,min + 0.75 qsw 2 h0
  bool leastBeyond = false;
  common::Ext value = 0;
};

// qsw > 0, all lengths positive.
LeastShearSum LeastOverProjection(common::Ext rbt, common::Ext b, common::Ext h0, common::Ext qsw);

// The texts of the stirrups tab, as the calculation takes them.
struct StirrupTexts {
  std::string_view concreteClass;
  std::string_view rebarClass;
  std::string_view step;
  std::string_view areaOrForce;
  std::string_view width;
  std::string_view h0;
};

// The entry's line where the code gives less than the method's `methodResult` (Q, or A in the
// selection), and with a trace the sheet's section.
std::vector<std::string> StirrupsByCode(const StirrupTexts& texts, SectionMode mode,
                                        double methodResult, const common::Separators& separators,
                                        CodeLine codeLine, common::CalculationTrace* trace);

}  // namespace slantcalc
