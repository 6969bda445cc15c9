// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/app/calculator_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/ui/app/error_box.h"
#include "common/ui/app/screen_placement.h"
#include "common/ui/fields/controls.h"
#include "common/ui/fields/enter_calculates.h"
#include "common/ui/fields/number_field.h"
#include "common/ui/history/history_actions.h"
#include "common/ui/keeping/inputs_keeper.h"
#include "common/ui/sheet/calculation_sheet.h"

namespace common {
namespace {

constexpr QSize kStartSize{600, 540};
// The gap between the main window's frame and this one's.
constexpr int kGap = 8;

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  // Enter belongs to the fields (EnterCalculates): no button is a default one.
  button->setAutoDefault(false);
  return button;
}

// Each call makes one exclusive group whose first option starts checked. The stretch keeps the
// options to the left, and an empty list adds only the stretch.
std::vector<QRadioButton*> MakeChoice(QWidget* parent, QHBoxLayout* row,
                                      const std::vector<std::pair<QString, QString>>& options) {
  auto* group = new QButtonGroup(parent);
  std::vector<QRadioButton*> buttons;
  for (const auto& [name, caption] : options) {
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    group->addButton(option);
    row->addWidget(option);
    buttons.push_back(option);
  }
  if (!buttons.empty()) buttons.front()->setChecked(true);
  row->addStretch();
  return buttons;
}

}  // namespace

// The window is top-level with no parent, so it is not laid over the main window. It is tied to
// the main window only through `mainWindow_`, the action and the event filter.
CalculatorWindow::CalculatorWindow(QWidget* mainWindow, Settings settings)
    : QWidget(nullptr, Qt::Window),
      mainWindow_(mainWindow),
      showAction_(new QAction(settings.title + QStringLiteral("…"), this)) {
  setObjectName(settings.name);
  setWindowTitle(settings.title);
  // Closing this window never ends the application on its own.
  setAttribute(Qt::WA_QuitOnClose, false);
  setFont(DefaultFace(13));
  SetBackground(this, colour::kBtnFace);
  resize(kStartSize);

  // The header row above the tabs holds the window-wide choices of AddWindowChoice.
  header_ = new QHBoxLayout;
  Tabs = new QTabWidget(this);
  Tabs->setObjectName(QStringLiteral("Tabs"));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(header_);
  // The stretch factor 1 gives the tabs all the spare height.
  layout->addWidget(Tabs, 1);

  // One open dialog and one save dialog serve every tab.
  OpenDialog = new FileDialog(this, FileDialog::Kind::Open, QStringLiteral("OpenDialog"),
                              {QStringLiteral("txt"), {}});
  SaveDialog = new FileDialog(this, FileDialog::Kind::Save, QStringLiteral("SaveDialog"),
                              {QStringLiteral("txt"), settings.offeredSaveName});
  // The sheet asks for a tab's lines by index through SheetOf, so it always shows the tab it is
  // given.
  Sheet = new CalculationSheet(this, Tabs, [this](int index) { return SheetOf(index); });
  // This is stored before any AddTab, because each tab's log is built with it.
  logStart_ = settings.logStart;

  showAction_->setObjectName(QStringLiteral("Show") + settings.name);
  showAction_->setShortcut(settings.showKey);
  // The shortcut lives on the main window with window context, so the key brings this window while
  // the main window is active.
  showAction_->setShortcutContext(Qt::WindowShortcut);
  connect(showAction_, &QAction::triggered, this, [this] { Bring(); });
  mainWindow_->addAction(showAction_);
  // The filter lets eventFilter close this window when the main window is hidden or closed.
  mainWindow_->installEventFilter(this);
}

CalculatorWindow::~CalculatorWindow() {
  if (mainWindow_ != nullptr) mainWindow_->removeEventFilter(this);
}

