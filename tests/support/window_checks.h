// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of what the user sees that hold for every control of a main window: measured with the
// style the window is drawn in, or read from what it paints.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

namespace ui_test {

// The room a list has for its text. A pick list draws its text one pixel inside each end of the
// style's edit field; an editable list's field is a line edit, which keeps two pixels clear at
// each end and draws its text inside its text margins.
inline int TextRoomOf(const QComboBox& list) {
  QStyleOptionComboBox option;
  option.initFrom(&list);
  option.editable = list.isEditable();
  const QRect field = list.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                   QStyle::SC_ComboBoxEditField, &list);
  if (!list.isEditable()) return field.width() - 2;
  const QMargins margins = list.lineEdit()->textMargins();
  return field.width() - 2 * 2 - margins.left() - margins.right();
}

// Every item of every list, and the text an editable list starts with, shows whole; a list widened
// for it still lies inside its group.
inline void ExpectEveryListShowsItsItemsWhole(const QWidget& window) {
  for (const QComboBox* list : window.findChildren<QComboBox*>()) {
    EXPECT_TRUE(list->parentWidget()->rect().contains(list->geometry()))
        << "case " << list->objectName().toStdString();
    QStringList texts{list->currentText()};
    for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
    const int room = TextRoomOf(*list);
    for (const QString& text : texts) {
      EXPECT_LE(list->fontMetrics().horizontalAdvance(text), room)
          << "case " << list->objectName().toStdString() << " «" << text.toStdString() << "»";
    }
  }
}

// What a group box paints of itself, read back pixel by pixel, without its controls. Its frame
// is the etched line of the classic scheme: a grey row with a white row under it.
class PaintedGroup {
 public:
  explicit PaintedGroup(QGroupBox& group) : image_(group.size(), QImage::Format_RGB32) {
    group.render(&image_, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    face_ = image_.pixel(image_.width() / 2, image_.height() - 4);  // inside the frame
  }

  // The top row of the frame line, found near the right end, clear of the caption and of the
  // right side of the frame; -1 if none is painted there.
  int FrameLine() const {
    for (int y = 0; y + 1 < image_.height(); ++y) {
      if (image_.pixel(Probe(), y) == kShadow && image_.pixel(Probe(), y + 1) == kHighlight) {
        return y;
      }
    }
    return -1;
  }

  // The rows of the caption's first letter, a capital standing on the text's base line: the
  // height of the text without the letters that reach below it. The caption is painted over the
  // line, so it is found where the line's white row is broken off; {-1, -1} if it is not.
  std::pair<int, int> FirstCapital(int line) const {
    int left = 1;
    while (left < Probe() && image_.pixel(left, line + 1) == kHighlight) ++left;
    int right = Probe() - 1;
    while (right > left && image_.pixel(right, line + 1) == kHighlight) --right;
    // The text: the rows next to the line with anything but the group's colour in them.
    int top = line, bottom = line + 1;
    while (top > 0 && Farthest(left, right, top - 1, top - 1) > 0) --top;
    while (bottom + 1 < image_.height() && Farthest(left, right, bottom + 1, bottom + 1) > 0) {
      ++bottom;
    }
    // Ink is at least half as far from the group's colour as the text's own colour, so that
    // the faint pixels smoothing lays between two letters do not join them.
    const int text = Farthest(left, right, top, bottom);
    const auto ink = [&](int fromX, int toX, int fromY, int toY) {
      return text > 0 && 2 * Farthest(fromX, toX, fromY, toY) >= text;
    };
    int first = left;
    while (first <= right && !ink(first, first, top, bottom)) ++first;
    if (first > right) return {-1, -1};
    int last = first;
    while (last < right && ink(last + 1, last + 1, top, bottom)) ++last;
    while (!ink(first, last, top, top)) ++top;
    while (!ink(first, last, bottom, bottom)) --bottom;
    return {top, bottom};
  }

 private:
  static constexpr QRgb kShadow = 0xFF808080;
  static constexpr QRgb kHighlight = 0xFFFFFFFF;

  int Probe() const { return image_.width() - 5; }

  // How far the farthest pixel of the rectangle is from the group's colour, in any channel.
  int Farthest(int fromX, int toX, int fromY, int toY) const {
    int farthest = 0;
    for (int y = fromY; y <= toY; ++y) {
      for (int x = fromX; x <= toX; ++x) {
        const QRgb pixel = image_.pixel(x, y);
        farthest = std::max({farthest, std::abs(qRed(pixel) - qRed(face_)),
                             std::abs(qGreen(pixel) - qGreen(face_)),
                             std::abs(qBlue(pixel) - qBlue(face_))});
      }
    }
    return farthest;
  }

  QImage image_;
  QRgb face_;
};

// A group box's frame line runs through the middle of its caption, within a pixel, and above
// every control inside the group. Both are read from the painted group.
inline void ExpectNoGroupFrameCrossesAControl(const QWidget& window) {
  for (QGroupBox* group : window.findChildren<QGroupBox*>()) {
    const std::string name = group->objectName().toStdString();
    const PaintedGroup painted(*group);
    const int line = painted.FrameLine();
    ASSERT_GE(line, 0) << "case " << name << ": no frame line painted";
    if (!group->title().isEmpty()) {
      const auto [top, bottom] = painted.FirstCapital(line);
      ASSERT_GE(top, 0) << "case " << name << ": no caption painted over the line";
      EXPECT_LE(std::abs(2 * line + 1 - (top + bottom)), 2)
          << "case " << name << ": line at " << line << ", capital from " << top << " to "
          << bottom;
    }
    for (const QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      EXPECT_GT(child->geometry().top(), line + 1)
          << "case " << name << " over " << child->objectName().toStdString();
    }
  }
}

// Every tab of every tab bar shown lies whole inside its bar, so no scroll button is shown (a
// window not yet shown lays its bar out when it is); and every control is drawn in the
// application's style, not in a style of its own.
inline void ExpectEveryTabInsideItsBar(const QWidget& window) {
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    EXPECT_EQ(control->style(), QApplication::style())
        << "case " << control->objectName().toStdString();
  }
  for (const QTabBar* bar : window.findChildren<QTabBar*>()) {
    if (!bar->isVisible()) continue;
    for (int i = 0; i < bar->count(); ++i) {
      EXPECT_TRUE(bar->rect().contains(bar->tabRect(i)))
          << "case «" << bar->tabText(i).toStdString() << "»";
    }
    // The scroll buttons are the bar's only buttons.
    for (const QToolButton* button : bar->findChildren<QToolButton*>()) {
      EXPECT_FALSE(button->isVisibleTo(bar)) << "case " << button->objectName().toStdString();
    }
  }
}

