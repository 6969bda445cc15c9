// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/ui/Vozivovadev_controls.h"

#include <QWidget>

#include "common/ui/fields/controls.h"

namespace slantcalc {

namespace {
// Labels and input fields share this 16-pixel type, whatever the page's own size.
constexpr int kLabelPixels = 16;
// Tab buttons are 13 pixels on every page, while the caption of their group follows the page.
constexpr int kTabButtonPixels = 13;
constexpr int kHistoryCaptionPixels = 11;
constexpr int kHistoryTextPixels = 15;
}  // namespace

// Children inherit the font set on the group unless they set their own, as MakeRadio, MakeLabel
// and MakeEdit do.
QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& caption,
                     const QRect& geometry, int fontPixels, const QColor& background,
                     const QColor& captionColour) {
  auto* group = common::Make<QGroupBox>(parent, name, caption, geometry);
  group->setFont(common::MsSansSerif(fontPixels));
  common::SetBackground(group, background);
  common::SetTextColour(group, captionColour);
  return group;
}

// An invalid QColor, the default, leaves the label's background as its parent's. The caption goes
// through SetCaption, so the label is widened for its first text too.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                  const QColor& background) {
  auto* label = common::Make<QLabel>(parent, name, text, geometry);
  label->setFont(common::MsSansSerif(kLabelPixels));
  common::SetTextColour(label, common::colour::kWindowText);
  if (background.isValid()) common::SetBackground(label, background);
  SetCaption(label, text);
  return label;
}

// Widening comes after setText, so the size is fitted to the new caption, not the old one.
void SetCaption(QLabel* label, const QString& text) {
  label->setText(text);
  common::WidenToFitText(label);
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QRect& geometry) {
  auto* edit = common::Make<QLineEdit>(parent, name, QString(), geometry);
  edit->setFont(common::MsSansSerif(kLabelPixels));
  return edit;
}

QComboBox* MakePickList(QWidget* parent, const char* name, const QStringList& items,
                        const QRect& geometry, int fontPixels) {
  auto* list = common::Make<QComboBox>(parent, name, QString(), geometry);
  list->setFont(common::MsSansSerif(fontPixels));
  list->addItems(items);
  // Adding the first item picks it; the design starts with nothing picked.
  list->setCurrentIndex(-1);
  return list;
}

// setChecked(true) on an auto-exclusive radio unchecks its siblings. So if several radios in one
// parent are made with checked true, the last one stays checked.
QRadioButton* MakeRadio(QWidget* parent, const char* name, const QString& text,
                        const QRect& geometry, int fontPixels, bool checked) {
  auto* radio = common::Make<QRadioButton>(parent, name, text, geometry);
  radio->setFont(common::MsSansSerif(fontPixels));
  common::SetTextColour(radio, common::colour::kBlack);
  radio->setChecked(checked);
  return radio;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text,
                        const QRect& geometry, int fontPixels) {
  auto* button = common::Make<QPushButton>(parent, name, text, geometry);
  button->setFont(common::MsSansSerif(fontPixels));
  // Both flags are cleared because Enter in a field reaches the tab's calculation through
  // EnterCalculates, not by pressing a default button.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

QGroupBox* MakeButtonsGroup(QWidget* page, const char* name, const QRect& geometry,
                            const QColor& background, const QColor& captionColour) {
  // This reads the page's font, so it must come after AddPage has set that font.
  return MakeGroup(page, name, "Кнопки", geometry, page->font().pixelSize(), background,
                   captionColour);
}

QPushButton* MakeTabButton(QGroupBox* group, const char* name, const QString& text,
                           const QRect& geometry) {
  return MakeButton(group, name, text, geometry, kTabButtonPixels);
}

namespace {
// The log sits inside the group with 8 pixels left, right and below: 8 + 433 + 8 = 449 wide and 16
// + 97 + 8 = 121 high.
constexpr QRect kHistoryGroup{8, 240, 449, 121};
constexpr QRect kHistoryLog{8, 16, 433, 97};
}  // namespace

QGroupBox* MakeHistoryGroup(QWidget* page, const char* name) {
  return MakeGroup(page, name, "История вычислений", kHistoryGroup, kHistoryCaptionPixels,
                   common::colour::kActiveCaption, common::colour::kWindow);
}

// Both rectangles keep their designed top-left and grow only right and down. For example, a window
// of 573 x 501 gives extra 100 x 100, so the group becomes 549 x 221 and the log 533 x 197, with
// the 8-pixel margins kept. This needs the log's parent to be the group made by MakeHistoryGroup.
void GrowHistory(common::HistoryLog* log, const QSize& extra) {
  log->parentWidget()->setGeometry(kHistoryGroup.adjusted(0, 0, extra.width(), extra.height()));
  log->setGeometry(kHistoryLog.adjusted(0, 0, extra.width(), extra.height()));
}

common::HistoryLog* MakeHistoryLog(QGroupBox* group, const char* name) {
  // The log starts holding one empty line, and its geometry is relative to the group.
  auto* log = new common::HistoryLog(group, common::HistoryLog::Start::OneEmptyLine);
  log->setObjectName(QString::fromLatin1(name));
  log->setGeometry(kHistoryLog);
  log->setFont(common::MsSansSerif(kHistoryTextPixels));
  return log;
}

}  // namespace slantcalc
