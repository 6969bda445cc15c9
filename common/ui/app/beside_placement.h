// SPDX-License-Identifier: GPL-3.0-or-later
// Places a window of its own beside the main window it belongs to, so that the two are read side
// by side rather than one over the other.
#pragma once

#include <QSize>

class QWidget;

namespace common {

// Before `window` is first shown: to the right of `mainWindow` where it fits there, else to the
// left, else below, narrowed or shortened to the room down to `least`, and never larger than the
// screen's available area. Only where there is no such room does it go over the main window
// (ShowOnScreen then keeps it on the screen).
void PlaceBeside(QWidget& window, const QWidget& mainWindow, QSize least);

}  // namespace common
