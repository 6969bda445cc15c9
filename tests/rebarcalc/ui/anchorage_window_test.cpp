// SPDX-License-Identifier: GPL-3.0-or-later
// The anchorage window as the user drives it: opened by Ctrl+L beside the main window, Enter
// calculating, the history and the inputs kept across a restart, the drawing's table made,
// exported and printed.
#include "rebarcalc/ui/anchorage_window.h"

#include <QComboBox>
#include <QProcess>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "common/ui/app/error_box.h"
#include "common/ui/app/file_dialogs.h"
#include "common/ui/keeping/inputs_keeper.h"
#include "common/ui/keeping/recovery_keeper.h"
#include "rebarcalc/ui/Zarudede.h"
#include "tests/support/pdf_text.h"
#include "tests/support/platform_limits.h"
#include "tests/support/ui_fixture.h"

namespace {

using rebarcalc::AnchorageWindow;
using rebarcalc::TForm1;

// Every test gets a shown main window and the anchorage window it owns; error boxes are recorded
// in errors instead of being shown.
class AnchorageWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    ui_test::Application();
    // Comma decimals and space grouping make results read as in kCommonCase, e.g. «1,0» and
    // «662,86».
    common::SetRegionalSeparators({",", " "});
    // The hook keeps each message's text, so a test can check both what was said and that it was
    // said once.
    common::SetErrorBoxHookForTests(
        [this](const QString&, const QString& text) { errors.push_back(text); });
    form = std::make_unique<TForm1>();
    form->show();
    // The anchorage window belongs to the main window; this pointer is only valid until form is
    // reset.
    window = form->Anchorage;
  }
  void TearDown() override {
    // The window goes first, while the hook that captures this still records anything it reports
    // while closing.
    form.reset();
    common::SetErrorBoxHookForTests({});
    // Clears any answer a test set, so no later dialog reuses a path in a deleted temporary
    // folder.
    common::FileDialog::SetAnswerForTests({});
  }

  std::unique_ptr<TForm1> form;
  AnchorageWindow* window = nullptr;
  std::vector<QString> errors;
};

// The first entry the log gets for Ø16 with the window's other inputs left as they open.
const QString kCommonCase = QStringLiteral(
    "Анкеровка и нахлестка: бетон В25, gamma_b1 = 1,0; арматура А500, ds = 16 мм; растяжение; "
    "As,cal/As,ef = 1; стыкуемых в одном сечении 50 %\r\n"
    "Ф16 А500 в бетоне В25, растяжение: lan = 665 мм (точно 662,86 мм; 0,3·l0,an, 15ds, 200 мм "
    "меньше)\r\n");

TEST_F(AnchorageWindowTest, CtrlLOpensItBesideTheMainWindowAndEveryHistoryOffersIt) {
  SKIP_UNLESS_WINDOWS_BECOME_ACTIVE();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  EXPECT_FALSE(window->isVisible());
  // The main window is put in the screen's top-left corner so there is room for the anchorage
  // window to its right.
  form->move(form->screen()->availableGeometry().topLeft());
  QTest::keyClick(form->Edit2, Qt::Key_L, Qt::ControlModifier);
  ASSERT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Анкеровка и нахлестка"));
  EXPECT_GT(window->frameGeometry().left(), form->frameGeometry().right());
  EXPECT_EQ(window->frameGeometry().top(), form->frameGeometry().top());
  // All four histories of the main window offer the same show action.
  for (common::HistoryLog* log : {form->Memo1, form->Memo2, form->Memo3, form->Memo6}) {
    EXPECT_TRUE(log->actions().contains(window->ShowAction())) << log->objectName().toStdString();
  }
  // The main window's tabs are what they were.
  EXPECT_EQ(form->PageControl1->count(), 5);
}

