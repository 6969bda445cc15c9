// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/ui/Vozivovadev.h"

#include <QResizeEvent>
#include <array>
#include <utility>

#include "common/ui/fields/controls.h"
#include "common/ui/fields/enter_calculates.h"
#include "common/ui/history/history_actions.h"
#include "slantcalc/ui/Unit2.h"
#include "slantcalc/ui/Vozivovadev_controls.h"
#include "slantcalc/ui/code_design_window.h"

namespace slantcalc {

namespace {

// The page control's type, which the tab captions and the pages take unless they set their own.
constexpr int kPageControlPixels = 15;
constexpr int kWindowPixels = 11;
// The client area as designed, which is also the least it can be.
constexpr QSize kDesignedSize{473, 401};
}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  setObjectName("Form1");
  setWindowTitle("Расчет наклонных сечений");
  setFont(common::MsSansSerif(kWindowPixels));
  common::SetBackground(this, common::colour::kBtnFace);
  common::SetTextColour(this, common::colour::kWindowText);
  // The client area is the page control's. It opens at its designed size and may be enlarged,
  // for a longer view of the histories, never made smaller.
  setMinimumSize(kDesignedSize);
  resize(kDesignedSize);
  move(412, 301);

  PageControl1 =
      common::Make<QTabWidget>(this, "PageControl1", QString(), {QPoint(), kDesignedSize});
  PageControl1->setFont(common::MsSansSerif(kPageControlPixels));

  OpenDialog1 = new common::FileDialog(this, common::FileDialog::Kind::Open, "OpenDialog1", {});
  SaveDialog1 = new common::FileDialog(this, common::FileDialog::Kind::Save, "SaveDialog1",
                                       {.defaultSuffix = "txt", .offeredName = "хомуты"});

  CreateStirrupsTab();
  CreateBentUpBarsTab();
  CreateConcreteShearTab();
  CreatePullOffTab();
  CreatePunchingTab();
  CreateLocalBearingTab();
  PageControl1->setCurrentIndex(0);

  const std::pair<QWidget*, QPushButton*> calculators[] = {
      {TabSheet1, Button1},  {TabSheet2, Button6},  {TabSheet3, Button10},
      {TabSheet4, Button14}, {TabSheet5, Button18}, {TabSheet6, Button22}};
  for (const auto& [page, calculate] : calculators)
    common::EnterCalculates::Attach(page, calculate);

  Sheet = new common::CalculationSheet(this, PageControl1,
                                       [this](int index) { return SheetOf(index); });
  CompareWithCode = common::MakeKeptSwitch(this, "CompareWithCode", "Сверять с СП 63.13330.2018",
                                           kCompareWithCodeSetting);
  // The sheet's result is the entry «Считать» would append, the line included or not.
  connect(CompareWithCode, &QAction::toggled, Sheet, &common::CalculationSheet::Refresh);
  for (common::HistoryLog* log : {Memo1, Memo2, Memo3, Memo4, Memo5, Memo6}) {
    common::AddHistoryActions(log, Sheet->ShowAction());
    log->addAction(CompareWithCode);
  }

  // The reference window comes right after the main window and stays hidden until asked for.
  Form2 = std::make_unique<TForm2>(this);
  CodeDesign_ = std::make_unique<CodeDesignWindow>(this);
  for (common::HistoryLog* log : {Memo1, Memo2, Memo3, Memo4, Memo5, Memo6})
    CodeDesign_->OfferIn(log);
}

TForm1::~TForm1() = default;

// Every control keeps its designed place; the page control fills the window and each history
// takes what the window has beyond its designed size.
void TForm1::resizeEvent(QResizeEvent* event) {
  PageControl1->resize(size());
  const QSize extra = (size() - kDesignedSize).expandedTo(QSize(0, 0));
  for (common::HistoryLog* log : {Memo1, Memo2, Memo3, Memo4, Memo5, Memo6}) {
    GrowHistory(log, extra);
  }
  QWidget::resizeEvent(event);
}

QWidget* TForm1::AddPage(const char* name, const QString& caption, int fontPixels) {
  auto* page = new QWidget;
  page->setObjectName(QString::fromLatin1(name));
  page->setFont(common::MsSansSerif(fontPixels));
  PageControl1->addTab(page, caption);
  return page;
}

CodeLine TForm1::CodeLineChoice() const {
  return CompareWithCode->isChecked() ? CodeLine::On : CodeLine::Off;
}

std::vector<std::string> TForm1::SheetOf(int index) const {
  using Calculation = std::vector<std::string> (TForm1::*)(common::CalculationTrace*) const;
  // In the order of the tabs.
  static constexpr std::array<Calculation, 6> kCalculations{
      &TForm1::CalculateStirrups, &TForm1::CalculateBentUpBars, &TForm1::CalculateConcreteShear,
      &TForm1::CalculatePullOff,  &TForm1::CalculatePunching,   &TForm1::CalculateLocalBearing};
  return common::TracedSheet(
      [this, index](common::CalculationTrace& trace) { (this->*kCalculations.at(index))(&trace); });
}

}  // namespace slantcalc
