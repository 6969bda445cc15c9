// SPDX-License-Identifier: GPL-3.0-or-later
// The input fields of the rebar calculator show how the calculations read their texts; the
// calculations and their lines are the same as ever, and the result boxes are never marked.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <memory>

#include "common/numbers/numbers.h"
#include "rebarcalc/ui/Zarudede.h"
#include "tests/support/number_field_checks.h"
#include "tests/support/ui_fixture.h"

namespace {

using rebarcalc::TForm1;

// Every field whose text a calculation reads as a number, tab by tab.
const char* const kNumberFields[] = {
    "Edit1", "Edit2",  "Edit3",  "Edit5",  "Edit7",  "Edit4",  "Edit6",  "ComboBox1", "Edit8",
    "Edit9", "Edit10", "Edit11", "Edit12", "Edit13", "Edit14", "Edit15", "Edit16",
};

class NumberFieldsTest : public testing::Test {
 protected:
  void SetUp() override {
    ui_test::Application();
    common::SetRegionalSeparators({",", " "});
    form = std::make_unique<TForm1>();
    form->show();
  }

  std::unique_ptr<TForm1> form;
};

TEST_F(NumberFieldsTest, EveryNumberFieldShowsHowItsTextReads) {
  for (const char* name : kNumberFields) {
    auto* field = form->findChild<QWidget*>(name);
    ASSERT_NE(field, nullptr) << name;
    ui_test::ExpectShowsHowItReads(form->PageControl1, field);
  }
}

// No field is marked at start, and no edit outside the table (the two result boxes of the cover
// tab) is marked, whatever it holds.
TEST_F(NumberFieldsTest, NothingIsMarkedAtStartAndEveryNumberFieldIsCovered) {
  const QSet<QString> numberFields(std::begin(kNumberFields), std::end(kNumberFields));
  for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
    QWidget* field = qobject_cast<QComboBox*>(edit->parentWidget());
    if (field == nullptr) field = edit;
    EXPECT_FALSE(ui_test::IsMarked(field)) << field->objectName().toStdString();
    edit->setText("1,5");
    EXPECT_EQ(ui_test::IsMarked(field), numberFields.contains(field->objectName()))
        << field->objectName().toStdString();
  }
}

// A count typed with a comma goes in as 2 and stands in the line as typed, exactly as before; a
// warning after it keeps in the history how it was read.
TEST_F(NumberFieldsTest, CalculationWithAMarkedFieldAppendsTheSameLine) {
  form->Edit3->clear();
  QTest::keyClicks(form->Edit3, "2,5");
  ASSERT_TRUE(ui_test::IsMarked(form->Edit3));
  form->Button3->click();
  EXPECT_EQ(form->Memo1->Text(),
            "Диаметр 12мм, длина 1000мм., вес 1 шт. 0,89 вес 2,5 шт.  1,78кг\r\n"
            "Внимание: «2,5» прочитано как 2\r\n\r\n");
  EXPECT_EQ(form->Edit3->text(), "2,5");
}

}  // namespace
