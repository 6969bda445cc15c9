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

 public slots:
  void cpravkaOK();

 private:
  QWidget* mainWindow_;
};

}  // namespace slantcalc
