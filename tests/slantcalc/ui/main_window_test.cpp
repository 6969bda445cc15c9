// SPDX-License-Identifier: GPL-3.0-or-later
// The main window of the inclined-section calculator as the user drives it: start state, one
// calculation per tab through its button, the mode switches, failing clicks, the shared file
// dialogs, and the reference window.
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/numbers/numbers.h"
#include "common/ui/app/error_box.h"
#include "common/ui/app/file_dialogs.h"
#include "slantcalc/ui/Unit2.h"
#include "slantcalc/ui/Vozivovadev.h"
#include "slantcalc/ui/reference_figure.h"
#include "tests/support/platform_limits.h"
#include "tests/support/ui_fixture.h"
#include "tests/support/window_checks.h"

namespace {

using slantcalc::TForm1;
using slantcalc::TForm2;

// The history text a fresh log holds after `lines` were appended: its start line, then each line
// with its break.
QString FreshLogAfter(const std::vector<std::string>& lines) {
  // A fresh log holds "\r\n" alone, and each appended line adds its text and "\r\n". So {"a", ""}
  // gives "\r\na\r\n\r\n", where the trailing empty line is the blank that closes an entry.
  QString text = "\r\n";
  for (const std::string& line : lines) text += QString::fromStdString(line) + "\r\n";
  return text;
}

// Finds an item by its shown text. ASSERT_GE returns from this helper only, so a missing item
// fails the test while the caller goes on with the list unchanged.
void Pick(QComboBox* list, const char* item) {
  const int index = list->findText(item);
  ASSERT_GE(index, 0) << item << " is not an item of " << list->objectName().toStdString();
  list->setCurrentIndex(index);
}

// Each test gets a new, shown form, and every error box's text is caught in errors.
class MainWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    ui_test::Application();
    common::SetRegionalSeparators({".", ","});
    common::SetErrorBoxHookForTests(
        [this](const QString&, const QString& text) { errors.push_back(text); });
    form = std::make_unique<TForm1>();
    form->show();
  }
  void TearDown() override {
    // The form goes before the hook is dropped, so anything it reports while being destroyed is
    // still caught. The dialog answer is cleared so that a lambda holding a finished test's locals
    // is never called.
    form.reset();
    common::SetErrorBoxHookForTests({});
    common::FileDialog::SetAnswerForTests({});
  }

  std::unique_ptr<TForm1> form;
  std::vector<QString> errors;
};

TEST_F(MainWindowTest, StartsOnTheStirrupsTabWithEmptyListsAndOneEmptyLinePerLog) {
  TForm1& f = *form;
  EXPECT_EQ(f.windowTitle(), "Расчет наклонных сечений");
  // The window opens at its designed size and place.
  EXPECT_EQ(f.size(), QSize(473, 401));
  EXPECT_EQ(f.minimumSize(), QSize(473, 401)) << "never smaller than designed";
  EXPECT_EQ(f.pos(), QPoint(412, 301));

  const QStringList captions{"Хомуты", "Отгибы",        "Без арматуры",
                             "Отрыв",  "Продавливание", "Смятие"};
  ASSERT_EQ(f.PageControl1->count(), captions.size());
  for (int i = 0; i < captions.size(); ++i) {
    EXPECT_EQ(f.PageControl1->tabText(i), captions[i]) << "tab " << i;
    EXPECT_EQ(f.PageControl1->widget(i)->objectName(), QString("TabSheet%1").arg(i + 1));
  }
  EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet1);

  for (QComboBox* list : {f.ComboBox1, f.ComboBox2, f.ComboBox3, f.ComboBox4, f.ComboBox5,
                          f.ComboBox6, f.ComboBox7, f.ComboBox8}) {
    EXPECT_FALSE(list->isEditable()) << list->objectName().toStdString();
    // Index -1 is the state with no class picked. The fault tests below rely on it for their "Не
    // выбран класс" lines.
    EXPECT_EQ(list->currentIndex(), -1) << list->objectName().toStdString();
    EXPECT_EQ(list->currentText(), "") << list->objectName().toStdString();
  }
  // Only the angle list is editable. It opens on a prompt text rather than an angle, and the
  // failing-click test shows that calculating with that text fails.
  EXPECT_TRUE(f.ComboBox10->isEditable());
  EXPECT_EQ(f.ComboBox10->currentText(), "Угол (град)");
  EXPECT_EQ(f.ComboBox10->count(), 3);
  EXPECT_EQ(f.ComboBox10->itemText(0), "60");
  EXPECT_EQ(f.ComboBox10->itemText(2), "30");

  for (common::HistoryLog* log : {f.Memo1, f.Memo2, f.Memo3, f.Memo4, f.Memo5, f.Memo6})
    EXPECT_EQ(log->Text(), "\r\n") << log->objectName().toStdString();

  // Each mode group starts on its first choice, which is why both amount captions show the area.
  for (QRadioButton* set :
       {f.RadioButton1, f.RadioButton3, f.RadioButton5, f.RadioButton7, f.RadioButton10})
    EXPECT_TRUE(set->isChecked()) << set->objectName().toStdString();
  EXPECT_EQ(f.Label4->text(), "Площадь (см2)");
  EXPECT_EQ(f.Label10->text(), "Площадь (см2)");

  // No button is a default one: Enter in a field is its own tab's «Считать» (below), whatever has
  // the focus.
  for (QPushButton* button : f.findChildren<QPushButton*>()) {
    EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
    EXPECT_FALSE(button->autoDefault()) << button->objectName().toStdString();
  }

  // With WA_QuitOnClose off, the reference window does not keep the program open; the last test
  // relies on this.
  ASSERT_NE(f.ReferenceWindow(), nullptr);
  EXPECT_FALSE(f.ReferenceWindow()->isVisible());
  EXPECT_FALSE(f.ReferenceWindow()->testAttribute(Qt::WA_QuitOnClose));
}

