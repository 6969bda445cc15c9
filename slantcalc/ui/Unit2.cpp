#include "slantcalc/ui/Unit2.h"

#include <QPixmap>

#include "common/ui/controls.h"
#include "common/ui/error_box.h"
#include "slantcalc/ui/Vozivovadev_controls.h"
#include "slantcalc/ui/reference_figure.h"

namespace slantcalc {

namespace {
// The window is designed as 808 x 674 pixels with its frame; a sizeable frame of 4 pixels on each
// side and a 20-pixel caption bar leave this for the figure and the button.
constexpr QSize kClientSize{800, 646};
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
  Image1 = common::Make<QLabel>(this, "Image1", QString(), {0, 0, 800, 600});
  Image1->setPixmap(QPixmap::fromImage(ReferenceFigure()));
  Image1->resize(Image1->sizeHint());

  Button1 = MakeButton(this, "Button1", "ОК", {336, 608, 113, 33}, kButtonPixels);
  common::OnClick(Button1, this, &TForm2::cpravkaOK);
}

void TForm2::cpravkaOK() {
  hide();
  mainWindow_->raise();
  mainWindow_->activateWindow();
}

}  // namespace slantcalc
