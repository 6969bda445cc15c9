// SPDX-License-Identifier: GPL-3.0-or-later
// The main window of the rebar calculator as the user drives it: the start state, one calculation
// per tab through its button, the history buttons of every tab (their binding to the right log),
// clipboard and dialogs, failing clicks, and the keyboard order.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/numbers/numbers.h"
#include "common/ui/app/error_box.h"
#include "common/ui/app/file_dialogs.h"
#include "common/ui/fields/regional_separators.h"
#include "common/ui/history/history_log.h"
#include "rebarcalc/ui/Zarudede.h"
#include "tests/support/platform_limits.h"
#include "tests/support/ui_fixture.h"
#include "tests/support/window_checks.h"

namespace {

using rebarcalc::TForm1;

// A fresh log after one calculation: the result line and the empty line after it.
QString LogAfter(const char* line) {
  return QString(line) + "\r\n\r\n";
}

class MainWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    ui_test::Application();
    Restart();
  }
  // A fresh window, as at program start; the cases of a table each begin with one.
  void Restart() {
    form.reset();
    errors.clear();
    offered.clear();
    common::SetRegionalSeparators({",", " "});
    common::SetErrorBoxHookForTests(
        [this](const QString&, const QString& text) { errors.push_back(text); });
    common::FileDialog::SetAnswerForTests({});
    form = std::make_unique<TForm1>();
    form->show();
  }
  void TearDown() override {
    form.reset();
    common::SetErrorBoxHookForTests({});
    common::FileDialog::SetAnswerForTests({});
  }

  template <typename Control>
  Control* Find(const QString& name) {
    auto* control = form->findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << "no control " << name.toStdString();
    return control;
  }
  void Click(const QString& button) { Find<QAbstractButton>(button)->click(); }
  void Type(const QString& edit, const QString& text) { Find<QLineEdit>(edit)->setText(text); }
  QString LogText(const QString& memo) { return Find<common::HistoryLog>(memo)->Text(); }
  // The area tab starts with empty inputs; these make its calculation succeed.
  void FillSectionAreaInputs() {
    Type("Edit15", "5");
    Type("Edit16", "12");
  }

  // Every dialog answers `path` and records what it offered.
  void AnswerDialogsWith(const QString& path) {
    common::FileDialog::SetAnswerForTests([this, path](const common::FileDialog& dialog) {
      offered.push_back(dialog.Offered());
      return std::optional<QString>(path);
    });
  }

  std::unique_ptr<TForm1> form;
  std::vector<QString> errors;
  std::vector<QString> offered;
};

// The four tabs with a history, and the buttons bound to its actions.
struct LogTab {
  const char* name;
  const char* memo;
  const char* calculate;
  const char* clear;
  const char* copy;
  const char* paste;
  const char* open;
  const char* save;
};

const LogTab kLogTabs[] = {
    {"single count", "Memo1", "Button3", "Button4", "Button19", "Button20", "Button1", "Button2"},
    {"segment", "Memo2", "Button7", "Button6", "Button21", "Button22", "Button5", "Button8"},
    {"running metres", "Memo3", "Button11", "Button10", "Button23", "Button24", "Button9",
     "Button12"},
    {"section area", "Memo6", "Button17", "Button18", "Button25", "Button26", "Button15",
     "Button16"},
};

const char* const kLogs[] = {"Memo1", "Memo2", "Memo3", "Memo6"};

TEST_F(MainWindowTest, StartsOnTheFirstTabWithTheDesignedTextsAndEmptyLogs) {
  TForm1& f = *form;
  EXPECT_EQ(f.objectName(), "Form1");
  EXPECT_EQ(f.windowTitle(), "Арматура");
  EXPECT_EQ(f.size(), QSize(577, 425));
  EXPECT_EQ(f.minimumSize(), f.maximumSize()) << "the frame is fixed";
  EXPECT_EQ(f.PageControl1->geometry(), QRect(0, 0, 577, 425));

  const QStringList captions{"Единичный счет", "Участок", "Погонные метры", "Защитный слой",
                             "Площадь сечения"};
  ASSERT_EQ(f.PageControl1->count(), captions.size());
  for (int i = 0; i < captions.size(); ++i) {
    EXPECT_EQ(f.PageControl1->tabText(i), captions[i]) << "tab " << i;
    EXPECT_EQ(f.PageControl1->widget(i)->objectName(), QString("TabSheet%1").arg(i + 1));
  }
  EXPECT_EQ(f.PageControl1->currentIndex(), 0);

  struct {
    const char* edit;
    const char* text;
  } const kStartTexts[] = {
      {"Edit1", "12"},  {"Edit2", "1000"}, {"Edit3", "1"},   {"Edit5", "10000"}, {"Edit7", "200"},
      {"Edit4", "12"},  {"Edit6", "1000"}, {"Edit8", "5"},   {"Edit9", "200"},   {"Edit10", "12"},
      {"Edit11", "35"}, {"Edit12", "12"},  {"Edit13", "12"}, {"Edit14", "12"},   {"Edit15", ""},
      {"Edit16", ""},   {"Memo4", ""},     {"Memo5", ""},
  };
  for (const auto& start : kStartTexts) {
    EXPECT_EQ(Find<QLineEdit>(start.edit)->text(), start.text) << "case " << start.edit;
  }
  EXPECT_EQ(f.ComboBox1->currentText(), "6000");
  ASSERT_EQ(f.ComboBox1->count(), 2);
  EXPECT_EQ(f.ComboBox1->itemText(0), "12000");
  EXPECT_EQ(f.ComboBox1->itemText(1), "6000");
  EXPECT_TRUE(f.ComboBox1->isEditable());

  for (const char* log : kLogs) EXPECT_EQ(LogText(log), "") << "case " << log;

  struct {
    const char* button;
    bool selected;
  } const kSelections[] = {
      {"RadioButton1", true},  {"RadioButton2", false},  {"RadioButton3", true},
      {"RadioButton4", false}, {"RadioButton22", false}, {"RadioButton23", true},
  };
  for (const auto& selection : kSelections) {
    EXPECT_EQ(Find<QRadioButton>(selection.button)->isChecked(), selection.selected)
        << "case " << selection.button;
  }
  for (int n = 5; n <= 21; ++n) {
    EXPECT_FALSE(Find<QRadioButton>(QString("RadioButton%1").arg(n))->isChecked())
        << "case RadioButton" << n << ": no row of tab 4 is selected at start";
  }
  EXPECT_EQ(f.Label24->text(), "Количество");
  EXPECT_EQ(f.Label29->text(), "(шт)");

  for (QPushButton* button : f.findChildren<QPushButton*>()) {
    EXPECT_FALSE(button->isDefault() || button->autoDefault())
        << "case " << button->objectName().toStdString() << ": Enter must not press it";
  }
}

