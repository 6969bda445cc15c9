// SPDX-License-Identifier: GPL-3.0-or-later
// A calculator window beside a main window: opened by its key and from the main window's history
// menus, beside it and closed with it; Enter calculates, Clear and Open are undone, a failure ends
// in the error box; the history menu prints, saves a PDF and opens the sheet, which follows the
// inputs; the histories and the inputs are kept with the main window's keeper across a restart,
// and a fresh start begins empty.
#include "common/ui/app/calculator_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <memory>
#include <optional>
#include <stdexcept>

#include "common/ui/app/error_box.h"
#include "common/ui/keeping/inputs_keeper.h"
#include "common/ui/sheet/calculation_sheet.h"
#include "tests/support/platform_limits.h"
#include "tests/support/ui_fixture.h"

namespace {

using common::CalculatorWindow;
using common::HistoryLog;
using common::RecoveryKeeper;

// A main window with a history of its own, and its calculator window of one tab: the entry is
// the field as typed and the picked option; «x» fails.
struct Host {
  QWidget main;
  // Starts with one empty line, so every text of this log below begins with a line break.
  HistoryLog* memo = new HistoryLog(&main, HistoryLog::Start::OneEmptyLine);
  CalculatorWindow window{&main,
                          {QStringLiteral("DemoWindow"), QStringLiteral("Расчет по образцу"),
                           QKeySequence(Qt::CTRL | Qt::Key_J), QStringLiteral("образец"),
                           HistoryLog::Start::OneEmptyLine}};
  QLineEdit* field = nullptr;
  std::vector<QRadioButton*> options;
  std::vector<QRadioButton*> units;

  Host() {
    memo->setObjectName(QStringLiteral("Memo1"));
    main.resize(120, 100);
    main.move(10, 40);
    window.OfferIn(memo);
    units = window.AddWindowChoice(QStringLiteral("Единицы:"),
                                   {{QStringLiteral("RadioButtonKgf"), QStringLiteral("кгс, см")},
                                    {QStringLiteral("RadioButtonKn"), QStringLiteral("кН, мм")}});
    // The calculation reads field, options and units through this, which are set only after AddTab
    // returns; it runs only later, on a click, a key or a sheet.
    CalculatorWindow::Tab& tab = window.AddTab(
        QStringLiteral("Demo"), QStringLiteral("Образец"),
        [this](common::CalculationTrace* trace) -> std::vector<std::string> {
          const std::string text = field->text().toStdString();
          // The first window choice gives «см», any other «мм», so a unit click changes the next
          // entry.
          const std::string unit = units[0]->isChecked() ? "см" : "мм";
          if (trace != nullptr) {
            trace->SetHeading("Образец", {}, {",", " "});
            trace->AddInput({"b = ", text, " ", unit});
          }
          // The throw comes before any line is returned, so a failing entry appends nothing to the
          // history, while a trace already has its heading and input.
          if (text == "x") throw std::runtime_error("Поле b не число");
          const std::vector<std::string> lines{"b = " + text + " " + unit,
                                               options[0]->isChecked() ? "проверка" : "подбор"};
          // Only the sheet asks with a trace; a history calculation passes nullptr and just takes
          // the lines.
          if (trace != nullptr) trace->SetResult(lines);
          return lines;
        });
    field = window.AddField(tab, QStringLiteral("EditDemoB"), QStringLiteral("b"));
    options =
        window.AddChoice(tab, QStringLiteral("Режим"),
                         {{QStringLiteral("RadioButtonDemoCheck"), QStringLiteral("проверка")},
                          {QStringLiteral("RadioButtonDemoSelect"), QStringLiteral("подбор")}});
  }
  // The one tab's own history, named after the tab: Demo gives DemoLog.
  HistoryLog* Log() const { return window.TabAt(0).log; }
};

class CalculatorWindowTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Every error box shows up in errors instead of on screen, so a test can check the text it
    // would have shown.
    common::SetErrorBoxHookForTests(
        [this](const QString&, const QString& text) { errors.push_back(text); });
  }
  void TearDown() override {
    // Both hooks are cleared, so a later test neither writes into this fixture's list nor gets its
    // file answer.
    common::SetErrorBoxHookForTests({});
    common::FileDialog::SetAnswerForTests({});
  }
  QStringList errors;
};