// Each case pairs a group box with the RGB colour its background is filled with.
TEST_F(MainWindowTest, ColouredGroupsShowTheirColour) {
  struct Case {
    const char* group;
    QColor colour;
  } const cases[] = {
      {"GroupBox1", {10, 36, 106}},    {"GroupBox4", {192, 220, 192}},
      {"GroupBox9", {0, 128, 128}},    {"GroupBox13", {128, 128, 128}},
      {"GroupBox15", {166, 202, 240}}, {"GroupBox20", {128, 128, 128}},
      {"GroupBox23", {255, 255, 225}},
  };
  for (const Case& c : cases) {
    auto* group = form->findChild<QGroupBox*>(c.group);
    ASSERT_NE(group, nullptr) << "case " << c.group;
    EXPECT_TRUE(group->autoFillBackground()) << "case " << c.group;
    // grab renders the group itself, so no other window on the desktop can cover the pixel.
    const QImage shot = group->grab().toImage();
    // A corner clear of the frame, which the style shades, and of the caption.
    EXPECT_EQ(QColor(shot.pixel(1, 1)), c.colour) << "case " << c.group;
  }
}

// One calculation: the tab to show, a function that fills its inputs, the «Считать» button, the
// log it writes and the lines expected after the start line. The members are pointers to members
// of TForm1, so one table applies to any new form.
struct CalculationCase {
  const char* name;
  QWidget* TForm1::*page;
  std::function<void(TForm1&)> enter;
  QPushButton* TForm1::*button;
  common::HistoryLog* TForm1::*log;
  std::vector<std::string> lines;
};

// Measured with the style's own metrics: every list shows its items whole, and no group's frame
// line runs through a control.
TEST_F(MainWindowTest, ListsShowTheirItemsWholeAndFrameLinesMissTheControls) {
  SKIP_UNLESS_DESIGN_FACES_INSTALLED();
  // Both helpers measure with the style's metrics, so the test runs only where the design's faces
  // are installed.
  ui_test::ExpectEveryListShowsItsItemsWhole(*form);
  ui_test::ExpectNoGroupFrameCrossesAControl(*form);
}

// Measured in the design's faces: the window is as wide as its tab captions side by side in the
// classic tabs, so every tab is in view without scroll buttons.
TEST_F(MainWindowTest, EveryTabIsInViewWithoutScrollButtons) {
  SKIP_UNLESS_DESIGN_FACES_INSTALLED();
  ui_test::ExpectEveryTabInsideItsBar(*form);
}