TEST_F(MainWindowTest, CoverTableOpensScrolledDownToTheMonolithicFoundationRows) {
  SKIP_UNLESS_DESIGN_FACES_INSTALLED();
  TForm1& f = *form;
  f.PageControl1->setCurrentIndex(3);
  QApplication::processEvents();
  EXPECT_EQ(f.ScrollBox1->verticalScrollBar()->value(), 312);

  // At 312 the box shows rows 9 to 11 and the heading below them, not the first rows.
  const QRect visible(QPoint(0, 312), f.ScrollBox1->viewport()->size());
  for (QWidget* shown :
       {static_cast<QWidget*>(f.RadioButton13), static_cast<QWidget*>(f.RadioButton15),
        static_cast<QWidget*>(f.Label19)}) {
    EXPECT_TRUE(visible.contains(shown->geometry())) << shown->objectName().toStdString();
  }
  EXPECT_FALSE(visible.intersects(f.RadioButton5->geometry()));

  struct {
    QWidget* control;
    QRect geometry;
  } const kRows[] = {
      {f.Label20, {136, 8, f.Label20->width(), 18}},
      {f.RadioButton5, {8, 40, 437, 17}},
      {f.Label18, {32, 228, f.Label18->width(), 18}},
      {f.RadioButton12, {8, 296, 445, 17}},
      {f.RadioButton15, {8, 380, 453, 17}},
      {f.Label21, {24, 441, f.Label21->width(), 18}},
      {f.RadioButton17, {8, 502, 445, 17}},
      {f.RadioButton21, {2, 82, 289, 17}},
  };
  // A caption may widen its control, never move it.
  for (const auto& row : kRows) {
    const QRect actual = row.control->geometry();
    const std::string name = row.control->objectName().toStdString();
    EXPECT_EQ(actual.topLeft(), row.geometry.topLeft()) << "case " << name;
    EXPECT_EQ(actual.height(), row.geometry.height()) << "case " << name;
    EXPECT_GE(actual.width(), row.geometry.width()) << "case " << name;
  }
  EXPECT_EQ(f.RadioButton13->text(), "Однослойные элементы из легкого бетона класса В7,5 20");
  EXPECT_EQ(
      f.RadioButton9->text(),
      "Колоны                                             любая                           20");
}

