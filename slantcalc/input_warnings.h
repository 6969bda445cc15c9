// SPDX-License-Identifier: GPL-3.0-or-later
// The warnings that end an entry when an input went into the calculation otherwise than the
// engineer may think: a strength taken as 0 because its class is not picked, or a text that does
// not read cleanly.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/numbers/numbers.h"

namespace slantcalc {

// The strengths a calculation took as 0 because no class is picked in the list.
struct UnpickedClasses {
  bool concrete = false;  // Rbt
  bool rebar = false;     // Rsw
};

// The classes not picked, concrete first, then each text of `texts` (in the order the calculation
// reads them) that does not read cleanly.
std::vector<std::string> InputWarnings(UnpickedClasses unpicked,
                                       std::initializer_list<common::FieldText> texts);

}  // namespace slantcalc
