// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation sheet of both main windows as the user drives it: opened from a history's menu
// or by Ctrl+R (also on the cover tab, which has no history), following the tab and every change
// of its inputs, closed with the main window, and saved as a PDF read back with poppler.
#include "common/ui/sheet/calculation_sheet.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/numbers/numbers.h"
#include "common/ui/app/error_box.h"
#include "common/ui/app/file_dialogs.h"
#include "common/ui/history/history_log.h"
#include "rebarcalc/ui/Zarudede.h"
#include "slantcalc/ui/Vozivovadev.h"
#include "tests/support/platform_limits.h"
#include "tests/support/ui_fixture.h"

namespace {

using common::CalculationSheet;

// The sheet as shown once the event loop has taken the last change, no-break spaces kept (the
// plain-text export makes blanks of them).
QString SheetText(const CalculationSheet& sheet) {
  // Pending events are handled first so that the sheet has taken the last input change; without
  // this a change made just before the call may not show in the text yet.
  QApplication::processEvents();
  // toRawText keeps the no-break spaces, and each paragraph separator becomes "\n", so that the
  // tests can compare whole lines written with "\n".
  return sheet.findChild<QPlainTextEdit*>("SheetText")
      ->document()
      ->toRawText()
      .replace(QChar::ParagraphSeparator, u'\n');
}

// One of the actions of a widget's context menu.
QAction* ActionOf(const QWidget& widget, const QString& name) {
  // Only the widget's own actions are searched, not those of its children; the first action with a
  // matching object name wins.
  for (QAction* action : widget.actions()) {
    if (action->objectName() == name) return action;
  }
  // ADD_FAILURE marks the test failed but lets it run on, so the caller then gets a null action.
  ADD_FAILURE() << name.toStdString();
  return nullptr;
}

// The item is chosen by its shown text. The ASSERT returns from this helper only: on a missing
// item the list keeps its current index and the test goes on, marked failed.
void Pick(QComboBox* list, const char* item) {
  const int index = list->findText(item);
  ASSERT_GE(index, 0) << item;
  list->setCurrentIndex(index);
}

// The text is typed key by key after a clear, so every keystroke passes through the field's
// signals as a user's would, unlike setText.
void Type(QLineEdit* field, const QString& text) {
  field->clear();
  QTest::keyClicks(field, text);
}

// Numbers read with a dot for decimals and a comma between thousands, and error boxes are
// collected in `errors` instead of shown.
class CalculationSheetTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // With these separators the worked example's force reads "19,316.9".
    common::SetRegionalSeparators({".", ","});
    common::SetErrorBoxHookForTests(
        [this](const QString&, const QString& text) { errors.push_back(text); });
  }
  void TearDown() override {
    common::SetErrorBoxHookForTests({});
    common::FileDialog::SetAnswerForTests({});
  }

  // The stirrups tab's worked example: B20, A240, s 15, A 0.57, b 30, h0 50.
  static void EnterWorkedExample(slantcalc::TForm1& form) {
    Pick(form.ComboBox1, "20");
    Pick(form.ComboBox2, "240");
    Type(form.Edit1, "15");
    Type(form.Edit2, "0.57");
    Type(form.Edit3, "30");
    Type(form.Edit4, "50");
  }

  std::vector<QString> errors;
};

