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

// The action, checked as last kept, or as `initially` when nothing is kept yet. Each toggle is
// written at once; a file that cannot be written ends in the error box, the switch as toggled.
QAction* MakeKeptSwitch(QObject* parent, const char* objectName, const QString& text,
                        const QString& program, const QString& key, bool initially);

}  // namespace common
