// SPDX-License-Identifier: GPL-3.0-or-later
// A calculator window of its own beside a program's main window: tabs that each turn a few typed
// texts into the lines of a history entry, with every promise the main window's histories keep.
//
// The window is non-modal and belongs to one main window: its show action (a key of the main
// window's, and an entry the main window puts into its histories' context menus) brings it up,
// the first time beside the main window; it closes with the main window. It is a top-level widget
// of its own and no child of the main window, so that the main window's controls and histories
// are exactly what they were; whoever makes it owns it and destroys it with the main window.
//
// Each tab (AddTab) has its inputs in a column of captioned rows (AddField, AddList, AddChoice),
// the buttons «Считать», «Очистить», «Сохранить», «Открыть», and a history box below them that
// takes the room the window is given:
// - «Считать», and Enter in any field or list of the tab, appends the tab's calculation as one
//   entry; a failure ends in the error box;
// - «Очистить» and «Открыть» are undone by Ctrl+Z in the box; «Сохранить» and «Открыть» write
//   and read Windows-1251 files through the window's one pair of dialogs;
// - the box's context menu prints it and saves it as a PDF, and opens the window's calculation
//   sheet (also Ctrl+R anywhere in the window), which follows the current tab's inputs;
// - KeepIn keeps the histories across runs and crashes with the main window's keeper, in its
//   folder, and the inputs with the main window's (or in a file of the window's own there).
// Every control has an objectName. The histories' files are named after their logs, so the names
// of the tabs (and so of their logs) must differ from the main window's logs; the inputs are kept
// by name as the main window's are, so the fields' names begin with "Edit", the lists' with
// "ComboBox" and the choices' with "RadioButton".
#pragma once

#include <QKeySequence>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/sheet/calculation_trace.h"
#include "common/ui/app/file_dialogs.h"
#include "common/ui/history/history_log.h"
#include "common/ui/keeping/recovery_keeper.h"

class QAction;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace common {

class CalculationSheet;
class InputsKeeper;

class CalculatorWindow : public QWidget {
  Q_OBJECT

 public:
  // A tab's calculation on its current inputs: the lines of the entry «Считать» appends (UTF-8),
  // and with a trace the steps of the sheet.
  using Calculation = std::function<std::vector<std::string>(CalculationTrace* trace)>;

  struct Settings {
    QString name;                // the window's objectName
    QString title;               // its caption, and the show action's text before «…»
    QKeySequence showKey;        // the show action's key in the main window
    QString offeredSaveName;     // what the save dialog offers first
    HistoryLog::Start logStart;  // how a history box starts, as the program's own do
  };

  struct Tab {
    QWidget* page;
    QGridLayout* inputs;     // caption | control, one row each
    HistoryLog* log;         // named "<tab>Log"
    QPushButton* calculate;  // "<tab>Calculate", «Считать»
    QPushButton* clear;      // "<tab>Clear", «Очистить»
    QPushButton* save;       // "<tab>Save", «Сохранить»
    QPushButton* open;       // "<tab>Open", «Открыть»
    Calculation calculation;
  };

  // A hidden window for `mainWindow`, with no tab yet; the show action is the main window's.
  CalculatorWindow(QWidget* mainWindow, Settings settings);
  ~CalculatorWindow() override;

  // Brings the window up in front; the first time beside the main window.
  QAction* ShowAction() const { return showAction_; }
  // Puts the show action into the context menu of a history of the main window's (after the
  // platform's entries, before the history's own).
  void OfferIn(HistoryLog* log) const { log->AddWindowEntry(showAction_); }

  // Adds a tab named `name` (the page's objectName, and the start of its controls' names).
  // Create every tab, and fill it, before the window is first shown and before KeepIn: the
  // first show makes Enter calculate in every field and list the pages hold then.
  Tab& AddTab(const QString& name, const QString& caption, Calculation calculation);
  const Tab& TabAt(int index) const { return *tabs_.at(static_cast<std::size_t>(index)); }
  int TabCount() const { return static_cast<int>(tabs_.size()); }

  // The rows of a tab's inputs: a number field (tinted where its text does not read cleanly), a
  // list to pick from, and a choice of radio buttons in one row, the first checked.
  QLineEdit* AddField(Tab& tab, const QString& name, const QString& caption,
                      const QString& text = {});
  QComboBox* AddList(Tab& tab, const QString& name, const QString& caption,
                     const QStringList& items, int current = 0);
  std::vector<QRadioButton*> AddChoice(Tab& tab, const QString& caption,
                                       const std::vector<std::pair<QString, QString>>& options);

  // A choice in the row above the tabs, for an option of the whole window (the units): kept as
  // the tabs' inputs are, and the sheet follows it.
  std::vector<QRadioButton*> AddWindowChoice(
      const QString& caption, const std::vector<std::pair<QString, QString>>& options);

  // What «Считать» of tab `index` does.
  void Calculate(int index);

  // Keeps the histories with the main window's `keeper`, as its start asks, and the inputs with
  // the main window's in `inputs` (brought back now where it restored the main window's). Call it
  // right after both are made.
  void KeepIn(RecoveryKeeper& keeper, InputsKeeper& inputs);
  // The same with the inputs in a file of the window's own, `inputsFile` in the keeper's folder
  // (brought back now with Start::Restore); the inputs keeper returned writes at its end, so
  // destroy it before `keeper`.
  std::unique_ptr<InputsKeeper> KeepIn(RecoveryKeeper& keeper, RecoveryKeeper::Start start,
                                       const QString& inputsFile);

  QTabWidget* Tabs;
  CalculationSheet* Sheet;
  FileDialog* OpenDialog;
  FileDialog* SaveDialog;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Bring();
  void showEvent(QShowEvent* event) override;
  std::vector<std::string> SheetOf(int index) const;

  QPointer<QWidget> mainWindow_;
  QAction* showAction_;
  QHBoxLayout* header_;
  std::vector<std::unique_ptr<Tab>> tabs_;
  bool placed_ = false;
  bool wired_ = false;  // Enter and the sheet follow every tab's inputs
  HistoryLog::Start logStart_;
};

}  // namespace common
