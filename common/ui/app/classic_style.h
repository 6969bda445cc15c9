// SPDX-License-Identifier: GPL-3.0-or-later
// The look of both programs: Fusion, with the classic desktop's metrics where the windows'
// designs depend on them.
//
// The designs place every control in pixels on the classic desktop, so three of its measures
// matter:
// - a drop-down list's arrow box is 16 pixels wide inside a 2-pixel frame; Fusion's is wider and
//   would cut the last digit of a narrow list;
// - a group box draws its frame line through the vertical middle of its caption; Fusion draws it
//   below the caption, through the controls placed near a group's top;
// - a tab's caption has 4 pixels of margin at each end, so all of a window's tab captions fit
//   its width side by side; Fusion's wider margins would hide the last tabs behind scroll arrows.
// The style is the application's, set once, so every window draws and lays out its controls in
// it on every platform (Fusion, not the platform's own style).
#pragma once

#include <QApplication>
#include <QProxyStyle>

namespace common {

class ClassicStyle : public QProxyStyle {
 public:
  ClassicStyle();

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                       SubControl subControl, const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;

  // Where a group box with a caption in `captionFont` draws its frame line: through the middle
  // of the caption, measured from the group's top.
  static int GroupFrameLine(const QFontMetrics& captionFont);
};

// The classic style and the classic desktop colours for every window of the application,
// whatever the desktop's theme.
void UseClassicLook(QApplication& application);

}  // namespace common
