// SPDX-License-Identifier: GPL-3.0-or-later
// Punching by the current code (8.87-8.92), checked beside the punching tab. kgf and cm.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/calculation_trace.h"
#include "common/extended.h"
#include "common/numbers.h"
#include "slantcalc/current_code.h"

namespace slantcalc {

struct PunchingCode {
  double concreteResistance = 0;       // Fb,ult = Rbt u h0 (8.88, 8.89)
  bool needed = false;                 // F > Fb,ult
  bool beyondReinforcement = false;    // F > 2 Fb,ult: no reinforcement helps (8.90)
  double resistanceCeiling = 0;        // 2 Fb,ult
  common::Ext reinforcementForce = 0;  // Fsw,ult = max(F - Fb,ult, 0.25 Fb,ult)
  double qsw = 0;                      // Fsw,ult / (0.8 u), rounded up to 0.01 kg/cm (8.91)
  std::optional<double> area;  // Fsw,ult / (0.8 Rsw), rounded up to 0.01 cm2; none without Rsw
};

// `rsw` 0 where the code has no strength for the class.
PunchingCode PunchingByCodeValues(common::Ext rbt, common::Ext rsw, common::Ext force,
                                  common::Ext perimeter, common::Ext h0);

// The entry's line where the code needs reinforcement that the method does not, more of it than
// the method's `methodArea` (none where the method needs none), or finds none enough; and with a
// trace the sheet's section.
std::vector<std::string> PunchingByCode(std::string_view concreteClass, std::string_view rebarClass,
                                        std::string_view force, std::string_view perimeterHalfSum,
                                        std::string_view h0, std::optional<double> methodArea,
                                        const common::Separators& separators, CodeLine codeLine,
                                        common::CalculationTrace* trace);

}  // namespace slantcalc
