// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a window on the screen it opens on, its frame included. The windows have designed
// positions in pixels; under a large display scale, or on a small screen, a designed position can
// leave part of a window (and its buttons) beyond the screen's edge, and the fixed-size windows
// cannot be made smaller. The frame a window manager draws is known only once it has framed the
// window, which may come after the window is shown: until then the frame of another window of the
// program stands for it, since a window manager frames them alike.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace common {

// The frame around `window`: its own once it is framed, else that of the main window it belongs
// to, else that of any shown window of the program; none where no window is framed.
QMargins FrameMargins(const QWidget& window);

// Where a window's frame of `frameSize` at `position` lies wholly inside `area`: moved just
// enough, or to the area's start on an axis where it is larger than the area.
QPoint FitInArea(const QPoint& position, const QSize& frameSize, const QRect& area);

// A window opened beside a main window whose frame is `main`: its frame's top left (for move())
// and its size inside the frame (for resize()).
struct Placement {
  QPoint position;
  QSize size;
};

// The place of a window of `wanted` size with a frame of `frame` beside the main window's frame
// `main`, `gap` pixels apart, its frame wholly inside `area`: right of the main window, else left
// of it, else below it, narrowed or shortened down to `least` to fit there and moved up or left
// as far as the area requires; over the main window only where none of these has room.
Placement PlaceBeside(const QRect& main, QSize wanted, QSize least, const QMargins& frame,
                      const QRect& area, int gap);

// Moves `window` just enough that its frame lies wholly inside the available area of its screen:
// the screen under the window's middle, else the one it belongs to. A window larger than the area
// goes to the area's top left. A window that fits stays exactly where it is.
void PlaceOnScreen(QWidget& window);

// Places `window` beside `mainWindow` on the main window's screen, as PlaceBeside does.
void PlaceBesideMainWindow(QWidget& window, const QWidget& mainWindow, QSize least, int gap);

// Shows `window` placed so: once before it is shown, and once more when the system has put its
// frame around it.
void ShowOnScreen(QWidget& window);

}  // namespace common
