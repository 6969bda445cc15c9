// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/fields/controls.h"

#include <QApplication>
#include <QPalette>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace common {
namespace {

// On Windows a design's face is the system's own; elsewhere every face is drawn in the one
// sans-serif face the set-up installs.
QFont Face(const QString& windowsFamily, int pixelSize) {
#ifdef Q_OS_WIN
  QFont font(windowsFamily);
#else
  Q_UNUSED(windowsFamily);
  QFont font(QStringLiteral("Liberation Sans"));
#endif
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  return font;
}

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

// A control scrolled into view keeps this much room above or below it, where the box has it.
constexpr int kFocusViewMargin = 4;

}  // namespace

QFont MsSansSerif(int pixelSize) {
  return Face(QStringLiteral("MS Sans Serif"), pixelSize);
}
QFont Arial(int pixelSize) {
  return Face(QStringLiteral("Arial"), pixelSize);
}
QFont DefaultFace(int pixelSize) {
  return MsSansSerif(pixelSize);
}

void SetBackground(QWidget* widget, const QColor& colour) {
  SetColour(widget, QPalette::Window, colour);
  widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  SetColour(widget, QPalette::WindowText, colour);
}

void WidenToFitText(QWidget* caption) {
  const int needed = caption->sizeHint().width();
  if (needed > caption->width()) caption->resize(needed, caption->height());
}

void WidenToFitItems(QComboBox* list) {
  QStyleOptionComboBox option;
  option.initFrom(list);
  option.editable = list->isEditable();
  const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, list);
  // A pick list draws its text one pixel inside the field; the line edit of an editable list
  // keeps two pixels clear at each end.
  const int margins = list->isEditable() ? 4 : 2;
  int needed = list->fontMetrics().horizontalAdvance(list->currentText());
  for (int i = 0; i < list->count(); ++i) {
    needed = std::max(needed, list->fontMetrics().horizontalAdvance(list->itemText(i)));
  }
  const int missing = needed + margins - field.width();
  if (missing > 0) list->resize(list->width() + missing, list->height());
}

void ScrollFocusIntoView(QScrollArea* box) {
  box->setFocusPolicy(Qt::NoFocus);
  box->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
  box->horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
  QObject::connect(qApp, &QApplication::focusChanged, box, [box](QWidget*, QWidget* now) {
    if (now != nullptr && box->widget() != nullptr && box->widget()->isAncestorOf(now)) {
      box->ensureWidgetVisible(now, 0, kFocusViewMargin);
    }
  });
}

void SetKeyboardOrder(std::initializer_list<QWidget*> order) {
  QWidget* previous = nullptr;
  for (QWidget* next : order) {
    if (previous != nullptr) QWidget::setTabOrder(previous, next);
    previous = next;
  }
}

}  // namespace common
