// The windows lie wholly on the screen they open on. CTest runs this program on an offscreen
// screen of 1600 x 1200 pixels, with a second one of 1280 x 1024 to its right, twice: at a display
// scale of 2, where the windows see 800 x 600 and the designed positions no longer fit, and at 1,
// where every designed position stays as it is.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <stdexcept>

#include "common/ui/error_box.h"
#include "common/ui/screen_placement.h"
#include "rebarcalc/ui/Zarudede.h"
#include "slantcalc/ui/Unit2.h"
#include "slantcalc/ui/Vozivovadev.h"
#include "tests/support/ui_fixture.h"

namespace {

bool DoubleScale() {
  return qEnvironmentVariable("QT_SCALE_FACTOR") == QStringLiteral("2");
}

QRect Area() {
  return QGuiApplication::primaryScreen()->availableGeometry();
}

class WindowPlacementTest : public ui_test::UiTest {};

TEST_F(WindowPlacementTest, TheScreenIsTheSmallOneOrTheLargeOne) {
  EXPECT_EQ(Area(), DoubleScale() ? QRect(0, 0, 800, 600) : QRect(0, 0, 1600, 1200));
}

// Windows of 400 x 300 and larger, at the given place, on the 800 x 600 area or on the 1600 x 1200
// one. The offscreen frame adds two pixels on each side, one at a scale of 2.
TEST_F(WindowPlacementTest, AWindowMovesJustEnoughOrToTheTopLeft) {
  const struct {
    const char* name;
    QPoint designed;
    QSize size;
    QPoint onSmall;
    QPoint onLarge;
  } cases[] = {
      {"fits", {100, 50}, {400, 300}, {100, 50}, {100, 50}},
      {"past the right edge", {500, 50}, {400, 300}, {398, 50}, {500, 50}},
      {"past the bottom", {100, 450}, {400, 300}, {100, 298}, {100, 450}},
      {"past both", {1500, 1100}, {400, 300}, {398, 298}, {1196, 896}},
      {"above and left of the area", {-30, -20}, {400, 300}, {0, 0}, {0, 0}},
      {"wider than the area", {300, 100}, {900, 300}, {0, 100}, {300, 100}},
      {"larger than the area", {300, 100}, {900, 700}, {0, 0}, {300, 100}},
  };
  for (const auto& c : cases) {
    QWidget window;
    window.resize(c.size);
    window.move(c.designed);
    common::ShowOnScreen(window);
    EXPECT_EQ(window.pos(), DoubleScale() ? c.onSmall : c.onLarge) << c.name;
    const int frame = DoubleScale() ? 2 : 4;
    EXPECT_EQ(window.frameGeometry().size(), c.size + QSize(frame, frame)) << c.name;
  }
}

// A window whose middle lies on the second screen, past that screen's edge, moves onto it. Under a
// display scale the screen keeps its place and takes half its size.
TEST_F(WindowPlacementTest, AWindowPastTheSecondScreensEdgeMovesOntoThatScreen) {
  QList<QScreen*> screens = QGuiApplication::screens();
  screens.removeOne(QGuiApplication::primaryScreen());
  ASSERT_EQ(screens.size(), 1);
  ASSERT_EQ(screens[0]->availableGeometry(),
            DoubleScale() ? QRect(1600, 0, 640, 512) : QRect(1600, 0, 1280, 1024));
  const struct {
    const char* name;
    QPoint designedOnSmall;
    QPoint onSmall;
    QPoint designedOnLarge;
    QPoint onLarge;
  } cases[] = {
      {"past its right edge", {2000, 100}, {1838, 100}, {2600, 100}, {2476, 100}},
      {"past its bottom", {1700, 300}, {1700, 210}, {1700, 800}, {1700, 720}},
  };
  for (const auto& c : cases) {
    QWidget window;
    window.resize(400, 300);
    window.move(DoubleScale() ? c.designedOnSmall : c.designedOnLarge);
    common::ShowOnScreen(window);
    EXPECT_EQ(window.pos(), DoubleScale() ? c.onSmall : c.onLarge) << c.name;
  }
}

TEST_F(WindowPlacementTest, MainWindowsAndTheReferenceWindowLieOnTheScreen) {
  slantcalc::TForm1 slant;
  common::ShowOnScreen(slant);
  EXPECT_TRUE(Area().contains(slant.frameGeometry())) << slant.frameGeometry().x();
  // At 100 % the designed place stays exactly; on the small area the window moves to its corner.
  if (DoubleScale()) {
    EXPECT_EQ(slant.frameGeometry().bottomRight(), QPoint(799, 599));
  } else {
    EXPECT_EQ(slant.pos(), QPoint(412, 301));
  }

  slant.findChild<QPushButton*>("Button25")->click();  // the reference figure
  slantcalc::TForm2& reference = *slant.ReferenceWindow();
  ASSERT_TRUE(reference.isVisible());
  if (DoubleScale()) {
    EXPECT_EQ(reference.pos(), QPoint(0, 0));  // larger than the area
  } else {
    EXPECT_EQ(reference.pos(), QPoint(275, 170));
    EXPECT_TRUE(Area().contains(reference.frameGeometry()));
  }

  rebarcalc::TForm1 rebar;
  rebar.move(700, 500);
  common::ShowOnScreen(rebar);
  EXPECT_TRUE(Area().contains(rebar.frameGeometry()));
}

// The error box is placed by the toolkit over the active window, and kept on its screen.
TEST_F(WindowPlacementTest, TheErrorBoxLiesOnTheScreen) {
  slantcalc::TForm1 slant;
  common::ShowOnScreen(slant);
  slant.activateWindow();
  QRect shown;
  ui_test::WhenShown<QMessageBox>(&slant, [&shown](QMessageBox* box) {
    shown = box->frameGeometry();
    box->accept();
  });
  common::ShowError(std::runtime_error("Floating point division by zero"));
  ASSERT_FALSE(shown.isEmpty());
  EXPECT_TRUE(Area().contains(shown))
      << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
}

}  // namespace
