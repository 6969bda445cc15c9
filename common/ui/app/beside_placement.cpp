// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/app/beside_placement.h"

#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace common {

void PlaceBeside(QWidget& window, const QWidget& mainWindow, QSize least) {
  const QRect main = mainWindow.frameGeometry();
  const QScreen* screen = mainWindow.screen();
  // With no screen known, the window goes just right of the main window with no resizing.
  if (screen == nullptr) {
    window.move(main.right() + 1, main.top());
    return;
  }
  const QRect area = screen->availableGeometry();
  // The frame is taken to be as wide as the main window's: the window has none until it is shown.
  const QSize frame = main.size() - mainWindow.size();
  // The window's own size, capped so that it and its frame fit the available area.
  const QSize wanted = window.size().boundedTo(area.size() - frame);
  window.resize(wanted);
  // The room on each side of the main window is the area left over after this window's frame.
  const int roomRight = area.right() - main.right() - frame.width();
  const int roomLeft = main.left() - area.left() - frame.width();
  const int roomBelow = area.bottom() - main.bottom() - frame.height();
  // The sides are tried in the order right, left, below. Only the side chosen limits the window's
  // width or height.
  if (roomRight >= least.width()) {
    window.resize(std::min(wanted.width(), roomRight), wanted.height());
    window.move(main.right() + 1, main.top());
  } else if (roomLeft >= least.width()) {
    window.resize(std::min(wanted.width(), roomLeft), wanted.height());
    // The window is placed so that its frame's right edge meets the main window's left edge.
    window.move(main.left() - window.width() - frame.width(), main.top());
  } else if (roomBelow >= least.height()) {
    window.resize(wanted.width(), std::min(wanted.height(), roomBelow));
    window.move(main.left(), main.bottom() + 1);
  } else {
    // There is no room anywhere, so the window goes to the right, partly off or over the main
    // window.
    window.move(main.right() + 1, main.top());
  }
}

}  // namespace common
