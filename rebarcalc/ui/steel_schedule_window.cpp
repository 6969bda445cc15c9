// SPDX-License-Identifier: GPL-3.0-or-later
#include "rebarcalc/ui/steel_schedule_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <set>
#include <utility>

#include "common/bars/catalogue.h"
#include "common/ui/app/error_box.h"
#include "common/ui/app/screen_placement.h"
#include "common/ui/fields/controls.h"
#include "common/ui/history/history_log.h"
#include "common/ui/printing/table_printer.h"
#include "rebarcalc/steel_forms.h"
#include "rebarcalc/steel_list_file.h"
#include "rebarcalc/ui/steel_list_keeper.h"

namespace rebarcalc {
namespace {

// The positions in error a question names; the rest are counted.
constexpr std::size_t kNamedInQuestion = 10;
// The window's title, used as the suffix of every window title, the text of the show action (with
// an ellipsis), the caption of the schedule tab, the title of the save question and the name the
// schedule's save dialogs offer.
const QString kTitle = QStringLiteral("Ведомость расхода стали");
const QString kBarsByElementTitle = QStringLiteral("Спецификация");
// Sits between the document's name and kTitle in the window title, e.g. "Позиции.csv* — Ведомость
// расхода стали".
const QString kDash = QStringLiteral(" \u2014 ");
// The window starts as wide as the list's columns and the buttons need, and this high; beside the
// main window, a little apart from it, it is shortened to the room down to the least.
constexpr int kStartHeight = 560;
// The least height PlaceBesideMainWindow may shorten the window to; kGap is the room it leaves
// between the two windows.
constexpr int kLeastHeight = 240;
constexpr int kGap = 8;
// The rows a column's width is measured on, so that a list of thousands is not measured whole
// after every edit.
constexpr int kMeasuredRows = 200;

// Takes the length from the string itself rather than stopping at a terminating nul, so the whole
// UTF-8 text is converted.
QString Q(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The class and diameter cells are edited in a list that offers the known classes and the
// catalogue's diameters and still takes any text typed.
class PickDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The column number is cast straight to PositionField, so the list's column order must match
  // that enum. Every column but class and diameter gets the default editor.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    const auto field = static_cast<PositionField>(index.column());
    if (field != PositionField::Class && field != PositionField::Diameter) {
      return QStyledItemDelegate::createEditor(parent, option, index);
    }
    auto* list = new QComboBox(parent);
    list->setObjectName(QStringLiteral("CellPick"));
    // Editable with NoInsert: any typed text goes into the cell as typed, but it is not added to
    // the offered items.
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    if (field == PositionField::Class) {
      for (const SteelClass& steelClass : KnownSteelClasses()) list->addItem(Q(steelClass.name));
    } else {
      // QString::number writes a diameter with no trailing zeros, e.g. 12.0 as "12" and 6.5 as
      // "6.5".
      for (const double diameter : common::CatalogueDiameters())
        list->addItem(QString::number(diameter));
    }
    return list;
  }
  // Sets the edit text rather than choosing an item, so a cell value missing from the offered list
  // still shows exactly as stored.
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
      list->setEditText(index.data(Qt::EditRole).toString());
      return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
  }
  // currentText is the typed text or the chosen item, whichever the edit field holds, and it is
  // stored with EditRole like any other cell.
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
      model->setData(index, list->currentText(), Qt::EditRole);
      return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
  }
};

// True only while the session manager has the application save its session. A build without
// session management never sees the end of a session here.
bool SessionEnds() {
#ifndef QT_NO_SESSIONMANAGER
  const auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  return application != nullptr && application->isSavingSession();
#else
  return false;
#endif
}

// Turns the message into UTF-8 and throws it as common::FileError, for the caller's
// common::RunGuarded to receive.
void ThrowFileError(const QString& message) {
  throw common::FileError(message.toStdString());
}

}  // namespace

