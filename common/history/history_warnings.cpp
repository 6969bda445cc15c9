// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/history/history_warnings.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/numbers/numbers.h"

namespace common {

std::vector<std::string> ReadingWarnings(std::initializer_list<FieldText> texts) {
  std::vector<std::string> warnings;
  for (const FieldText& field : texts) {
    // Blanks alone read as 0 too, but the field then plainly shows that nothing was typed.
    if (field.clean || !std::isfinite(field.value) ||
        field.text.find_first_not_of(' ') == std::string_view::npos) {
      continue;
    }
    // The text is quoted as typed, and the number after it is written as ShortestNumber writes it.
    warnings.push_back(std::string(kWarning)
                           .append("«")
                           .append(field.text)
                           .append("» прочитано как ")
                           .append(ShortestNumber(field.value)));
  }
  return warnings;
}

std::vector<std::string> WithWarnings(std::vector<std::string> lines,
                                      const std::vector<std::string>& warnings) {
  // base() of the last non-empty line found from the end points just past it. For {"r", "w", ""}
  // the warnings go in at index 2, and with no non-empty line they go first.
  const auto closing = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) {
                         return !line.empty();
                       }).base();
  lines.insert(closing, warnings.begin(), warnings.end());
  return lines;
}

std::vector<std::string> OneLineEntry(std::string line, std::initializer_list<FieldText> texts) {
  std::vector<std::string> entry{std::move(line)};
  for (std::string& warning : ReadingWarnings(texts)) entry.push_back(std::move(warning));
  // This is the empty line that closes the entry, the one WithWarnings inserts warnings before.
  entry.emplace_back();
  return entry;
}

}  // namespace common
