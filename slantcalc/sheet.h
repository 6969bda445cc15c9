// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculations of the inclined-section calculator put on the calculation sheet in common.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/sheet/calculation_trace.h"
#include "slantcalc/strength_tables.h"

namespace slantcalc {

// The sheet's heading: the tab's caption, the method and the tables.
void StartSheet(common::CalculationTrace& trace, const char* tabCaption,
                const common::Separators& separators);

// A class picked in a list, read as a number; with a trace, «Класс бетона: B20» or «… не выбран».
double ReadClass(common::CalculationTrace* trace, const char* caption, const char* prefix,
                 std::string_view text);

// A table strength and the symbol it defines: «Rbt — бетон класса B20: 9,1743 кгс/см2 (0,90 МПа)»
// (`classLabel` is «бетон класса B»). Where no class is picked, `missing` («бетон: класс не
// выбран, принимается 0»), and the symbol is 0 where `zeroWhenMissing`.
void AddStrength(common::CalculationTrace& trace, const char* symbol, StrengthKind kind,
                 const char* classLabel, std::string_view classText, double classNumber,
                 const char* missing, bool zeroWhenMissing);

// The end of a check's line: whether the ceiling holds or binds.
inline const char* CheckVerdict(bool holds) {
  return holds ? ": выполняется" : ": не выполняется";
}

}  // namespace slantcalc
