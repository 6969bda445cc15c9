// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/sheet/calculation_sheet.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "common/ui/app/beside_placement.h"
#include "common/ui/app/error_box.h"
#include "common/ui/app/screen_placement.h"
#include "common/ui/fields/controls.h"
#include "common/ui/printing/history_printer.h"

namespace common {
namespace {

const QString kDash = QStringLiteral(" \u2014 ");
constexpr QSize kStartSize{600, 720};
// The least a sheet is narrowed or shortened to, to fit beside the main window: a step's formula
// still reads on one or two lines.
constexpr QSize kLeastSize{360, 240};

}  // namespace

CalculationSheet::CalculationSheet(QWidget* mainWindow, QTabWidget* tabs, SheetOf sheetOf)
    : QWidget(mainWindow, Qt::Window),
      mainWindow_(mainWindow),
      tabs_(tabs),
      sheetOf_(std::move(sheetOf)),
      showAction_(new QAction(QStringLiteral("Ход расчета…"), this)),
      text_(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("CalculationSheet"));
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
  text_->setUndoRedoEnabled(false);

  auto* print = new QPushButton(QStringLiteral("Печать…"), this);
  print->setObjectName(QStringLiteral("PrintSheet"));
  auto* pdf = new QPushButton(QStringLiteral("Сохранить в PDF…"), this);
  pdf->setObjectName(QStringLiteral("SaveSheetAsPdf"));
  auto* closeButton = new QPushButton(QStringLiteral("Закрыть"), this);
  closeButton->setObjectName(QStringLiteral("CloseSheet"));
  connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
  for (QPushButton* button : {print, pdf, closeButton}) button->setAutoDefault(false);
  // A change not yet shown goes on paper too.
  connect(print, &QPushButton::clicked, this, [this] {
    Refresh();
    RunGuarded([this] { PrintText(*text_, Subject()); });
  });
  connect(pdf, &QPushButton::clicked, this, [this] {
    Refresh();
    RunGuarded([this] { SaveTextAsPdf(*text_, Subject(), windowTitle()); });
  });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(print);
  buttons->addWidget(pdf);
  buttons->addWidget(closeButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addLayout(buttons);

  showAction_->setObjectName(QStringLiteral("ShowCalculationSheet"));
  showAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  showAction_->setShortcutContext(Qt::WindowShortcut);
  connect(showAction_, &QAction::triggered, this, &CalculationSheet::Open);
  mainWindow_->addAction(showAction_);

  changed_.setSingleShot(true);
  changed_.setInterval(0);
  connect(&changed_, &QTimer::timeout, this, &CalculationSheet::Refresh);
  for (int tab = 0; tab < tabs_->count(); ++tab) Follow(tabs_->widget(tab));
  connect(tabs_, &QTabWidget::currentChanged, this, &CalculationSheet::Refresh);
  mainWindow_->installEventFilter(this);
}

QString CalculationSheet::Subject() const {
  return mainWindow_->windowTitle() + kDash + tabs_->tabText(tabs_->currentIndex()) + kDash +
         QStringLiteral("ход расчета");
}

bool CalculationSheet::eventFilter(QObject* watched, QEvent* event) {
  // The sheet belongs to the main window and closes with it: when the main window is closed,
  // hidden or destroyed (before its tabs go), not when the user only minimises it.
  if (watched == mainWindow_ && event->type() == QEvent::Hide && !event->spontaneous()) close();
  return QWidget::eventFilter(watched, event);
}

void CalculationSheet::showEvent(QShowEvent* event) {
  Refresh();
  QWidget::showEvent(event);
}

void CalculationSheet::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void CalculationSheet::changeEvent(QEvent* event) {
  // After the application has read the new separators.
  if (event->type() == QEvent::LocaleChange) changed_.start();
  QWidget::changeEvent(event);
}

void CalculationSheet::Open() {
  if (!placed_) Place();
  ShowOnScreen(*this);
  raise();
  activateWindow();
}

void CalculationSheet::Refresh() {
  if (!isVisible()) return;
  const int tab = tabs_->currentIndex();
  setWindowTitle(QStringLiteral("Ход расчета") + kDash + tabs_->tabText(tab));
  QStringList lines;
  for (const std::string& line : sheetOf_(tab)) {
    lines += QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
  }
  Show(lines);
}

// A keystroke changes a few lines of a sheet, and laying out the text is most of the cost of
// showing it: only the lines that differ are replaced. The others keep their layout, and the
// reader's place and selection stay.
void CalculationSheet::Show(const QStringList& lines) {
  if (lines == shown_) return;
  if (lines.size() != shown_.size()) {
    const int scrolled = text_->verticalScrollBar()->value();
    text_->setPlainText(lines.join(u'\n'));
    text_->verticalScrollBar()->setValue(scrolled);
  } else {
    QTextDocument& document = *text_->document();
    for (int i = 0; i < lines.size(); ++i) {
      if (lines[i] == shown_[i]) continue;
      // One edit per line, so that the layout redoes that line alone.
      QTextCursor cursor(document.findBlockByNumber(i));
      cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
      cursor.insertText(lines[i]);
    }
  }
  shown_ = lines;
}

void CalculationSheet::Follow(QWidget* page) {
  const auto onChange = [this, page] {
    if (tabs_->currentWidget() == page && isVisible()) changed_.start();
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
    connect(option, &QRadioButton::toggled, this, onChange);
  }
}

// Beside the main window, so that the sheet and the window it explains are read side by side.
void CalculationSheet::Place() {
  placed_ = true;
  PlaceBeside(*this, *mainWindow_, kLeastSize);
}

std::vector<std::string> TracedSheet(
    const std::function<void(CalculationTrace& trace)>& calculate) {
  CalculationTrace trace;
  try {
    calculate(trace);
  } catch (const std::exception&) {
    // The calculation has ended the sheet with the fault at its step.
  }
  return trace.Lines();
}

}  // namespace common
