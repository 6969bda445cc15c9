// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' command line: "--fresh" starts with empty histories, "--help" prints what the
// options do and "--version" the program's name and version, and both end the program. An option
// the program does not know ends it with status 2 and the help on standard error, before any
// window or kept folder is taken. All of it is read before the toolkit starts, so that none of
// these needs a display; the toolkit's own options ("-platform", "-style", …) are left to it.
#pragma once

#include <QString>
#include <QStringList>

#include "common/ui/keeping/recovery_keeper.h"

namespace common {

struct CommandLine {
  RecoveryKeeper::Start histories = RecoveryKeeper::Start::Restore;
};

// `argc` and `argv` are main's, read before the application object is made; `program` is the
// name "--version" prints ("slantcalc").
CommandLine ReadCommandLine(int argc, char** argv, const QString& program);
// The same of the arguments as texts, the program's path first.
CommandLine ReadCommandLine(const QStringList& arguments, const QString& program);

}  // namespace common
