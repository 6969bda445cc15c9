// SPDX-License-Identifier: GPL-3.0-or-later
// The windows lie wholly on the screen they open on. CTest runs this program on an offscreen
// screen of 1600 x 1200 pixels, with a second one of 1280 x 1024 to its right, twice: at a display
// scale of 2, where the windows see 800 x 600 and the designed positions no longer fit, and at 1,
// where every designed position stays as it is.
#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QWidget>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/ui/app/error_box.h"
#include "common/ui/app/screen_placement.h"
#include "common/ui/sheet/calculation_sheet.h"
#include "rebarcalc/ui/Zarudede.h"
#include "rebarcalc/ui/steel_schedule_window.h"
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
  EXPECT_TRUE(Area().contains(reference.frameGeometry()))
      << reference.frameGeometry().width() << "x" << reference.frameGeometry().height();
  if (DoubleScale()) {
    // The designed 800 x 646 does not fit 600 pixels less the frame: the figure is scaled down
    // whole, in its proportions, with «ОК» under it.
    EXPECT_LT(reference.Image1->height(), 600);
    EXPECT_EQ(reference.Image1->pixmap().size(), reference.Image1->size());
    EXPECT_EQ(reference.Image1->width() * 3 / 4, reference.Image1->height());
    EXPECT_GT(reference.Button1->geometry().top(), reference.Image1->geometry().bottom());
    EXPECT_TRUE(reference.rect().contains(reference.Button1->geometry()));
  } else {
    EXPECT_EQ(reference.pos(), QPoint(275, 170));
    EXPECT_EQ(reference.size(), QSize(800, 646));
    EXPECT_EQ(reference.Image1->geometry(), QRect(0, 0, 800, 600));
    EXPECT_EQ(reference.Button1->geometry(), QRect(336, 608, 113, 33));
  }
  QTest::keyClick(&reference, Qt::Key_Escape);
  EXPECT_FALSE(reference.isVisible()) << "Esc closes the reference window";
  EXPECT_TRUE(slant.isVisible());

  rebarcalc::TForm1 rebar;
  rebar.move(700, 500);
  common::ShowOnScreen(rebar);
  EXPECT_TRUE(Area().contains(rebar.frameGeometry()));
}

// The sheet opens beside the main window where the area has room for it: to the right of slantcalc
// at its designed place, to the left of rebarcalc near the right edge, below a window as wide as
// the screen. Over the window only where there is no room (beside the main windows at 200 %).
// Esc or «Закрыть» closes it.
TEST_F(WindowPlacementTest, TheSheetOpensBesideTheMainWindowAndClosesByEsc) {
  enum Side { Right, Left, Below, Over };
  slantcalc::TForm1 slant;
  rebarcalc::TForm1 rebar;
  rebar.move(1000, 300);
  QWidget wide;
  wide.setWindowTitle(QStringLiteral("Широкое окно"));
  wide.resize(1300, 300);
  wide.move(150, 0);
  auto* tabs = new QTabWidget(&wide);
  tabs->addTab(new QWidget, QStringLiteral("Вкладка"));
  auto* wideSheet = new common::CalculationSheet(
      &wide, tabs, [](int) { return std::vector<std::string>{"Шаг"}; });
  const struct {
    const char* name;
    QWidget* window;
    common::CalculationSheet* sheet;
    Side onSmall;
    Side onLarge;
  } cases[] = {
      {"slantcalc", &slant, slant.Sheet, Over, Right},
      {"rebarcalc near the right edge", &rebar, rebar.Sheet, Over, Left},
      {"a window as wide as the screen", &wide, wideSheet, Below, Below},
  };
  for (const auto& c : cases) {
    common::ShowOnScreen(*c.window);
    c.sheet->ShowAction()->trigger();
    ASSERT_TRUE(c.sheet->isVisible()) << c.name;
    const QRect main = c.window->frameGeometry();
    const QRect sheet = c.sheet->frameGeometry();
    EXPECT_TRUE(Area().contains(sheet)) << c.name;
    const Side side = DoubleScale() ? c.onSmall : c.onLarge;
    switch (side) {
      case Right:
        EXPECT_EQ(sheet.left(), main.right() + 1) << c.name;
        EXPECT_EQ(sheet.top(), main.top()) << c.name;
        break;
      case Left:
        EXPECT_EQ(sheet.right(), main.left() - 1) << c.name;
        EXPECT_EQ(sheet.top(), main.top()) << c.name;
        break;
      case Below:
        EXPECT_EQ(sheet.top(), main.bottom() + 1) << c.name;
        EXPECT_EQ(sheet.left(), main.left()) << c.name;
        break;
      case Over:
        EXPECT_TRUE(sheet.intersects(main)) << c.name;
        break;
    }
    if (side != Over) {
      EXPECT_FALSE(sheet.intersects(main)) << c.name;
      EXPECT_GE(c.sheet->width(), 360) << c.name;
      EXPECT_GE(c.sheet->height(), 240) << c.name;
    }
    QTest::keyClick(c.sheet->findChild<QWidget*>("SheetText"), Qt::Key_Escape);
    EXPECT_FALSE(c.sheet->isVisible()) << c.name << ": Esc closes the sheet";
    c.sheet->ShowAction()->trigger();
    c.sheet->findChild<QPushButton*>("CloseSheet")->click();
    EXPECT_FALSE(c.sheet->isVisible()) << c.name << ": «Закрыть» closes it";
    EXPECT_TRUE(c.window->isVisible()) << c.name;
  }
}

