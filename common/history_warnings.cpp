/*
 * Turns field texts into warning lines for a history entry and places them in it. ReadingWarnings
 * reads each text with ReadField and makes a line only for a reading of kind ReadsAs, quoting the
 * text and the number ShortestNumber gives. OneLineEntry puts those lines after a result line and
 * closes the entry with an empty line, and WithWarnings inserts later warnings before that closing
 * line.
 */
#include "common/history_warnings.h"

#include <algorithm>
#include <utility>

#include "common/numbers.h"

namespace common {

std::vector<std::string> ReadingWarnings(std::initializer_list<std::string_view> texts) {
  std::vector<std::string> warnings;
  for (const std::string_view text : texts) {
    const FieldReading reading = ReadField(text);
    // Every other kind of reading gives no line.
    if (reading.kind != FieldReading::Kind::ReadsAs) continue;
    warnings.push_back(std::string(kWarning)
                           .append("«")
                           .append(text)
                           .append("» прочитано как ")
                           .append(ShortestNumber(reading.value)));
  }
  return warnings;
}

std::vector<std::string> WithWarnings(std::vector<std::string> lines,
                                      const std::vector<std::string>& warnings) {
  const auto closing = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) {
                         return !line.empty();
                       }).base();
  lines.insert(closing, warnings.begin(), warnings.end());
  return lines;
}

std::vector<std::string> OneLineEntry(std::string line,
                                      std::initializer_list<std::string_view> texts) {
  std::vector<std::string> entry{std::move(line)};
  for (std::string& warning : ReadingWarnings(texts)) entry.push_back(std::move(warning));
  entry.emplace_back();
  return entry;
}

}  // namespace common
