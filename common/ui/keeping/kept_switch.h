// SPDX-License-Identifier: GPL-3.0-or-later
// A checkable action of a context menu whose state is a preference of the program: kept across
// runs, per user, in the program's settings file (QSettings, INI format: on Linux
// $XDG_CONFIG_HOME/<program>/<program>.ini, by default ~/.config/...; on Windows under the
// roaming application data). The program's fixed name, not the executable's, names the file, so
// that a renamed copy keeps the same preferences.
#pragma once

#include <QString>

class QAction;
class QObject;

namespace common {

// Where a switch is kept: the program's fixed name, the key in its settings file, and the state
// it has before the user first sets it.
struct KeptSetting {
  const char* program;
  const char* key;
  bool initially;
};

// The switch as last kept, or as `initially` when nothing is kept yet. A core application is
// enough, so a run without a window follows the same switch.
bool KeptState(const KeptSetting& setting);

// The action, checked as KeptState. Each toggle is written at once; a file that cannot be written
// ends in the error box, the switch as toggled.
QAction* MakeKeptSwitch(QObject* parent, const char* objectName, const QString& text,
                        const KeptSetting& setting);

}  // namespace common
