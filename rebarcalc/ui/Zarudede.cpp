// SPDX-License-Identifier: GPL-3.0-or-later
#include "rebarcalc/ui/Zarudede.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QTabBar>
#include <algorithm>
#include <functional>
#include <utility>

#include "common/ui/app/error_box.h"
#include "common/ui/fields/controls.h"
#include "common/ui/fields/enter_calculates.h"
#include "common/ui/history/history_actions.h"
#include "rebarcalc/ui/anchorage_window.h"
#include "rebarcalc/ui/steel_schedule_window.h"

namespace rebarcalc {

using common::Make;

namespace {

// A panel grows to the right to hold a caption that outgrew it, unless that takes it past the
// right edge of everything else in its group: then it grows to the left, so that it still ends
// where the column under it ends. Its captions move with it.
void GrowToHold(QFrame* panel, int neededWidth) {
  const int missing = neededWidth - panel->width();
  if (missing <= 0) return;
  int groupRight = 0;
  for (const QWidget* other :
       panel->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (other != panel) groupRight = std::max(groupRight, other->geometry().right());
  }
  QRect grown = panel->geometry().adjusted(0, 0, missing, 0);
  if (grown.right() > groupRight) grown = panel->geometry().adjusted(-missing, 0, 0, 0);
  panel->setGeometry(grown);
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Арматура"));
  setFont(common::MsSansSerif(11));
  common::SetBackground(this, common::colour::kBtnFace);
  // Sizes are the design's pixels; the frame is fixed, so the user cannot resize the window.
  setFixedSize(577, 425);

  PageControl1 = Make<QTabWidget>(this, "PageControl1", {}, {0, 0, 577, 425});
  // The tab captions and every page that sets no font of its own.
  PageControl1->setFont(common::Arial(15));
  PageControl1->tabBar()->setFont(common::Arial(15));

  OpenDialog1 = new common::FileDialog(this, common::FileDialog::Kind::Open, "OpenDialog1",
                                       {QStringLiteral("txt"), {}});
  SaveDialog1 = new common::FileDialog(this, common::FileDialog::Kind::Save, "SaveDialog1",
                                       {QStringLiteral("txt"), QStringLiteral("История001")});

  CreateSingleCountTab();
  CreateSegmentTab();
  CreateRunningMetresTab();
  CreateCoverSpacingTab();
  CreateSectionAreaTab();
  FitCaptions(PageControl1);
  PageControl1->setCurrentIndex(0);

  // The tabs with a history; the cover tab's buttons each compute a box of their own.
  const std::pair<QWidget*, QPushButton*> calculators[] = {
      {TabSheet1, Button3}, {TabSheet2, Button7}, {TabSheet3, Button11}, {TabSheet5, Button17}};
  for (const auto& [page, calculate] : calculators)
    common::EnterCalculates::Attach(page, calculate);

  Sheet = new common::CalculationSheet(this, PageControl1,
                                       [this](int index) { return SheetOf(index); });
  SteelSchedule = new SteelScheduleWindow(this);
  Anchorage = new AnchorageWindow(this);
  for (common::HistoryLog* log : {Memo1, Memo2, Memo3, Memo6}) {
    common::AddHistoryActions(log, Sheet->ShowAction());
    log->addAction(SteelSchedule->ShowAction());
    log->addAction(Anchorage->ShowAction());
  }
}

TForm1::~TForm1() {
  delete Anchorage;
}

QWidget* TForm1::AddTabSheet(const char* name, const QString& caption) {
  auto* sheet = new QWidget;
  sheet->setObjectName(QString::fromLatin1(name));
  PageControl1->addTab(sheet, caption);
  return sheet;
}

void TForm1::AddsToSteelSchedule(QWidget* tab, std::function<void()> add) {
  auto* action = new QAction(tab);
  action->setObjectName(QStringLiteral("AddToSteelSchedule"));
  action->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
  action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  tab->addAction(action);
  connect(action, &QAction::triggered, this, [add = std::move(add)] { common::RunGuarded(add); });
}

void TForm1::OpenLog(common::HistoryLog* log) {
  common::OpenInto(*OpenDialog1, *log);
}

void TForm1::SaveLog(common::HistoryLog* log) {
  common::SaveFrom(*SaveDialog1, *log);
}

std::vector<std::string> TForm1::SheetOf(int index) const {
  using Calculation = std::function<void(const TForm1&, common::CalculationTrace*)>;
  // In the order of the tabs; the cover tab shows its two calculations one after the other.
  static const std::vector<Calculation> kCalculations[] = {
      {&TForm1::CalculateSingleCount},
      {&TForm1::CalculateSegment},
      {&TForm1::CalculateRunningMetres},
      {&TForm1::CalculateCentreOffset, &TForm1::CalculateCentreSpacing},
      {&TForm1::CalculateSectionArea},
  };
  std::vector<std::string> sheet;
  for (const Calculation& calculation : kCalculations[index]) {
    if (!sheet.empty()) sheet.emplace_back();
    const std::vector<std::string> part = common::TracedSheet(
        [this, &calculation](common::CalculationTrace& trace) { calculation(*this, &trace); });
    sheet.insert(sheet.end(), part.begin(), part.end());
  }
  return sheet;
}

void TForm1::UseControlFont(QWidget* root) {
  for (QWidget* child : root->findChildren<QWidget*>()) {
    if (qobject_cast<QLabel*>(child) || qobject_cast<QLineEdit*>(child) ||
        qobject_cast<QAbstractButton*>(child) || qobject_cast<QComboBox*>(child)) {
      child->setFont(common::Arial(16));
    }
  }
}

void TForm1::FitCaptions(QWidget* root) {
  for (QWidget* child : root->findChildren<QWidget*>()) {
    if (qobject_cast<QLabel*>(child) || qobject_cast<QRadioButton*>(child)) {
      common::WidenToFitText(child);
      if (auto* panel = qobject_cast<QFrame*>(child->parentWidget());
          panel != nullptr && panel->metaObject() == &QFrame::staticMetaObject) {
        GrowToHold(panel, child->geometry().right() + 1 + panel->frameWidth());
      }
    }
  }
}

}  // namespace rebarcalc
