// SPDX-License-Identifier: GPL-3.0-or-later
// What the keeper of the histories (recovery_keeper.h) does with whole kept folders rather than
// with one history: setting a previous run aside for a fresh start, and telling of the folders
// that copies no longer running left behind.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace common {

// Moves everything in `folder`, its lock and the runs set aside before excepted, into a new
// folder "before-fresh-<yyyyMMdd-HHmmss>" inside it, by renames, so that nothing is ever emptied
// or copied. Returns the new folder, or an empty text when there was nothing to move. Throws
// FileError where the folder cannot be made or an entry cannot be moved; what could not be moved
// stays where it was.
QString SetAsideBeforeFresh(const QString& folder);

// After a fresh start has set the previous run aside into `aside`: one message, once the current
// event is done, names the folder on a line of its own, and `window`'s open dialogs start there.
void TellOfSetAside(QWidget* window, const QString& aside);

// At start: for each kept folder of `program` but `own` ("recovery", "recovery-N") that no
// running copy holds and that holds histories (a non-empty file of one of `keptNames`), one
// message, once the window is up, says where they are and when they were last written, and
// `window`'s open dialog starts in the first of them. A folder is told of once for each time its
// histories were written: the last write told of is noted in the folder ("reported").
void TellOfFoldersLeftBehind(QWidget* window, const QString& program, const QString& own,
                             const QStringList& keptNames);

}  // namespace common
