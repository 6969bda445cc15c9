// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/app/screen_placement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace common {
namespace {

// The start of a span of `length` moved just enough to lie inside the area's span, or the area's
// start when it cannot.
int Fit(int start, int length, int areaStart, int areaLength) {
  // A span longer than the area cannot fit on this axis, so it starts at the area's start and runs
  // past the far end rather than off the near one.
  if (length > areaLength) return areaStart;
  // The upper bound is the last start that keeps the span's end inside: start 900, length 300,
  // area 0 and 1000 gives clamp(900, 0, 700) = 700.
  return std::clamp(start, areaStart, areaStart + areaLength - length);
}

// The frame the system has put around `window`; none before it has (a window not shown has no
// frame, whatever its geometry says).
QMargins OwnFrame(const QWidget& window) {
  // A hidden window yields no margins, so FrameMargins falls back to another window's frame.
  if (!window.isVisible()) return {};
  const QRect frame = window.frameGeometry();
  const QRect inside = window.geometry();
  const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(),
                         frame.right() - inside.right(), frame.bottom() - inside.bottom());
  // A negative side or all-zero margins mean the geometry is not a real frame yet, and the window
  // counts as unframed.
  const bool framed = margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 &&
                      margins.bottom() >= 0 && !margins.isNull();
  return framed ? margins : QMargins();
}

// Adds the frame's two sides on each axis: 400×300 inside with margins 8, 31, 8, 8 grows to
// 416×339.
QSize Grown(const QSize& size, const QMargins& frame) {
  return size + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

}  // namespace

QMargins FrameMargins(const QWidget& window) {
  if (const QMargins own = OwnFrame(window); !own.isNull()) return own;
  if (const QWidget* parent = window.parentWidget()) {
    if (const QMargins main = OwnFrame(*parent->window()); !main.isNull()) return main;
  }
  // The first framed top-level window in the list's order wins; the window itself is skipped.
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (const QMargins frame = OwnFrame(*other); other != &window && !frame.isNull()) return frame;
  }
  return {};
}

// Each axis is fitted on its own, so a window too wide still gets its height fitted.
QPoint FitInArea(const QPoint& position, const QSize& frameSize, const QRect& area) {
  return {Fit(position.x(), frameSize.width(), area.x(), area.width()),
          Fit(position.y(), frameSize.height(), area.y(), area.height())};
}

Placement PlaceBeside(const QRect& main, QSize wanted, QSize least, const QMargins& frame,
                      const QRect& area, int gap) {
  // The total frame width and height, from growing an empty size.
  const QSize extra = Grown(QSize(0, 0), frame);
  // Caps the inside size so that it and its frame fit the area on each axis.
  wanted = wanted.boundedTo(area.size() - extra);
  // The room for the window's inside on each side, its frame and the gap taken off.
  const int roomRight = area.right() - main.right() - gap - extra.width();
  const int roomLeft = main.left() - area.left() - gap - extra.width();
  // With area right 1919, main right 999, gap 10 and frame width 16, roomRight is 894.
  const int roomBelow = area.bottom() - main.bottom() - gap - extra.height();
  Placement placement{{}, wanted};
  // Level with the main window, moved up as far as the area requires.
  const auto level = [&](int x) {
    // Reads placement.size when called, so the height fitted is the final one.
    return QPoint(
        x, Fit(main.top(), placement.size.height() + extra.height(), area.y(), area.height()));
  };
  if (roomRight >= least.width()) {
    placement.size.setWidth(std::min(wanted.width(), roomRight));
    // QRect::right() is the last pixel inside, so +1 starts the window just past the main frame.
    placement.position = level(main.right() + 1 + gap);
  } else if (roomLeft >= least.width()) {
    placement.size.setWidth(std::min(wanted.width(), roomLeft));
    // Puts the frame's right edge gap pixels left of the main frame: left 500, gap 10, width 300,
    // frame 16 gives x 174, frame 174..489, gap 490..499.
    placement.position = level(main.left() - gap - placement.size.width() - extra.width());
  } else if (roomBelow >= least.height()) {
    placement.size.setHeight(std::min(wanted.height(), roomBelow));
    placement.position =
        QPoint(Fit(main.left(), placement.size.width() + extra.width(), area.x(), area.width()),
               main.bottom() + 1 + gap);
  } else {
    // Keeps the capped wanted size and lets FitInArea pull the window back over the main window.
    placement.position =
        FitInArea(QPoint(main.right() + 1 + gap, main.top()), Grown(wanted, frame), area);
  }
  return placement;
}

void PlaceOnScreen(QWidget& window) {
  const QMargins frame = FrameMargins(window);
  // The frame size is built from FrameMargins, since a window not yet framed reports no frame of
  // its own.
  const QPoint position = window.frameGeometry().topLeft();
  const QSize frameSize = Grown(window.size(), frame);
  const QScreen* screen = QGuiApplication::screenAt(QRect(position, frameSize).center());
  if (screen == nullptr) screen = window.screen();
  if (screen == nullptr) return;
  const QPoint fitted = FitInArea(position, frameSize, screen->availableGeometry());
  // A window that already fits is not moved.
  if (fitted != position) window.move(fitted);
}

void PlaceBesideMainWindow(QWidget& window, const QWidget& mainWindow, QSize least, int gap) {
  const QRect main = mainWindow.frameGeometry();
  const QScreen* screen = mainWindow.screen();
  if (screen == nullptr) {
    // Without a screen there is no area to fit, so the window goes to the right unresized.
    window.move(main.right() + 1 + gap, main.top());
    return;
  }
  const Placement placement = PlaceBeside(main, window.size(), least, FrameMargins(window),
                                          screen->availableGeometry(), gap);
  // Resized before the move, since PlaceBeside's position is for the frame of the new size.
  window.resize(placement.size);
  window.move(placement.position);
}

void ShowOnScreen(QWidget& window) {
  PlaceOnScreen(window);
  window.show();
  // The second pass uses the window's own frame, which may differ from the borrowed one used
  // before it was shown.
  PlaceOnScreen(window);
}

}  // namespace common