TEST_F(CalculatorWindowTest, ItsKeyOpensItBesideTheMainWindowWhichItClosesWith) {
  // Needs a platform that activates and hides windows, since placement and closing with the main
  // window depend on it.
  SKIP_UNLESS_WINDOWS_BECOME_ACTIVE();
  SKIP_UNLESS_WINDOWS_HIDE();
  Host host;
  host.main.show();
  host.main.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&host.main));
  EXPECT_FALSE(host.window.isVisible());
  // The key is pressed in the main window's history, not in the calculator window, which is still
  // hidden.
  QTest::keyClick(host.memo, Qt::Key_J, Qt::ControlModifier);
  ASSERT_TRUE(host.window.isVisible());
  EXPECT_EQ(host.window.windowTitle(), "Расчет по образцу");
  // Just right of the main window, at most 20 pixels apart, with the same top edge.
  EXPECT_GT(host.window.frameGeometry().left(), host.main.frameGeometry().right());
  EXPECT_LE(host.window.frameGeometry().left(), host.main.frameGeometry().right() + 20);
  EXPECT_EQ(host.window.frameGeometry().top(), host.main.frameGeometry().top());
  // The history's actions include the opening action, so its context menu offers the window too.
  EXPECT_TRUE(host.memo->actions().contains(host.window.ShowAction()));
  EXPECT_EQ(host.window.ShowAction()->text(), "Расчет по образцу…");
  // No child of the main window: its logs and inputs are what they were.
  EXPECT_EQ(host.main.findChildren<HistoryLog*>().size(), 1);
  EXPECT_TRUE(host.main.findChildren<QLineEdit*>().isEmpty());
  // Off, so closing only the calculator window does not end the application.
  EXPECT_FALSE(host.window.testAttribute(Qt::WA_QuitOnClose));
  host.main.close();
  EXPECT_FALSE(host.window.isVisible());
}

TEST_F(CalculatorWindowTest, EnterCalculatesAndClearAndOpenAreUndoneAndAFailureIsShown) {
  Host host;
  host.window.show();
  HistoryLog& log = *host.Log();
  EXPECT_EQ(log.objectName(), "DemoLog");
  host.field->setText("15,5");
  host.options[1]->click();
  // Return and keypad Enter in the field both calculate: the first in centimetres, the second
  // after switching to millimetres.
  QTest::keyClick(host.field, Qt::Key_Return);
  host.units[1]->click();
  QTest::keyClick(host.field, Qt::Key_Enter, Qt::KeypadModifier);
  // The start's empty line, then two lines for each calculation, each with its break: 1 + 2 + 2
  // lines.
  const QString two = "\r\nb = 15,5 см\r\nподбор\r\nb = 15,5 мм\r\nподбор\r\n";
  EXPECT_EQ(log.Text(), two);
  // 15,5 is read as a number field reads it, as 15, and the tooltip says so.
  EXPECT_EQ(host.field->toolTip(), "Читается как 15") << "a number field";

  host.field->setText("x");
  host.window.TabAt(0).calculate->click();
  // The message from the throw gets its full stop; nothing else reaches the box.
  EXPECT_EQ(errors, QStringList{"Поле b не число."});
  EXPECT_EQ(log.Text(), two) << "nothing appended";

  host.window.TabAt(0).clear->click();
  EXPECT_EQ(log.Text(), "");
  // Clear goes on the log's undo stack, so one undo brings back both entries.
  log.undo();
  EXPECT_EQ(log.Text(), two);

  const QString file = PathOf("история.txt");
  // The file's bytes are Windows-1251, and the log shows them decoded.
  ui_test::WriteBytes(file, "\xef\xf0\xe8\xec\xe5\xf0\r\n");  // «пример» in Windows-1251
  common::FileDialog::SetAnswerForTests(
      [file](const common::FileDialog&) -> std::optional<QString> { return file; });
  host.window.TabAt(0).open->click();
  // Open replaces the whole text and is undone like Clear.
  EXPECT_EQ(log.Text(), "пример\r\n");
  log.undo();
  EXPECT_EQ(log.Text(), two);
  // Save writes in Windows-1251 with CRLF, to the path the file dialog answer still returns.
  host.window.TabAt(0).save->click();
  EXPECT_EQ(ui_test::ReadBytes(file),
            "\r\nb = 15,5 \xf1\xec\r\n\xef\xee\xe4\xe1\xee\xf0\r\nb = 15,5 \xec\xec\r\n"
            "\xef\xee\xe4\xe1\xee\xf0\r\n");
  // The save dialog offers the file last opened.
  EXPECT_EQ(host.window.SaveDialog->Offered(), file);
}

