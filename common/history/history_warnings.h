// SPDX-License-Identifier: GPL-3.0-or-later
// The warning lines a calculation adds to its history entry, so that a saved or printed history
// tells what the window only showed while it was open.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/numbers/numbers.h"

namespace common {

// Every warning line begins with this, so that a saved history can be searched for them.
inline constexpr char kWarning[] = "Внимание: ";

// «Внимание: «12,5» прочитано как 12» for each text that did not read cleanly, in the order
// given, with the number as the field's tooltip names it. A clean, empty or blank text gives
// nothing, and so does a number too large for any calculation (the calculation has failed on it).
std::vector<std::string> ReadingWarnings(std::initializer_list<FieldText> texts);

// The entry `lines` with `warnings` after its own lines and any warning already there, before the
// empty line or lines that close it.
std::vector<std::string> WithWarnings(std::vector<std::string> lines,
                                      const std::vector<std::string>& warnings);

// The entry of a calculation that gives one result line: the line, the reading warnings of
// `texts`, and the empty line that sets the entry off from the next.
std::vector<std::string> OneLineEntry(std::string line, std::initializer_list<FieldText> texts);

}  // namespace common