CalculatorWindow::Tab& CalculatorWindow::AddTab(const QString& name, const QString& caption,
                                                Calculation calculation) {
  // Tabs are held by pointer, so the returned reference stays valid while later tabs grow the
  // vector.
  auto& tab = *tabs_.emplace_back(std::make_unique<Tab>());
  tab.calculation = std::move(calculation);
  // The page has no parent until addTab below takes it into the tab widget.
  tab.page = new QWidget;
  tab.page->setObjectName(name);
  Tabs->addTab(tab.page, caption);

  tab.inputs = new QGridLayout;
  auto* buttons = new QVBoxLayout;
  tab.calculate =
      MakeButton(tab.page, name + QStringLiteral("Calculate"), QStringLiteral("Считать"));
  tab.clear = MakeButton(tab.page, name + QStringLiteral("Clear"), QStringLiteral("Очистить"));
  tab.save = MakeButton(tab.page, name + QStringLiteral("Save"), QStringLiteral("Сохранить"));
  tab.open = MakeButton(tab.page, name + QStringLiteral("Open"), QStringLiteral("Открыть"));
  for (QPushButton* button : {tab.calculate, tab.clear, tab.save, tab.open})
    buttons->addWidget(button);
  buttons->addStretch();
  auto* top = new QHBoxLayout;
  top->addLayout(tab.inputs);
  top->addStretch();
  top->addLayout(buttons);

  auto* logCaption = new QLabel(QStringLiteral("История вычислений"), tab.page);
  logCaption->setObjectName(name + QStringLiteral("LogCaption"));
  tab.log = new HistoryLog(tab.page, logStart_);
  tab.log->setObjectName(name + QStringLiteral("Log"));
  tab.log->setFont(DefaultFace(15));
  auto* layout = new QVBoxLayout(tab.page);
  layout->addLayout(top);
  layout->addWidget(logCaption);
  layout->addWidget(tab.log, 1);

  // This is the new tab's index, the last one; the slots capture it rather than the Tab reference.
  const int index = TabCount() - 1;
  connect(tab.calculate, &QPushButton::clicked, this,
          [this, index] { RunGuarded([this, index] { Calculate(index); }); });
  // The clear, save and open buttons need only the log, so its pointer is captured.
  HistoryLog* log = tab.log;
  connect(tab.clear, &QPushButton::clicked, this, [log] { RunGuarded([log] { log->Clear(); }); });
  connect(tab.save, &QPushButton::clicked, this,
          [this, log] { RunGuarded([this, log] { SaveFrom(*SaveDialog, *log); }); });
  connect(tab.open, &QPushButton::clicked, this,
          [this, log] { RunGuarded([this, log] { OpenInto(*OpenDialog, *log); }); });
  // The log's own actions include the one that shows the calculation sheet.
  AddHistoryActions(tab.log, Sheet->ShowAction());
  return tab;
}

QLineEdit* CalculatorWindow::AddField(Tab& tab, const QString& name, const QString& caption,
                                      const QString& text) {
  // The new field takes the row after those added before it, with its caption in column 0.
  const int row = tab.inputs->rowCount();
  auto* label = new QLabel(caption, tab.page);
  label->setObjectName(name + QStringLiteral("Caption"));
  auto* field = new QLineEdit(text, tab.page);
  field->setObjectName(name);
  NumberField::Attach(field);
  // The buddy lets the caption's mnemonic move focus to the field.
  label->setBuddy(field);
  tab.inputs->addWidget(label, row, 0);
  tab.inputs->addWidget(field, row, 1);
  return field;
}

QComboBox* CalculatorWindow::AddList(Tab& tab, const QString& name, const QString& caption,
                                     const QStringList& items, int current) {
  const int row = tab.inputs->rowCount();
  auto* label = new QLabel(caption, tab.page);
  label->setObjectName(name + QStringLiteral("Caption"));
  auto* list = new QComboBox(tab.page);
  list->setObjectName(name);
  list->addItems(items);
  list->setCurrentIndex(current);
  label->setBuddy(list);
  tab.inputs->addWidget(label, row, 0);
  tab.inputs->addWidget(list, row, 1);
  return list;
}

std::vector<QRadioButton*> CalculatorWindow::AddChoice(
    Tab& tab, const QString& caption, const std::vector<std::pair<QString, QString>>& options) {
  const int row = tab.inputs->rowCount();
  // Unlike fields and lists, the caption of a per-tab choice gets no object name.
  tab.inputs->addWidget(new QLabel(caption, tab.page), row, 0);
  auto* line = new QHBoxLayout;
  tab.inputs->addLayout(line, row, 1);
  return MakeChoice(tab.page, line, options);
}