// One calculation per tab through its button, with the texts and options the user set.
TEST_F(MainWindowTest, EachCalculateButtonAppendsItsLineAndAnEmptyLine) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> texts;
    std::vector<const char*> clicks;  // radio buttons, then the calculate button
    const char* memo;
    const char* line;
  };
  const Case kCases[] = {
      {"single count at start",
       {},
       {"Button3"},
       "Memo1",
       "Диаметр 12мм, длина 1000мм., вес 1 шт. 0,89 вес 1 шт.  0,89кг"},
      {"single count, 10 bars of 25",
       {{"Edit1", "25"}, {"Edit3", "10"}},
       {"Button3"},
       "Memo1",
       "Диаметр 25мм, длина 1000мм., вес 1 шт. 3,84 вес 10 шт. 38,40кг"},
      {"segment +1 at start",
       {},
       {"Button7"},
       "Memo2",
       "Длина участка10000мм, шаг 200мм диаметр 12 мм дина детали 1000мм вес 1шт.  0,89кг , "
       "количество    51шт, общий вес 45,29 кг"},
      {"segment -1",
       {},
       {"RadioButton2", "Button7"},
       "Memo2",
       "Длина участка10000мм, шаг 200мм диаметр 12 мм дина детали 1000мм вес 1шт.  0,89кг , "
       "количество    50шт, общий вес 44,40 кг"},
      {"running metres at start",
       {},
       {"Button11"},
       "Memo3",
       "Диаметр12мм, длина 26,750 м.пог., вес 1-го м. 0,888 кг, общий вес 23,75 кг"},
      {"running metres, two directions",
       {},
       {"RadioButton4", "Button11"},
       "Memo3",
       "Диаметр12мм, длина 53,500 м.пог., вес 1-го м. 0,888 кг, общий вес 47,51 кг"},
      {"section area by count",
       {{"Edit15", "5"}, {"Edit16", "12"}},
       {"Button17"},
       "Memo6",
       "Диаметр 12(мм), Количество 5 (шт), площадь 5,655(кв.см)"},
      {"section area by pitch",
       {{"Edit15", "200"}, {"Edit16", "12"}},
       {"RadioButton22", "Button17"},
       "Memo6",
       "Диаметр 12(мм), Шаг 200 (мм), площадь 5,655(кв.см)"},
  };
  for (const Case& c : kCases) {
    Restart();
    for (const auto& [edit, text] : c.texts) Type(edit, text);
    for (const char* click : c.clicks) Click(click);
    EXPECT_TRUE(errors.empty()) << "case " << c.name;
    EXPECT_EQ(LogText(c.memo), LogAfter(c.line)) << "case " << c.name;
    for (const char* other : kLogs) {
      if (QString(other) != c.memo) {
        EXPECT_EQ(LogText(other), "") << "case " << c.name;
      }
    }
  }
}

// On a history longer than its box, opened (so the caret stood at its start), «Считать» shows
// the new entry: its line, wrapped over several lines of the box, ends at the box's last line in
// view, and all of it shows.
TEST_F(MainWindowTest, TheNewEntryIsInViewOnAFullHistory) {
  QTemporaryDir folder;
  const QString longHistory = folder.filePath("long.txt");
  {
    QFile file(longHistory);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (int i = 1; i <= 300; ++i) file.write(QByteArray("line ") + QByteArray::number(i) + "\r\n");
  }
  for (const LogTab& tab : kLogTabs) {
    Restart();
    FillSectionAreaInputs();
    auto* log = Find<common::HistoryLog>(tab.memo);
    for (int i = 0; i < form->PageControl1->count(); ++i) {
      if (form->PageControl1->widget(i)->isAncestorOf(log)) form->PageControl1->setCurrentIndex(i);
    }
    log->LoadFromFile(longHistory);
    QApplication::processEvents();  // on the screen, as the user sees it before the click
    Click(tab.calculate);
    ASSERT_TRUE(errors.empty()) << "case " << tab.name;
    ui_test::ExpectEntryAtTheBottom(*log, 2, tab.name);
    Click(tab.calculate);  // once more, with the caret at the end
    ui_test::ExpectEntryAtTheBottom(*log, 2, tab.name);
  }
}

// Each text that does not read cleanly is named after the result line, in the order the
// calculation takes the texts; the line itself stays as it was.
TEST_F(MainWindowTest, EachHistoryNamesTheTextsNotReadCleanly) {
  const common::Separators kComma{",", " "};
  const common::Separators kDot{".", ","};
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> texts;
    const common::Separators& separators;
    const char* calculate;
    const char* memo;
    QString entry;
  };
  const Case kCases[] = {
      {"single count, a diameter typed with a comma",
       {{"Edit1", "12,5"}},
       kComma,
       "Button3",
       "Memo1",
       "Диаметр 12,5мм, длина 1000мм., вес 1 шт. 0,89 вес 1 шт.  0,89кг\r\n"
       "Внимание: «12,5» прочитано как 12\r\n\r\n"},
      {"single count, all three texts in order",
       {{"Edit1", "12 "}, {"Edit2", "1000,0"}, {"Edit3", "10шт"}},
       kDot,
       "Button3",
       "Memo1",
       "Диаметр 12 мм, длина 1000,0мм., вес 1 шт. 0.89 вес 10шт шт.  8.88кг\r\n"
       "Внимание: «12 » прочитано как 12\r\nВнимание: «1000,0» прочитано как 1000\r\n"
       "Внимание: «10шт» прочитано как 10\r\n\r\n"},
      {"segment",
       {{"Edit5", "10000,0"}},
       kComma,
       "Button7",
       "Memo2",
       "Длина участка10000,0мм, шаг 200мм диаметр 12 мм дина детали 1000мм вес 1шт.  0,89кг , "
       "количество    51шт, общий вес 45,29 кг\r\n"
       "Внимание: «10000,0» прочитано как 10000\r\n\r\n"},
      {"running metres, the stock length typed into the drop-down",
       {{"ComboBox1", "12000,5"}},
       kComma,
       "Button11",
       "Memo3",
       "Диаметр12мм, длина 25,875 м.пог., вес 1-го м. 0,888 кг, общий вес 22,98 кг\r\n"
       "Внимание: «12000,5» прочитано как 12000\r\n\r\n"},
      {"section area",
       {{"Edit15", "5,5"}, {"Edit16", "12"}},
       kDot,
       "Button17",
       "Memo6",
       "Диаметр 12(мм), Количество 5,5 (шт), площадь 5.655(кв.см)\r\n"
       "Внимание: «5,5» прочитано как 5\r\n\r\n"},
  };
  for (const Case& c : kCases) {
    Restart();
    common::SetRegionalSeparators(c.separators);
    for (const auto& [field, text] : c.texts) {
      if (QString(field) == "ComboBox1") {
        form->ComboBox1->setEditText(text);
      } else {
        Type(field, text);
      }
    }
    Click(c.calculate);
    EXPECT_TRUE(errors.empty()) << "case " << c.name;
    EXPECT_EQ(LogText(c.memo), c.entry) << "case " << c.name;
  }
}

