// SPDX-License-Identifier: GPL-3.0-or-later
// The input fields of the inclined-section calculator show how the calculations read their texts;
// the calculations and their lines are the same as ever.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <memory>

#include "common/numbers/numbers.h"
#include "slantcalc/ui/Vozivovadev.h"
#include "tests/support/number_field_checks.h"
#include "tests/support/ui_fixture.h"

namespace {

using slantcalc::TForm1;

// Every field whose text a calculation reads as a number, tab by tab; the class lists are
// pick-only and hold only their items.
const char* const kNumberFields[] = {
    "Edit1", "Edit2",      "Edit3",  "Edit4",  "Edit5",  "Edit6",  "Edit7",  "Edit8",
    "Edit9", "ComboBox10", "Edit11", "Edit12", "Edit13", "Edit10", "Edit14", "Edit15",
};

class NumberFieldsTest : public testing::Test {
 protected:
  void SetUp() override {
    ui_test::Application();
    common::SetRegionalSeparators({".", ","});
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

// The angle field starts with its prompt, which reads as 0; every other field starts empty. No
// edit outside the table is marked, whatever it holds.
TEST_F(NumberFieldsTest, OnlyTheAnglePromptIsMarkedAtStartAndEveryNumberFieldIsCovered) {
  EXPECT_EQ(form->ComboBox10->toolTip(), "Читается как 0");
  EXPECT_TRUE(ui_test::IsMarked(form->ComboBox10));
  const QSet<QString> numberFields(std::begin(kNumberFields), std::end(kNumberFields));
  for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
    QWidget* field = qobject_cast<QComboBox*>(edit->parentWidget());
    if (field == nullptr) field = edit;
    if (field != form->ComboBox10) {
      EXPECT_FALSE(ui_test::IsMarked(field)) << field->objectName().toStdString();
    }
    edit->setText("1,5");
    EXPECT_EQ(ui_test::IsMarked(field), numberFields.contains(field->objectName()))
        << field->objectName().toStdString();
  }
}

// A step typed with a comma goes in as 15 and stands in the line as typed, exactly as before; a
// warning after the result keeps in the history how it was read.
TEST_F(NumberFieldsTest, CalculationWithAMarkedFieldAppendsTheSameLines) {
  form->ComboBox1->setCurrentIndex(form->ComboBox1->findText("20"));
  form->ComboBox2->setCurrentIndex(form->ComboBox2->findText("240"));
  QTest::keyClicks(form->Edit1, "15,5");
  form->Edit2->setText("0.57");
  form->Edit3->setText("30");
  form->Edit4->setText("50");
  ASSERT_TRUE(ui_test::IsMarked(form->Edit1));
  form->Button1->click();
  EXPECT_EQ(form->Memo1->Text(),
            "\r\nКласс бетона В20 Класс арматуры А240C1, площадь 0.57 см2, шаг 15,5см, сечение "
            "30x50\r\nПоперечная сила   19,316.9 кг\r\nВнимание: по СП 63.13330.2018 наклонное "
            "сечение воспринимает 11,819.6 кг (наименьшее по C, C >= 2.87·h0; qsw < 0.25·Rbt·b, "
            "п. 8.1.33)\r\nВнимание: «15,5» прочитано как 15\r\n\r\n");
  EXPECT_EQ(form->Edit1->text(), "15,5");
}

}  // namespace
