// Checks of what the user sees that hold for every control of a main window, measured with the
// style the window is drawn in.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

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

// A group box's frame line runs through the middle of its caption, and above every control
// inside the group: the line is two pixels, a shadow line and a highlight under it.
inline void ExpectNoGroupFrameCrossesAControl(const QWidget& window) {
  for (const QGroupBox* group : window.findChildren<QGroupBox*>()) {
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QStyle& style = *group->style();
    const int line =
        style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, group).top();
    const std::string name = group->objectName().toStdString();
    if (!group->title().isEmpty()) {
      const QRect caption =
          style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
      EXPECT_LE(std::abs(line + 1 - (caption.top() + caption.bottom() + 1) / 2), 1)
          << "case " << name;
    }
    for (const QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      EXPECT_GT(child->geometry().top(), line + 1)
          << "case " << name << " over " << child->objectName().toStdString();
    }
  }
}

// Every tab of every tab bar lies whole inside its bar, so no scroll button is shown; and every
// control is drawn in the application's style, not in a style of its own.
inline void ExpectEveryTabInsideItsBar(const QWidget& window) {
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    EXPECT_EQ(control->style(), QApplication::style())
        << "case " << control->objectName().toStdString();
  }
  for (const QTabBar* bar : window.findChildren<QTabBar*>()) {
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

}  // namespace ui_test
