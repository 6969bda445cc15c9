// What the calculations of the inclined-section calculator put on the calculation sheet in common.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/calculation_trace.h"

namespace slantcalc {

// The sheet's heading: the tab's caption and the method.
void StartSheet(common::CalculationTrace& trace, const char* tabCaption,
                const common::Separators& separators);

// A table strength: «Rbt, бетон класса B20 = 9,1743 кгс/см2 = 0,899999 МПа» (`classLabel` is
// «бетон класса B»), or «Rbt, <missing>» («бетон: класс не выбран») where no class is picked.
void AddStrength(common::CalculationTrace& trace, const char* symbol, const char* classLabel,
                 std::string_view classText, std::optional<double> strength, const char* missing);

// The end of a check's line: whether the ceiling holds or binds.
inline const char* CheckVerdict(bool holds) {
  return holds ? ": выполняется" : ": не выполняется";
}

}  // namespace slantcalc
