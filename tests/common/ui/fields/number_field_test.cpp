// SPDX-License-Identifier: GPL-3.0-or-later
// The mark of a number field on its own: the note for each kind of text, and texts no user would
// type but a paste can bring (any length, control characters, broken UTF-16 or UTF-8).
#include "common/ui/fields/number_field.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <memory>

#include "tests/support/number_field_checks.h"
#include "tests/support/ui_fixture.h"

namespace {

using common::NumberField;

TEST(NumberFieldNote, NamesTheValueOfATextThatDoesNotReadCleanly) {
  struct Case {
    QString text;
    QString note;
  };
  const QString tooLarge = "Слишком большое число";
  const Case cases[] = {
      {"", ""},
      {"   ", ""},
      {"12", ""},
      {"  12", ""},
      {"-0", ""},
      {"1e-400", ""},
      {"12,5", "Читается как 12"},
      {"2.5e", "Читается как 25"},
      {"1.5 ", "Читается как 15"},
      {"12 ", "Читается как 12"},
      {"1 000", "Читается как 1"},
      {"12мм", "Читается как 12"},
      {"-", "Читается как 0"},
      {"\t", "Читается как 0"},
      {"1000000000000000000000,5", "Читается как 1e+21"},
      {"1E400", tooLarge},
      {"1e5120", tooLarge},
      {"-1e9999", tooLarge},
      {QString(400, '9') + ",", tooLarge},
      {QString(10000, '7'), tooLarge},
      {QString(10000, 'x'), "Читается как 0"},
      {"12" + QString(10000, ' '), "Читается как 12"},
      {QString("1") + QChar(0) + "2", "Читается как 1"},
      {QString("5") + QChar(0xD800), "Читается как 5"},
      {QString("\x01\x1b[2J"), "Читается как 0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumberField::Note(c.text), c.note)
        << "text «" << c.text.left(40).toStdString() << "»";
  }
}

class NumberFieldTest : public ui_test::UiTest {};

// Whatever the clipboard holds, a paste leaves a field with a mark or none, and the text as pasted.
TEST_F(NumberFieldTest, PastedBytesOfAnyKindGiveAMarkOrNone) {
  QLineEdit field;
  NumberField::Attach(&field);
  struct Case {
    const char* name;
    QByteArray bytes;
    bool marked;
  };
  const Case cases[] = {
      {"a clean number", "2.75", false},
      {"invalid UTF-8", QByteArray("12\xff\xfe,5"), true},
      {"a lone surrogate encoded", QByteArray("7\xed\xa0\x80"), true},
      {"ten thousand digits", QByteArray(10000, '3'), true},
      {"control characters", QByteArray("\x07\x08\x7f"), true},
  };
  for (const Case& c : cases) {
    auto* data = new QMimeData;
    data->setData("text/plain", c.bytes);
    QGuiApplication::clipboard()->setMimeData(data);
    field.clear();
    field.paste();
    EXPECT_FALSE(field.text().isEmpty()) << c.name;
    EXPECT_EQ(field.toolTip().isEmpty(), !c.marked) << c.name;
    EXPECT_EQ(ui_test::IsMarked(&field), c.marked) << c.name;
  }
}

}  // namespace
