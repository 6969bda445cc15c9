// SPDX-License-Identifier: GPL-3.0-or-later
// The batch run of both programs on arbitrary bytes as the table, with and without sheets and the
// current code's lines, and with both separator pairs a user is likely to have. For every table:
//   - only a table with no header line is refused as a whole, and then before any row;
//   - every row the table reader finds ends as one entry or as one fault line, never both, never
//     neither: «строка N…: …» with N the line a row begins on, in the rows' order;
//   - no entry line and no fault line holds a line break, so the outputs keep their line
//     structure;
//   - the results table, when written, starts with its byte-order mark and has a line for the
//     header and one for each row.
// No crash, no hang and no unbounded memory: libFuzzer's time and memory limits stand for those.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/batch/batch.h"
#include "common/batch/batch_csv.h"
#include "rebarcalc/batch.h"
#include "slantcalc/batch.h"

namespace {

[[noreturn]] void Fail(const char* program, const char* what) {
  std::fprintf(stderr, "batch run (%s): %s\n", program, what);
  std::abort();
}

// The lines the rows begin on, as the table reader alone finds them; none without a header.
std::vector<std::size_t> RowLines(const std::string& bytes, bool& hasHeader) {
  std::vector<std::size_t> lines;
  std::istringstream input(bytes);
  try {
    common::CsvReader reader(input);
    hasHeader = true;
    while (reader.NextRow()) lines.push_back(reader.LineNumber());
  } catch (const std::runtime_error&) {
    hasHeader = false;
  }
  return lines;
}

bool HasBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

// Splits a text of lines each ended by "\n".
std::vector<std::string> LinesOf(const std::string& text, const char* program) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) Fail(program, "output not ended by a line break");
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

void RunOnce(const char* name, const common::batch::Program& program, const std::string& bytes,
             const common::Separators& separators, const common::batch::Options& options) {
  bool hasHeader = false;
  const std::vector<std::size_t> rowLines = RowLines(bytes, hasHeader);

  std::istringstream input(bytes);
  std::ostringstream faults;
  std::string table;
  std::size_t entries = 0;
  const common::batch::Outputs outputs{
      .entry =
          [&](const std::vector<std::string>& lines) {
            ++entries;
            if (lines.empty()) Fail(name, "an entry with no lines");
            for (const std::string& line : lines)
              if (HasBreak(line)) Fail(name, "a line break inside an entry line");
          },
      .table = [&](std::string_view text) { table += text; },
      .faults = faults,
  };
  try {
    common::batch::Run(input, program, separators, options, outputs);
  } catch (const std::runtime_error&) {
    if (hasHeader) Fail(name, "a table with a header refused as a whole");
    if (entries != 0 || !faults.str().empty() || !table.empty())
      Fail(name, "a refused table wrote something");
    return;
  }
  if (!hasHeader) Fail(name, "a table without a header run");

  const std::vector<std::string> faultLines = LinesOf(faults.str(), name);
  if (entries + faultLines.size() != rowLines.size())
    Fail(name, "rows and their entries and fault lines do not match in number");
  std::size_t row = 0;
  for (const std::string& fault : faultLines) {
    if (HasBreak(fault)) Fail(name, "a CR inside a fault line");
    while (row < rowLines.size() &&
           fault.rfind("строка " + std::to_string(rowLines[row]) + ", ", 0) != 0 &&
           fault.rfind("строка " + std::to_string(rowLines[row]) + ": ", 0) != 0)
      ++row;
    if (row == rowLines.size()) Fail(name, "a fault line naming no row, or out of order");
    ++row;
  }

  if (!table.empty()) {
    if (table.rfind("\xEF\xBB\xBF", 0) != 0) Fail(name, "a results table without its mark");
    std::istringstream written(table.substr(3));
    bool writtenHeader = false;
    const std::vector<std::size_t> writtenRows = RowLines(written.str(), writtenHeader);
    if (!writtenHeader || writtenRows.size() != rowLines.size())
      Fail(name, "the results table does not have a line for each row");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  struct Named {
    const char* name;
    const common::batch::Program& program;
  };
  const Named programs[] = {{"rebarcalc", rebarcalc::BatchProgram()},
                            {"slantcalc", slantcalc::BatchProgram()}};
  for (const Named& p : programs) {
    RunOnce(p.name, p.program, bytes, {".", ","}, {});
    RunOnce(p.name, p.program, bytes, {",", "\u00A0"}, {.sheet = true, .currentCode = true});
  }
  return 0;
}