// Under a window manager's frame of 30 pixels on top and 5 on the other sides, on a screen of
// 1600 x 1000 and of 1024 x 768: the sheet beside slantcalc at its designed place and the steel
// schedule beside rebarcalc in the middle of the screen keep the order right, left, below, over,
// frame and all on the screen; the reference window keeps its designed place where its frame fits.
TEST_F(WindowPlacementTest, EveryWindowLiesOnTheScreenFrameIncluded) {
  const QMargins frame(5, 30, 5, 5);
  const QRect large(0, 0, 1600, 1000);
  const QRect small(0, 0, 1024, 768);
  // The main windows' frames: slantcalc's 473 x 401 at (412, 301), rebarcalc's 577 x 425 in the
  // middle of each screen.
  const QRect slant(412, 301, 483, 436);
  const QRect rebarOnLarge(511, 287, 587, 460);
  const QRect rebarOnSmall(223, 171, 587, 460);
  const QSize sheet(600, 720);
  const QSize steel(820, 560);
  const QSize least(360, 240);
  const struct {
    const char* name;
    QRect main;
    QSize wanted;
    int gap;
    QRect area;
    QPoint position;
    QSize size;
  } cases[] = {
      // Right of the window, moved up until the buttons at its foot are on the screen.
      {"sheet, large", slant, sheet, 0, large, {895, 245}, {600, 720}},
      // No room right: left of it, narrowed to the room there.
      {"sheet, small", slant, sheet, 0, small, {0, 13}, {402, 720}},
      {"steel schedule, large", rebarOnLarge, steel, 8, large, {1106, 287}, {484, 560}},
      // No room beside or below: over the window, on the screen.
      {"steel schedule, small", rebarOnSmall, steel, 8, small, {194, 171}, {820, 560}},
      {"sheet beside rebarcalc, small", rebarOnSmall, sheet, 0, small, {414, 13}, {600, 720}},
      // Below a window as wide as the screen, shortened to the room there.
      {"below", QRect(100, 0, 1400, 500), sheet, 0, large, {100, 500}, {600, 465}},
  };
  for (const auto& c : cases) {
    const common::Placement placed =
        common::PlaceBeside(c.main, c.wanted, least, frame, c.area, c.gap);
    EXPECT_EQ(placed.position, c.position) << c.name;
    EXPECT_EQ(placed.size, c.size) << c.name;
    const QRect framed(placed.position, placed.size.grownBy(frame));
    EXPECT_TRUE(c.area.contains(framed)) << c.name;
  }
  // The reference window, 800 x 646 at (275, 170).
  const QSize reference = QSize(800, 646).grownBy(frame);
  EXPECT_EQ(common::FitInArea({275, 170}, reference, large), QPoint(275, 170));
  EXPECT_EQ(common::FitInArea({275, 170}, reference, small), QPoint(214, 87));
}

// Before a window is framed, the frame of its main window stands for its own.
TEST_F(WindowPlacementTest, AWindowNotYetFramedTakesItsMainWindowsFrame) {
  QWidget main;
  main.resize(300, 200);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  const QRect outer = main.frameGeometry();
  const QRect inner = main.geometry();
  const QMargins mainFrame(inner.left() - outer.left(), inner.top() - outer.top(),
                           outer.right() - inner.right(), outer.bottom() - inner.bottom());
  ASSERT_FALSE(mainFrame.isNull()) << "the offscreen platform frames its windows";
  QWidget beside(&main, Qt::Window);
  beside.resize(100, 100);
  EXPECT_EQ(common::FrameMargins(beside), mainFrame);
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

// The steel schedule opens as wide as its list's columns, beside rebarcalc wherever the area has
// room for the whole width: to the right of a window near the left edge, below the window in the
// middle of the screen, where neither side has room. Every column is in view.
TEST_F(WindowPlacementTest, TheSteelScheduleOpensBesideTheMainWindowWithEveryColumnInView) {
  const struct {
    const char* name;
    QPoint place;
  } cases[] = {
      {"near the left edge", {0, 300}},
      {"in the middle", {511, 387}},
  };
  for (const auto& c : cases) {
    rebarcalc::TForm1 rebar;
    rebar.move(c.place);
    common::ShowOnScreen(rebar);
    rebar.SteelSchedule->ShowAction()->trigger();
    rebarcalc::SteelScheduleWindow& steel = *rebar.SteelSchedule;
    ASSERT_TRUE(steel.isVisible()) << c.name;
    const QRect main = rebar.frameGeometry();
    const QRect window = steel.frameGeometry();
    EXPECT_TRUE(Area().contains(window)) << c.name;
    if (!DoubleScale()) {
      EXPECT_FALSE(window.intersects(main)) << c.name;
      EXPECT_GE(steel.height(), 240) << c.name;
    }
    EXPECT_EQ(steel.PositionsView->horizontalScrollBar()->maximum(), 0) << c.name;
  }
}

}  // namespace