// Builds the models, views, buttons and dialogs, then wires them. The models are created before
// the views that show them, and Recompute and ShowDocument run once after their signals are
// connected so the window starts consistent. The event filter on the main window is installed
// last.
SteelScheduleWindow::SteelScheduleWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window),
      mainWindow_(mainWindow),
      showAction_(new QAction(kTitle + QStringLiteral("…"), this)) {
  setObjectName(QStringLiteral("SteelSchedule"));
  // With this off, closing only this window does not count toward quitting the application.
  setAttribute(Qt::WA_QuitOnClose, false);
  setFont(common::DefaultFace(13));
  common::SetBackground(this, common::colour::kBtnFace);
  // Only the height matters here; Bring later sets the width from sizeHint the first time the
  // window is shown.
  resize(width(), kStartHeight);

  Undo = new QUndoStack(this);
  // The list gets the undo stack. That stack's clean state is half of what IsChanged reports.
  List = new PositionListModel(Undo, this);
  BarsByElement = new SteelTableModel(font(), this);
  Schedule = new SteelTableModel(font(), this);

  SteelTabs = new QTabWidget(this);
  SteelTabs->setObjectName(QStringLiteral("SteelTabs"));
  auto* listPage = new QWidget;
  listPage->setObjectName(QStringLiteral("PositionsPage"));
  PositionsView = MakeTableView(listPage, "PositionsView");
  PositionsView->setModel(List);
  PositionsView->setSelectionBehavior(QAbstractItemView::SelectItems);
  // AnyKeyPressed lets typing in a selected cell start editing it, as in a spreadsheet.
  PositionsView->setEditTriggers(QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
  // resizeColumnsToContents in Recompute then measures only this many rows of each column.
  PositionsView->horizontalHeader()->setResizeContentsPrecision(kMeasuredRows);
  // The window's wanted width is that of every column (as wide as its heading and contents,
  // Recompute), so that none starts cut off.
  PositionsView->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  PositionsView->setItemDelegate(new PickDelegate(PositionsView));
  AddPosition = AddButton("AddPosition", QStringLiteral("Добавить"));
  DeletePositions = AddButton("DeletePositions", QStringLiteral("Удалить"));
  MoveUp = AddButton("MoveUp", QStringLiteral("Вверх"));
  MoveDown = AddButton("MoveDown", QStringLiteral("Вниз"));
  CopyPositions = AddButton("CopyPositions", QStringLiteral("Копировать"));
  PastePositions = AddButton("PastePositions", QStringLiteral("Вставить"));
  UndoEdit = AddButton("UndoEdit", QStringLiteral("Отменить"));
  RedoEdit = AddButton("RedoEdit", QStringLiteral("Повторить"));
  auto* listButtons = new QHBoxLayout;
  for (QPushButton* button : {AddPosition, DeletePositions, MoveUp, MoveDown, CopyPositions,
                              PastePositions, UndoEdit, RedoEdit}) {
    listButtons->addWidget(button);
  }
  listButtons->addStretch();
  // The element mark for new positions; NewPosition trims it and numbers within it.
  EditNewElement = new QLineEdit(QStringLiteral("1"), listPage);
  EditNewElement->setObjectName(QStringLiteral("EditNewElement"));
  ComboBoxNewClass = new QComboBox(listPage);
  ComboBoxNewClass->setObjectName(QStringLiteral("ComboBoxNewClass"));
  ComboBoxNewClass->setEditable(true);
  ComboBoxNewClass->setInsertPolicy(QComboBox::NoInsert);
  ComboBoxNewClass->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  for (const SteelClass& steelClass : KnownSteelClasses()) {
    ComboBoxNewClass->addItem(Q(steelClass.name));
  }
  // The combo box is editable, so this text shows even if it is not among the known classes.
  ComboBoxNewClass->setCurrentText(QStringLiteral("А500С"));
  auto* newPositions = new QHBoxLayout;
  // Pairs each caption with its field; setBuddy ties the label to the field so the label can pass
  // focus to it.
  for (const auto& [caption, field] :
       {std::pair<QString, QWidget*>{QStringLiteral("Элемент"), EditNewElement},
        {QStringLiteral("Класс новых позиций"), ComboBoxNewClass}}) {
    auto* label = new QLabel(caption, listPage);
    label->setBuddy(field);
    newPositions->addWidget(label);
    newPositions->addWidget(field);
  }
  newPositions->addStretch();
  auto* listLayout = new QVBoxLayout(listPage);
  listLayout->addLayout(newPositions);
  listLayout->addWidget(PositionsView);
  listLayout->addLayout(listButtons);
  // The positions page is tab index 0. TakeDocument and AddEmpty switch to that index to show the
  // list.
  SteelTabs->addTab(listPage, QStringLiteral("Позиции"));

  // Both output tabs are the table views themselves, which is how CurrentTableView tells them
  // apart by page pointer.
  BarsByElementView = MakeReadOnlyTableView(SteelTabs, "BarsByElementView", BarsByElement);
  SteelTabs->addTab(BarsByElementView, kBarsByElementTitle);
  ScheduleView = MakeReadOnlyTableView(SteelTabs, "ScheduleView", Schedule);
  SteelTabs->addTab(ScheduleView, kTitle);

  FaultyPositions = new QLabel(this);
  FaultyPositions->setObjectName(QStringLiteral("FaultyPositions"));
  NewList = AddButton("NewList", QStringLiteral("Новый"));
  OpenList = AddButton("OpenList", QStringLiteral("Открыть…"));
  RecentLists = AddButton("RecentLists", QStringLiteral("Недавние"));
  // The menu starts empty; ShowRecent rebuilds it whenever recent_ changes.
  RecentLists->setMenu(new QMenu(RecentLists));
  SaveList = AddButton("SaveList", QStringLiteral("Сохранить…"));
  PrintTable = AddButton("PrintTable", QStringLiteral("Печать…"));
  SaveTableAsPdf = AddButton("SaveTableAsPdf", QStringLiteral("Сохранить в PDF…"));
  ExportTable = AddButton("ExportTable", QStringLiteral("Экспорт в CSV…"));
  ExportTableDxf = AddButton("ExportTableDxf", QStringLiteral("Экспорт в DXF…"));
  // The list's file buttons, and under them the table's outputs: in one row they would make the
  // window wider than a small screen at a large display scale.
  auto* fileButtons = new QHBoxLayout;
  // Stretch factor 1 lets the error count label take the spare width and push the file buttons to
  // the right.
  fileButtons->addWidget(FaultyPositions, 1);
  for (QPushButton* button : {NewList, OpenList, RecentLists, SaveList}) {
    fileButtons->addWidget(button);
  }
  auto* tableButtons = new QHBoxLayout;
  tableButtons->addStretch(1);
  for (QPushButton* button : {PrintTable, SaveTableAsPdf, ExportTable}) {
    tableButtons->addWidget(button);
  }
#ifdef HAVE_DXF
  // The DXF button only joins a layout when DXF output is built in.
  tableButtons->addWidget(ExportTableDxf);
#else
  // The button still exists without DXF support, so the tab handler may enable it, but hidden and
  // outside any layout it is never seen, and ExportDxf does nothing.
  ExportTableDxf->hide();
#endif
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SteelTabs);
  layout->addLayout(fileButtons);
  layout->addLayout(tableButtons);

  // The open dialog filters on csv and offers no name; the save dialog offers "Позиции" as the
  // default name.
  OpenListDialog =
      new common::FileDialog(this, common::FileDialog::Kind::Open, QStringLiteral("OpenListDialog"),
                             {QStringLiteral("csv"), {}});
  SaveListDialog =
      new common::FileDialog(this, common::FileDialog::Kind::Save, QStringLiteral("SaveListDialog"),
                             {QStringLiteral("csv"), QStringLiteral("Позиции")});
  ExportBarsByElementDialog = new common::FileDialog(this, common::FileDialog::Kind::Save,
                                                     QStringLiteral("ExportBarsByElementDialog"),
                                                     {QStringLiteral("csv"), kBarsByElementTitle});
  ExportScheduleDialog = new common::FileDialog(this, common::FileDialog::Kind::Save,
                                                QStringLiteral("ExportScheduleDialog"),
                                                {QStringLiteral("csv"), kTitle});
  // Builds a save dialog from a Latin-1 object name, a file extension and the offered file name.
  const auto saveDialog = [this](const char* name, const char* extension, const QString& offered) {
    return new common::FileDialog(this, common::FileDialog::Kind::Save, QString::fromLatin1(name),
                                  {QString::fromLatin1(extension), offered});
  };
  PdfBarsByElementDialog = saveDialog("PdfBarsByElementDialog", "pdf", kBarsByElementTitle);
  PdfScheduleDialog = saveDialog("PdfScheduleDialog", "pdf", kTitle);
  DxfBarsByElementDialog = saveDialog("DxfBarsByElementDialog", "dxf", kBarsByElementTitle);
  DxfScheduleDialog = saveDialog("DxfScheduleDialog", "dxf", kTitle);

  // Wraps a member function pointer so that whatever the handler throws goes to common::RunGuarded
  // instead of out of the clicked slot.
  const auto guarded = [this](QPushButton* button, auto handler) {
    connect(button, &QPushButton::clicked, this,
            [this, handler] { common::RunGuarded([this, handler] { (this->*handler)(); }); });
  };
  guarded(AddPosition, &SteelScheduleWindow::AddEmpty);
  guarded(DeletePositions, &SteelScheduleWindow::DeleteSelected);
  // The move buttons are not wrapped in RunGuarded, unlike the other list buttons.
  connect(MoveUp, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
  connect(MoveDown, &QPushButton::clicked, this, [this] { MoveSelected(1); });
  guarded(CopyPositions, &SteelScheduleWindow::CopySelected);
  guarded(PastePositions, &SteelScheduleWindow::Paste);
  connect(UndoEdit, &QPushButton::clicked, Undo, &QUndoStack::undo);
  connect(RedoEdit, &QPushButton::clicked, Undo, &QUndoStack::redo);
  // The buttons follow the stack's canUndo and canRedo. Those signals fire only on a change, hence
  // the explicit disabling at the start.
  connect(Undo, &QUndoStack::canUndoChanged, UndoEdit, &QPushButton::setEnabled);
  connect(Undo, &QUndoStack::canRedoChanged, RedoEdit, &QPushButton::setEnabled);
  UndoEdit->setEnabled(false);
  RedoEdit->setEnabled(false);
  guarded(NewList, &SteelScheduleWindow::New);
  // The cast selects the no-argument overload of Open, for the template handler.
  guarded(OpenList, static_cast<void (SteelScheduleWindow::*)()>(&SteelScheduleWindow::Open));
  guarded(SaveList, &SteelScheduleWindow::Save);
  guarded(PrintTable, &SteelScheduleWindow::Print);
  guarded(SaveTableAsPdf, &SteelScheduleWindow::SavePdf);
  guarded(ExportTable, &SteelScheduleWindow::Export);
  guarded(ExportTableDxf, &SteelScheduleWindow::ExportDxf);

  // The list's keys, while it has the keyboard.
  const auto listKey = [this](const char* name, QKeySequence key, auto handler) {
    auto* action = new QAction(PositionsView);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this,
            [this, handler] { common::RunGuarded([this, handler] { handler(this); }); });
    PositionsView->addAction(action);
  };
  listKey("CopyKey", QKeySequence::Copy, [](SteelScheduleWindow* w) { w->CopySelected(); });
  listKey("PasteKey", QKeySequence::Paste, [](SteelScheduleWindow* w) { w->Paste(); });
  listKey("DeleteKey", QKeySequence::Delete, [](SteelScheduleWindow* w) { w->DeleteSelected(); });
  listKey("InsertKey", QKeySequence(Qt::Key_Insert), [](SteelScheduleWindow* w) { w->AddEmpty(); });
  // Undo and redo anywhere in the window but in a cell being edited, which has its own.
  QAction* undo = Undo->createUndoAction(this);
  // Undo is set to Ctrl+Z alone, and redo takes both Ctrl+Y and Ctrl+Shift+Z.
  undo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
  QAction* redo = Undo->createRedoAction(this);
  redo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  for (QAction* action : {undo, redo}) {
    // WindowShortcut makes the keys work anywhere in this window, not only in the positions view.
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
  }

  // The output buttons are usable only on a table tab; on the positions tab CurrentTableView is
  // null.
  connect(SteelTabs, &QTabWidget::currentChanged, this, [this] {
    const bool table = CurrentTableView() != nullptr;
    for (QPushButton* button : {PrintTable, SaveTableAsPdf, ExportTable, ExportTableDxf}) {
      button->setEnabled(table);
    }
  });
  // The signal is emitted once by hand so the buttons get their starting state; currentChanged
  // does not fire for the first tab on its own.
  emit SteelTabs->currentChanged(0);
  connect(List, &PositionListModel::Changed, this, &SteelScheduleWindow::Recompute);
  // Fills the output tables and the error label for the empty list at the start.
  Recompute();
  // A save or an undo back to the clean point toggles the star in the title and updates the kept
  // document.
  connect(Undo, &QUndoStack::cleanChanged, this, &SteelScheduleWindow::ShowDocument);
  ShowDocument();
  // recent_ is still empty here, so the recent-files button starts disabled until KeepIn or Saved
  // fills the list.
  ShowRecent();

  showAction_->setObjectName(QStringLiteral("ShowSteelSchedule"));
  showAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
  showAction_->setShortcutContext(Qt::WindowShortcut);
  // Ctrl+B, added to the main window with WindowShortcut, brings this window up and activates it
  // while the main window is active.
  connect(showAction_, &QAction::triggered, this, [this] { Bring(true); });
  mainWindow_->addAction(showAction_);
  // Lets eventFilter see the main window hide, so this window can close along with it.
  mainWindow_->installEventFilter(this);
}

