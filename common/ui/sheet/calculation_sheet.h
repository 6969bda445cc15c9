// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation sheet of a main window: «Ход расчета — <tab caption>», a window of its own that
// shows how the current tab's result is found from the tab's current inputs, step by step, as
// the calculation itself records it (common/sheet/calculation_trace.h).
//
// There is one per main window, shown on request (Ctrl+R anywhere in the main window, or «Ход
// расчета…» in a history's context menu) and closed with the main window. While it is shown it
// follows the current tab and every change of that tab's inputs: text typed, a class picked, a
// mode switched. Its text can be selected and copied, printed and saved as a PDF in the history's
// page frame. «Закрыть» and Esc close it.
#pragma once

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "common/sheet/calculation_trace.h"

class QAction;
class QPlainTextEdit;
class QTabWidget;

namespace common {

class CalculationSheet : public QWidget {
  Q_OBJECT

 public:
  // The sheet of tab `tab` for its current inputs, UTF-8 lines (see TracedSheet).
  using SheetOf = std::function<std::vector<std::string>(int tab)>;

  // A hidden sheet for the tabs of `mainWindow`, which owns it.
  CalculationSheet(QWidget* mainWindow, QTabWidget* tabs, SheetOf sheetOf);

  // «Ход расчета…», Ctrl+R anywhere in the main window: shows the sheet and brings it forward.
  QAction* ShowAction() const { return showAction_; }

  // The words the printed pages are headed with: the window, the tab and «ход расчета».
  QString Subject() const;

  // Recomputes the sheet of the current tab; nothing is done while the sheet is hidden. Changes
  // of the tab's inputs are followed without it; this is for a preference the result depends on.
  void Refresh();

  // Refreshes the sheet once the event loop is free again, whenever an input of `page` changes
  // while it is the current tab: the field shows the key first, and a burst of changes (a
  // paste, a key held down, a switch of two radio buttons) costs one refresh. The pages the tabs
  // hold when the sheet is made are followed from the start; a window that fills its pages later
  // calls it once for each, when they are filled.
  void Follow(QWidget* page);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Esc closes the sheet, as «Закрыть» does.
  void keyPressEvent(QKeyEvent* event) override;
  // The user's separators changed: the numbers show anew.
  void changeEvent(QEvent* event) override;

 private:
  void Open();
  void Show(const QStringList& lines);
  // Beside the main window where there is room, no larger than the screen's available area (Open
  // then keeps it on the screen).
  void Place();

  QWidget* mainWindow_;
  QTabWidget* tabs_;
  SheetOf sheetOf_;
  QAction* showAction_;
  QPlainTextEdit* text_;
  QStringList shown_;  // the lines of the sheet as shown
  QTimer changed_;
  bool placed_ = false;
};

// Runs a tab's calculation with a trace and returns the sheet it filled. A fault ends the sheet
// at the step where it happened (the calculation records it there); it goes no further, since
// nothing is appended anywhere.
std::vector<std::string> TracedSheet(const std::function<void(CalculationTrace& trace)>& calculate);

}  // namespace common