TEST_F(CalculationSheetTest, FollowsTheTabAndEveryChangeOfItsInputs) {
  slantcalc::TForm1 form;
  form.show();
  CalculationSheet& sheet = *form.Sheet;
  // The sheet starts hidden and opens through the history's own action.
  EXPECT_FALSE(sheet.isVisible());
  ActionOf(*form.Memo1, "ShowCalculationSheet")->trigger();
  ASSERT_TRUE(sheet.isVisible());
  EXPECT_EQ(sheet.windowTitle(), "Ход расчета — Хомуты");

  EnterWorkedExample(form);
  EXPECT_TRUE(SheetText(sheet).contains("Поперечная сила   19,316.9 кг"))
      << SheetText(sheet).toStdString();

  // One change at a time, each seen at once in the result lines that echo the inputs.
  struct Step {
    const char* name;
    std::function<void()> change;
    const char* shown;
  };
  // The steps run in order and build on each other: the typed 0 turns "15" into "150", and the
  // backspace takes it back to "15". Each step checks that the text is absent before the change
  // and present after it.
  const Step steps[] = {
      {"a class picked", [&] { Pick(form.ComboBox1, "40"); }, "Класс бетона В40 Класс арматуры"},
      {"a key typed", [&] { QTest::keyClick(form.Edit1, Qt::Key_0); }, "шаг 150см"},
      {"a key deleted", [&] { QTest::keyClick(form.Edit1, Qt::Key_Backspace); }, "шаг 15см"},
      {"the mode switched", [&] { form.RadioButton2->click(); }, "Площадь сечения хомутов"},
  };
  for (const Step& step : steps) {
    EXPECT_FALSE(SheetText(sheet).contains(step.shown)) << step.name;
    step.change();
    EXPECT_TRUE(SheetText(sheet).contains(step.shown)) << step.name << "\n"
                                                       << SheetText(sheet).toStdString();
  }

  // The sheet's result is what «Считать» appends.
  form.RadioButton1->click();
  // With the first mode and class 20 back, the entry that «Считать» appends matches the worked
  // example.
  Pick(form.ComboBox1, "20");
  form.Button1->click();
  EXPECT_EQ(errors, std::vector<QString>{});
  // The log starts as "\r\n" (an empty run leaves just that), so mid(2) drops it; CRLF becomes LF
  // to match the sheet's text.
  const QString appended = form.Memo1->Text().mid(2).replace("\r\n", "\n");
  EXPECT_TRUE(
      appended.startsWith("Класс бетона В20 Класс арматуры А240C1, площадь 0.57 см2, "
                          "шаг 15см, сечение 30x50\nПоперечная сила   19,316.9 кг\n"))
      << appended.toStdString();
  EXPECT_TRUE(SheetText(sheet).contains(appended)) << SheetText(sheet).toStdString();

  // On another tab the title follows, and the first tab's result is gone from the sheet.
  form.PageControl1->setCurrentWidget(form.TabSheet3);
  EXPECT_EQ(sheet.windowTitle(), "Ход расчета — Без арматуры");
  EXPECT_FALSE(SheetText(sheet).contains("Поперечная сила   19,316.9 кг"));
  Type(form.Edit1, "5");  // an input of another tab changes nothing here
  // Back on the first tab the sheet shows the value typed while the other tab was current, so it
  // is built again from the inputs on each switch.
  form.PageControl1->setCurrentWidget(form.TabSheet1);
  EXPECT_EQ(sheet.windowTitle(), "Ход расчета — Хомуты");
  EXPECT_TRUE(SheetText(sheet).contains("шаг 5см"));

  // The angle list of the pull-off tab takes typed text too.
  form.PageControl1->setCurrentWidget(form.TabSheet4);
  // selectAll makes the typed "30" replace the list's current text.
  form.RadioButton8->click();
  form.ComboBox10->lineEdit()->selectAll();
  EXPECT_FALSE(SheetText(sheet).contains("= 30 град"));
  // The angle arrives as typed text, not as a pick from the list, and the sheet must still take
  // it.
  QTest::keyClicks(form.ComboBox10->lineEdit(), "30");
  EXPECT_TRUE(SheetText(sheet).contains("alpha — угол наклона стержней = 30 град"))
      << SheetText(sheet).toStdString();
}

TEST_F(CalculationSheetTest, CopiesItsTextAndShowsNewSeparatorsAtOnce) {
  slantcalc::TForm1 form;
  form.show();
  form.Sheet->ShowAction()->trigger();
  EnterWorkedExample(form);
  auto* text = form.Sheet->findChild<QPlainTextEdit*>("SheetText");
  // The sheet's text is read-only, yet it can be selected and copied.
  EXPECT_TRUE(text->isReadOnly());
  // Events are handled before the selection, so the copy holds the worked example's result.
  QApplication::processEvents();
  text->selectAll();
  text->copy();
  EXPECT_TRUE(QApplication::clipboard()->text().contains("\nПоперечная сила   19,316.9 кг\n"))
      << QApplication::clipboard()->text().toStdString();

  // New separators, a decimal comma and a no-break space between thousands, take effect once the
  // sheet gets a LocaleChange event: "19,316.9" then reads "19 316,9".
  common::SetRegionalSeparators({",", "\u00A0"});
  QEvent changed(QEvent::LocaleChange);
  QApplication::sendEvent(form.Sheet, &changed);
  EXPECT_TRUE(SheetText(*form.Sheet).contains("Поперечная сила   19\u00A0316,9 кг"))
      << SheetText(*form.Sheet).toStdString();
  // Put back before the test ends, as TearDown leaves the separators as they are.
  common::SetRegionalSeparators({".", ","});
}

