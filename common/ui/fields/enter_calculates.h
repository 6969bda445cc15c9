// SPDX-License-Identifier: GPL-3.0-or-later
// Enter in an input field of a calculator tab calculates, as on a pocket calculator: the field's
// text needs no reach for the mouse to become a result.
#pragma once

#include <QObject>

class QAbstractButton;
class QWidget;

namespace common {

class EnterCalculates : public QObject {
 public:
  // Enter or the keypad's Enter, with no modifier but the keypad's own, in any single-line field
  // or list of `page` clicks `calculate` (its handler, error box and all). Enter with Ctrl, Shift
  // or Alt is left to the field and the window: other keys are bound to those. The helper is the
  // page's child. One line per tab in the window code.
  static void Attach(QWidget* page, QAbstractButton* calculate);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  EnterCalculates(QWidget* page, QAbstractButton* calculate);

  QAbstractButton* calculate_;
};

}  // namespace common
