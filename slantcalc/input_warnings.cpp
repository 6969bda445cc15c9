// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/input_warnings.h"

#include "common/history/history_warnings.h"

namespace slantcalc {

std::vector<std::string> InputWarnings(UnpickedClasses unpicked,
                                       std::initializer_list<common::FieldText> texts) {
  std::vector<std::string> warnings;
  // The concrete warning comes before the rebar one, and both before the texts' reading warnings.
  if (unpicked.concrete) {
    warnings.push_back(std::string(common::kWarning) + "не выбран класс бетона, Rbt = 0");
  }
  if (unpicked.rebar) {
    warnings.push_back(std::string(common::kWarning) + "не выбран класс арматуры, Rsw = 0");
  }
  // Each reading warning is moved into the list rather than copied.
  for (std::string& warning : common::ReadingWarnings(texts))
    warnings.push_back(std::move(warning));
  return warnings;
}

}  // namespace slantcalc
