// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a window on the screen it opens on. The windows have designed positions in pixels; under a
// large display scale, or on a small screen, a designed position can leave part of a window (and
// its buttons) beyond the screen's edge, and the fixed-size windows cannot be made smaller.
#pragma once

class QWidget;

namespace common {

// Moves `window` just enough that its frame lies wholly inside the available area of its screen:
// the screen under the window's middle, else the one it belongs to. A window larger than the area
// goes to the area's top left. A window that fits stays exactly where it is.
void PlaceOnScreen(QWidget& window);

// Shows `window` placed so: once before it is shown, and once more when the system has put its
// frame around it (until then the frame is not known, and the window's own area stands for it).
void ShowOnScreen(QWidget& window);

}  // namespace common
