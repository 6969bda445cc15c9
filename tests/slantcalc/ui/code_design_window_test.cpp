// SPDX-License-Identifier: GPL-3.0-or-later
// «Расчет по СП 63.13330.2018» beside the main window: Ctrl+J and every history's menu open it,
// Enter calculates in the units chosen, the captions follow the units, and the histories and the
// inputs come back after a restart as the program keeps them.
#include "slantcalc/ui/code_design_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include "common/numbers/numbers.h"
#include "common/ui/app/error_box.h"
#include "common/ui/keeping/inputs_keeper.h"
#include "common/ui/keeping/recovery_keeper.h"
#include "slantcalc/ui/Vozivovadev.h"
#include "tests/support/platform_limits.h"
#include "tests/support/ui_fixture.h"

namespace {

using common::RecoveryKeeper;
using slantcalc::CodeDesignWindow;
using slantcalc::TForm1;

// Each test sees numbers with a comma for decimals and a space between thousands, which is why the
// entries read "0,83" and "1 680". Every error box's text goes into errors instead of a dialog, so
// a test can end by asserting that none came up. TearDown drops the hook, whose lambda holds this
// fixture's pointer.
class CodeDesignWindowTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    common::SetRegionalSeparators({",", " "});
    common::SetErrorBoxHookForTests(
        [this](const QString&, const QString& text) { errors.push_back(text); });
  }
  void TearDown() override { common::SetErrorBoxHookForTests({}); }
  QStringList errors;
};

// One member in the default units: step 15, b 30, h 60, h0 56 and Q 20000. The first test's "k =
// 0,83" and "шаг 15 см" come from these values.
void FillStirrups(CodeDesignWindow& w) {
  w.StirrupsStep->setText("15");
  w.StirrupsB->setText("30");
  w.StirrupsH->setText("60");
  w.StirrupsH0->setText("56");
  w.StirrupsQ->setText("20000");
}

TEST_F(CodeDesignWindowTest, CtrlJOpensItBesideTheMainWindowAndEnterCalculates) {
  SKIP_UNLESS_WINDOWS_BECOME_ACTIVE();
  TForm1 form;
  form.move(0, 0);
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  // The window already exists, hidden, before any shortcut opens it.
  CodeDesignWindow& window = *form.CodeDesign();
  EXPECT_FALSE(window.isVisible());
  // The key goes to a history box rather than to the form, so the shortcut must reach the window
  // from a focused child control.
  QTest::keyClick(form.Memo1, Qt::Key_J, Qt::ControlModifier);
  ASSERT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle(), "Расчет по СП 63.13330.2018");
  // Beside the main window where the screen has room for it, else on the screen all the same.
  const QRect screen = window.screen()->availableGeometry();
  const QRect frame = window.frameGeometry(), main = form.frameGeometry();
  EXPECT_TRUE(screen.contains(frame));
  // A side has room when it is wider than the window by more than 8 pixels, and the right side is
  // tried first. With the screen's right edge at 1919, a main window ending at 500 and a window
  // 600 wide, 1419 > 608, so the window must start right of the main one. With no room on either
  // side, only the on-screen check applies.
  if (screen.right() - main.right() > frame.width() + 8) {
    EXPECT_GT(frame.left(), main.right());
  } else if (main.left() - screen.left() > frame.width() + 8) {
    EXPECT_LT(frame.right(), main.left());
  }
  EXPECT_EQ(window.Tabs->tabText(0), "Поперечная арматура");
  EXPECT_EQ(window.Tabs->tabText(1), "Без поперечной арматуры");
  for (common::HistoryLog* log :
       {form.Memo1, form.Memo2, form.Memo3, form.Memo4, form.Memo5, form.Memo6}) {
    // ShowAction is one action added to each of the six logs, which is what puts it in every
    // history's context menu.
    EXPECT_TRUE(log->actions().contains(window.ShowAction())) << log->objectName().toStdString();
  }

  FillStirrups(window);
  // Return in the last field calculates the stirrups tab.
  QTest::keyClick(window.StirrupsQ, Qt::Key_Return);
  const QString entry = window.TabAt(0).log->Text();
  EXPECT_TRUE(entry.contains("Прочность обеспечена (k = 0,83)")) << entry.toStdString();
  EXPECT_TRUE(entry.contains("хомуты 2Ф10 А240 шаг 15 см")) << entry.toStdString();

  // The same member in кН and мм, and the captions say so.
  window.UnitsKnMm->click();
  EXPECT_EQ(window.findChild<QLabel*>("EditSp63StirrupsStepCaption")->text(), "Шаг sw, мм");
  // These are the first member again, its lengths ten times larger in мм and its force in кН, so
  // the finer k and the place C of the section can be checked.
  window.StirrupsStep->setText("150");
  window.StirrupsB->setText("300");
  window.StirrupsH->setText("600");
  window.StirrupsH0->setText("560");
  window.StirrupsQ->setText("196.2");
  // Clearing the log first leaves only this calculation's entry to search.
  window.TabAt(0).log->Clear();
  // Keypad Enter in a field that is not the last one calculates too.
  QTest::keyClick(window.StirrupsB, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_TRUE(
      window.TabAt(0).log->Text().contains("Наклонное сечение: k = 0,825535 при C = 1 680 мм"))
      << window.TabAt(0).log->Text().toStdString();
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  form.close();
  // Closing the main window hides this one as well.
  EXPECT_FALSE(window.isVisible());
}

