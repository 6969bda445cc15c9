/*
 * Shows the calculation steps of the main window's current tab in a window of its own, with print
 * and PDF buttons. The constructor adds a Ctrl+R action to the main window that opens it, and
 * connects every field, list and radio button of each tab so that an edit on the current page
 * refreshes it. Refresh does nothing while the sheet is hidden, and showEvent catches up. The
 * first Open places the sheet beside the main window. TracedSheet returns a calculation's trace
 * lines even when the calculation throws.
 */
#include "common/ui/calculation_sheet.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "common/ui/controls.h"
#include "common/ui/error_box.h"
#include "common/ui/history_printer.h"

namespace common {
namespace {

const QString kDash = QStringLiteral(" \u2014 ");
constexpr QSize kStartSize{560, 480};

// `wanted` moved, and shrunk where it must be, to lie wholly inside `area`.
QRect Inside(QRect wanted, const QRect& area) {
  // The size is capped first so that each clamp's upper bound is not below its lower one: area
  // 0..1919, left 1800, width 560 gives clamp(1800, 0, 1360) = 1360.
  wanted.setSize(wanted.size().boundedTo(area.size()));
  wanted.moveLeft(std::clamp(wanted.left(), area.left(), area.right() + 1 - wanted.width()));
  wanted.moveTop(std::clamp(wanted.top(), area.top(), area.bottom() + 1 - wanted.height()));
  return wanted;
}

}  // namespace

CalculationSheet::CalculationSheet(QWidget* mainWindow, QTabWidget* tabs, SheetOf sheetOf)
    : QWidget(mainWindow, Qt::Window),
      mainWindow_(mainWindow),
      tabs_(tabs),
      sheetOf_(std::move(sheetOf)),
      showAction_(new QAction(QStringLiteral("Ход расчета…"), this)),
      text_(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("CalculationSheet"));
  // Closing only this sheet does not count towards quitting the program.
  setAttribute(Qt::WA_QuitOnClose, false);
  setFont(DefaultFace(13));
  SetBackground(this, colour::kBtnFace);
  resize(kStartSize);