TEST_F(AnchorageWindowTest, EnterCalculatesAndARefusalNamesTheRange) {
  window->ShowAction()->trigger();
  window->EditDiameter->setText(QStringLiteral("16"));
  // Return in the last input field calculates, as the button would.
  QTest::keyClick(window->EditLappedShare, Qt::Key_Return);
  const common::HistoryLog* log = window->TabAt(0).log;
  EXPECT_TRUE(log->Text().startsWith(kCommonCase)) << log->Text().toStdString();
  EXPECT_TRUE(errors.empty());

  const QString before = log->Text();
  window->ComboBoxBarClass->setCurrentText(QStringLiteral("В500"));
  window->EditDiameter->setText(QStringLiteral("20"));
  // The keypad's Enter calculates too; Ø20 is outside В500's range, so the only result is the
  // error, and the log keeps its text.
  QTest::keyClick(window->EditDiameter, Qt::Key_Enter, Qt::KeypadModifier);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], QStringLiteral("Диаметр арматуры В500 — от 3 до 16 мм (табл. 6.13)"));
  EXPECT_EQ(log->Text(), before);
}

TEST_F(AnchorageWindowTest, HistoryAndInputsAreKeptAcrossARestart) {
  QTemporaryDir dataHome;
  // Recovery files go into a temporary data home, and a UUID in the program name keeps runs of
  // this test apart.
  qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
  const QString program =
      QStringLiteral("anchorage_window_test-%1").arg(QUuid::createUuid().toString(QUuid::Id128));
  QString kept;
  {
    TForm1 main;
    common::RecoveryKeeper keeper(&main, program, common::RecoveryKeeper::Start::Restore);
    // The value returned by KeepIn is held until the end of the block, together with the keeper.
    const auto inputs = main.Anchorage->KeepIn(keeper, common::RecoveryKeeper::Start::Restore,
                                               QStringLiteral("anchorage-inputs.txt"));
    main.Anchorage->EditDiameter->setText(QStringLiteral("16"));
    // Calculates on tab 0, the tab whose log the second run must get back.
    main.Anchorage->Calculate(0);
    kept = main.Anchorage->TabAt(0).log->Text();
    ASSERT_TRUE(kept.startsWith(kCommonCase));
  }
  {
    TForm1 main;
    common::RecoveryKeeper keeper(&main, program, common::RecoveryKeeper::Start::Restore);
    const auto inputs = main.Anchorage->KeepIn(keeper, common::RecoveryKeeper::Start::Restore,
                                               QStringLiteral("anchorage-inputs.txt"));
    main.show();
    main.Anchorage->ShowAction()->trigger();
    const common::HistoryLog* log = main.Anchorage->TabAt(0).log;
    // qWaitFor keeps processing events until the restored log equals the kept one, for at most
    // 5000 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return log->Text() == kept; }, 5000))
        << log->Text().toStdString();
    EXPECT_EQ(main.Anchorage->EditDiameter->text(), QStringLiteral("16"));
    // Nothing of the main window's was written over.
    EXPECT_EQ(main.Memo1->Text(), QString());
  }
  // The recovery folder lies outside the temporary data home's cleanup, so it is removed here.
  QDir(QFileInfo(common::RecoveryFolder(program)).path()).removeRecursively();
}

TEST_F(AnchorageWindowTest, TheTableIsMadeForTheInputsAndExportsAsCsv) {
  rebarcalc::TablePane* table = window->Table;
  // Export stays disabled until a table has been made.
  EXPECT_FALSE(table->ExportTable->isEnabled());
  window->ComboBoxBarClass->setCurrentText(QStringLiteral("В500"));
  table->MakeTable->click();
  // Four heading rows plus one row for each of В500's 11 diameters, from 3 mm at row 4 to 16 mm at
  // row 14.
  ASSERT_EQ(table->Model->rowCount(), 4 + 11);
  EXPECT_EQ(table->Model->index(4, 0).data().toString(), QStringLiteral("3"));
  EXPECT_EQ(table->Model->index(14, 1).data().toString(), QStringLiteral("830"));
  EXPECT_EQ(table->Model->index(14, 2).data().toString(), QStringLiteral("995"));

  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("table.csv"));
  common::FileDialog::SetAnswerForTests(
      [path](const common::FileDialog&) -> std::optional<QString> { return path; });
  table->ExportTable->click();
  const QByteArray csv = ui_test::ReadBytes(path);
  // The heading cell contains semicolons, so it is quoted; the file starts with the UTF-8 byte
  // order mark.
  EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF\"Бетон В25, gamma_b1 = 1,0; арматура В500\";;\r\n"));
  EXPECT_TRUE(csv.endsWith("\r\n16;830;995\r\n"));

  // A refusal keeps the table last made.
  window->EditAreaRatio->setText(QStringLiteral("0"));
  // An area ratio of 0 is refused, and the model keeps the rows of the last table made.
  table->MakeTable->click();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], QStringLiteral("As,cal/As,ef — больше 0 и не больше 1."));
  EXPECT_EQ(table->Model->rowCount(), 4 + 11);
}

