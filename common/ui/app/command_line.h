// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' command line: "--fresh" starts with empty histories, "--help" prints what the
// options do and "--version" the program's name and version, and both end the program. An option
// the program does not know ends it with status 2 and the help on standard error, before any
// window or kept folder is taken. The toolkit's own options ("-platform", "-style", …) are the
// toolkit's: QApplication takes them out of the arguments before these are read.
#pragma once

#include <QString>
#include <QStringList>

#include "common/ui/keeping/recovery_keeper.h"

namespace common {

struct CommandLine {
  RecoveryKeeper::Start histories = RecoveryKeeper::Start::Restore;
};

// `arguments` are the application's (QCoreApplication::arguments()), `program` the name
// "--version" prints ("slantcalc").
CommandLine ReadCommandLine(const QStringList& arguments, const QString& program);

}  // namespace common