SteelScheduleWindow::~SteelScheduleWindow() {
  // The undo stack, a child, announces its clean state as it goes, after this window's own part
  // is gone: nothing of it may answer then.
  disconnect(Undo, nullptr, this, nullptr);
  // The last writes take the list, which goes with this window.
  keeper_.reset();
}

// Creates a button owned by this window. With auto-default off, no button becomes the default when
// it takes focus, so Enter in a field presses none of them.
QPushButton* SteelScheduleWindow::AddButton(const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, this);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

// Only a non-spontaneous hide counts: one the application itself makes, as when it closes the main
// window. Hides the window system reports, such as minimising, leave this window open.
bool SteelScheduleWindow::eventFilter(QObject* watched, QEvent* event) {
  // The window belongs to the main window and closes with it.
  if (watched == mainWindow_ && event->type() == QEvent::Hide && !event->spontaneous()) {
    // The flag is set only around close(), so closeEvent knows to skip the save question for this
    // one close.
    closingWithMain_ = true;
    close();
    closingWithMain_ = false;
  }
  return QWidget::eventFilter(watched, event);
}

void SteelScheduleWindow::Bring(bool activate) {
  // The first call sizes and places the window; later calls leave it wherever the user moved it.
  if (!placed_) {
    placed_ = true;
    // sizeHint's width comes from the positions view's AdjustToContents policy, i.e. every column
    // at its full measured width.
    resize(sizeHint().width(), kStartHeight);
    // Beside the main window only as wide as it is, so that no column is cut off.
    common::PlaceBesideMainWindow(*this, *mainWindow_, {width(), kLeastHeight}, kGap);
  }
  if (!isVisible()) {
    // Feed passes false, so a position added from another tab shows this window without taking
    // focus from the window the user is working in. The attribute is reset afterwards so later
    // shows activate as usual.
    setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    common::ShowOnScreen(*this);
    setAttribute(Qt::WA_ShowWithoutActivating, false);
  }
  raise();
  if (activate) activateWindow();
}