TEST_F(MainWindowTest, StockLengthTypedIntoTheDropDownIsUsedAsItStands) {
  form->ComboBox1->setEditText("12000");
  Click("Button11");
  EXPECT_EQ(LogText("Memo3"),
            LogAfter("Диаметр12мм, длина 25,875 м.пог., вес 1-го м. 0,888 кг, общий вес 22,98 кг"));
}

// Each button of tab 4 replaces its box's content with the whole result; the other box stays.
TEST_F(MainWindowTest, CoverAndSpacingButtonsShowTheWholeResultInTheirBox) {
  struct Case {
    const char* name;
    const char* row;
    const char* button;
    const char* box;
    const char* result;
    std::vector<std::pair<const char*, const char*>> texts;
  };
  const Case kCases[] = {
      {"row 1, d 12 > c 10", "RadioButton5", "Button13", "Memo4", " 18", {}},
      {"row 4, c 20", "RadioButton8", "Button13", "Memo4", " 26", {}},
      {"row 8, c 70", "RadioButton12", "Button13", "Memo4", " 76", {}},
      {"row 1, d 10 = c", "RadioButton5", "Button13", "Memo4", " 15", {{"Edit12", "10"}}},
      {"offset of a metre", "RadioButton5", "Button13", "Memo4", "3 000", {{"Edit12", "2000"}}},
      {"offset of ten metres",
       "RadioButton5",
       "Button13",
       "Memo4",
       "30 000",
       {{"Edit12", "20000"}}},
      {"bottom placement", "RadioButton18", "Button14", "Memo5", " 37", {}},
      {"top placement", "RadioButton19", "Button14", "Memo5", " 42", {}},
      {"vertical placement", "RadioButton21", "Button14", "Memo5", " 62", {}},
      {"12 and 16, bottom", "RadioButton18", "Button14", "Memo5", " 39", {{"Edit14", "16"}}},
      {"spacing of a metre",
       "RadioButton20",
       "Button14",
       "Memo5",
       "1 050",
       {{"Edit13", "1000"}, {"Edit14", "1000"}}},
      {"spacing of a kilometre",
       "RadioButton18",
       "Button14",
       "Memo5",
       "1 000 025",
       {{"Edit13", "1000000"}, {"Edit14", "1000000"}}},
  };
  for (const Case& c : kCases) {
    Restart();
    const QString other = QString(c.box) == "Memo4" ? "Memo5" : "Memo4";
    Type(other, "kept");
    for (const auto& [edit, text] : c.texts) Type(edit, text);
    Click(c.row);
    Click(c.button);
    Click(c.button);  // a second click shows the same result once
    EXPECT_TRUE(errors.empty()) << "case " << c.name;
    auto* box = Find<QLineEdit>(c.box);
    EXPECT_EQ(box->text(), c.result) << "case " << c.name;
    // Every digit is in view: the box is wide enough, and it keeps its right edge.
    EXPECT_GT(box->width(), box->fontMetrics().horizontalAdvance(box->text()) + 4)
        << "case " << c.name;
    EXPECT_EQ(box->geometry().right(), QString(c.box) == "Memo4" ? 440 : 528) << "case " << c.name;
    EXPECT_EQ(Find<QLineEdit>(other)->text(), "kept") << "case " << c.name;
    for (const char* log : kLogs) EXPECT_EQ(LogText(log), "") << "case " << c.name;
  }
}

TEST_F(MainWindowTest, SectionAreaModeRelabelsTheFirstInputAndKeepsItsText) {
  Type("Edit15", "5");
  Type("Edit16", "12");
  struct {
    const char* click;
    const char* word;
    const char* unit;
  } const kSteps[] = {
      {"RadioButton22", "Шаг", "(мм)"},
      {"RadioButton23", "Количество", "(шт)"},
      {"RadioButton22", "Шаг", "(мм)"},
  };
  for (const auto& step : kSteps) {
    Click(step.click);
    EXPECT_EQ(form->Label24->text(), step.word) << "case " << step.click;
    EXPECT_EQ(form->Label29->text(), step.unit) << "case " << step.click;
    EXPECT_EQ(form->Edit15->text(), "5") << "case " << step.click;
  }
  // The 5 typed under "Количество" is now a pitch of 5 mm: 200 bars to the metre.
  Click("Button17");
  EXPECT_EQ(LogText("Memo6"), LogAfter("Диаметр 12(мм), Шаг 5 (мм), площадь 226,200(кв.см)"));
}

