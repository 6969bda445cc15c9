// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tests of both programs check on each field that a calculation reads as a
// number: the mark follows every change of the text, and the keypad's decimal key types the full
// stop. The keys go to the field as the user's would; an editable list hands them to its edit.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <string>

#include "common/ui/fields/number_field.h"

namespace ui_test {

inline QLineEdit* EditOf(QWidget* field) {
  if (auto* list = qobject_cast<QComboBox*>(field)) return list->lineEdit();
  return qobject_cast<QLineEdit*>(field);
}

inline bool IsMarked(const QWidget* field) {
  return field->palette().color(QPalette::Base) == common::NumberField::kMarkColour;
}

// Brings the field's page to the front, as the user would before typing into it.
inline void ShowPageOf(QTabWidget* pages, QWidget* field) {
  for (QWidget* w = field; w != nullptr; w = w->parentWidget()) {
    if (const int index = pages->indexOf(w); index >= 0) pages->setCurrentIndex(index);
  }
}

inline void Retype(QWidget* field, const QString& text) {
  EditOf(field)->clear();
  QTest::keyClicks(field, text);
}

// The mark as the user meets it: a comma, its correction, an emptied field, the keypad's decimal
// key, the main keyboard's comma, a paste, an undo and a text set by the program.
inline void ExpectShowsHowItReads(QTabWidget* pages, QWidget* field) {
  const std::string name = field->objectName().toStdString();
  QLineEdit* edit = EditOf(field);
  ASSERT_NE(edit, nullptr) << name;
  ShowPageOf(pages, field);
  edit->setText("7");
  ASSERT_FALSE(IsMarked(field)) << name;
  const QColor unmarked = field->palette().color(QPalette::Base);

  Retype(field, "12,5");
  EXPECT_EQ(field->toolTip(), "Читается как 12") << name;
  EXPECT_TRUE(IsMarked(field)) << name;
  EXPECT_EQ(field->palette().color(QPalette::Text), QColor(Qt::black)) << name;

  Retype(field, "12.5");
  EXPECT_EQ(field->toolTip(), "") << name;
  EXPECT_EQ(field->palette().color(QPalette::Base), unmarked) << name;

  Retype(field, "2.5e");
  EXPECT_EQ(field->toolTip(), "Читается как 25") << name;
  edit->clear();
  EXPECT_EQ(field->toolTip(), "") << name;
  EXPECT_EQ(field->palette().color(QPalette::Base), unmarked) << name;

  Retype(field, "12");
  QTest::keyClick(field, Qt::Key_Comma, Qt::KeypadModifier);
  QTest::keyClicks(field, "5");
  EXPECT_EQ(edit->text(), "12.5") << name;
  EXPECT_FALSE(IsMarked(field)) << name;
  QTest::keyClick(field, Qt::Key_Comma);
  EXPECT_EQ(edit->text(), "12.5,") << name;
  EXPECT_EQ(field->toolTip(), "Читается как 125") << name;

  edit->setText("7");
  EXPECT_FALSE(IsMarked(field)) << name;
  QApplication::clipboard()->setText("1 000");
  edit->selectAll();
  edit->paste();
  EXPECT_EQ(field->toolTip(), "Читается как 1") << name;
  edit->undo();
  EXPECT_EQ(edit->text(), "7") << name;
  EXPECT_FALSE(IsMarked(field)) << name;
  edit->setText("1E400");
  EXPECT_EQ(field->toolTip(), "Слишком большое число") << name;
  edit->clear();
}

}  // namespace ui_test
