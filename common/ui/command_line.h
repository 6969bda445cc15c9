// The programs' command line: "--fresh" starts with empty histories, "--help" prints what the
// options do and ends the program. Anything else is ignored, as it always was.
#pragma once

#include <QStringList>

#include "common/ui/recovery_keeper.h"

namespace common {

struct CommandLine {
  RecoveryKeeper::Start histories = RecoveryKeeper::Start::Restore;
};

CommandLine ReadCommandLine(const QStringList& arguments);

}  // namespace common