std::vector<QRadioButton*> CalculatorWindow::AddWindowChoice(
    const QString& caption, const std::vector<std::pair<QString, QString>>& options) {
  header_->addWidget(new QLabel(caption, this));
  std::vector<QRadioButton*> buttons = MakeChoice(this, header_, options);
  // A switch between options emits toggled for both, the one turned off and the one turned on, so
  // the sheet refreshes twice.
  for (QRadioButton* option : buttons)
    connect(option, &QRadioButton::toggled, Sheet, &CalculationSheet::Refresh);
  return buttons;
}

void CalculatorWindow::Calculate(int index) {
  const Tab& tab = TabAt(index);
  // A null trace runs the plain calculation, and its lines go to the tab's history.
  tab.log->AppendLines(tab.calculation(nullptr));
}

std::vector<std::string> CalculatorWindow::SheetOf(int index) const {
  // An index out of range gives an empty sheet.
  if (index < 0 || index >= TabCount()) return {};
  const Calculation& calculation = TabAt(index).calculation;
  // The same calculation is run again with a trace, and TracedSheet returns the lines it records.
  return TracedSheet([&calculation](CalculationTrace& trace) { calculation(&trace); });
}

// This overload adds the window to an inputs keeper that already exists; the other overload makes
// one of its own.
void CalculatorWindow::KeepIn(RecoveryKeeper& keeper, InputsKeeper& inputs) {
  keeper.KeepLogsOf(this);
  inputs.AlsoKeep(this);
}

std::unique_ptr<InputsKeeper> CalculatorWindow::KeepIn(RecoveryKeeper& keeper,
                                                       RecoveryKeeper::Start start,
                                                       const QString& inputsFile) {
  keeper.KeepLogsOf(this);
  // The MayWrite lambda holds `keeper` by reference, so the keeper must outlive the returned
  // InputsKeeper. Inputs are restored only when `start` is Restore.
  return std::make_unique<InputsKeeper>(
      this, keeper.Folder(), start == RecoveryKeeper::Start::Restore,
      [&keeper] { return keeper.MayWrite(); }, inputsFile);
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
  // The window belongs to the main window and closes with it: when it is closed or hidden, not
  // when the user only minimises it.
  if (watched == mainWindow_ && event->type() == QEvent::Hide && !event->spontaneous()) close();
  // The event is always passed on, never filtered out.
  return QWidget::eventFilter(watched, event);
}

void CalculatorWindow::showEvent(QShowEvent* event) {
  // The pages are filled by now: Enter in their fields calculates, and the sheet follows them.
  if (!wired_) {
    wired_ = true;
    for (const auto& tab : tabs_) {
      EnterCalculates::Attach(tab->page, tab->calculate);
      Sheet->Follow(tab->page);
    }
  }
  QWidget::showEvent(event);
}

// Beside the main window, to the right where the window fits there, else to the left; where it
// fits on neither side, ShowOnScreen keeps it on the screen.
void CalculatorWindow::Bring() {
  // Placing is done only on the first Bring; later calls leave the window where the user moved it.
  if (!placed_) {
    placed_ = true;
    const QRect main = mainWindow_->frameGeometry();
    const QScreen* screen = mainWindow_->screen();
    // The layout may widen the window when it is shown.
    const int wide = std::max(width(), minimumSizeHint().width());
    // The window goes left only when it overflows the right edge and fits on the left. With the
    // main window's right edge at 1000 and a width of 600 on a 1920-wide area, 1608 fits, so the
    // window goes right, at 1009.
    const bool fitsLeft = screen != nullptr &&
                          main.right() + kGap + wide > screen->availableGeometry().right() &&
                          main.left() - kGap - wide >= screen->availableGeometry().left();
    move(fitsLeft ? QPoint(main.left() - kGap - wide, main.top())
                  : QPoint(main.right() + 1 + kGap, main.top()));
  }
  // The window is shown only when hidden, but it is raised and activated on every call.
  if (!isVisible()) ShowOnScreen(*this);
  raise();
  activateWindow();
}

}  // namespace common
