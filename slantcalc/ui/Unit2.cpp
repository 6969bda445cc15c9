// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/ui/Unit2.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <algorithm>

#include "common/ui/app/error_box.h"
#include "common/ui/app/screen_placement.h"
#include "common/ui/fields/controls.h"
#include "slantcalc/ui/Vozivovadev_controls.h"
#include "slantcalc/ui/reference_figure.h"

namespace slantcalc {

namespace {
// The window is designed as 808 x 674 pixels with its frame; a sizeable frame of 4 pixels on each
// side and a 20-pixel caption bar leave this for the figure and the button.
constexpr QSize kClientSize{800, 646};
constexpr QRect kFigure{0, 0, 800, 600};
constexpr QRect kButton{336, 608, 113, 33};
constexpr int kWindowPixels = 11;
constexpr int kButtonPixels = 16;
}  // namespace

TForm2::TForm2(QWidget* mainWindow) : mainWindow_(mainWindow) {
  setObjectName("Form2");
  setWindowTitle("Справка");
  setFont(common::MsSansSerif(kWindowPixels));
  common::SetBackground(this, common::colour::kBtnFace);
  common::SetTextColour(this, common::colour::kWindowText);
  setAttribute(Qt::WA_QuitOnClose, false);
  resize(kClientSize);
  move(275, 170);

  // The figure at its own size, whatever size the window is given.
  Image1 = common::Make<QLabel>(this, "Image1", QString(), kFigure);
  Image1->setPixmap(QPixmap::fromImage(ReferenceFigure()));
  Image1->resize(Image1->sizeHint());

  Button1 = MakeButton(this, "Button1", "ОК", kButton, kButtonPixels);
  common::OnClick(Button1, this, &TForm2::cpravkaOK);
}

void TForm2::ShowFitted() {
  // Before the first showing the frame is not known: the window's own area stands for it, and
  // once the system has framed it the fit is made again with the frame.
  FitToScreen();
  common::ShowOnScreen(*this);
  if (FitToScreen()) common::PlaceOnScreen(*this);
}

// Where the designed window does not fit the available area, as at 200 % on a small screen, the
// figure is scaled down keeping its proportions, as the picture control does with a picture
// larger than itself, and the button goes under it in the middle: every line of the figure stays
// in view and «ОК» can be reached. Where it fits, the window is as designed.
bool TForm2::FitToScreen() {
  const QScreen* screen = QGuiApplication::screenAt(frameGeometry().center());
  if (screen == nullptr) screen = this->screen();
  if (screen == nullptr) return false;
  const QSize frame = frameGeometry().size() - size();
  const QSize room = screen->availableGeometry().size() - frame;
  const int below = kClientSize.height() - kFigure.height();  // the button's strip
  const bool fits = room.width() >= kClientSize.width() && room.height() >= kClientSize.height();
  const QSize figure =
      fits ? kFigure.size()
           : kFigure.size().scaled(QSize(room.width(), room.height() - below).expandedTo({80, 60}),
                                   Qt::KeepAspectRatio);
  const QSize client = fits
                           ? kClientSize
                           : QSize(std::max(figure.width(), kButton.width() + 2 * kButton.height()),
                                   figure.height() + below);
  if (client == size() && Image1->size() == figure) return false;
  const QImage& picture = ReferenceFigure();
  Image1->setPixmap(QPixmap::fromImage(
      fits ? picture : picture.scaled(figure, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  Image1->setGeometry({QPoint(), figure});
  Button1->move(fits ? kButton.topLeft()
                     : QPoint((client.width() - kButton.width()) / 2,
                              figure.height() + kButton.top() - kFigure.height()));
  resize(client);
  return true;
}

void TForm2::keyPressEvent(QKeyEvent* event) {
  // Esc, and Enter as on the one button: the window closes from the keyboard.
  const bool closing = event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
                       event->key() == Qt::Key_Enter;
  if (closing && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    cpravkaOK();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TForm2::cpravkaOK() {
  hide();
  mainWindow_->raise();
  mainWindow_->activateWindow();
}

}  // namespace slantcalc