// A click that fails ends in the error box, and the history or result box keeps what it had.
TEST_F(MainWindowTest, FailingClickShowsTheErrorAndChangesNothing) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> texts;
    std::vector<const char*> clicks;
    const char* button;
    const char* target;
    const char* message;
  };
  const Case kCases[] = {
      {"segment pitch 0",
       {{"Edit7", "0"}},
       {},
       "Button7",
       "Memo2",
       "Floating point division by zero."},
      {"segment length and pitch 0",
       {{"Edit5", "0"}, {"Edit7", "0"}},
       {},
       "Button7",
       "Memo2",
       "Invalid floating point operation."},
      {"running metres pitch 0",
       {{"Edit9", "0"}},
       {},
       "Button11",
       "Memo3",
       "Floating point division by zero."},
      {"section area pitch 0",
       {{"Edit15", "0"}, {"Edit16", "12"}},
       {"RadioButton22"},
       "Button17",
       "Memo6",
       "Floating point division by zero."},
      {"single count overflow",
       {{"Edit2", "1e400"}},
       {},
       "Button3",
       "Memo1",
       "Floating point overflow."},
      {"offset without an element kind", {}, {}, "Button13", "Memo4", "Выберите вид элемента."},
      {"spacing without a placement",
       {},
       {},
       "Button14",
       "Memo5",
       "Выберите расположение стержней."},
      {"offset overflow",
       {{"Edit12", "1e400"}},
       {"RadioButton5"},
       "Button13",
       "Memo4",
       "Floating point overflow."},
  };
  for (const Case& c : kCases) {
    Restart();
    const bool isLog = form->findChild<common::HistoryLog*>(c.target) != nullptr;
    if (isLog) {
      Find<common::HistoryLog>(c.target)->AppendLine("earlier");
    } else {
      Type(c.target, "old");
    }
    const QString before = isLog ? LogText(c.target) : Find<QLineEdit>(c.target)->text();
    for (const auto& [edit, text] : c.texts) Type(edit, text);
    for (const char* click : c.clicks) Click(click);
    Click(c.button);
    ASSERT_EQ(errors.size(), 1u) << "case " << c.name;
    EXPECT_EQ(errors[0], c.message) << "case " << c.name;
    const QString after = isLog ? LogText(c.target) : Find<QLineEdit>(c.target)->text();
    EXPECT_EQ(after, before) << "case " << c.name;
  }
}

// Each history button acts on its own tab's log and on no other; on tab 2 the handler names do
// not follow the button names, so Button6 clears, Button8 saves and Button7 calculates.
TEST_F(MainWindowTest, HistoryButtonsActOnTheirOwnLog) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const LogTab& tab : kLogTabs) {
    Restart();
    FillSectionAreaInputs();
    for (const char* log : kLogs) Find<common::HistoryLog>(log)->AppendLine(log);
    const QString theirs = LogText(tab.memo);

    Click(tab.calculate);
    ASSERT_TRUE(errors.empty()) << "case " << tab.name << ": " << errors[0].toStdString();
    const QString calculated = LogText(tab.memo);
    EXPECT_TRUE(calculated.startsWith(theirs) && calculated.size() > theirs.size() &&
                calculated.endsWith("\r\n\r\n"))
        << "case " << tab.name;

    const QString path = dir.filePath(QString(tab.memo) + ".txt");
    AnswerDialogsWith(path);
    Click(tab.save);
    EXPECT_TRUE(QFile::exists(path)) << "case " << tab.name;

    Click(tab.clear);
    EXPECT_EQ(LogText(tab.memo), "") << "case " << tab.name;

    Click(tab.open);
    EXPECT_EQ(LogText(tab.memo), calculated) << "case " << tab.name << ": saved and loaded back";

    for (const char* other : kLogs) {
      if (QString(other) != tab.memo) {
        EXPECT_EQ(LogText(other), QString(other) + "\r\n") << "case " << tab.name;
      }
    }
    EXPECT_TRUE(errors.empty()) << "case " << tab.name;
  }
}

// The separators of the user's regional settings, read as the program reads them at start, reach
// a result and the saved history. The window tests run under Russian settings (CTest sets
// LC_ALL=ru_RU.UTF-8; the Windows check runs them in a Russian prefix): a comma and a no-break
// space, byte 0xA0 in the file.
TEST_F(MainWindowTest, ResultsAndSavedHistoriesCarryTheSystemsSeparators) {
  ASSERT_EQ(QLocale::system().language(), QLocale::Russian) << "not run under Russian settings";
  const common::RegionalSeparatorsWatcher watcher;
  QTemporaryDir dir;
  const QString path = dir.filePath("history.txt");
  AnswerDialogsWith(path);
  Type("Edit1", "40");
  Type("Edit3", "10000");
  Click("Button3");
  Click("Button2");

  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(LogText("Memo1"),
            "Диаметр 40мм, длина 1000мм., вес 1 шт. 9,87 вес 10000 шт. 98\u00A0650,00кг\r\n\r\n");
  const QByteArray saved(
      "\xC4\xE8\xE0\xEC\xE5\xF2\xF0 40\xEC\xEC, \xE4\xEB\xE8\xED\xE0 1000\xEC\xEC., \xE2\xE5\xF1 1 "
      "\xF8\xF2. 9,87 \xE2\xE5\xF1 10000 \xF8\xF2. 98\xA0"
      "650,00\xEA\xE3\r\n\r\n");
  EXPECT_EQ(ui_test::ReadBytes(path), saved);
}