// One calculation of each mode of each tab, from a fresh window.
const std::vector<CalculationCase>& CalculationCases() {
  // The table is built on the first call. The enter functions take the form as a parameter and
  // hold no pointer to any form. Most line lists end with "", the blank that closes an entry; the
  // bent-up pull-off cases end without it, and the punching-with-reinforcement case has two.
  static const std::vector<CalculationCase> cases = {
      {"stirrups check",
       &TForm1::TabSheet1,
       [](TForm1& f) {
         Pick(f.ComboBox1, "20");
         Pick(f.ComboBox2, "240");
         f.Edit1->setText("15");
         f.Edit2->setText("0.57");
         f.Edit3->setText("30");
         f.Edit4->setText("50");
       },
       &TForm1::Button1,
       &TForm1::Memo1,
       {"Класс бетона В20 Класс арматуры А240C1, площадь 0.57 см2, шаг 15см, сечение 30x50",
        "Поперечная сила   19,316.9 кг",
        "Внимание: по СП 63.13330.2018 наклонное сечение воспринимает 11,819.6 кг (наименьшее по "
        "C, C >= 2.87·h0; qsw < 0.25·Rbt·b, п. 8.1.33)",
        ""}},
      {"stirrups select",
       &TForm1::TabSheet1,
       [](TForm1& f) {
         Pick(f.ComboBox1, "20");
         Pick(f.ComboBox2, "240");
         f.RadioButton2->click();
         f.Edit1->setText("15");
         // In select mode the second field holds the force, 10000 кг, instead of an area.
         f.Edit2->setText("10000");
         f.Edit3->setText("30");
         f.Edit4->setText("50");
       },
       &TForm1::Button1,
       &TForm1::Memo1,
       {"Класс бетона В20 Класс арматуры А240C1 , шаг 15см, сечение 30x50 Поперечная сила 10000кг",
        "Площадь сечения хомутов 0.153 см2",
        "Внимание: по СП 63.13330.2018 площадь сечения хомутов (все ветви на шаге 15 см) 0.379 "
        "см2 (qsw < 0.25·Rbt·b, п. 8.1.33)",
        ""}},
      {"bent-up bars check",
       &TForm1::TabSheet2,
       [](TForm1& f) {
         Pick(f.ComboBox4, "240");
         f.Edit5->setText("45");
         f.Edit6->setText("2.01");
       },
       &TForm1::Button6,
       &TForm1::Memo2,
       {"Класс арматуры А240C1, площадь 2.01 см2,  угол 45град", "Поперечная сила   2,535.4 кг",
        ""}},
      {"bent-up bars select",
       &TForm1::TabSheet2,
       [](TForm1& f) {
         Pick(f.ComboBox4, "240");
         // RadioButton4 likewise puts the bent-up bars in select mode, so Edit6 holds the force
         // 5000.
         f.RadioButton4->click();
         f.Edit5->setText("45");
         f.Edit6->setText("5000");
       },
       &TForm1::Button6,
       &TForm1::Memo2,
       {"Класс арматуры А240C1,   угол  45 град", "Площадь сечения отгибов 3.964 см2", ""}},
      {"solid slab",
       &TForm1::TabSheet3,
       [](TForm1& f) {
         Pick(f.ComboBox3, "15");
         f.Edit7->setText("10");
         f.Edit8->setText("5");
       },
       &TForm1::Button10,
       &TForm1::Memo3,
       {"максимальная поперечная сила у грани опоры 955.6кг",
        "максимальная поперечная сила в конце сечения (2h0) 286.7кг",
        "Внимание: по СП 63.13330.2018 Qb не более 955.7 кг; при C = 2h0 286.7 кг; при C >= 3h0 "
        "191.1 кг",
        ""}},
      {"beam or rib",
       &TForm1::TabSheet3,
       [](TForm1& f) {
         Pick(f.ComboBox3, "20");
         // Same tab as the slab case, with RadioButton6 taking the beam or rib mode and concrete
         // class 20.
         f.RadioButton6->click();
         f.Edit7->setText("20");
         f.Edit8->setText("40");
       },
       &TForm1::Button10,
       &TForm1::Memo3,
       {"максимальная поперечная сила у грани опоры 14,678.9кг",
        "максимальная поперечная сила в конце сечения (2h0) 4,403.7кг",
        "Внимание: по СП 63.13330.2018 Qb не более 18,348.6 кг; при C = 2h0 5,504.6 кг; при C >= "
        "3h0 3,669.7 кг",
        ""}},
      {"pull-off by stirrups",
       &TForm1::TabSheet4,
       [](TForm1& f) {
         Pick(f.ComboBox5, "240");
         // Stirrups and bent-up bars at 30° take this same force; the area doubles from 1.000 to
         // 2.000 см2.
         f.Edit9->setText("1783.89");
       },
       &TForm1::Button14,
       &TForm1::Memo4,
       {"Площадь дополнительной арматуры в зоне отрыва 1.000 см2", ""}},
      {"pull-off by bent-up bars, angle picked",
       &TForm1::TabSheet4,
       [](TForm1& f) {
         Pick(f.ComboBox5, "240");
         f.RadioButton8->click();
         Pick(f.ComboBox10, "30");
         f.Edit9->setText("1783.89");
       },
       &TForm1::Button14,
       &TForm1::Memo4,
       {"Площадь дополнительной арматуры в зоне отрыва 2.000 см2", "Угол 30 град."}},
      {"pull-off by bent-up bars, angle typed",
       &TForm1::TabSheet4,
       [](TForm1& f) {
         Pick(f.ComboBox5, "240");
         f.RadioButton8->click();
         // A typed angle is echoed in the entry as typed, "30.0", where a picked one shows "30".
         f.ComboBox10->setEditText("30.0");
         f.Edit9->setText("1783.89");
       },
       &TForm1::Button14,
       &TForm1::Memo4,
       {"Площадь дополнительной арматуры в зоне отрыва 2.000 см2", "Угол 30.0 град."}},
      {"punching without reinforcement",
       &TForm1::TabSheet5,
       [](TForm1& f) {
         Pick(f.ComboBox6, "15");
         Pick(f.ComboBox7, "240");
         // The force 5000 is below the capacity 7,645.2 printed first, so no reinforcement is
         // needed; the next case raises it to 9429.09.
         f.Edit11->setText("5000");
         f.Edit12->setText("100");
         f.Edit13->setText("10");
       },
       &TForm1::Button18,
       &TForm1::Memo5,
       {"7,645.2 > 5000 Поперечная арматура не требуется", ""}},
      {"punching with reinforcement",
       &TForm1::TabSheet5,
       [](TForm1& f) {
         Pick(f.ComboBox6, "15");
         Pick(f.ComboBox7, "240");
         f.Edit11->setText("9429.09");
         f.Edit12->setText("100");
         f.Edit13->setText("10");
       },
       &TForm1::Button18,
       &TForm1::Memo5,
       {"7,645.2 < 9429.09 Необходима поперечная арматура",
        "Площадь поперечного армирования 1.00 см2",
        "Внимание: с коэффициентом 0.8 к усилию арматуры площадь 1.25 см2",
        "Внимание: по СП 63.13330.2018 площадь поперечного армирования по всему контуру 1.38 см2 "
        "(qsw = 23.90 кг/см; не менее 0.25·Fb,ult, п. 8.1.48)",
        "", ""}},
      {"local bearing, non-uniform load",
       &TForm1::TabSheet6,
       [](TForm1& f) {
         Pick(f.ComboBox8, "15");
         f.Edit14->setText("100");
         f.Edit15->setText("100");
         f.Edit10->setText("7000");
       },
       &TForm1::Button22,
       &TForm1::Memo6,
       {"Необходимо косвеное армирование", "6,450.00<7000", ""}},
      {"local bearing, uniform load",
       &TForm1::TabSheet6,
       [](TForm1& f) {
         Pick(f.ComboBox8, "15");
         // RadioButton9 is the uniform load. The same area and force then pass, because the
         // capacity goes from 6,450.00 to 8,600.00.
         f.RadioButton9->click();
         f.Edit14->setText("100");
         f.Edit15->setText("100");
         f.Edit10->setText("7000");
       },
       &TForm1::Button22,
       &TForm1::Memo6,
       {"Прочность сечения достаточна", "8,600.00>7000", ""}},
  };
  return cases;
}

