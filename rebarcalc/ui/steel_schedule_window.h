// SPDX-License-Identifier: GPL-3.0-or-later
// «Ведомость расхода стали»: the list of a drawing's positions and the two tables made from it,
// the bars of each element («Спецификация») and the steel schedule, in a window of its own beside
// the main window.
//
// The window is non-modal and belongs to one main window: Ctrl+B there, or the entry in every
// history's context menu, brings it up. Every edit of the list is one undo step; the tables follow
// every change. The list is saved and opened as a CSV file, and kept on disk beside the histories.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QTableView>
#include <QUndoStack>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/app/file_dialogs.h"
#include "common/ui/keeping/recovery_keeper.h"
#include "rebarcalc/ui/position_list_model.h"
#include "rebarcalc/ui/steel_table_model.h"

class QAction;
class QCloseEvent;

namespace rebarcalc {

class SteelListKeeper;

class SteelScheduleWindow : public QWidget {
  Q_OBJECT

 public:
  explicit SteelScheduleWindow(QWidget* mainWindow);
  ~SteelScheduleWindow() override;

  // Ctrl+B in the main window: shows the window in front.
  QAction* ShowAction() const { return showAction_; }

  // Ctrl+Enter on a calculator tab: adds a position of these texts as the tab has them, in the
  // element and of the class chosen above the list, numbered next in its element, as one undo
  // step named by the tab. The window comes up, if it is not, without taking the keyboard from
  // the tab.
  void AddBars(const QString& tab, const std::string& diameter, const std::string& length,
               const std::string& count);
  // The same for steel by the running metre: `metres` as «Кол.», «п.м.» as its note, «1» in «п.м.».
  void AddRunningMetres(const QString& tab, const std::string& diameter, const std::string& metres);

  // Keeps the list in `folder` from now on; with Restore it first takes the kept list.
  void KeepIn(const QString& folder, common::RecoveryKeeper::Start start,
              std::function<bool()> mayWrite = {});
  SteelListKeeper* Keeper() const { return keeper_.get(); }

  PositionListModel* List;
  QUndoStack* Undo;
  QTabWidget* SteelTabs;
  // The element and class a new position takes, whichever way it is added; kept with the tabs'
  // inputs (the names' prefixes make the inputs keeper take them).
  QLineEdit* EditNewElement;
  QComboBox* ComboBoxNewClass;
  QTableView* PositionsView;
  QTableView* BarsByElementView;
  QTableView* ScheduleView;
  SteelTableModel* BarsByElement;
  SteelTableModel* Schedule;
  QLabel* FaultyPositions;
  QPushButton* AddPosition;
  QPushButton* DeletePositions;
  QPushButton* MoveUp;
  QPushButton* MoveDown;
  QPushButton* CopyPositions;
  QPushButton* PastePositions;
  QPushButton* UndoEdit;
  QPushButton* RedoEdit;
  QPushButton* NewList;
  QPushButton* OpenList;
  QPushButton* RecentLists;  // its menu: the last files opened or saved
  QPushButton* SaveList;
  QPushButton* PrintTable;
  QPushButton* SaveTableAsPdf;
  QPushButton* ExportTable;
  QPushButton* ExportTableDxf;  // only where the program is built with DXF
  common::FileDialog* OpenListDialog;
  common::FileDialog* SaveListDialog;
  common::FileDialog* ExportBarsByElementDialog;
  common::FileDialog* ExportScheduleDialog;
  common::FileDialog* PdfBarsByElementDialog;
  common::FileDialog* PdfScheduleDialog;
  common::FileDialog* DxfBarsByElementDialog;
  common::FileDialog* DxfScheduleDialog;

  // What the buttons do.
  void AddEmpty();
  void DeleteSelected();
  void MoveSelected(int by);
  void CopySelected();
  void Paste();
  void New();
  void Open();
  void Save();
  // Opens and saves `path` as the list's file; a failure throws common::FileError.
  void OpenFile(const QString& path);
  void SaveFile(const QString& path);

  // The list as a document: its file (empty for a new one) and whether it has changed since it
  // was opened or saved, also before the program was last closed.
  const QString& File() const { return file_; }
  bool IsChanged() const;
  const QStringList& RecentFiles() const { return recent_; }

  // What the user answers when a changed list would be replaced or its window closed.
  enum class SaveAnswer { Save, Discard, Cancel };
  using SaveQuestion = std::function<SaveAnswer(const QString& text)>;
  // Lets tests answer without a box; an empty function shows the box again.
  static void SetSaveQuestionForTests(SaveQuestion question);
  void Print();
  void SavePdf();
  void Export();
  void ExportDxf();

 private:
  QPushButton* AddButton(const char* name, const QString& caption);
  void Recompute();
  // Shows the window in front; with `activate` it also takes the keyboard.
  void Bring(bool activate);
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Closing the window asks to save a changed list, except when it closes with the main window
  // or at the end of the desktop session.
  void closeEvent(QCloseEvent* event) override;
  // Asks to save a changed list before it is replaced or left: false where the user cancels.
  bool MayLeave();
  // Takes `positions` as a document of its own, with nothing to undo.
  void TakeDocument(std::vector<PositionText> positions, const QString& file);
  // The file as the last saved or opened, first among the recent ones.
  void Saved(const QString& file);
  void ShowDocument();
  void ShowRecent();
  QList<int> SelectedRows() const;
  // The table on the current tab and its view; the list tab has none.
  QTableView* CurrentTableView() const;
  const TextTable* CurrentTable() const;
  // While positions are in error, asks whether to output the table without them («Отмена» by
  // default). The note the output carries (empty while none is in error), or nothing to output.
  std::optional<std::string> OmittedNoteOrCancel();
  // The dialog that asks for the current table's file of `kind` (one of the dialogs above).
  common::FileDialog* DialogFor(common::FileDialog* barsByElement, common::FileDialog* schedule);
  QString ListFileName() const;
  PositionText NewPosition() const;
  void Feed(PositionText position, const QString& tab);

  QWidget* mainWindow_;
  QAction* showAction_;
  std::unique_ptr<SteelListKeeper> keeper_;
  bool placed_ = false;
  bool closingWithMain_ = false;
  QString file_;  // the file the list was last opened from or saved to; empty for a new list
  bool changedBeforeRestart_ = false;
  QStringList recent_;
};

}  // namespace rebarcalc