// Order matters. The keeper is built first, and on Restore it fills the list from the kept file.
// The undo stack is cleared after that, and the document is read and shown only then, so the first
// ShowDocument already has keeper_ and writes the document. On a fresh start, file_ and
// changedBeforeRestart_ keep their values and only the recent files are taken.
void SteelScheduleWindow::KeepIn(const QString& folder, common::RecoveryKeeper::Start start,
                                 std::function<bool()> mayWrite) {
  keeper_ = std::make_unique<SteelListKeeper>(List, folder, start, std::move(mayWrite));
  Undo->clear();  // the list brought back is no edit to undo
  // The document as it was at the close; a fresh start keeps only the recent files.
  SteelListKeeper::Document kept = SteelListKeeper::ReadDocument(folder);
  recent_ = kept.recent;
  if (start == common::RecoveryKeeper::Start::Restore) {
    file_ = kept.file;
    changedBeforeRestart_ = kept.changed;
  }
  ShowRecent();
  ShowDocument();
}

// A change carried over from before a restart stays a change until the list is saved or replaced,
// even though the undo stack is clean. Example: a restore with changed=true and no edits still
// reports true.
bool SteelScheduleWindow::IsChanged() const {
  return changedBeforeRestart_ || !Undo->isClean();
}

// Called on every clean-state change, open, save and restore. Each call rebuilds the title and
// hands the whole document to the keeper, if one exists yet.
void SteelScheduleWindow::ShowDocument() {
  const QString name =
      file_.isEmpty() ? QStringLiteral("Новый список") : QFileInfo(file_).fileName();
  setWindowTitle(name + (IsChanged() ? QStringLiteral("*") : QString()) + kDash + kTitle);
  if (keeper_) keeper_->KeepDocument({file_, IsChanged(), recent_});
}