// Each case gets its own TForm1 rather than the fixture's, so no case sees another's inputs or
// logs. The message after EXPECT_TRUE is built only when the check fails, so errors.front() is
// never read from an empty list.
TEST_F(MainWindowTest, EachTabCalculatesThroughItsButtonAndAppendsTheLines) {
  for (const CalculationCase& c : CalculationCases()) {
    TForm1 f;
    // The tab is made current first, as the user sees it when clicking.
    f.PageControl1->setCurrentWidget(f.*c.page);
    c.enter(f);
    (f.*c.button)->click();
    EXPECT_TRUE(errors.empty()) << "case " << c.name << ": " << errors.front().toStdString();
    EXPECT_EQ((f.*c.log)->Text(), FreshLogAfter(c.lines)) << "case " << c.name;
    // Only the tab's own log changed.
    for (common::HistoryLog* log : {f.Memo1, f.Memo2, f.Memo3, f.Memo4, f.Memo5, f.Memo6}) {
      if (log != f.*c.log) {
        EXPECT_EQ(log->Text(), "\r\n") << "case " << c.name;
      }
    }
    errors.clear();
  }
}

// On a history longer than its box, opened (so the caret stood at its start), «Считать» shows
// the new entry: its last line holding text is the last line in view, and all of it shows.
TEST_F(MainWindowTest, TheNewEntryIsInViewOnAFullHistory) {
  // Three hundred lines, far more than the box shows, so the box must scroll for the new entry to
  // be seen.
  QTemporaryDir folder;
  const QString longHistory = folder.filePath("long.txt");
  {
    QFile file(longHistory);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (int i = 1; i <= 300; ++i) file.write(QByteArray("line ") + QByteArray::number(i) + "\r\n");
  }
  for (const CalculationCase& c : CalculationCases()) {
    TForm1 f;
    f.show();
    f.PageControl1->setCurrentWidget(f.*c.page);
    (f.*c.log)->LoadFromFile(longHistory);
    QApplication::processEvents();  // on the screen, as the user sees it before the click
    c.enter(f);
    (f.*c.button)->click();
    ASSERT_TRUE(errors.empty()) << "case " << c.name;
    // The expected line count lets the check find the new entry counting from the end of the
    // history.
    ui_test::ExpectEntryAtTheBottom(*(f.*c.log), static_cast<int>(c.lines.size()), c.name);
    (f.*c.button)->click();  // once more, with the caret at the end
    ui_test::ExpectEntryAtTheBottom(*(f.*c.log), static_cast<int>(c.lines.size()), c.name);
  }
}

// Switching to the first tab and back must neither recalculate nor clear the fourth tab's inputs.
TEST_F(MainWindowTest, SecondCalculationFollowsTheFirstAndSwitchingTabsChangesNothing) {
  TForm1& f = *form;
  Pick(f.ComboBox5, "240");
  f.RadioButton8->click();
  Pick(f.ComboBox10, "30");
  f.Edit9->setText("1783.89");
  f.Button14->click();
  f.PageControl1->setCurrentWidget(f.TabSheet1);
  f.PageControl1->setCurrentWidget(f.TabSheet4);
  f.Button14->click();
  const std::string area = "Площадь дополнительной арматуры в зоне отрыва 2.000 см2";
  // Two clicks give two identical entries, each without a closing blank, as in the bent-up
  // pull-off case.
  EXPECT_EQ(f.Memo4->Text(), FreshLogAfter({area, "Угол 30 град.", area, "Угол 30 град."}));
  EXPECT_EQ(f.ComboBox10->currentText(), "30");
  EXPECT_EQ(f.Edit9->text(), "1783.89");
}

// A click on «Отчистить» or «Открыть» that was not meant is taken back in the history box with
// Ctrl+Z; a calculation made after the Clear goes first.
TEST_F(MainWindowTest, ClearAndOpenAreUndoneInTheHistoryBox) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString other = dir.filePath("other.txt");
  ui_test::WriteBytes(other, "other\r\n");
  // Every file dialog in this test answers at once with other.txt.
  common::FileDialog::SetAnswerForTests(
      [&](const common::FileDialog&) { return std::optional<QString>(other); });
  const auto undo = [](QWidget* box) { QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier); };

  TForm1& f = *form;
  Pick(f.ComboBox3, "15");
  f.Edit7->setText("10");
  f.Edit8->setText("5");
  f.Button10->click();  // «Считать»
  const QString calculated = f.Memo3->Text();
  ASSERT_NE(calculated, "\r\n");

  f.Button11->click();  // «Отчистить»
  f.Button10->click();
  // Undo goes newest first. The first Ctrl+Z takes back the calculation made after the Clear,
  // leaving the emptied log; the second takes back the Clear itself and returns the first entry.
  undo(f.Memo3);
  EXPECT_EQ(f.Memo3->Text(), "");
  undo(f.Memo3);
  EXPECT_EQ(f.Memo3->Text(), calculated);

  f.Button9->click();  // «Открыть»
  EXPECT_EQ(f.Memo3->Text(), "other\r\n");
  undo(f.Memo3);
  EXPECT_EQ(f.Memo3->Text(), calculated);
  // Ctrl+Y redoes the Open, so the file's text is back.
  QTest::keyClick(f.Memo3, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(f.Memo3->Text(), "other\r\n");
  EXPECT_TRUE(errors.empty());
}

