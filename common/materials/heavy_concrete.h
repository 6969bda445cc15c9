// SPDX-License-Identifier: GPL-3.0-or-later
// Heavy concrete of the current code's table 6.8, classes В10 ... В60, as both programs' designs
// by the current code read it: the class's name, its number and the design strengths in MPa.
#pragma once

#include <string_view>
#include <vector>

namespace common {

struct ConcreteClass {
  const char* name;  // «В12,5» (Cyrillic В)
  double number;     // 12.5
  double rb;         // MPa
  double rbt;        // MPa
};

// The twelve classes, ascending.
const std::vector<ConcreteClass>& HeavyConcreteClasses();

// The class a cell or a list names: «В25», «B25», «в25», «25», «12,5», «12.5», blanks anywhere;
// nullptr for any other text (each caller says in its own words what it expects).
const ConcreteClass* FindHeavyConcrete(std::string_view text);

}  // namespace common