// Rebuilds the menu from scratch. Each action captures its path by value and asks MayLeave before
// opening. The menu shows native separators, but the stored path is what gets opened.
void SteelScheduleWindow::ShowRecent() {
  QMenu* menu = RecentLists->menu();
  menu->clear();
  for (const QString& file : recent_) {
    QAction* open = menu->addAction(QDir::toNativeSeparators(file));
    connect(open, &QAction::triggered, this, [this, file] {
      common::RunGuarded([this, file] {
        if (MayLeave()) OpenFile(file);
      });
    });
  }
  RecentLists->setEnabled(!recent_.isEmpty());
}

// Makes the file the current one and moves it to the front of the recent list, dropping duplicates
// and keeping at most 5. Example: [a,b,c,d,e] after saving c gives [c,a,b,d,e]; saving f then
// gives [f,c,a,b,d].
void SteelScheduleWindow::Saved(const QString& file) {
  file_ = file;
  changedBeforeRestart_ = false;
  constexpr int kRecentFiles = 5;
  recent_.removeAll(file);
  recent_.prepend(file);
  while (recent_.size() > kRecentFiles) recent_.removeLast();
  ShowRecent();
  ShowDocument();
}

namespace {
// A function-local static shared by every window. It starts empty, which means the real message
// box is used.
SteelScheduleWindow::SaveQuestion& SaveQuestionForTests() {
  static SteelScheduleWindow::SaveQuestion question;
  return question;
}
}  // namespace

// Tests install a function that answers the save question with the question's text instead of
// showing a box.
void SteelScheduleWindow::SetSaveQuestionForTests(SaveQuestion question) {
  SaveQuestionForTests() = std::move(question);
}