TEST_F(CalculationSheetTest, AFaultEndsTheSheetAndAppendsNothing) {
  slantcalc::TForm1 form;
  form.show();
  form.Sheet->ShowAction()->trigger();
  EnterWorkedExample(form);
  // A step of 0 makes the calculation fail: the sheet ends with "Расчет прерван: ", shows no
  // result line, adds nothing to the log and raises no error box.
  Type(form.Edit1, "0");
  const QString sheet = SheetText(*form.Sheet);
  EXPECT_TRUE(sheet.contains("Расчет прерван: ")) << sheet.toStdString();
  EXPECT_FALSE(sheet.contains("Поперечная сила   ")) << sheet.toStdString();
  EXPECT_EQ(form.Memo1->Text(), "\r\n");
  EXPECT_EQ(errors, std::vector<QString>{});
}

// The cover tab has no history, so Ctrl+R typed into one of its fields must open the sheet by
// itself.
TEST_F(CalculationSheetTest, CtrlROpensTheSheetOnTheCoverTabWhichHasNoHistory) {
  SKIP_UNLESS_WINDOWS_BECOME_ACTIVE();
  rebarcalc::TForm1 form;
  form.show();
  form.PageControl1->setCurrentWidget(form.TabSheet4);
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  form.Edit12->setFocus();
  QTest::keyClick(form.Edit12, Qt::Key_R, Qt::ControlModifier);
  CalculationSheet& sheet = *form.Sheet;
  ASSERT_TRUE(sheet.isVisible());
  EXPECT_EQ(sheet.windowTitle(), "Ход расчета — Защитный слой");
  // The field still reads "12": Ctrl+R is taken as a shortcut and types nothing.
  EXPECT_EQ(form.Edit12->text(), "12") << "the key typed nothing";

  // Both calculations of the tab, each waiting for its choice below its heading and inputs.
  EXPECT_EQ(SheetText(sheet),
            "Защитный слой — привязка центра\n"
            "Единицы мм, м, кг; масса и площадь стержня по сортаменту программы\n"
            "\n"
            "Исходные данные\n"
            "Вид элемента: не выбран\n"
            "d — диаметр = 12 мм\n"
            "\n"
            "Расчет прерван: Выберите вид элемента.\n"
            "\n"
            "Защитный слой — привязка центров\n"
            "Единицы мм, м, кг; масса и площадь стержня по сортаменту программы\n"
            "\n"
            "Исходные данные\n"
            "Расположение стержней: не выбрано\n"
            "d1 — диаметр стержня №1 = 12 мм\n"
            "d2 — диаметр стержня №2 = 12 мм\n"
            "\n"
            "Расчет прерван: Выберите расположение стержней.");
  // Once a kind of element is picked, the first calculation shows its result and inputs, while the
  // second still waits for its layout.
  form.RadioButton5->click();
  EXPECT_TRUE(SheetText(sheet).contains("\nРезультат\n 18\n")) << SheetText(sheet).toStdString();
  EXPECT_TRUE(
      SheetText(sheet).contains("\nВид элемента: Балки, стенки, ребра плит <100 (мм) 10\n"
                                "cmin — минимальная толщина защитного слоя по виду "
                                "элемента = 10 мм\n"))
      << SheetText(sheet).toStdString();
  EXPECT_FALSE(SheetText(sheet).contains("Выберите вид элемента"));
  EXPECT_TRUE(SheetText(sheet).contains("Выберите расположение стержней"));
  form.RadioButton18->click();
  EXPECT_FALSE(SheetText(sheet).contains("Выберите расположение стержней"));
  EXPECT_TRUE(SheetText(sheet).contains("\nРасположение стержней: Нижнее расположение - 25 мм\n"))
      << SheetText(sheet).toStdString();
  // The results go to the sheet only; the tab's own result field stays empty.
  EXPECT_EQ(form.Memo4->text(), "") << "the sheet shows no result in the tab";

  // From a history, which takes keys of its own.
  sheet.close();
  // On the first tab Ctrl+R is pressed in the history itself; it opens the sheet and leaves the
  // log empty.
  form.PageControl1->setCurrentWidget(form.TabSheet1);
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  form.Memo1->setFocus();
  QTest::keyClick(form.Memo1, Qt::Key_R, Qt::ControlModifier);
  EXPECT_TRUE(sheet.isVisible());
  EXPECT_EQ(sheet.windowTitle(), "Ход расчета — Единичный счет");
  EXPECT_EQ(form.Memo1->Text(), "");
}