// The table on paper, read back by an independent reader: the heading and every row.
#ifndef _WIN32
TEST_F(AnchorageWindowTest, TheTableSavesAsAPdf) {
  // The class is left as it opens, А500, as the heading expected in the PDF shows.
  window->Table->MakeTable->click();
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("table.pdf"));
  common::FileDialog::SetAnswerForTests(
      [path](const common::FileDialog& dialog) -> std::optional<QString> {
        // The save dialog offers the table's title as the file name.
        EXPECT_EQ(dialog.Offered(), QStringLiteral("Длины анкеровки и нахлестки"));
        return path;
      });
  window->Table->SaveTableAsPdf->click();
  // errors[0] is only read when the assertion fails, that is, when at least one message was
  // recorded.
  ASSERT_TRUE(errors.empty()) << errors[0].toStdString();
  const QStringList pages = ui_test::PdfPages(path);
  ASSERT_EQ(pages.size(), 1);
  for (const char* text :
       {"Длины анкеровки и нахлестки", "Бетон В25, gamma_b1 = 1,0; арматура А500", "lan, мм",
        "l_l, мм", "1845", "2210", "Лист 1 из 1"}) {
    EXPECT_TRUE(pages[0].contains(QString::fromUtf8(text))) << text << "\n"
                                                            << pages[0].toStdString();
  }
}
#endif

// The table as a drawing, read back by an independent reader: the form's size, every text inside
// its cell, the heading and the last row.
#if defined(HAVE_DXF) && !defined(_WIN32)
TEST_F(AnchorageWindowTest, TheTableExportsAsADxfDrawing) {
  rebarcalc::TablePane* table = window->Table;
  EXPECT_FALSE(table->ExportTableDxf->isEnabled());
  window->ComboBoxBarClass->setCurrentText(QStringLiteral("В500"));
  table->MakeTable->click();
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("table.dxf"));
  common::FileDialog::SetAnswerForTests(
      [path](const common::FileDialog& dialog) -> std::optional<QString> {
        EXPECT_EQ(dialog.Offered(), QStringLiteral("Длины анкеровки и нахлестки"));
        return path;
      });
  table->ExportTableDxf->click();
  ASSERT_TRUE(errors.empty()) << errors[0].toStdString();
  // 20 + 30 + 30 mm wide; four heading rows and the 11 diameters of В500, 8 mm each.
  QProcess check;
  check.start(QStringLiteral("/usr/bin/python3"),
              {QStringLiteral(TABLE_DXF_CHECK), path, QStringLiteral("80"), QStringLiteral("120"),
               QStringLiteral("Длины анкеровки и нахлестки"),
               QStringLiteral("Бетон В25, gamma_b1 = 1,0; арматура В500"),
               QStringLiteral("%%c, мм"), QStringLiteral("l_l, мм"), QStringLiteral("16"),
               QStringLiteral("830"), QStringLiteral("995")});
  // The check may run for up to 120000 ms; a non-zero exit fails the test and prints the checker's
  // error output.
  ASSERT_TRUE(check.waitForFinished(120000));
  EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().toStdString();
}
#endif

}  // namespace