TEST_F(MainWindowTest, CopyAndPasteGoThroughTheClipboard) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  for (const LogTab& tab : kLogTabs) {
    Restart();
    FillSectionAreaInputs();
    auto* log = Find<common::HistoryLog>(tab.memo);

    // Nothing selected: the clipboard keeps what it held.
    clipboard->setText("held before");
    Click(tab.calculate);
    Click(tab.copy);
    EXPECT_EQ(clipboard->text(), "held before") << "case " << tab.name;

    // Right after a calculation the caret stands at the end, so a paste lands there.
    const QString calculated = LogText(tab.memo);
    Click(tab.paste);
    EXPECT_EQ(LogText(tab.memo), calculated + "held before") << "case " << tab.name;

    log->selectAll();
    Click(tab.copy);
    EXPECT_TRUE(clipboard->text().startsWith(calculated.left(10))) << "case " << tab.name;
    EXPECT_TRUE(clipboard->text().endsWith("held before")) << "case " << tab.name;
    EXPECT_TRUE(errors.empty()) << "case " << tab.name;
  }
}

// One open and one save dialog serve all tabs: each offers the last file confirmed in it.
TEST_F(MainWindowTest, DialogsAreSharedByAllTabs) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString opened = dir.filePath("opened.txt");
  {
    QFile file(opened);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("line\r\n");
  }
  AnswerDialogsWith(opened);
  Click("Button9");   // open on tab 3
  Click("Button15");  // open on tab 5
  ASSERT_EQ(offered.size(), 2u);
  EXPECT_EQ(offered[1], opened);
  EXPECT_EQ(LogText("Memo3"), "line\r\n");
  EXPECT_EQ(LogText("Memo6"), "line\r\n");

  offered.clear();
  const QString saved = dir.filePath("saved.txt");
  AnswerDialogsWith(saved);
  Click("Button2");   // save on tab 1
  Click("Button8");   // save on tab 2
  Click("Button16");  // save on tab 5
  ASSERT_EQ(offered.size(), 3u);
  EXPECT_EQ(offered[0], "История001");
  EXPECT_EQ(offered[1], saved);
  EXPECT_EQ(offered[2], saved);
  EXPECT_TRUE(errors.empty());
}

// Enter or the keypad's Enter in a field of a tab with a history appends what its «Считать» does;
// Ctrl+Enter does not, nor Enter on the cover tab, which has no history.
TEST_F(MainWindowTest, EnterInAFieldOfATabWithAHistoryCalculates) {
  const struct {
    const char* field;
    Qt::KeyboardModifiers modifiers;
  } enters[] = {{"Edit1", Qt::NoModifier},
                {"Edit5", Qt::KeypadModifier},
                {"ComboBox1", Qt::NoModifier},
                {"Edit16", Qt::NoModifier}};
  for (int tab = 0; tab < 4; ++tab) {
    const LogTab& log = kLogTabs[tab];
    Restart();
    FillSectionAreaInputs();
    Click(log.calculate);
    const QString byButton = LogText(log.memo);
    ASSERT_NE(byButton, "") << log.name;
    Restart();
    FillSectionAreaInputs();
    QTest::keyClick(Find<QWidget>(enters[tab].field), Qt::Key_Enter, enters[tab].modifiers);
    QTest::keyClick(Find<QWidget>(enters[tab].field), Qt::Key_Return, enters[tab].modifiers);
    EXPECT_EQ(LogText(log.memo), byButton + byButton) << log.name;
    for (const char* other : kLogs) {
      if (QString(other) != log.memo) {
        EXPECT_EQ(LogText(other), "") << log.name;
      }
    }
  }
  Restart();
  QTest::keyClick(Find<QLineEdit>("Edit2"), Qt::Key_Return, Qt::ControlModifier);
  QTest::keyClick(Find<QLineEdit>("Edit2"), Qt::Key_Enter,
                  Qt::ControlModifier | Qt::KeypadModifier);
  for (const char* edit : {"Edit12", "Edit13"}) {
    Click("RadioButton18");
    QTest::keyClick(Find<QLineEdit>(edit), Qt::Key_Return);
  }
  for (const char* log : kLogs) EXPECT_EQ(LogText(log), "") << "case " << log;
  EXPECT_EQ(form->Memo4->text(), "");
  EXPECT_EQ(form->Memo5->text(), "");
  EXPECT_TRUE(errors.empty());
}