// Returns true if there is nothing to save, or the user discards, or the save succeeds. It returns
// false on Cancel, on closing the box, or on cancelling the path dialog. A failed save throws
// instead of returning.
bool SteelScheduleWindow::MayLeave() {
  if (!IsChanged()) return true;
  const QString name =
      file_.isEmpty() ? QStringLiteral("Новый список") : QFileInfo(file_).fileName();
  const QString text =
      QStringLiteral("Список позиций «%1» изменен. Сохранить изменения?").arg(name);
  // Starts at Cancel, so closing the box by Escape or its title bar, with neither save nor discard
  // clicked, keeps the list.
  SaveAnswer answer = SaveAnswer::Cancel;
  if (SaveQuestionForTests()) {
    answer = SaveQuestionForTests()(text);
  } else {
    QMessageBox box(QMessageBox::Question, kTitle, text, QMessageBox::NoButton, this);
    QPushButton* save = box.addButton(QStringLiteral("Сохранить"), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    answer = box.clickedButton() == save      ? SaveAnswer::Save
             : box.clickedButton() == discard ? SaveAnswer::Discard
                                              : SaveAnswer::Cancel;
  }
  if (answer == SaveAnswer::Cancel) return false;
  if (answer == SaveAnswer::Discard) return true;
  // A new list has no file yet, so only then is the save dialog asked for a path.
  std::optional<QString> path = file_;
  if (file_.isEmpty()) path = SaveListDialog->Ask();
  if (!path) return false;
  SaveFile(*path);  // a failure throws: nothing is left
  return true;
}

void SteelScheduleWindow::closeEvent(QCloseEvent* event) {
  // The main window closing takes this one along with no question: the list is kept on disk
  // and comes back, changed as it was, at the next start; so does it at the end of the session.
  if (closingWithMain_ || SessionEnds()) {
    QWidget::closeEvent(event);
    return;
  }
  bool leave = false;
  // If the save throws, leave stays false and the close is ignored, so the window stays open with
  // its changes.
  common::RunGuarded([this, &leave] { leave = MayLeave(); });
  if (leave) {
    QWidget::closeEvent(event);
  } else {
    event->ignore();
  }
}

// Replaces the whole list and clears the undo stack, so the new content counts as unchanged. An
// empty file name makes a new, unchanged list; a real one goes through Saved, becoming the current
// file and the front of the recent list.
void SteelScheduleWindow::TakeDocument(std::vector<PositionText> positions, const QString& file) {
  List->Restore(std::move(positions));
  Undo->clear();
  if (file.isEmpty()) {
    file_.clear();
    changedBeforeRestart_ = false;
    ShowDocument();
  } else {
    Saved(file);
  }
  SteelTabs->setCurrentIndex(0);
}

// Starts an empty list with no file, but only after any unsaved changes are saved or discarded.
void SteelScheduleWindow::New() {
  if (MayLeave()) TakeDocument({}, {});
}

// Rebuilds both output tables from the list's checked form on every list change. Faulty positions
// are counted and not tabled, and the label stays empty when there are none. Column widths are
// measured on kMeasuredRows rows at most.
void SteelScheduleWindow::Recompute() {
  const CheckedList& checked = List->Checked();
  BarsByElement->SetTable(std::make_unique<rebarcalc::BarsByElement>(checked));
  Schedule->SetTable(std::make_unique<SteelSchedule>(checked));
  ShowSpans(BarsByElementView, BarsByElement->Table());
  ShowSpans(ScheduleView, Schedule->Table());
  PositionsView->resizeColumnsToContents();
  FaultyPositions->setText(checked.faultyCount == 0
                               ? QString()
                               : QStringLiteral("Позиций с ошибками: %1; в таблицы они не вошли")
                                     .arg(checked.faultyCount));
}

// Cells are selected one by one, so the set counts each row once and sorts the rows ascending.
// Example: cells in rows 3, 3 and 1 give [1, 3]. With nothing selected, the current cell's row
// stands in.
QList<int> SteelScheduleWindow::SelectedRows() const {
  std::set<int> rows;
  for (const QModelIndex& index : PositionsView->selectionModel()->selectedIndexes()) {
    rows.insert(index.row());
  }
  if (rows.empty() && PositionsView->currentIndex().isValid()) {
    rows.insert(PositionsView->currentIndex().row());
  }
  return QList<int>(rows.begin(), rows.end());
}

// A new position takes its mark from the element field and its class from the combo box. Its
// number is one above the highest valid number already used with the same mark.
PositionText SteelScheduleWindow::NewPosition() const {
  PositionText position;
  position[PositionField::Mark] = EditNewElement->text().trimmed().toStdString();
  position[PositionField::Class] = ComboBoxNewClass->currentText().toStdString();
  // The next number of its element.
  const std::vector<PositionText>& positions = List->Positions();
  long long number = 0;
  for (const PositionText& other : positions) {
    if (other[PositionField::Mark] != position[PositionField::Mark]) continue;
    const CellNumber read = ReadCellNumber(other[PositionField::Number]);
    // Faulty numbers, negatives and numbers of 1e12 or more are skipped. Example: "1", "4" and "x"
    // give 4, so the new number is "5". A fraction such as 2.5 truncates to 2 and gives "3". A
    // mark not yet used gives "1".
    if (read.fault.empty() && read.value >= number && read.value < 1e12) {
      number = static_cast<long long>(read.value);
    }
  }
  position[PositionField::Number] = std::to_string(number + 1);
  return position;
}

void SteelScheduleWindow::AddEmpty() {
  const QList<int> selected = SelectedRows();
  // The new row goes after the last selected row (SelectedRows is ascending) or, with no
  // selection, at the end.
  const int row = selected.isEmpty() ? List->rowCount() : selected.back() + 1;
  List->Insert(row, {NewPosition()}, QStringLiteral("Новая позиция"));
  SteelTabs->setCurrentIndex(0);
  // The new position is opened for editing on its diameter cell.
  const QModelIndex diameter = List->index(row, static_cast<int>(PositionField::Diameter));
  PositionsView->setCurrentIndex(diameter);
  PositionsView->edit(diameter);
}

// Builds a position from bar data sent by another tab and appends it through Feed; tab names that
// tab in the undo text.
void SteelScheduleWindow::AddBars(const QString& tab, const std::string& diameter,
                                  const std::string& length, const std::string& count) {
  PositionText position = NewPosition();
  position[PositionField::Diameter] = diameter;
  position[PositionField::Length] = length;
  position[PositionField::Count] = count;
  Feed(std::move(position), tab);
}

void SteelScheduleWindow::AddRunningMetres(const QString& tab, const std::string& diameter,
                                           const std::string& metres) {
  PositionText position = NewPosition();
  position[PositionField::Diameter] = diameter;
  // The running length goes into the count field, marked by the note and by the RunningMetres
  // flag.
  position[PositionField::Count] = metres;
  position[PositionField::Note] = "п.м.";
  position[PositionField::RunningMetres] = "1";
  Feed(std::move(position), tab);
}

void SteelScheduleWindow::Feed(PositionText position, const QString& tab) {
  // Always appends at the end and makes the first cell of the new row current, whatever is
  // selected.
  const int row = List->rowCount();
  List->Insert(row, {std::move(position)}, QStringLiteral("Позиция с вкладки «%1»").arg(tab));
  PositionsView->setCurrentIndex(List->index(row, 0));
  Bring(false);
}

void SteelScheduleWindow::DeleteSelected() {
  List->Remove(SelectedRows());
}

void SteelScheduleWindow::MoveSelected(int by) {
  const QModelIndex current = PositionsView->currentIndex();
  if (!current.isValid()) return;
  const int row = current.row();
  // Only the current row moves, not the whole selection. A move past either end does nothing, e.g.
  // row 0 by -1.
  if (row + by < 0 || row + by >= List->rowCount()) return;
  List->MoveBy(row, by);
  // The current cell follows the moved row and keeps its column.
  PositionsView->setCurrentIndex(List->index(row + by, current.column()));
}

void SteelScheduleWindow::CopySelected() {
  const QList<int> rows = SelectedRows();
  if (rows.isEmpty()) return;
  std::vector<PositionText> positions;
  // Rows are copied in ascending order whatever order they were selected in.
  for (const int row : rows) positions.push_back(List->Positions()[row]);
  QApplication::clipboard()->setText(Q(PositionRowsText(positions)));
}

void SteelScheduleWindow::Paste() {
  const std::vector<PositionText> positions =
      ReadPositionRows(QApplication::clipboard()->text().toStdString());
  // Clipboard text that yields no positions is ignored, with no insert and no undo step.
  if (positions.empty()) return;
  const QList<int> selected = SelectedRows();
  // Pasted rows go after the last selected row, or at the end, like AddEmpty.
  const int row = selected.isEmpty() ? List->rowCount() : selected.back() + 1;
  List->Insert(row, positions, QStringLiteral("Вставка"));
}

void SteelScheduleWindow::Open() {
  if (!MayLeave()) return;
  if (const std::optional<QString> path = OpenListDialog->Ask()) OpenFile(*path);
}

// Every failure throws FileError before TakeDocument runs, so the current list stays as it was.
// The size check keeps too large a file from being read at all.
void SteelScheduleWindow::OpenFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ThrowFileError(QStringLiteral("Не удалось открыть файл «%1»: %2")
                       .arg(QDir::toNativeSeparators(path), file.errorString()));
  }
  if (file.size() > common::HistoryLog::kCapacity) {
    ThrowFileError(QStringLiteral("Файл «%1» слишком велик для списка позиций")
                       .arg(QDir::toNativeSeparators(path)));
  }
  const QByteArray bytes = file.readAll();
  try {
    // The view points into bytes, which lives through the whole call.
    TakeDocument(ReadPositionList(std::string_view(bytes.constData(), bytes.size())), path);
  } catch (const NotAPositionList& error) {
    ThrowFileError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path),
                                                QString::fromUtf8(error.what())));
  }
}

