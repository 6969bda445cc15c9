// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' batch run, chosen on the command line before any window or display is needed:
//
//   slantcalc --batch cases.csv [--history FILE] [--csv FILE] [--sheet] [--current-code=on|off]
//
// reads the table (or standard input for «-»), writes each case's entry to standard output in
// UTF-8 or appends it to a history file, writes the results table, and names each failed row on
// standard error. Exit status: 0 when every row succeeded, 1 when a row failed, 2 for a table or
// an output that cannot be read or written and for a wrong option.
#pragma once

#include <QCommandLineParser>
#include <optional>

#include "common/batch/batch.h"
#include "common/ui/keeping/kept_switch.h"

namespace common {

// Whether the command line asks for a batch run.
bool AsksForBatch(int argc, char** argv);

// Runs it and returns the exit status. The current code's lines follow `currentCodeSwitch`, the
// window's kept switch, unless --current-code sets them; a program without that check has none.
int RunBatch(int argc, char** argv, const batch::Program& program,
             std::optional<KeptSetting> currentCodeSwitch = std::nullopt);

// The batch options, so that the programs' own help names them too.
void AddBatchOptions(QCommandLineParser& parser);

}  // namespace common