// A spacing below the codes' least clear distance keeps the table's result and marks the box, as a
// misread field is marked, with the minimum in its tooltip; the next result within it unmarks it.
TEST_F(MainWindowTest, CentreSpacingBelowTheLeastClearDistanceIsMarked) {
  auto* box = Find<QLineEdit>("Memo5");
  const QColor unmarked = box->palette().color(QPalette::Base);
  Type("Edit13", "32");
  Type("Edit14", "32");
  Click("RadioButton18");
  Click("Button14");
  EXPECT_EQ(box->text(), " 57");
  EXPECT_EQ(box->palette().color(QPalette::Base), QColor(255, 228, 181));
  EXPECT_EQ(box->toolTip(),
            "По СП 63.13330.2018 (10.3.5) расстояние в свету не менее наибольшего диаметра 32 мм: "
            "между центрами не менее 64 мм");
  Type("Edit14", "27");
  Click("Button14");
  EXPECT_EQ(box->toolTip(),
            "По СП 63.13330.2018 (10.3.5) расстояние в свету не менее наибольшего диаметра 32 мм: "
            "между центрами не менее 61,5 мм");
  Click("RadioButton20");  // 50 mm
  Click("Button14");
  EXPECT_EQ(box->text(), " 80");
  EXPECT_EQ(box->toolTip(), "");
  EXPECT_EQ(box->palette().color(QPalette::Base), unmarked);
  EXPECT_TRUE(errors.empty());
}

// A diameter missing from the catalogue weighs 0, and the entry says so.
TEST_F(MainWindowTest, SegmentWithADiameterNotInTheCatalogueWarns) {
  form->PageControl1->setCurrentWidget(form->TabSheet2);
  Type("Edit4", "11");
  Click("Button7");
  EXPECT_EQ(LogText("Memo2"),
            "Длина участка10000мм, шаг 200мм диаметр 11 мм дина детали 1000мм вес 1шт.  0,00кг , "
            "количество    51шт, общий вес  0,00 кг\r\n"
            "Внимание: диаметра 11 мм нет в сортаменте, масса принята 0\r\n\r\n");
}

// Within each tab the keyboard focus moves in the designed order.
TEST_F(MainWindowTest, TabKeyFollowsTheDesignedOrderOnEveryTab) {
  struct Case {
    int tab;
    QStringList order;
  };
  const Case kCases[] = {
      {0,
       {"Memo1", "Edit1", "Edit2", "Edit3", "Button1", "Button2", "Button3", "Button4", "Button19",
        "Button20"}},
      {1,
       {"Memo2", "Edit4", "Edit5", "Edit6", "Edit7", "RadioButton1", "RadioButton2", "Button5",
        "Button6", "Button7", "Button8", "Button21", "Button22"}},
      {2,
       {"Memo3", "Button9", "Button10", "Button11", "Button12", "Button23", "Button24", "ComboBox1",
        "Edit8", "Edit9", "Edit10", "Edit11", "RadioButton3", "RadioButton4"}},
      {3, {"Memo4",         "RadioButton5",  "RadioButton6",  "RadioButton7",  "RadioButton8",
           "RadioButton9",  "RadioButton10", "RadioButton11", "RadioButton12", "RadioButton13",
           "RadioButton14", "RadioButton15", "RadioButton16", "RadioButton17", "Edit12",
           "Button13",      "RadioButton18", "RadioButton19", "RadioButton20", "RadioButton21",
           "Edit13",        "Edit14",        "Button14",      "Memo5"}},
      {4,
       {"RadioButton22", "RadioButton23", "Edit15", "Edit16", "Memo6", "Button15", "Button16",
        "Button17", "Button18", "Button25", "Button26"}},
  };
  for (const Case& c : kCases) {
    QWidget* sheet = form->PageControl1->widget(c.tab);
    QStringList chain;
    QWidget* first = Find<QWidget>(c.order.first());
    QWidget* widget = first;
    do {
      if (sheet->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) &&
          !widget->objectName().isEmpty() && c.order.contains(widget->objectName())) {
        chain << widget->objectName();
      }
      widget = widget->nextInFocusChain();
    } while (widget != first);
    EXPECT_EQ(chain, c.order) << "case tab " << c.tab + 1;
  }

  // The Tab key itself leaves a history for the next control and types nothing into it.
  SKIP_UNLESS_WINDOWS_BECOME_ACTIVE();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->Memo1->setFocus();
  QTest::keyClick(form->Memo1, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form->Edit1);
  EXPECT_EQ(LogText("Memo1"), "");
}

// The designed widths were measured in another face; a caption that needs more room gets it,
// and a panel grows to hold it.
TEST_F(MainWindowTest, NoCaptionIsCut) {
  SKIP_UNLESS_DESIGN_FACES_INSTALLED();
  // Panel3 grows to the left, so that it still ends where the table under it ends and stays
  // clear of Panel2; Panel5 grows to the right, away from its group's frame.
  EXPECT_EQ(form->Panel3->geometry().right(), form->ScrollBox1->geometry().right());
  EXPECT_LT(form->Panel2->geometry().right(), form->Panel3->geometry().left());
  EXPECT_EQ(form->Panel5->x(), 16);
  EXPECT_LT(form->Panel5->geometry().right(), form->Label25->x());
  for (QWidget* control : form->findChildren<QWidget*>()) {
    if (!qobject_cast<QLabel*>(control) && !qobject_cast<QRadioButton*>(control)) continue;
    const std::string name = control->objectName().toStdString();
    EXPECT_GE(control->width(), control->sizeHint().width()) << "case " << name;
    if (QWidget* parent = control->parentWidget();
        qobject_cast<QFrame*>(parent) && parent->metaObject() == &QFrame::staticMetaObject) {
      EXPECT_LE(control->geometry().right(), parent->contentsRect().right()) << "case " << name;
    }
  }
}

