// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/app/screen_placement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace common {
namespace {

// The start of a span of `length` moved just enough to lie inside the area's span, or the area's
// start when it cannot.
int Fit(int start, int length, int areaStart, int areaLength) {
  if (length > areaLength) return areaStart;
  return std::clamp(start, areaStart, areaStart + areaLength - length);
}

}  // namespace

void PlaceOnScreen(QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (screen == nullptr) screen = window.screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QPoint topLeft(Fit(frame.x(), frame.width(), area.x(), area.width()),
                       Fit(frame.y(), frame.height(), area.y(), area.height()));
  if (topLeft != frame.topLeft()) window.move(topLeft);
}

void ShowOnScreen(QWidget& window) {
  PlaceOnScreen(window);
  window.show();
  PlaceOnScreen(window);
}

}  // namespace common
