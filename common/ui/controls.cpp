/*
 * Font, colour, tab and keyboard-order helpers for building controls. Every font goes through
 * Face, which uses the named family only on Windows. The colour setters change one palette role
 * and keep the widget's other colours.
 */
#include "common/ui/controls.h"

#include <QPalette>
#include <QProxyStyle>
#include <QTabBar>

namespace common {
namespace {

// On Windows a design's face is the system's own; elsewhere every face is drawn in the one
// sans-serif face the set-up installs.
QFont Face(const QString& windowsFamily, int pixelSize) {
#ifdef Q_OS_WIN
  QFont font(windowsFamily);
#else
  Q_UNUSED(windowsFamily);
  QFont font(QStringLiteral("Liberation Sans"));
#endif
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  return font;
}

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

class NarrowTabs : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    // 8 pixels of horizontal padding in each tab; every other metric is the base style's.
    if (metric == PM_TabBarTabHSpace) return 8;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

}  // namespace

QFont MsSansSerif(int pixelSize) {
  return Face(QStringLiteral("MS Sans Serif"), pixelSize);
}
QFont Arial(int pixelSize) {
  return Face(QStringLiteral("Arial"), pixelSize);
}
QFont DefaultFace(int pixelSize) {
  return MsSansSerif(pixelSize);
}

void SetBackground(QWidget* widget, const QColor& colour) {
  SetColour(widget, QPalette::Window, colour);
  // Without auto-fill many widgets do not paint their Window role, and the colour would not show.
  widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  SetColour(widget, QPalette::WindowText, colour);
}

void WidenToFitText(QWidget* caption) {
  const int needed = caption->sizeHint().width();
  // Only grows it; a caption already wide enough keeps its designed width.
  if (needed > caption->width()) caption->resize(needed, caption->height());
}

void UseNarrowTabs(QTabWidget* pageControl) {
  auto* narrowTabs = new NarrowTabs;
  // Parented to the tab widget so it is deleted with it; setStyle does not take ownership.
  narrowTabs->setParent(pageControl);
  pageControl->tabBar()->setStyle(narrowTabs);
}

void SetKeyboardOrder(std::initializer_list<QWidget*> order) {
  QWidget* previous = nullptr;
  for (QWidget* next : order) {
    // Chains consecutive pairs: {a, b, c} sets a→b and b→c; a list of zero or one widget sets
    // nothing.
    if (previous != nullptr) QWidget::setTabOrder(previous, next);
    previous = next;
  }
}

}  // namespace common