// Measured with the style's own metrics: every list shows its items whole, and no group's frame
// line runs through a control.
TEST_F(MainWindowTest, ListsShowTheirItemsWholeAndFrameLinesMissTheControls) {
  SKIP_UNLESS_DESIGN_FACES_INSTALLED();
  ui_test::ExpectEveryListShowsItsItemsWhole(*form);
  ui_test::ExpectNoGroupFrameCrossesAControl(*form);
}

// Measured in the design's faces: the window is as wide as its tab captions side by side in the
// classic tabs, so every tab is in view without scroll buttons.
TEST_F(MainWindowTest, EveryTabIsInViewWithoutScrollButtons) {
  SKIP_UNLESS_DESIGN_FACES_INSTALLED();
  ui_test::ExpectEveryTabInsideItsBar(*form);
}

// On the cover tab the keyboard reaches the rows of the table one by one: the table itself never
// holds the focus, each row that gets it scrolls into view, and it shows the focus mark.
TEST_F(MainWindowTest, CoverRowsTakeTheFocusOnlyInView) {
  TForm1& f = *form;
  f.PageControl1->setCurrentIndex(3);
  SKIP_UNLESS_WINDOWS_BECOME_ACTIVE();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  const auto inView = [&](QWidget* row) {
    const QRect shown(row->mapTo(f.ScrollBox1->viewport(), QPoint()), row->size());
    return f.ScrollBox1->viewport()->rect().contains(shown);
  };

  // The rows are one exclusive group, and so one stop of the Tab key; the arrow keys move along
  // the rows.
  f.Memo4->setFocus();
  const QImage unfocused = f.RadioButton5->grab().toImage();
  ASSERT_FALSE(inView(f.RadioButton5));  // the table opens scrolled down
  QTest::keyClick(f.Memo4, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), f.RadioButton5);
  EXPECT_TRUE(inView(f.RadioButton5));
  EXPECT_NE(f.RadioButton5->grab().toImage(), unfocused) << "no focus mark";

  const QList<QRadioButton*> rows = f.ScrollBox1->widget()->findChildren<QRadioButton*>();
  for (QRadioButton* row : rows.mid(1)) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), row);
    EXPECT_TRUE(inView(row)) << "case " << row->objectName().toStdString();
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), f.Edit12);

  // Back into the table from below, while the user has scrolled it to its top.
  f.ScrollBox1->verticalScrollBar()->setValue(0);
  QTest::keyClick(f.Edit12, Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), f.RadioButton17);
  EXPECT_TRUE(inView(f.RadioButton17));

  EXPECT_EQ(f.ScrollBox1->focusPolicy(), Qt::NoFocus);
  for (QWidget* part : f.ScrollBox1->findChildren<QWidget*>()) {
    if (!f.ScrollBox1->widget()->isAncestorOf(part) && part != f.ScrollBox1->widget()) {
      EXPECT_EQ(part->focusPolicy(), Qt::NoFocus) << "case " << part->metaObject()->className();
    }
  }
}

// The design's colours really fill the group boxes and panels, and the fonts have their sizes.
TEST_F(MainWindowTest, ColoursAndFontsFollowTheDesign) {
  TForm1& f = *form;
  struct {
    QWidget* control;
    QColor colour;
  } const kColours[] = {
      {f.GroupBox1, {255, 228, 157}},  {f.GroupBox3, {255, 228, 157}},
      {f.GroupBox7, {166, 202, 240}},  {f.GroupBox9, {203, 150, 175}},
      {f.Panel1, {255, 251, 240}},     {f.Panel5, {255, 251, 240}},
      {f.GroupBox17, {141, 220, 179}},
  };
  for (const auto& c : kColours) {
    EXPECT_TRUE(c.control->autoFillBackground())
        << "case " << c.control->objectName().toStdString();
    EXPECT_EQ(c.control->palette().color(QPalette::Window), c.colour)
        << "case " << c.control->objectName().toStdString();
  }
  struct {
    QWidget* control;
    int pixels;
  } const kFonts[] = {
      {f.Label1, 16},
      {f.Edit1, 16},
      {f.Button3, 16},
      {f.GroupBox1, 13},
      {f.Memo1, 16},
      {f.GroupBox7, 13},
      {f.ComboBox1, 16},
      {f.Label16, 15},
      {f.RadioButton5, 16},
      {f.Memo4, 16},
      {f.GroupBox15, 13},
      {f.Memo6, 16},
      {f.PageControl1->tabBar(), 15},
  };
  for (const auto& c : kFonts) {
    EXPECT_EQ(c.control->font().pixelSize(), c.pixels)
        << "case " << c.control->objectName().toStdString();
  }
}

}  // namespace