TEST_F(CalculationSheetTest, LiesOnTheScreenAndClosesWithTheMainWindow) {
  SKIP_UNLESS_WINDOWS_HIDE();
  slantcalc::TForm1 form;
  const QRect available = form.screen()->availableGeometry();
  // The window sits near the screen's bottom-right corner, so a sheet placed beside it would run
  // off the screen unless it is moved to stay within the available area.
  form.move(available.right() - 100, available.bottom() - 100);
  form.show();
  form.Sheet->ShowAction()->trigger();
  ASSERT_TRUE(form.Sheet->isVisible());
  EXPECT_TRUE(available.contains(form.Sheet->frameGeometry()))
      << form.Sheet->frameGeometry().x() << "," << form.Sheet->frameGeometry().y();
  // Closing the main window hides the sheet too.
  form.close();
  EXPECT_FALSE(form.Sheet->isVisible());
}

TEST_F(CalculationSheetTest, SavedAsPdfWithTheHistorysPageFrame) {
#ifdef _WIN32
  GTEST_SKIP() << "the poppler tools run on Linux only";
#endif
  slantcalc::TForm1 form;
  form.show();
  form.Sheet->ShowAction()->trigger();
  EnterWorkedExample(form);
  const QString pdf = PathOf("sheet.pdf");
  // An old file at the chosen path is replaced, and no temporary file is left beside it.
  ui_test::WriteBytes(pdf, "old file");
  QString offered;
  // The dialog answers with the PDF's path and records the name it offered, which comes from the
  // sheet's title.
  common::FileDialog::SetAnswerForTests([&](const common::FileDialog& dialog) {
    EXPECT_EQ(dialog.objectName(), "PdfDialog");
    offered = dialog.Offered();
    return std::optional<QString>(pdf);
  });
  form.Sheet->findChild<QPushButton*>("SaveSheetAsPdf")->click();
  EXPECT_EQ(errors, std::vector<QString>{});
  EXPECT_EQ(offered, "Ход расчета — Хомуты.pdf");
  EXPECT_EQ(Files(), QStringList{"sheet.pdf"}) << "no temporary file is left";

  QProcess tool;
  // -layout keeps each row of the page on one line, so a label and its number stay together;
  // simplified() below collapses the runs of blanks between them to one space.
  tool.start("pdftotext", {"-enc", "UTF-8", "-layout", pdf, "-"});
  ASSERT_TRUE(tool.waitForFinished(120000));
  ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
  QStringList lines;
  for (const QString& line : QString::fromUtf8(tool.readAllStandardOutput()).split('\n')) {
    if (!line.simplified().isEmpty()) lines += line.simplified();
  }
  ASSERT_GE(lines.size(), 3);
  // Only the date is checked, because the minute may change while the file is written.
  const QString date = QDateTime::currentDateTime().toString("dd.MM.yyyy");
  EXPECT_TRUE(lines.first().startsWith("Расчет наклонных сечений — Хомуты — ход расчета — " + date))
      << lines.first().toStdString();
  EXPECT_TRUE(lines.contains("Поперечная сила 19,316.9 кг")) << lines.join('\n').toStdString();
  // The current code's section takes the sheet to a second page.
  EXPECT_EQ(lines.last().remove('\f'), "Стр. 2 из 2");
}

}  // namespace
