// SPDX-License-Identifier: GPL-3.0-or-later
// The inputs of both main windows kept at the close and brought back at the next start: field
// texts as typed, classes, modes; not with a fresh start, and never a result box.
#include "common/ui/keeping/inputs_keeper.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>
#include <memory>

#include "common/ui/app/error_box.h"
#include "rebarcalc/ui/Zarudede.h"
#include "slantcalc/ui/Vozivovadev.h"
#include "tests/support/ui_fixture.h"

namespace {

using common::InputsKeeper;

class InputsKeeperTest : public ui_test::UiTest {};

// findText gives -1 for an item the list lacks, and setCurrentIndex(-1) then leaves the list with
// no selection.
void Pick(QComboBox* list, const char* item) {
  list->setCurrentIndex(list->findText(QString::fromUtf8(item)));
}

TEST_F(InputsKeeperTest, SlantcalcInputsComeBackAfterARestartButNotAfterAFreshOne) {
  {
    slantcalc::TForm1 window;
    // The keeper writes its file when it is destroyed at this block's closing brace, so the file
    // is read only after the block ends.
    const InputsKeeper keeper(&window, PathOf({}), true);
    Pick(window.ComboBox1, "25");
    Pick(window.ComboBox2, "400");
    window.Edit1->setText("15");
    window.Edit2->setText("7,5 ");  // as typed, blank and all
    window.RadioButton2->click();   // selection
    window.ComboBox10->setEditText("45");
    window.RadioButton9->click();
  }
  const QByteArray kept = ui_test::ReadBytes(PathOf(InputsKeeper::FileName()));
  // Each control is kept as one "name=value" line, and a list with nothing chosen, as ComboBox3
  // here, is kept with an empty value.
  for (const char* line : {"Edit1=15\n", "Edit2=7,5 \n", "ComboBox1=25\n", "ComboBox2=400\n",
                           "ComboBox3=\n", "ComboBox10=45\n", "RadioButton2=1\n"}) {
    EXPECT_TRUE(kept.contains(line)) << line << " in\n" << kept.toStdString();
  }
  EXPECT_FALSE(kept.contains("RadioButton1=")) << "only the checked one of a group";

  slantcalc::TForm1 back;
  // With true the keeper reads the kept file back into the controls when it is constructed.
  const InputsKeeper keeper(&back, PathOf({}), true);
  EXPECT_EQ(back.ComboBox1->currentText(), "25");
  EXPECT_EQ(back.ComboBox2->currentText(), "400");
  // The empty value kept for ComboBox3 brings back no selection, so its index stays -1.
  EXPECT_EQ(back.ComboBox3->currentIndex(), -1);
  EXPECT_EQ(back.Edit1->text(), "15");
  EXPECT_EQ(back.Edit2->text(), "7,5 ");
  EXPECT_EQ(back.Edit2->toolTip(), "Читается как 7") << "the field reads its text anew";
  EXPECT_TRUE(back.RadioButton2->isChecked());
  EXPECT_FALSE(back.RadioButton1->isChecked());
  EXPECT_EQ(back.Label4->text(), "Поперечная сила (кг)") << "the mode's handler ran";
  EXPECT_EQ(back.ComboBox10->currentText(), "45");
  EXPECT_TRUE(back.RadioButton9->isChecked());

  slantcalc::TForm1 fresh;
  // With false the kept file is not read, so every control keeps its designed state, with
  // RadioButton1 the checked one of its group.
  const InputsKeeper freshKeeper(&fresh, PathOf({}), false);
  EXPECT_EQ(fresh.ComboBox1->currentIndex(), -1);
  EXPECT_EQ(fresh.Edit1->text(), "");
  EXPECT_TRUE(fresh.RadioButton1->isChecked());
}

TEST_F(InputsKeeperTest, RebarcalcInputsComeBackAndResultBoxesDoNot) {
  {
    rebarcalc::TForm1 window;
    const InputsKeeper keeper(&window, PathOf({}), true);
    window.Edit1->setText("16");
    window.Edit4->setText("11");
    window.RadioButton2->click();  // -1
    window.RadioButton19->click();
    window.Edit13->setText("32");
    window.Memo5->setText("57");
  }
  const QByteArray kept = ui_test::ReadBytes(PathOf(InputsKeeper::FileName()));
  // Memo result boxes are left out of the file, so Memo5's "57" cannot come back.
  EXPECT_FALSE(kept.contains("Memo")) << kept.toStdString();

  rebarcalc::TForm1 back;
  const InputsKeeper keeper(&back, PathOf({}), true);
  EXPECT_EQ(back.Edit1->text(), "16");
  EXPECT_EQ(back.Edit4->text(), "11");
  // Edit2 was never touched, so its designed text is what was kept and what comes back.
  EXPECT_EQ(back.Edit2->text(), "1000") << "as designed, and kept so";
  EXPECT_TRUE(back.RadioButton2->isChecked());
  EXPECT_TRUE(back.RadioButton19->isChecked());
  EXPECT_EQ(back.Edit13->text(), "32");
  EXPECT_EQ(back.Memo5->text(), "");
}

// A file edited by hand, or of another version: what it names and the control can take comes
// back; everything else is passed over.
TEST_F(InputsKeeperTest, WhatAControlCannotTakeIsPassedOver) {
  // Lines without '=', with an empty name, naming no control, with a value a list lacks, for a
  // memo or a label, and with '\r' are all mixed in; "Edit3=a=b" shows that only the first '='
  // splits the name from the value.
  ui_test::WriteBytes(PathOf(InputsKeeper::FileName()),
                      "Edit1=3\nno equals sign\n=5\nEdit99=1\nComboBox1=17\nComboBox2=300\n"
                      "Memo1=text\nRadioButton4=0\nRadioButton2=1\nLabel1=x\r\nEdit3=a=b");
  slantcalc::TForm1 window;
  const InputsKeeper keeper(&window, PathOf({}), true);
  EXPECT_EQ(window.Edit1->text(), "3");
  EXPECT_EQ(window.ComboBox1->currentIndex(), -1) << "17 is no class";
  EXPECT_EQ(window.ComboBox2->currentText(), "300");
  EXPECT_TRUE(window.RadioButton2->isChecked());
  EXPECT_TRUE(window.RadioButton3->isChecked()) << "a 0 checks nothing";
  EXPECT_EQ(window.Label1->text(), "Класс бетона");
  EXPECT_EQ(window.Edit3->text(), "a=b");
  // Memo1 keeps its designed "\r\n" because the kept "text" line is not applied to a memo.
  EXPECT_EQ(window.Memo1->Text(), "\r\n");
}

TEST_F(InputsKeeperTest, AFailedWriteIsShownAndTheNextStartBeginsAsDesigned) {
  std::vector<QString> errors;
  // The hook collects each error box's text in place of showing the box.
  common::SetErrorBoxHookForTests(
      [&errors](const QString&, const QString& text) { errors.push_back(text); });
  // A folder in the file's place.
  ASSERT_TRUE(QDir().mkpath(PathOf(InputsKeeper::FileName())));
  {
    rebarcalc::TForm1 window;
    const InputsKeeper keeper(&window, PathOf({}), true);
    // The kept path is a folder and cannot be read, so Edit1 starts with its designed 12.
    EXPECT_EQ(window.Edit1->text(), "12");
    window.Edit1->setText("16");
  }
  // The hook is reset before the asserts below so that an early return cannot leave it holding a
  // reference to the local vector.
  common::SetErrorBoxHookForTests({});
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors.front().startsWith("Поля ввода не сохранены для следующего запуска: "))
      << errors.front().toStdString();
  // The failed write must not leave a temporary file behind in the folder.
  EXPECT_EQ(Files(), QStringList{}) << "no temporary file is left";
}

// A keeper with no folder (the histories are not kept either) keeps nothing and reads nothing.
TEST_F(InputsKeeperTest, NoFolderKeepsNothing) {
  {
    rebarcalc::TForm1 window;
    // An empty folder path turns keeping off, both the reading and the writing.
    const InputsKeeper keeper(&window, QString(), true);
    window.Edit1->setText("16");
  }
  EXPECT_EQ(Files(), QStringList{});
}

}  // namespace
