// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/fields/enter_calculates.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace common {

EnterCalculates::EnterCalculates(QWidget* page, QAbstractButton* calculate)
    : QObject(page), calculate_(calculate) {
  // An editable list's own field is watched too: it has the keys while the list has the focus.
  for (QLineEdit* field : page->findChildren<QLineEdit*>()) field->installEventFilter(this);
  for (QComboBox* list : page->findChildren<QComboBox*>()) list->installEventFilter(this);
}

void EnterCalculates::Attach(QWidget* page, QAbstractButton* calculate) {
  new EnterCalculates(page, calculate);
}

bool EnterCalculates::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // (A list whose items are shown has the keys in its item view, which picks with Enter.)
    if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      calculate_->click();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace common