  text_->setObjectName(QStringLiteral("SheetText"));
  text_->setReadOnly(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text_->setFont(DefaultFace(16));
  text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

  auto* print = new QPushButton(QStringLiteral("Печать…"), this);
  print->setObjectName(QStringLiteral("PrintSheet"));
  auto* pdf = new QPushButton(QStringLiteral("Сохранить в PDF…"), this);
  pdf->setObjectName(QStringLiteral("SaveSheetAsPdf"));
  // Off, so that neither button becomes a default button taking the Enter key.
  for (QPushButton* button : {print, pdf}) button->setAutoDefault(false);
  connect(print, &QPushButton::clicked, this,
          [this] { RunGuarded([this] { PrintText(*text_, Subject()); }); });
  connect(pdf, &QPushButton::clicked, this,
          [this] { RunGuarded([this] { SaveTextAsPdf(*text_, Subject(), windowTitle()); }); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(print);
  buttons->addWidget(pdf);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addLayout(buttons);

  showAction_->setObjectName(QStringLiteral("ShowCalculationSheet"));
  showAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  // Since the action belongs to the main window, Ctrl+R works while that window is active.
  showAction_->setShortcutContext(Qt::WindowShortcut);
  connect(showAction_, &QAction::triggered, this, &CalculationSheet::Open);
  mainWindow_->addAction(showAction_);

  // Only pages present now are followed; a page added later never refreshes the sheet.
  for (int tab = 0; tab < tabs_->count(); ++tab) Follow(tabs_->widget(tab));
  connect(tabs_, &QTabWidget::currentChanged, this, &CalculationSheet::Refresh);
  mainWindow_->installEventFilter(this);
}

QString CalculationSheet::Subject() const {
  return mainWindow_->windowTitle() + kDash + tabs_->tabText(tabs_->currentIndex()) + kDash +
         QStringLiteral("ход расчета");
}

bool CalculationSheet::eventFilter(QObject* watched, QEvent* event) {
  // Only an accepted close of the main window closes the sheet; the event still goes on to the
  // main window.
  if (watched == mainWindow_ && event->type() == QEvent::Close && event->isAccepted()) close();
  return QWidget::eventFilter(watched, event);
}

void CalculationSheet::showEvent(QShowEvent* event) {
  // Changes made while the sheet was hidden were skipped by Refresh, so the text is rebuilt each
  // time it appears.
  Refresh();
  QWidget::showEvent(event);
}

void CalculationSheet::Open() {
  // Placed on the first open only; later opens keep wherever the user moved it.
  if (!placed_) Place();
  show();
  raise();
  activateWindow();
}

void CalculationSheet::Refresh() {
  if (!isVisible()) return;
  const int tab = tabs_->currentIndex();
  setWindowTitle(QStringLiteral("Ход расчета") + kDash + tabs_->tabText(tab));
  QString sheet;
  for (const std::string& line : sheetOf_(tab)) {
    // Lines are joined by newlines, with none after the last.
    if (!sheet.isEmpty()) sheet += u'\n';
    sheet += QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
  }
  // An unchanged sheet keeps its selection; a changed one keeps the place the reader was at.
  if (sheet == text_->toPlainText()) return;
  // setPlainText resets the scroll bar, so its value is saved and restored; the selection is lost.
  const int scrolled = text_->verticalScrollBar()->value();
  text_->setPlainText(sheet);
  text_->verticalScrollBar()->setValue(scrolled);
}

void CalculationSheet::Follow(QWidget* page) {
  const auto onChange = [this, page] {
    // Edits on pages other than the current one are ignored, since the sheet shows only the
    // current tab.
    if (tabs_->currentWidget() == page) Refresh();
  };
  for (QLineEdit* field : page->findChildren<QLineEdit*>()) {
    // An editable list's own text field is followed through the list.
    if (qobject_cast<QComboBox*>(field->parentWidget()) == nullptr) {
      connect(field, &QLineEdit::textChanged, this, onChange);
    }
  }
  for (QComboBox* list : page->findChildren<QComboBox*>()) {
    connect(list, &QComboBox::currentTextChanged, this, onChange);
  }
  for (QRadioButton* option : page->findChildren<QRadioButton*>()) {
    // Of the two buttons a switch changes, the one turned on calls once for both.
    connect(option, &QRadioButton::toggled, this, [onChange](bool on) {
      if (on) onChange();
    });
  }
}

void CalculationSheet::Place() {
  // Set first, so Open never places the sheet again.
  placed_ = true;
  const QRect outer = mainWindow_->frameGeometry();
  const QRect inner = mainWindow_->geometry();
  // The sheet's frame is taken to be the main window's.
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                       outer.right() - inner.right(), outer.bottom() - inner.bottom());
  // Starts one pixel right of the main frame with no gap; its size is the sheet's inside size
  // grown by the borrowed frame.
  QRect wanted(QPoint(outer.right() + 1, outer.top()), size().grownBy(frame));
  if (const QScreen* screen = mainWindow_->screen()) {
    // Inside may shrink the sheet on a small screen; with no screen it is left unclamped.
    wanted = Inside(wanted, screen->availableGeometry());
  }
  // setGeometry takes the inside geometry, so the frame is taken off again.
  setGeometry(wanted.marginsRemoved(frame));
}

std::vector<std::string> TracedSheet(
    const std::function<void(CalculationTrace& trace)>& calculate) {
  CalculationTrace trace;
  try {
    calculate(trace);
  } catch (const std::exception&) {
    // The calculation has ended the sheet with the fault at its step.
  }
  // After a throw, the lines traced up to the failing step are still returned.
  return trace.Lines();
}

}  // namespace common