TEST_F(CalculatorWindowTest, TheHistoryMenuPrintsSavesAPdfAndOpensTheSheetThatFollowsTheInputs) {
  Host host;
  host.window.show();
  QStringList names;
  for (const QAction* action : host.Log()->actions()) names << action->objectName();
  // The history's menu has these three actions in this order; the last one opens the sheet.
  EXPECT_EQ(names, (QStringList{"PrintHistory", "SaveHistoryAsPdf", "ShowCalculationSheet"}));
  host.field->setText("20");
  host.Log()->actions().back()->trigger();
  const common::CalculationSheet& sheet = *host.window.Sheet;
  ASSERT_TRUE(sheet.isVisible());
  EXPECT_EQ(sheet.windowTitle(), "Ход расчета — Образец");
  const auto* text = sheet.findChild<QPlainTextEdit*>("SheetText");
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->toPlainText().contains("b = 20 см")) << text->toPlainText().toStdString();
  host.field->setText("25");
  host.units[1]->click();
  // The sheet follows a change in the field or units some time later, not at once, so the test
  // waits up to five seconds.
  EXPECT_TRUE(QTest::qWaitFor([&] { return text->toPlainText().contains("b = 25 мм"); }, 5000))
      << text->toPlainText().toStdString();
}

TEST_F(CalculatorWindowTest, HistoriesAndInputsAreKeptWithTheMainWindowsAcrossARestart) {
  QTemporaryDir dataHome;
  qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
  // A name of its own for each run, so its recovery folder is shared with no other test or run.
  const QString program =
      QStringLiteral("calculator_window_test-%1").arg(QUuid::createUuid().toString(QUuid::Id128));
  const QString inputs = QStringLiteral("demo-inputs.txt");
  {
    Host host;
    RecoveryKeeper keeper(&host.main, program, RecoveryKeeper::Start::Restore);
    // Kept until the end of the scope, so the window's logs and inputs are written with the main
    // window's.
    const auto kept = host.window.KeepIn(keeper, RecoveryKeeper::Start::Restore, inputs);
    host.memo->AppendLine("главное");
    host.field->setText("30");
    host.options[1]->click();
    host.units[1]->click();
    // Calculates tab 0 directly, without a click, and appends one entry.
    host.window.Calculate(0);
  }
  const QString folder = common::RecoveryFolder(program);
  // Both files are Windows-1251 with CRLF: the log's empty first line, then the entry.
  EXPECT_EQ(ui_test::ReadBytes(folder + "/DemoLog.txt"),
            "\r\nb = 30 \xec\xec\r\n\xef\xee\xe4\xe1\xee\xf0\r\n");
  EXPECT_EQ(ui_test::ReadBytes(folder + "/Memo1.txt"), "\r\n\xe3\xeb\xe0\xe2\xed\xee\xe5\r\n");
  {
    Host host;
    RecoveryKeeper keeper(&host.main, program, RecoveryKeeper::Start::Restore);
    const auto kept = host.window.KeepIn(keeper, RecoveryKeeper::Start::Restore, inputs);
    // A restoring start brings back the history, the field text and both choices as they were
    // left.
    EXPECT_EQ(host.Log()->Text(), "\r\nb = 30 мм\r\nподбор\r\n");
    EXPECT_EQ(host.memo->Text(), "\r\nглавное\r\n");
    EXPECT_EQ(host.field->text(), "30");
    EXPECT_TRUE(host.options[1]->isChecked());
    EXPECT_TRUE(host.units[1]->isChecked());
  }
  {
    Host host;
    // A fresh start ignores what was kept: the log is back to its one empty line, the field empty
    // and the first option picked.
    RecoveryKeeper keeper(&host.main, program, RecoveryKeeper::Start::Fresh);
    const auto kept = host.window.KeepIn(keeper, RecoveryKeeper::Start::Fresh, inputs);
    EXPECT_EQ(host.Log()->Text(), "\r\n");
    EXPECT_EQ(host.field->text(), "");
    EXPECT_TRUE(host.options[0]->isChecked());
  }
  // None of the three starts may show an error box.
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  // Deletes the folder above the recovery folder with all it holds.
  QDir(QFileInfo(folder).path()).removeRecursively();
}

}  // namespace