// Each case is a tab's two mode buttons, the caption beside the amount field, and that field.
TEST_F(MainWindowTest, ModeButtonsRelabelTheFieldAndKeepItsText) {
  struct Case {
    const char* name;
    QRadioButton* TForm1::*check;
    QRadioButton* TForm1::*select;
    QLabel* TForm1::*label;
    QLineEdit* TForm1::*edit;
  } const cases[] = {
      {"stirrups", &TForm1::RadioButton1, &TForm1::RadioButton2, &TForm1::Label4, &TForm1::Edit2},
      {"bent-up bars", &TForm1::RadioButton3, &TForm1::RadioButton4, &TForm1::Label10,
       &TForm1::Edit6},
  };
  TForm1& f = *form;
  for (const Case& c : cases) {
    (f.*c.edit)->setText("123.5");
    (f.*c.select)->click();
    EXPECT_EQ((f.*c.label)->text(), "Поперечная сила (кг)") << "case " << c.name;
    // The caption must be at least its preferred width, so the longer "Поперечная сила (кг)" is
    // not cut.
    EXPECT_GE((f.*c.label)->width(), (f.*c.label)->sizeHint().width())
        << "case " << c.name << ": the longer caption shows in full";
    EXPECT_FALSE((f.*c.check)->isChecked()) << "case " << c.name;
    (f.*c.check)->click();
    EXPECT_EQ((f.*c.label)->text(), "Площадь (см2)") << "case " << c.name;
    (f.*c.select)->setChecked(true);  // as the arrow keys move the choice
    // setChecked changes the mode with no click, so the caption follows the button's state and not
    // only its clicks.
    EXPECT_EQ((f.*c.label)->text(), "Поперечная сила (кг)") << "case " << c.name;
    EXPECT_EQ((f.*c.edit)->text(), "123.5") << "case " << c.name;
  }
  // Switching modes calculates nothing.
  for (common::HistoryLog* log : {f.Memo1, f.Memo2}) EXPECT_EQ(log->Text(), "\r\n");
}

// Each case spoils one input of a tab that already has a good entry. It expects one error box with
// the fault's text and the log left unchanged.
TEST_F(MainWindowTest, FailingClickShowsTheErrorAndLeavesTheHistoryAsItWas) {
  struct Case {
    const char* name;
    std::function<void(TForm1&)> enter;
    QPushButton* TForm1::*button;
    common::HistoryLog* TForm1::*log;
    QString error;
  } const cases[] = {
      {"stirrups with an empty step",
       [](TForm1& f) {
         Pick(f.ComboBox1, "20");
         Pick(f.ComboBox2, "240");
         f.Edit1->clear();
       },
       &TForm1::Button1, &TForm1::Memo1, "Floating point division by zero."},
      {"no reinforcement without depth", [](TForm1& f) { f.Edit8->clear(); }, &TForm1::Button10,
       &TForm1::Memo3, "Invalid floating point operation."},
      {"pull-off at the prompt angle",
       [](TForm1& f) {
         f.RadioButton8->click();
         f.ComboBox10->setEditText("Угол (град)");
       },
       &TForm1::Button14, &TForm1::Memo4, "Floating point division by zero."},
      {"local bearing with an empty loaded area", [](TForm1& f) { f.Edit14->clear(); },
       &TForm1::Button22, &TForm1::Memo6, "Floating point division by zero."},
  };
  // Each log first gets a good result, so that "unchanged" means more than its start line.
  TForm1& f = *form;
  Pick(f.ComboBox1, "20");
  Pick(f.ComboBox2, "240");
  Pick(f.ComboBox3, "15");
  Pick(f.ComboBox5, "240");
  Pick(f.ComboBox8, "15");
  // Ten in every field and the picked classes give all four tabs a good entry; the pull-off tab is
  // still on stirrups here.
  for (QLineEdit* edit : {f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit7, f.Edit8, f.Edit9, f.Edit10,
                          f.Edit14, f.Edit15})
    edit->setText("10");
  Pick(f.ComboBox10, "30");
  for (QPushButton* calculate : {f.Button1, f.Button10, f.Button14, f.Button22}) calculate->click();
  ASSERT_TRUE(errors.empty()) << errors.front().toStdString();

  for (const Case& c : cases) {
    const QString before = (f.*c.log)->Text();
    // More than two characters means the log holds more than its start line "\r\n".
    ASSERT_GT(before.size(), 2) << "case " << c.name;
    // The cases run in order on one form, so each keeps the spoiled inputs of the ones before it.
    c.enter(f);
    (f.*c.button)->click();
    // Exactly one box comes up for each failing click.
    ASSERT_EQ(errors.size(), 1u) << "case " << c.name;
    EXPECT_EQ(errors.front(), c.error) << "case " << c.name;
    EXPECT_EQ((f.*c.log)->Text(), before) << "case " << c.name;
    errors.clear();
  }
}

