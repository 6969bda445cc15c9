// SPDX-License-Identifier: GPL-3.0-or-later
// A batch run over a table given as text, with what it wrote gathered for comparison.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "common/batch/batch.h"

namespace test_support {

struct BatchOutput {
  bool succeeded = false;
  std::string entries;  // every line written, each ended by "\n"
  std::string faults;
  std::string table;
};

inline BatchOutput RunBatchTable(const common::batch::Program& program, const std::string& csv,
                                 const common::Separators& separators,
                                 common::batch::Options options = {}) {
  BatchOutput output;
  std::istringstream input(csv);
  std::ostringstream faults;
  const common::batch::Outputs outputs{
      .entry =
          [&](const std::vector<std::string>& lines) {
            for (const std::string& line : lines) output.entries += line + "\n";
          },
      .table = [&](std::string_view text) { output.table += text; },
      .faults = faults,
  };
  output.succeeded = common::batch::Run(input, program, separators, options, outputs);
  output.faults = faults.str();
  return output;
}

// The lines of an entry as the batch writes them.
inline std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace test_support