void SteelScheduleWindow::Save() {
  // Always asks for a path, even when the list already has a file.
  if (const std::optional<QString> path = SaveListDialog->Ask()) SaveFile(*path);
}

// The stack is marked clean and the file recorded only after the write returns; a failed write
// leaves the list marked changed.
void SteelScheduleWindow::SaveFile(const QString& path) {
  common::SaveRawText(Q(PositionListText(List->Positions())), path);
  Undo->setClean();
  Saved(path);
}

QTableView* SteelScheduleWindow::CurrentTableView() const {
  QWidget* page = SteelTabs->currentWidget();
  if (page == BarsByElementView) return BarsByElementView;
  if (page == ScheduleView) return ScheduleView;
  return nullptr;
}

const TextTable* SteelScheduleWindow::CurrentTable() const {
  QTableView* view = CurrentTableView();
  // Both table views were given SteelTableModel models in the constructor, which the cast relies
  // on.
  return view == nullptr ? nullptr : &static_cast<SteelTableModel*>(view->model())->Table();
}

common::FileDialog* SteelScheduleWindow::DialogFor(common::FileDialog* barsByElement,
                                                   common::FileDialog* schedule) {
  // Anything but the bars-by-element view gets the schedule's dialog; callers return earlier when
  // there is no table.
  return CurrentTableView() == BarsByElementView ? barsByElement : schedule;
}