// A division by a strength taken as 0 names the class not picked under the fault's own line.
TEST_F(MainWindowTest, AFaultOfAClassNotPickedNamesTheClass) {
  struct Case {
    const char* name;
    std::function<void(TForm1&)> enter;
    QPushButton* TForm1::*button;
    QString error;
  } const cases[] = {
      {"stirrups selection, no class",
       [](TForm1& f) {
         f.RadioButton2->click();
         for (QLineEdit* edit : {f.Edit1, f.Edit2, f.Edit3, f.Edit4}) edit->setText("10");
       },
       &TForm1::Button1,
       "Floating point division by zero.\nНе выбран класс бетона.\nНе выбран класс арматуры."},
      {"stirrups selection, concrete picked", [](TForm1& f) { Pick(f.ComboBox1, "20"); },
       &TForm1::Button1, "Floating point division by zero.\nНе выбран класс арматуры."},
      {"stirrups selection, zero force and no concrete class",
       [](TForm1& f) {
         f.ComboBox1->setCurrentIndex(-1);
         Pick(f.ComboBox2, "240");
         f.Edit2->setText("0");
       },
       &TForm1::Button1, "Invalid floating point operation.\nНе выбран класс бетона."},
      {"stirrups, every class picked",
       [](TForm1& f) {
         Pick(f.ComboBox1, "20");
         f.Edit2->setText("10");
         f.Edit4->setText("0");
       },
       &TForm1::Button1, "Floating point division by zero."},
      {"bent-up bars selection",
       [](TForm1& f) {
         f.RadioButton4->click();
         f.Edit5->setText("45");
         f.Edit6->setText("10000");
       },
       &TForm1::Button6, "Floating point division by zero.\nНе выбран класс арматуры."},
      {"no reinforcement says it itself", [](TForm1& f) { f.Edit7->setText("10"); },
       &TForm1::Button10, "Не выбран класс бетона."},
  };
  // The cases run in order on the fixture's form and build on one another. The first leaves
  // stirrups in select mode with 10 in each field, the second adds the concrete class, and the
  // third drops it again and picks the reinforcement, so each message lists only the classes still
  // missing. The slab tab reports its missing class alone, with no fault line.
  for (const Case& c : cases) {
    c.enter(*form);
    (form.get()->*c.button)->click();
    ASSERT_EQ(errors.size(), 1u) << "case " << c.name;
    EXPECT_EQ(errors.front(), c.error) << "case " << c.name;
    errors.clear();
  }
}

