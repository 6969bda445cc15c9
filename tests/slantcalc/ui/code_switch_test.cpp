// SPDX-License-Identifier: GPL-3.0-or-later
// «Сверять с СП 63.13330.2018»: a checkable entry of every history's context menu, on at first,
// kept across runs in the program's settings file; off, an entry has the method's lines alone,
// while the calculation sheet shows the code's check either way.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/numbers/numbers.h"
#include "common/sheet/calculation_trace.h"
#include "slantcalc/ui/Vozivovadev.h"
#include "tests/support/ui_fixture.h"

namespace {

using slantcalc::TForm1;

// The entry's line while the switch is on, written with "." for decimals and "," between
// thousands, as SetUp sets them.
constexpr char kCodeLine[] =
    "Внимание: по СП 63.13330.2018 наклонное сечение воспринимает 11,819.6 кг (наименьшее по C, C "
    ">= 2.87·h0; qsw < 0.25·Rbt·b, п. 8.1.33)";

class CodeSwitchTest : public ui_test::UiTest {
 protected:
  // Settings go to a "settings" folder under the fixture's path, so the test's toggles never touch
  // the user's file and the file's place can be checked.
  void SetUp() override {
    UiTest::SetUp();
    common::SetRegionalSeparators({".", ","});
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, PathOf("settings"));
  }
  void TearDown() override {
    // The other tests of the program find nothing kept, as a first run does.
    static QTemporaryDir untouched;
    // The folder is static, so it is made once and stays empty for the rest of the run.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, untouched.path());
  }

  // The stirrups tab's worked example, calculated once; the log's text.
  static QString CalculateWorkedExample(TForm1& form) {
    // Picks concrete class 20 and reinforcement 240 by their shown text, as a user would.
    for (auto [list, item] : {std::pair{form.ComboBox1, "20"}, std::pair{form.ComboBox2, "240"}}) {
      list->setCurrentIndex(list->findText(item));
    }
    form.Edit1->setText("15");
    form.Edit2->setText("0.57");
    form.Edit3->setText("30");
    form.Edit4->setText("50");
    // Clear removes even the start line, so the returned text is this one entry alone, as the
    // expected strings below show.
    form.Memo1->Clear();
    form.Button1->click();
    return form.Memo1->Text();
  }

  // Runs the stirrups calculation into a trace and returns the calculation sheet's lines, which
  // are read apart from the history.
  static std::vector<std::string> Sheet(const TForm1& form) {
    common::CalculationTrace trace;
    form.CalculateStirrups(&trace);
    return trace.Lines();
  }

  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

TEST_F(CodeSwitchTest, OffLeavesTheLineOutAndStaysOffAfterARestart) {
  auto form = std::make_unique<TForm1>();
  QAction* compare = form->CompareWithCode;
  EXPECT_EQ(compare->text(), "Сверять с СП 63.13330.2018");
  EXPECT_TRUE(compare->isCheckable());
  EXPECT_TRUE(compare->isChecked()) << "on at first";
  for (common::HistoryLog* log :
       {form->Memo1, form->Memo2, form->Memo3, form->Memo4, form->Memo5, form->Memo6}) {
    EXPECT_TRUE(log->actions().contains(compare)) << log->objectName().toStdString();
  }
  EXPECT_TRUE(CalculateWorkedExample(*form).contains(kCodeLine));
  EXPECT_TRUE(Has(Sheet(*form), kCodeLine));

  // trigger toggles the checkable action as a click in the menu does.
  compare->trigger();
  EXPECT_FALSE(compare->isChecked());
  EXPECT_EQ(CalculateWorkedExample(*form),
            "Класс бетона В20 Класс арматуры А240C1, площадь 0.57 см2, шаг 15см, сечение 30x50\r\n"
            "Поперечная сила   19,316.9 кг\r\n\r\n");
  const std::vector<std::string> sheet = Sheet(*form);
  // With the switch off, the code's line leaves the sheet's result too, but the sheet keeps its
  // own comparison block.
  EXPECT_FALSE(Has(sheet, kCodeLine)) << "the sheet's result is the entry";
  EXPECT_TRUE(Has(sheet, "Проверка по СП 63.13330.2018"));
  EXPECT_TRUE(Has(sheet,
                  "По методике программы: Q = 19,316.9 кг; по СП 63.13330.2018: Q = "
                  "11,819.6 кг (0.61 от методики)"));
  // The settings file exists while the form is still alive, so the toggle is written at once.
  EXPECT_TRUE(QFile::exists(PathOf("settings/slantcalc/slantcalc.ini")));

  // The old form is destroyed first, so the new one reads the settings as a restarted program
  // would.
  form.reset();
  form = std::make_unique<TForm1>();
  EXPECT_FALSE(form->CompareWithCode->isChecked()) << "kept across a restart";
  EXPECT_FALSE(CalculateWorkedExample(*form).contains(kCodeLine));

  // Switching back on is kept the same way.
  form->CompareWithCode->trigger();
  form.reset();
  form = std::make_unique<TForm1>();
  EXPECT_TRUE(form->CompareWithCode->isChecked());
  EXPECT_TRUE(CalculateWorkedExample(*form).contains(kCodeLine));
}

}  // namespace