// Only the file name, without its folder, goes with printed and PDF forms; a new list gives an
// empty name.
QString SteelScheduleWindow::ListFileName() const {
  return file_.isEmpty() ? QString() : QFileInfo(file_).fileName();
}

// Returns an empty note when no position is faulty, so output goes ahead with no note. It returns
// nullopt when the user cancels, and otherwise the note naming the omitted positions. At most
// kNamedInQuestion names are listed: with 13 faulty positions, 10 are named and "и еще 3" counts
// the rest.
std::optional<std::string> SteelScheduleWindow::OmittedNoteOrCancel() {
  const std::vector<std::string> names = FaultyPositionNames(List->Positions(), List->Checked());
  if (names.empty()) return std::string();
  QString named;
  for (std::size_t i = 0; i < std::min(names.size(), kNamedInQuestion); ++i) {
    named += QStringLiteral("\n") + Q(names[i]);
  }
  if (names.size() > kNamedInQuestion) {
    named += QStringLiteral("\nи еще %1").arg(names.size() - kNamedInQuestion);
  }
  QMessageBox box(QMessageBox::Warning,
                  common::ApplicationTitle(QApplication::applicationFilePath()),
                  QStringLiteral("В таблицу не войдут позиции с ошибками:\n%1\n\nПод таблицей "
                                 "будет указано, что они не вошли.")
                      .arg(named),
                  QMessageBox::NoButton, this);
  box.setObjectName(QStringLiteral("OmittedPositionsQuestion"));
  QPushButton* without = box.addButton(QStringLiteral("Вывести без них"), QMessageBox::AcceptRole);
  without->setObjectName(QStringLiteral("OutputWithout"));
  QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
  cancel->setObjectName(QStringLiteral("CancelOutput"));
  // Cancel is both the default and the escape button, so Enter or Escape stops the output.
  box.setDefaultButton(cancel);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() != without) return std::nullopt;
  return OmittedPositionsNote(names);
}

void SteelScheduleWindow::Print() {
  const TextTable* table = CurrentTable();
  if (table == nullptr) return;
  // The omitted-positions question comes before any file dialog, so cancelling it asks for no
  // path.
  const std::optional<std::string> note = OmittedNoteOrCancel();
  if (!note) return;
  common::PrintForm(this, FormOf(*table, common::RegionalSeparators(), *note), ListFileName());
}

void SteelScheduleWindow::SavePdf() {
  const TextTable* table = CurrentTable();
  if (table == nullptr) return;
  const std::optional<std::string> note = OmittedNoteOrCancel();
  if (!note) return;
  const std::optional<QString> path = DialogFor(PdfBarsByElementDialog, PdfScheduleDialog)->Ask();
  if (!path) return;
  common::WriteFormPdf(FormOf(*table, common::RegionalSeparators(), *note), ListFileName(), *path);
}

void SteelScheduleWindow::Export() {
  const TextTable* table = CurrentTable();
  if (table == nullptr) return;
  const std::optional<std::string> note = OmittedNoteOrCancel();
  if (!note) return;
  const std::optional<QString> path =
      DialogFor(ExportBarsByElementDialog, ExportScheduleDialog)->Ask();
  if (!path) return;
  WriteTableCsv(*path, *table, *note);
}

void SteelScheduleWindow::ExportDxf() {
#ifdef HAVE_DXF
  const TextTable* table = CurrentTable();
  if (table == nullptr) return;
  const std::optional<std::string> note = OmittedNoteOrCancel();
  if (!note) return;
  const std::optional<QString> path = DialogFor(DxfBarsByElementDialog, DxfScheduleDialog)->Ask();
  if (!path) return;
  WriteTableDxf(*path, *table, *note);
#endif
}

}  // namespace rebarcalc