// Enter or the keypad's Enter in a field or a list of a tab is its «Считать»; with Ctrl it is not.
TEST_F(MainWindowTest, EnterInAFieldCalculates) {
  TForm1& f = *form;
  Pick(f.ComboBox1, "20");
  Pick(f.ComboBox2, "240");
  f.Edit1->setText("15");
  f.Edit2->setText("0.57");
  f.Edit3->setText("30");
  f.Edit4->setText("50");
  // The current code's switch is on, as at a first run.
  const QString entry =
      "Класс бетона В20 Класс арматуры А240C1, площадь 0.57 см2, шаг 15см, сечение 30x50\r\n"
      "Поперечная сила   19,316.9 кг\r\n"
      "Внимание: по СП 63.13330.2018 наклонное сечение воспринимает 11,819.6 кг (наименьшее по C, "
      "C >= 2.87·h0; qsw < 0.25·Rbt·b, п. 8.1.33)\r\n\r\n";
  // Return in a field and keypad Enter in a list each append one entry.
  QTest::keyClick(f.Edit3, Qt::Key_Return);
  EXPECT_EQ(f.Memo1->Text(), "\r\n" + entry);
  QTest::keyClick(f.ComboBox1, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(f.Memo1->Text(), "\r\n" + entry + entry);
  QTest::keyClick(f.Edit1, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(f.Memo1->Text(), "\r\n" + entry + entry) << "Ctrl+Enter is not Enter";
  EXPECT_EQ(f.Memo2->Text(), "\r\n") << "only its own tab";

  // Every tab with its own button: a fault comes up as from the button.
  QTest::keyClick(f.Edit9, Qt::Key_Return);
  // No class is picked on the pull-off tab in this test, so Enter brings up the same box as its
  // button and leaves Memo4 as it was.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors.front(), "Не выбран класс арматуры.");
  EXPECT_EQ(f.Memo4->Text(), "\r\n");
  errors.clear();
  // Edit10 is on the local bearing tab, which also calculates on Enter and, with nothing picked
  // there, fails with one box.
  QTest::keyClick(f.Edit10, Qt::Key_Return);
  EXPECT_EQ(errors.size(), 1u) << "the local bearing tab";
}

// An enlarged window gives the room to the histories; every other control keeps its place, and the
// designed size gives the designed places back.
TEST_F(MainWindowTest, AnEnlargedWindowGrowsItsHistories) {
  TForm1& f = *form;
  // These two are sampled before the resize, to show that the other controls keep their places.
  const QRect button = f.Button1->geometry();
  const QRect edit = f.Edit4->geometry();
  // The window is 200 pixels wider and taller than designed. Each log grows by exactly that, from
  // 433×97 to 633×297, and its group from 449×121 to 649×321, while the tab control fills the
  // window.
  f.resize(673, 601);
  EXPECT_EQ(f.PageControl1->geometry(), QRect(0, 0, 673, 601));
  for (common::HistoryLog* log : {f.Memo1, f.Memo2, f.Memo3, f.Memo4, f.Memo5, f.Memo6}) {
    EXPECT_EQ(log->geometry(), QRect(8, 16, 633, 297)) << log->objectName().toStdString();
    EXPECT_EQ(log->parentWidget()->geometry(), QRect(8, 240, 649, 321));
  }
  EXPECT_EQ(f.Button1->geometry(), button);
  EXPECT_EQ(f.Edit4->geometry(), edit);
  f.resize(473, 401);
  EXPECT_EQ(f.PageControl1->geometry(), QRect(0, 0, 473, 401));
  EXPECT_EQ(f.Memo6->geometry(), QRect(8, 16, 433, 97));
  EXPECT_EQ(f.Memo6->parentWidget()->geometry(), QRect(8, 240, 449, 121));
  // Below the minimum, the resize is held at the designed size.
  f.resize(300, 200);
  EXPECT_EQ(f.size(), QSize(473, 401)) << "never smaller than designed";
}

// Every dialog records what it offered and answers with answer; an empty answer is Cancel.
TEST_F(MainWindowTest, TabsShareOneOpenAndOneSaveDialogThatRememberTheLastFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString history = dir.filePath("история.txt");
  std::vector<QString> offered;
  std::optional<QString> answer;
  common::FileDialog::SetAnswerForTests([&](const common::FileDialog& dialog) {
    offered.push_back(dialog.Offered());
    return answer;
  });

  TForm1& f = *form;
  Pick(f.ComboBox6, "15");
  Pick(f.ComboBox7, "240");
  f.Edit11->setText("5000");
  f.Edit12->setText("100");
  f.Edit13->setText("10");
  f.Button18->click();
  const QString punching = f.Memo5->Text();

  // Cancel on the fifth tab: nothing is written and nothing is remembered.
  answer.reset();
  f.Button20->click();
  EXPECT_FALSE(QFile::exists(history));

  answer = history;
  f.Button20->click();  // save from the punching tab
  f.Button3->click();   // save again, from the stirrups tab
  // The Cancel and the first confirmed save, both from the punching tab, were offered the stirrups
  // name "хомуты", which shows a single dialog shared by the tabs. The third save, from the
  // stirrups tab, was offered the file the fifth tab saved.
  ASSERT_EQ(offered.size(), 3u);
  EXPECT_EQ(offered[0], "хомуты");
  EXPECT_EQ(offered[1], "хомуты");
  EXPECT_EQ(offered[2], history) << "the stirrups tab offers the file saved from the fifth";
  // Saving Memo1, which held only its start line, overwrote the punching text with two bytes.
  EXPECT_EQ(ui_test::ReadBytes(history).size(), 2) << "the stirrups log held only its start line";

  // Open on two other tabs: the second is offered the file the first confirmed.
  f.Button20->click();
  // The punching tab's save just before puts its entry back in the file for the opens below.
  offered.clear();
  f.Button5->click();  // open on the bent-up bars tab
  // The bent-up bars log takes the file's text whole, start line included.
  EXPECT_EQ(f.Memo2->Text(), punching);
  answer.reset();
  f.Button21->click();  // open on the local bearing tab, cancelled
  EXPECT_EQ(f.Memo6->Text(), "\r\n");
  answer = history;
  f.Button21->click();
  EXPECT_EQ(f.Memo6->Text(), punching);
  ASSERT_EQ(offered.size(), 3u);
  EXPECT_EQ(offered[0], "") << "the open dialog offers nothing before its first file";
  EXPECT_EQ(offered[1], history);
  EXPECT_EQ(offered[2], history) << "Cancel keeps the remembered path";

  // Clear acts on its own tab's log alone.
  f.Button23->click();
  // Memo6 ends empty, without even its start line.
  EXPECT_EQ(f.Memo6->Text(), "");
  EXPECT_EQ(f.Memo2->Text(), punching);
  EXPECT_EQ(f.Memo5->Text(), punching);

  // A file that is gone ends the click in the error box, and the log keeps its text.
  answer = dir.filePath("нет такого.txt");
  // Button9 opens on the no-reinforcement tab, whose log was never written.
  f.Button9->click();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors.front().startsWith("Cannot open file \"" + *answer + "\". "))
      << errors.front().toStdString();
  EXPECT_EQ(f.Memo3->Text(), "\r\n");
}

TEST_F(MainWindowTest, KeyboardOrderRunsThroughEachPageAsDesigned) {
  struct Case {
    const char* page;
    QStringList order;
  } const cases[] = {
      {"TabSheet1",
       {"Memo1", "RadioButton1", "RadioButton2", "ComboBox1", "ComboBox2", "Edit1", "Edit2",
        "Edit3", "Edit4", "Button4", "Button1", "Button2", "Button3"}},
      {"TabSheet2",
       {"RadioButton3", "RadioButton4", "Button5", "Button6", "Button7", "Button8", "Edit5",
        "Edit6", "Memo2", "ComboBox4"}},
      {"TabSheet3",
       {"Button9", "Button10", "Button11", "Button12", "ComboBox3", "Edit7", "Edit8",
        "RadioButton5", "RadioButton6", "Memo3"}},
      {"TabSheet4",
       {"RadioButton7", "RadioButton8", "ComboBox10", "ComboBox5", "Edit9", "Button13", "Button14",
        "Button15", "Button16", "Memo4"}},
      {"TabSheet5",
       {"ComboBox6", "ComboBox7", "Edit11", "Edit12", "Edit13", "Button17", "Button18", "Button19",
        "Button20", "Memo5"}},
      {"TabSheet6",
       {"RadioButton10", "RadioButton9", "ComboBox8", "Edit10", "Edit14", "Edit15", "Button25",
        "Button21", "Button22", "Button23", "Button24", "Memo6"}},
  };
  // Only widgets named as the designed controls count; containers and inner parts in the focus
  // chain are passed over.
  const QRegularExpression control("^(Memo|RadioButton|ComboBox|Edit|Button)[0-9]+$");
  for (const Case& c : cases) {
    auto* page = form->findChild<QWidget*>(c.page);
    ASSERT_NE(page, nullptr) << "case " << c.page;
    QWidget* widget = page->findChild<QWidget*>(c.order.front());
    ASSERT_NE(widget, nullptr) << "case " << c.page;
    QStringList order{widget->objectName()};
    // The walk starts at the first named control, follows the focus chain and collects each
    // control of the page that takes Tab focus. The 1000-step bound ends the walk if the chain
    // never reaches all of them, and the order then fails by being short.
    for (int step = 0; step < 1000 && order.size() < c.order.size(); ++step) {
      widget = widget->nextInFocusChain();
      if (page->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) &&
          control.match(widget->objectName()).hasMatch())
        order << widget->objectName();
    }
    EXPECT_EQ(order, c.order) << "case " << c.page;
  }
}