TEST_F(CodeDesignWindowTest, HistoriesAndInputsComeBackAfterARestart) {
  QTemporaryDir dataHome;
  // A fresh data folder and a program name with a random id keep this test's kept files apart from
  // the user's own and from any other run.
  qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
  const QString program =
      QStringLiteral("code_design_test-%1").arg(QUuid::createUuid().toString(QUuid::Id128));
  QString kept;
  {
    // The first form and its keepers are destroyed at the end of this block, before the second
    // form restores what they kept.
    TForm1 form;
    RecoveryKeeper keeper(&form, program, RecoveryKeeper::Start::Restore);
    common::InputsKeeper inputs(&form, keeper.Folder(), true);
    // KeepIn hands the window's histories and inputs to the form's keepers, so both windows keep
    // into one folder and one inputs file.
    form.CodeDesign()->KeepIn(keeper, inputs);
    CodeDesignWindow& window = *form.CodeDesign();
    window.UnitsKnMm->click();
    window.Tabs->setCurrentIndex(1);
    window.ConcreteSlab->click();
    window.ConcreteB->setText("1000");
    window.ConcreteH->setText("200");
    window.ConcreteH0->setText("180");
    window.ConcreteQ->setText("50");
    // Calculate(1) runs the second tab at once, with no key press.
    window.Calculate(1);
    kept = window.TabAt(1).log->Text();
    EXPECT_TRUE(kept.contains("Сплошная плита: поперечную арматуру можно не устанавливать"))
        << kept.toStdString();
  }
  // A second form under the same program name restores from the same folder.
  TForm1 form;
  RecoveryKeeper keeper(&form, program, RecoveryKeeper::Start::Restore);
  common::InputsKeeper inputs(&form, keeper.Folder(), true);
  form.CodeDesign()->KeepIn(keeper, inputs);
  CodeDesignWindow& window = *form.CodeDesign();
  EXPECT_EQ(window.TabAt(1).log->Text(), kept);
  EXPECT_TRUE(window.UnitsKnMm->isChecked());
  EXPECT_TRUE(window.ConcreteSlab->isChecked());
  EXPECT_EQ(window.ConcreteB->text(), "1000");
  EXPECT_EQ(window.findChild<QLabel*>("EditSp63ConcreteBCaption")->text(), "Ширина b, мм");
  // The main window's Memo1 was never used, so only its start line comes back.
  EXPECT_EQ(form.Memo1->Text(), "\r\n") << "the main window's histories are its own";
  // One file of inputs for both windows.
  const QByteArray file = ui_test::ReadBytes(keeper.Folder() + "/inputs.txt");
  // The inputs file holds one name=value line per field; the main window's Edit1 is there with an
  // empty value.
  EXPECT_TRUE(file.contains("\nEditSp63ConcreteB=1000\n")) << file.toStdString();
  EXPECT_TRUE(file.contains("Edit1=\n")) << file.toStdString();
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

}  // namespace