// After a calculation the history box shows the entry just appended, `entryLines` lines ending
// with the last line of the text: its last line holding text is in view, and is the box's last
// whole line unless the box cannot scroll further (it stops at the end of the text) or the
// entry's first line would leave the top; where the entry fits, its first line is in view.
// Measured from where the box itself puts the lines on the screen.
inline void ExpectEntryAtTheBottom(const QPlainTextEdit& box, int entryLines,
                                   const std::string& name) {
  QTextBlock last = box.document()->lastBlock();
  QTextBlock first = last;
  for (int i = 0; i < entryLines; ++i) first = first.previous();
  while (last.isValid() && last.text().isEmpty()) last = last.previous();
  ASSERT_TRUE(first.isValid() && last.isValid()) << "case " << name;
  QTextCursor end(last);
  end.movePosition(QTextCursor::EndOfBlock);
  const int height = box.viewport()->height();
  const QRect lastLine = box.cursorRect(end);
  EXPECT_GE(lastLine.top(), 0) << "case " << name;
  EXPECT_LE(lastLine.bottom(), height - 1) << "case " << name << ": the last line is cut";
  const QRect top = box.cursorRect(QTextCursor(first));
  const bool fits = lastLine.bottom() - top.top() < height;
  if (fits) {
    EXPECT_GE(top.top(), 0) << "case " << name << ": the entry's first line is out of view";
  }
  const QRect below = box.cursorRect(QTextCursor(last.next()));
  if (below.bottom() <= height - 1) {
    const QScrollBar& bar = *box.verticalScrollBar();
    EXPECT_TRUE(bar.value() == bar.maximum() || (fits && top.top() < top.height()))
        << "case " << name << ": the last line could stand lower";
  }
}

}  // namespace ui_test