TEST_F(MainWindowTest, ReferenceButtonShowsTheFigureAndOkHidesIt) {
  TForm1& f = *form;
  TForm2& reference = *f.ReferenceWindow();
  EXPECT_EQ(reference.windowTitle(), "Справка");
  EXPECT_EQ(reference.Button1->text(), "ОК");
  EXPECT_EQ(reference.Image1->pixmap().size(), QSize(800, 600));
  EXPECT_EQ(reference.Image1->geometry(), QRect(0, 0, 800, 600));

  // The skips come after the static checks, so the title, the button's text and the figure's size
  // are checked on every platform.
  SKIP_UNLESS_WINDOWS_BECOME_ACTIVE();
  SKIP_UNLESS_WINDOWS_HIDE();
  f.Button25->click();
  QTest::keyClick(&reference, Qt::Key_Escape);
  EXPECT_FALSE(reference.isVisible()) << "Esc hides it";
  f.Button25->click();
  QTest::keyClick(reference.Button1, Qt::Key_Return);
  EXPECT_FALSE(reference.isVisible()) << "Enter on «ОК» hides it";

  f.PageControl1->setCurrentWidget(f.TabSheet6);
  f.Edit10->setText("5000");
  // Two rounds hide the window in two ways, by «ОК» and by closing it. Each time the main window
  // stays shown on the same tab, with its inputs and log untouched. Only after «ОК» is the main
  // window expected to get the focus back.
  for (int showing = 0; showing < 2; ++showing) {
    f.Button25->click();
    EXPECT_TRUE(reference.isVisible()) << "showing " << showing;
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &reference; }))
        << "showing " << showing;
    if (showing == 0) {
      reference.Button1->click();
    } else {
      reference.close();  // from its caption bar: it only hides
    }
    EXPECT_FALSE(reference.isVisible()) << "showing " << showing;
    if (showing == 0) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &f; }));
    }
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet6);
  }
  f.Button25->click();
  EXPECT_TRUE(reference.isVisible()) << "shown again after closing";
  EXPECT_EQ(f.Edit10->text(), "5000");
  EXPECT_EQ(f.Memo6->Text(), "\r\n");
}

TEST_F(MainWindowTest, ClosingTheMainWindowEndsTheProgramWhileTheReferenceIsShown) {
  SKIP_UNLESS_WINDOWS_HIDE();
  form->Button25->click();
  ASSERT_TRUE(form->ReferenceWindow()->isVisible());
  // The close is queued so that it runs inside the loop exec starts below. The program ends with 0
  // when closing the main window quits it, whereas the stuck timer would end it with 1 after five
  // seconds.
  QTimer::singleShot(0, form.get(), [this] { form->close(); });
  QTimer stuck;  // ends the loop with a failure should the close not end it
  stuck.setSingleShot(true);
  QObject::connect(&stuck, &QTimer::timeout, [] { QApplication::exit(1); });
  stuck.start(5000);
  EXPECT_EQ(QApplication::exec(), 0);
}

// The embedded figure decodes to the size of the reference window's image.
TEST(ReferenceFigure, DecodesToEightHundredBySixHundred) {
  ui_test::Application();
  const QImage figure = slantcalc::ReferenceFigure();
  EXPECT_EQ(figure.size(), QSize(800, 600));
}

}  // namespace
