// SPDX-License-Identifier: GPL-3.0-or-later
// The reference window: the figure that shows how the design area for local compression is found.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace slantcalc {

class TForm2 : public QWidget {
  Q_OBJECT

 public:
  // `mainWindow` is the window that "ОК" returns to; this window is a top-level window of its
  // own, created hidden, and it never keeps the program running once the main window is closed.
  explicit TForm2(QWidget* mainWindow);

  QLabel* Image1;
  QPushButton* Button1;

  // Shows the window wholly inside the available area of its screen, the figure scaled down to
  // fit where the designed window does not.
  void ShowFitted();

 public slots:
  // «ОК», Esc or Enter.
  void cpravkaOK();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Sizes the figure, the button and the window to the screen; true when anything changed.
  bool FitToScreen();

  QWidget* mainWindow_;
};

}  // namespace slantcalc
