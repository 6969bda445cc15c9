// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/app/classic_style.h"

#include <QPainter>
#include <QPalette>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>

#include "common/ui/fields/controls.h"

namespace common {
namespace {

// Inset on every side of a drop-down list's rect, and the width of the arrow box at the trailing
// end inside that inset.
constexpr int kComboFrame = 2;
constexpr int kComboArrowWidth = 16;
// The caption starts this far from the group's left edge.
constexpr int kCaptionIndent = 8;
// A tab's margins at both ends of its caption, together.
constexpr int kTabMargins = 8;

// The classic desktop scheme, whatever the desktop's theme.
QPalette ClassicPalette(QPalette palette) {
  // Only these roles change; every other role keeps the value of the palette passed in, which
  // UseClassicLook takes from the style's standard palette.
  palette.setColor(QPalette::Window, colour::kBtnFace);
  palette.setColor(QPalette::Button, colour::kBtnFace);
  palette.setColor(QPalette::WindowText, colour::kWindowText);
  palette.setColor(QPalette::ButtonText, colour::kWindowText);
  palette.setColor(QPalette::Base, colour::kWindow);
  palette.setColor(QPalette::Text, colour::kWindowText);
  palette.setColor(QPalette::ToolTipBase, colour::kInfoBk);
  palette.setColor(QPalette::ToolTipText, colour::kWindowText);
  palette.setColor(QPalette::Highlight, colour::kActiveCaption);
  palette.setColor(QPalette::HighlightedText, colour::kWhite);
  return palette;
}

// Splits the list's rect, less kComboFrame on each side, into the arrow box at the right and the
// edit field left of it. For a list 100 pixels wide at x=0, the inside runs 2..97, the arrow
// covers 82..97 and the field 2..81. visualRect mirrors the result for right-to-left layouts.
QRect ComboBoxPart(const QStyleOptionComplex& option, QStyle::SubControl part) {
  const QRect inside = option.rect.adjusted(kComboFrame, kComboFrame, -kComboFrame, -kComboFrame);
  QRect rect = inside;
  if (part == QStyle::SC_ComboBoxArrow) {
    rect.setLeft(inside.right() + 1 - kComboArrowWidth);
  } else {
    rect.setRight(inside.right() - kComboArrowWidth);
  }
  return QStyle::visualRect(option.direction, option.rect, rect);
}

// The caption box starts kCaptionIndent in from the left edge and is one font line high. Its width
// is the text's advance plus 2, for the 1-pixel inset the text gets at each side when drawn; an
// empty caption gets zero width.
QRect GroupCaption(const QStyleOptionGroupBox& group) {
  const QFontMetrics& metrics = group.fontMetrics;
  const int width = group.text.isEmpty() ? 0 : metrics.horizontalAdvance(group.text) + 2;
  return QStyle::visualRect(
      group.direction, group.rect,
      QRect(group.rect.left() + kCaptionIndent, group.rect.top(), width, metrics.height()));
}

// The frame starts at the caption's midline instead of the group's top, so the line along its top
// runs through the caption.
QRect GroupFrame(const QStyleOptionGroupBox& group) {
  return group.rect.adjusted(0, ClassicStyle::GroupFrameLine(group.fontMetrics), 0, 0);
}

// The etched line of the classic desktop: a shadow line with a highlight line below and right
// of it.
void DrawEtchedFrame(QPainter* painter, const QRect& frame) {
  // The gray rect is drawn second, one pixel up and left of the white one, so it covers the white
  // where they cross and the white shows only below and to the right.
  painter->setPen(colour::kWhite);
  painter->drawRect(frame.adjusted(1, 1, -1, -1));
  painter->setPen(colour::kGray);
  painter->drawRect(frame.adjusted(0, 0, -2, -2));
}

}  // namespace

// Fusion supplies every metric, rect and drawing that the overrides below pass on.
ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

// Integer division: a font 13 pixels high gives 13/2-1 = 5, so the frame line lies 5 pixels below
// the group's top.
int ClassicStyle::GroupFrameLine(const QFontMetrics& captionFont) {
  return captionFont.height() / 2 - 1;
}

int ClassicStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const {
  if (metric == PM_TabBarTabHSpace) return kTabMargins;
  return QProxyStyle::pixelMetric(metric, option, widget);
}

QRect ClassicStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                   SubControl subControl, const QWidget* widget) const {
  // Only the arrow and the edit field are replaced; the list's other sub-controls keep Fusion's
  // rects.
  if (control == CC_ComboBox &&
      (subControl == SC_ComboBoxArrow || subControl == SC_ComboBoxEditField)) {
    return ComboBoxPart(*option, subControl);
  }
  if (const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
      group != nullptr && control == CC_GroupBox) {
    if (subControl == SC_GroupBoxLabel) return GroupCaption(*group);
    if (subControl == SC_GroupBoxFrame) return GroupFrame(*group);
  }
  return QProxyStyle::subControlRect(control, option, subControl, widget);
}

void ClassicStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
  // Only group boxes that come with a group-box option are drawn here; every other control goes to
  // Fusion.
  const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || group == nullptr) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  painter->save();
  DrawEtchedFrame(painter, GroupFrame(*group));
  if (!group->text.isEmpty()) {
    // The caption stands on the group's own colour, over the frame line.
    const QRect caption = GroupCaption(*group);
    // Filling the caption box with the window colour hides the frame line behind the text.
    painter->fillRect(caption, group->palette.window());
    drawItemText(painter, caption.adjusted(1, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter,
                 group->palette, group->state & State_Enabled, group->text, QPalette::WindowText);
  }
  painter->restore();
}

void UseClassicLook(QApplication& application) {
  // The application takes ownership of the style. The palette is read after the style is set, so
  // it comes from the new style.
  application.setStyle(new ClassicStyle);
  application.setPalette(ClassicPalette(application.style()->standardPalette()));
}

}  // namespace common
