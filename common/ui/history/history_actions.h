// SPDX-License-Identifier: GPL-3.0-or-later
// The actions a history's context menu offers after the text box's own: «Печать…» (Ctrl+P while
// the history has the focus), «Сохранить в PDF…» and the window's «Ход расчета…». While the
// history has a selection the first two read «Печать выделенного…» and «Сохранить выделенное в
// PDF…».
#pragma once

class QAction;

namespace common {

class HistoryLog;

// Adds the history's print and PDF actions, and `showSheet`, the one action of its main window
// that opens the calculation sheet, to the log's context menu. Failures end in the error box.
void AddHistoryActions(HistoryLog* log, QAction* showSheet);

}  // namespace common
