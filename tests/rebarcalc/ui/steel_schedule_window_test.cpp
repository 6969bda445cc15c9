// SPDX-License-Identifier: GPL-3.0-or-later
// The steel schedule window as the user drives it: opened from the main window, positions added
// from the single-count tab, edited with undo, copied and pasted, the tables following, the list
// saved, opened and kept on disk, the tables on paper.
#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "common/ui/app/error_box.h"
#include "common/ui/app/file_dialogs.h"
#include "common/ui/history/history_log.h"
#include "common/ui/keeping/inputs_keeper.h"
#include "common/ui/printing/table_printer.h"
#include "rebarcalc/ui/Zarudede.h"
#include "rebarcalc/ui/steel_list_keeper.h"
#include "rebarcalc/ui/steel_schedule_window.h"
#ifndef _WIN32
#include "tests/support/file_size_limit.h"
#endif
#include "tests/support/pdf_text.h"
#include "tests/support/platform_limits.h"
#include "tests/support/ui_fixture.h"
#include "tests/support/window_checks.h"

namespace {

using rebarcalc::PositionField;
using rebarcalc::PositionText;
using rebarcalc::SteelScheduleWindow;
using rebarcalc::TForm1;

// Builds a position from its six typed cells, in the list's column order: mark, number, class,
// diameter, length, count. The note and running-metres fields stay empty; tests that need them set
// them after the call. Assertions compare whole positions with ==, so every field counts.
PositionText P(const char* mark, const char* number, const char* steelClass, const char* diameter,
               const char* length, const char* count) {
  PositionText position;
  position.cells = {mark, number, steelClass, diameter, length, count};
  return position;
}

// Reads one cell of any model as text, by default as shown. Tests pass Qt::ToolTipRole to read a
// cell's fault text. A cell with no value for the role gives an empty QString, which is how "no
// mass" and "no tooltip" are checked.
QString Cell(const QAbstractItemModel& model, int row, int column, int role = Qt::DisplayRole) {
  return model.index(row, column).data(role).toString();
}

// Each test gets a fresh main form with its own steel schedule window. Error boxes and the save
// question are answered through hooks that record their texts, so no dialog ever blocks a test.
class SteelScheduleWindowTest : public testing::Test {
 protected:
  // The hooks are installed before the form is built, so anything the form reports while it is
  // constructed is caught. The separators are comma and space, which is why texts such as "1000,0"
  // and "3 672,0" appear below.
  void SetUp() override {
    ui_test::Application();
    common::SetRegionalSeparators({",", " "});
    // Only the box's text is kept; its title is dropped.
    common::SetErrorBoxHookForTests(
        [this](const QString&, const QString& text) { errors.push_back(text); });
    // Records the question and returns whatever answer holds at that moment. Tests change answer
    // between clicks to choose cancel, discard or save.
    SteelScheduleWindow::SetSaveQuestionForTests([this](const QString& text) {
      questions.push_back(text);
      return answer;
    });
    form = std::make_unique<TForm1>();
    form->show();
    // The window is owned by the form. Tests that reset the form must set this pointer again
    // before they use it.
    window = form->SteelSchedule;
  }
  // The form goes first, while the hooks still point at this fixture's vectors. A close that asks
  // or reports something therefore lands in live storage. The hooks are cleared only after that,
  // so the next test starts with none.
  void TearDown() override {
    form.reset();
    common::SetErrorBoxHookForTests({});
    common::FileDialog::SetAnswerForTests({});
    SteelScheduleWindow::SetSaveQuestionForTests({});
  }
  // Every file dialog returns this path without showing itself, until another answer is set or
  // TearDown clears it.
  void Answer(const QString& path) {
    common::FileDialog::SetAnswerForTests(
        [path](const common::FileDialog&) -> std::optional<QString> { return path; });
  }
  // Replaces the whole list in one call. Tests that count undo steps clear the stack after it.
  void Fill(const std::vector<PositionText>& positions) {
    window->List->ReplaceAll(positions, QStringLiteral("test"));
  }
  // Flattens both derived tables, BarsByElement first, into one text. Each cell is followed by '|'
  // and each row ends with a newline. A row of "Б-1" and three masses of 8,9 thus reads
  // "Б-1|8,9|8,9|8,9|", the form the contains() checks look for. Comparing the whole text detects
  // any change in either table.
  QString Tables() const {
    QString text;
    for (const auto* model : {window->BarsByElement, window->Schedule}) {
      for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
          text += Cell(*model, row, column) + u'|';
        }
        text += u'\n';
      }
    }
    return text;
  }

  std::unique_ptr<TForm1> form;
  SteelScheduleWindow* window = nullptr;
  std::vector<QString> errors;
  std::vector<QString> questions;
  // The default, Cancel, keeps a changed list whenever a test has not chosen otherwise.
  SteelScheduleWindow::SaveAnswer answer = SteelScheduleWindow::SaveAnswer::Cancel;
  // Removed with its files when the fixture is destroyed, so saved lists never outlive a test.
  QTemporaryDir folder;
};

// The window opens with Ctrl+B pressed in a field of the main window. It can also be opened from
// the action that each of the four history logs carries.
TEST_F(SteelScheduleWindowTest, OpensFromCtrlBAndFromEveryHistorysMenu) {
  // Skipped on platforms where windows cannot be activated or hidden on demand; the checks below
  // depend on both.
  SKIP_UNLESS_WINDOWS_BECOME_ACTIVE();
  SKIP_UNLESS_WINDOWS_HIDE();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  EXPECT_FALSE(window->isVisible());
  QTest::keyClick(form->Edit2, Qt::Key_B, Qt::ControlModifier);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Новый список — Ведомость расхода стали"));
  ui_test::ExpectEveryTabInsideItsBar(*window);
  for (common::HistoryLog* log : {form->Memo1, form->Memo2, form->Memo3, form->Memo6}) {
    EXPECT_TRUE(log->actions().contains(window->ShowAction())) << log->objectName().toStdString();
  }
  // It belongs to the main window and closes with it.
  form->close();
  EXPECT_FALSE(window->isVisible());
}

// Ctrl with Return, and with the keypad's Enter, each add the tab's bars without running the
// calculation: Memo1 stays empty. The element "1" and class А500С are the choices above the list
// as the form starts.
TEST_F(SteelScheduleWindowTest, CtrlEnterOnTheSingleCountTabAddsItsBarsWithoutCalculating) {
  SKIP_UNLESS_WINDOWS_BECOME_ACTIVE();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->Edit1->setText("25");
  form->Edit2->setText("1000,0");
  form->Edit3->setText("10");
  form->Edit3->setFocus();
  QTest::keyClick(form->Edit3, Qt::Key_Return, Qt::ControlModifier);
  form->Edit1->setText("12");
  form->Edit1->setFocus();
  QTest::keyClick(form->Edit1, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_EQ(form->Memo1->Text(), QString());
  EXPECT_TRUE(window->isVisible());
  ASSERT_EQ(window->List->Positions(),
            (std::vector<PositionText>{P("1", "1", "А500С", "25", "1000,0", "10"),
                                       P("1", "2", "А500С", "12", "1000,0", "10")}));
  // The masses the tab prints for the same bars.
  EXPECT_EQ(Cell(*window->List, 0, 8), QStringLiteral("3,84"));
  EXPECT_EQ(Cell(*window->List, 0, 9), QStringLiteral("38,40"));
  // The next takes the element and class chosen above the list, never those of the last row.
  window->List->setData(window->List->index(1, 0), QStringLiteral("Б-2"), Qt::EditRole);
  window->List->setData(window->List->index(1, 2), QStringLiteral("А240"), Qt::EditRole);
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->Edit1->setFocus();
  QTest::keyClick(form->Edit1, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(window->List->Positions().back(), P("1", "2", "А500С", "12", "1000,0", "10"));
}

// The segment's bars and a mesh's running metres go into the list the same way, each one undo
// step, in the element and of the class chosen above the list.
TEST_F(SteelScheduleWindowTest, SegmentAndRunningMetresTabsAddTheirSteel) {
  // The surrounding spaces are dropped in the added rows (their mark is "П-1"), but they are kept
  // in the saved inputs.
  window->EditNewElement->setText(QStringLiteral(" П-1 "));
  window->ComboBoxNewClass->setCurrentText(QStringLiteral("А240"));
  // Position 4 already exists in П-1, so the added rows are numbered from 5. The rows below are 5,
  // 6 and then 7 for the running metres.
  window->List->ReplaceAll({P("П-1", "4", "А500С", "8", "500", "2")}, QStringLiteral("test"));
  // Fires the tab's own add action, found by its object name. It goes through the same path as the
  // tab's menu.
  const auto add = [this](QWidget* tab) {
    tab->findChild<QAction*>(QStringLiteral("AddToSteelSchedule"))->trigger();
  };
  // 10 000 / 200 + 1 bars of 1000 mm; the history's line prints the same count.
  add(form->TabSheet2);
  PositionText bars = P("П-1", "5", "А240", "12", "1000", "51");
  ASSERT_EQ(window->List->Positions().back(), bars);
  // 51 bars at 0,89 kg each come to 45,39 kg.
  EXPECT_EQ(Cell(*window->List, 1, 9), QStringLiteral("45,39"));  // 51 × 0,89
  // -1: 10 000 / 300 = 33,3 bars as the line prints them.
  form->RadioButton2->setChecked(true);
  form->Edit7->setText(QStringLiteral("300"));
  add(form->TabSheet2);
  EXPECT_EQ(window->List->Positions().back()[PositionField::Count], "33");

  // 1000 / 200 · 4 = 20 m and a lap of 35 · 12 mm at each of 20 / 6 stock bars: 21,4 m.
  form->Edit8->setText(QStringLiteral("4"));
  add(form->TabSheet3);
  // A running-metres row has no length. Its count is the metres, 21,4, its note is "п.м." and its
  // flag is 1.
  PositionText metres = P("П-1", "7", "А240", "12", "", "21,4");
  metres[PositionField::Note] = "п.м.";
  metres[PositionField::RunningMetres] = "1";
  ASSERT_EQ(window->List->Positions().back(), metres);
  // Columns 6 to 9 are note, flag, mass of one and total. The metre mass keeps three decimals, and
  // 21,4 × 0,888 = 19,0032 prints as 19,003.
  EXPECT_EQ(Cell(*window->List, 3, 6), QStringLiteral("п.м."));
  EXPECT_EQ(Cell(*window->List, 3, 7), QStringLiteral("1"));
  EXPECT_EQ(Cell(*window->List, 3, 8), QStringLiteral("0,888"));
  EXPECT_EQ(Cell(*window->List, 3, 9), QStringLiteral("19,003"));  // 21,4 × 0,888
  // The length of a running-metres row cannot be edited, since the row has none.
  EXPECT_FALSE(window->List->flags(window->List->index(3, 4)) & Qt::ItemIsEditable);
  // In the derived tables the row carries the standard and its quantity in metres with the unit
  // "п.м.".
  EXPECT_TRUE(Tables().contains(QStringLiteral("7|ГОСТ 34028-2016|Ø12 А240|21,4|0,888|п.м.|")))
      << Tables().toStdString();
  // Adding to the list writes nothing into the tabs' histories.
  EXPECT_EQ(form->Memo2->Text(), QString());
  EXPECT_EQ(form->Memo3->Text(), QString());

  // A diameter the catalogue lacks has no mass of a metre: said, and nothing added.
  form->Edit10->setText(QStringLiteral("11"));
  add(form->TabSheet3);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].contains(QStringLiteral("11"))) << errors[0].toStdString();
  // Still the four rows added before; the failed add leaves the list as it was.
  EXPECT_EQ(window->List->rowCount(), 4);

  // Each add is one undo step: 4 rows go to 3, then 2, then 1. The seeded row from ReplaceAll
  // remains.
  for (const int rows : {3, 2, 1}) {
    window->Undo->undo();
    EXPECT_EQ(window->List->rowCount(), rows);
  }
  // The choices are kept with the tabs' inputs.
  const QByteArray inputs = common::InputsKeeper::InputsOf(*form);
  EXPECT_TRUE(inputs.contains("EditNewElement= П-1 \n")) << inputs.toStdString();
  EXPECT_TRUE(inputs.contains("ComboBoxNewClass=А240\n")) << inputs.toStdString();
}

// A mesh's running metres fed from its tab survive the list file: «п.м.» and the flag in the
// file's last two columns, the same cells back on opening it.
TEST_F(SteelScheduleWindowTest, RunningMetresFedFromTheTabSaveAndOpenWithTheirCells) {
  // The class is not set here, so the row takes А500С, the class that stands at start.
  window->EditNewElement->setText(QStringLiteral("П-1"));
  form->Edit8->setText(QStringLiteral("4"));
  form->TabSheet3->findChild<QAction*>(QStringLiteral("AddToSteelSchedule"))->trigger();
  PositionText metres = P("П-1", "1", "А500С", "12", "", "21,4");
  metres[PositionField::Note] = "п.м.";
  metres[PositionField::RunningMetres] = "1";
  ASSERT_EQ(window->List->Positions(), std::vector<PositionText>{metres});

  // The file's bytes are checked raw, in the single-byte encoding the list is saved in. The header
  // ends with the two added columns, and the row carries an empty length field and the flag 1.
  const QString saved = folder.filePath("slab.csv");
  Answer(saved);
  window->SaveList->click();
  EXPECT_TRUE(ui_test::ReadBytes(saved).endsWith(
      QByteArray(";\xcf\xf0\xe8\xec\xe5\xf7\xe0\xed\xe8\xe5;\xef.\xec.\r\n"
                 "\xcf-1;1;\xc0\x35\x30\x30\xd1;12;;21,4;\xef.\xec.;1\r\n")))
      << ui_test::ReadBytes(saved).toStdString();
  // The list was just saved and is unchanged, so New clears it without a question.
  window->NewList->click();
  ASSERT_EQ(window->List->rowCount(), 0);
  // The dialog still answers with slab.csv, so this reopens the file just written.
  window->OpenList->click();
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(window->List->Positions(), std::vector<PositionText>{metres});
  EXPECT_EQ(Cell(*window->List, 0, 9), QStringLiteral("19,003"));
}

// Row 1 starts as a copy of row 0 with one bar. Each case writes one bad cell into it and checks
// the cell's tooltip, its coloured background and its empty mass. It also checks the faulty-count
// label and that the row drops out of the tables. The tables then hold only row 0's 10 × 0,89 =
// 8,9 kg.
TEST_F(SteelScheduleWindowTest, EveryBadCellIsMarkedNamedAndLeftOutUntilMended) {
  Fill({P("Б-1", "1", "А500С", "12", "1000", "10"), P("Б-1", "2", "А500С", "12", "1000", "1")});
  const QString before = Tables();
  const struct {
    int column;
    const char* text;
    const char* tooltip;
  } cases[] = {
      {0, "", "Не указана марка"},
      {1, "1", "Позиция 1 уже есть в элементе «Б-1»"},
      {3, "13", "Диаметр 13 мм отсутствует в сортаменте"},
      {4, "1 000", "«1 000» не число"},
      {5, "2.5", "Количество должно быть целым числом больше нуля"},
  };
  for (const auto& c : cases) {
    window->List->setData(window->List->index(1, c.column), QString::fromUtf8(c.text),
                          Qt::EditRole);
    EXPECT_EQ(Cell(*window->List, 1, c.column, Qt::ToolTipRole), QString::fromUtf8(c.tooltip))
        << c.tooltip;
    EXPECT_TRUE(window->List->index(1, c.column).data(Qt::BackgroundRole).isValid()) << c.tooltip;
    EXPECT_EQ(Cell(*window->List, 1, 9), QString()) << c.tooltip;
    EXPECT_EQ(window->FaultyPositions->text(),
              QStringLiteral("Позиций с ошибками: 1; в таблицы они не вошли"))
        << c.tooltip;
    EXPECT_NE(Tables(), before) << c.tooltip;
    EXPECT_TRUE(Tables().contains(QStringLiteral("Б-1|8,9|8,9|8,9|"))) << c.tooltip;
    // The text typed stays, and one undo mends it.
    EXPECT_EQ(Cell(*window->List, 1, c.column), QString::fromUtf8(c.text));
    // The bad entry was a single undo step, so one undo restores both the tables and the empty
    // label.
    window->Undo->undo();
    EXPECT_EQ(Tables(), before) << c.tooltip;
    EXPECT_EQ(window->FaultyPositions->text(), QString());
  }
}

// Row 0 is under 50 mm and row 3 is over 11 700 mm: both are only warnings. Row 1's diameter 11 is
// a fault, and row 2 is plain, with no background at all.
TEST_F(SteelScheduleWindowTest, AnImplausibleCellIsLitApartFromAFaultAndStillCounts) {
  Fill({P("Б-1", "1", "А500С", "12", "5,98", "1"), P("Б-1", "2", "А500С", "11", "1000", "1"),
        P("Б-1", "3", "А500С", "12", "1000", "1"), P("Б-1", "4", "А500С", "12", "59800", "1")});
  const QVariant warning = window->List->index(0, 4).data(Qt::BackgroundRole);
  const QVariant fault = window->List->index(1, 3).data(Qt::BackgroundRole);
  ASSERT_TRUE(warning.isValid());
  ASSERT_TRUE(fault.isValid());
  // Warnings and faults are painted in different colours.
  EXPECT_NE(warning.value<QBrush>().color(), fault.value<QBrush>().color());
  EXPECT_FALSE(window->List->index(2, 4).data(Qt::BackgroundRole).isValid());
  EXPECT_EQ(Cell(*window->List, 0, 4, Qt::ToolTipRole),
            QStringLiteral("длина меньше 50 мм: длина в миллиметрах?"));
  EXPECT_EQ(Cell(*window->List, 3, 4, Qt::ToolTipRole),
            QStringLiteral("длина больше 11 700 мм: стержень длиннее складского, нужен стык"));
  // Both count: 0,005 + 0,89 + 53,10 kg.
  EXPECT_EQ(Cell(*window->List, 0, 9), QStringLiteral("0,005"));
  EXPECT_EQ(window->FaultyPositions->text(),
            QStringLiteral("Позиций с ошибками: 1; в таблицы они не вошли"));
  EXPECT_TRUE(Tables().contains(QStringLiteral("Всего|54,0|54,0|54,0|"))) << Tables().toStdString();
}

// Column 0 is at least as wide as its longest mark in the view's font. The mass columns are at
// least as wide as their headings in the header's font.
TEST_F(SteelScheduleWindowTest, ColumnsAreAsWideAsTheirHeadingsAndContents) {
  const QString mark = QStringLiteral("Б-1 (ось А–Б, нижняя сетка)");
  Fill({P("Б-1 (ось А–Б, нижняя сетка)", "1", "А500С", "12", "1000", "1")});
  const QFontMetrics metrics(window->PositionsView->font());
  EXPECT_GE(window->PositionsView->columnWidth(0), metrics.horizontalAdvance(mark));
  const QFontMetrics heading(window->PositionsView->horizontalHeader()->font());
  for (const auto& [column, text] : {std::pair{8, "Масса ед., кг"}, {9, "Масса, кг"}}) {
    EXPECT_GE(window->PositionsView->columnWidth(column),
              heading.horizontalAdvance(QString::fromUtf8(text)))
        << text;
  }
}

TEST_F(SteelScheduleWindowTest, EditsAreOneUndoStepEach) {
  Fill({P("Б-1", "1", "А500С", "12", "1000", "1"), P("Б-1", "2", "А240", "8", "1000", "1"),
        P("Б-1", "3", "А240", "10", "1000", "1")});
  // Cleared so that only the edits below are counted as undo steps.
  window->Undo->clear();
  const std::vector<PositionText> start = window->List->Positions();

  // Move down, delete two rows apart, add, paste two rows.
  window->PositionsView->setCurrentIndex(window->List->index(0, 0));
  // Moving row 0 down puts it at index 1.
  window->MoveDown->click();
  EXPECT_EQ(window->List->Positions()[1], start[0]);
  // Rows 0 and 2 are selected apart, and one delete removes both, leaving only the moved row.
  window->PositionsView->selectionModel()->select(window->List->index(0, 0),
                                                  QItemSelectionModel::ClearAndSelect);
  window->PositionsView->selectionModel()->select(window->List->index(2, 0),
                                                  QItemSelectionModel::Select);
  window->DeletePositions->click();
  EXPECT_EQ(window->List->Positions(), (std::vector<PositionText>{start[0]}));
  // Two tab-separated rows ending in CRLF, the same form that copying produces.
  QApplication::clipboard()->setText("Б-2\t1\tА400\t16\t2000\t4\r\nБ-2\t2\tА400\t16\t500\t8\r\n");
  window->PastePositions->click();
  ASSERT_EQ(window->List->rowCount(), 3);
  EXPECT_EQ(window->List->Positions()[2], P("Б-2", "2", "А400", "16", "500", "8"));
  // Move, delete and paste are three steps in all; the two pasted rows count as one.
  EXPECT_EQ(window->Undo->count(), 3);

  // Undoing the paste removes both of its rows together, leaving one row.
  window->Undo->undo();
  EXPECT_EQ(window->List->rowCount(), 1);
  window->Undo->undo();
  window->Undo->undo();
  EXPECT_EQ(window->List->Positions(), start);
  // Redo reapplies the move, so the first row is again second.
  window->Undo->redo();
  EXPECT_EQ(window->List->Positions()[1], start[0]);
}

TEST_F(SteelScheduleWindowTest, CopiesRowsTabSeparated) {
  Fill({P("Б-1", "1", "А500С", "12", "1000", "1"), P("Б-1", "2", "А240", "8,5", "1000", "1")});
  // The selection reaches column 7, yet each row is copied as its six input cells. Cells are
  // separated by tabs, each row ends in CRLF, and "8,5" keeps its comma as typed.
  window->PositionsView->selectionModel()->select(
      QItemSelection(window->List->index(0, 0), window->List->index(1, 7)),
      QItemSelectionModel::ClearAndSelect);
  window->CopyPositions->click();
  EXPECT_EQ(QApplication::clipboard()->text(),
            QStringLiteral("Б-1\t1\tА500С\t12\t1000\t1\r\nБ-1\t2\tА240\t8,5\t1000\t1\r\n"));
}

TEST_F(SteelScheduleWindowTest, ClassAndDiameterArePickedFromListsOrTyped) {
  Fill({P("Б-1", "1", "А500С", "12", "1000", "1")});
  window->show();
  // For each column: the picks the editor offers, then a text typed in. "Вр-1" is not among the
  // classes, which shows that typing is not limited to the list.
  for (const auto& [field, items, typed] :
       {std::tuple{PositionField::Class, QStringList{"А240", "А400", "А500С", "В500С"}, "Вр-1"},
        std::tuple{PositionField::Diameter,
                   QStringList{"3", "4", "5", "6", "7", "8", "9", "10", "12", "14", "16", "18",
                               "20", "22", "25", "28", "32", "36", "40"},
                   "14"}}) {
    const QModelIndex cell = window->List->index(0, static_cast<int>(field));
    window->PositionsView->setCurrentIndex(cell);
    window->PositionsView->edit(cell);
    // The cell editor is a combo box the view finds by its object name.
    auto* pick = window->PositionsView->findChild<QComboBox*>("CellPick");
    ASSERT_NE(pick, nullptr);
    QStringList shown;
    for (int i = 0; i < pick->count(); ++i) shown += pick->itemText(i);
    EXPECT_EQ(shown, items);
    pick->setEditText(QString::fromUtf8(typed));
    QAbstractItemDelegate* delegate = window->PositionsView->itemDelegate();
    // Committing and closing through the delegate's signals does what the user's Enter does when
    // an edit ends.
    emit delegate->commitData(pick);
    emit delegate->closeEditor(pick);
    // The closed editor is deleted only when deferred deletes run. Without this, the next round's
    // findChild could return the old combo box.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Cell(*window->List, 0, static_cast<int>(field)), QString::fromUtf8(typed));
  }
}

TEST_F(SteelScheduleWindowTest, TablesExportForSpreadsheets) {
  Fill({P("Б-1", "1", "А500С", "12", "1000", "10")});
  const QString csv = folder.filePath("schedule.csv");
  Answer(csv);
  // The export writes whichever table tab is current.
  window->SteelTabs->setCurrentWidget(window->ScheduleView);
  window->ExportTable->click();
  EXPECT_TRUE(errors.empty());
  const QByteArray bytes = ui_test::ReadBytes(csv);
  // The file starts with the UTF-8 byte order mark and then the first heading.
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF\xD0\x9C\xD0\xB0\xD1\x80\xD0\xBA\xD0\xB0"));  // «Марка»
  // The user's decimal separator, no grouping, for a spreadsheet to read the numbers.
  EXPECT_TRUE(bytes.endsWith(QStringLiteral("\r\nВсего;8,9;8,9;8,9\r\n").toUtf8()));
}

// The positions are given out of number order, with two classes.
TEST_F(SteelScheduleWindowTest, TablesAreViewsWithTheirCellsJoined) {
  Fill({P("Б-1", "2", "А500С", "16", "2000", "3"), P("Б-1", "1", "А500С", "12", "1000", "10"),
        P("Б-1", "3", "А240", "8", "1000", "10")});
  // 22,4 agrees with 9,48 + 8,9 + 4,0, the totals built from the printed unit masses.
  EXPECT_EQ(Cell(*window->Schedule, 5, 6), QStringLiteral("22,4"));
  // Joined cells are view spans, not repeated texts.
  EXPECT_EQ(window->ScheduleView->columnSpan(2, 3), 3);
  EXPECT_EQ(window->ScheduleView->rowSpan(0, 0), 5);
  // A heading broken into lines on paper is one line on the screen.
  EXPECT_EQ(Cell(*window->Schedule, 0, 0), QStringLiteral("Марка элемента"));
  EXPECT_EQ(Cell(*window->BarsByElement, 2, 2), QStringLiteral("Ø12 А500С, L = 1000"));
  // «Масса, кг» of the list is «Кол.» × «Масса ед., кг» as printed.
  EXPECT_EQ(Cell(*window->List, 0, 8), QStringLiteral("3,16"));
  EXPECT_EQ(Cell(*window->List, 0, 9), QStringLiteral("9,48"));
}

TEST_F(SteelScheduleWindowTest, SavesWindows1251AndOpensUtf8MarkingBadRows) {
  Fill({P("Б-1", "1", "А500С", "12", "1000", "2")});
  const QString saved = folder.filePath("list.csv");
  Answer(saved);
  window->SaveList->click();
  // The bytes are compared whole: a header and one row, each ending in CRLF.
  EXPECT_EQ(ui_test::ReadBytes(saved),
            QByteArray("\xdd\xeb\xe5\xec\xe5\xed\xf2;\xcf\xee\xe7.;\xca\xeb\xe0\xf1\xf1;"
                       "\xc4\xe8\xe0\xec\xe5\xf2\xf0, \xec\xec;\xc4\xeb\xe8\xed\xe0, \xec\xec;"
                       "\xca\xee\xeb., \xf8\xf2\r\n\xc1-1;1;\xc0\x35\x30\x30\xd1;12;1000;2\r\n"));

  const QString utf8 = folder.filePath("utf8.csv");
  // UTF-8 with a byte order mark and bare LF endings. The last row stops after the class.
  ui_test::WriteBytes(utf8,
                      QStringLiteral("\uFEFFЭлемент;Поз.;Класс;Диаметр, мм;Длина, мм;Кол., шт\n"
                                     "Б-2;1;А400;16;2000;4\nБ-2;2;А400\n")
                          .toUtf8());
  Answer(utf8);
  window->OpenList->click();
  EXPECT_TRUE(errors.empty());
  ASSERT_EQ(window->List->rowCount(), 2);
  // The short row is kept and marked in its first empty cell rather than refused.
  EXPECT_EQ(Cell(*window->List, 1, 3, Qt::ToolTipRole), QStringLiteral("Не заполнено"));
  // Another document: nothing of the one before to undo.
  EXPECT_FALSE(window->Undo->canUndo());

  // A file that is no list changes nothing.
  for (const QByteArray& bytes : {QByteArray(),
                                  QByteArray("\x7f"
                                             "ELF\x02\x01\x01\0\0\0",
                                             10),
                                  QByteArray("1;2;3\r\n")}) {
    errors.clear();
    ui_test::WriteBytes(utf8, bytes);
    window->OpenList->click();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains(QDir::toNativeSeparators(utf8))) << errors[0].toStdString();
    EXPECT_EQ(window->List->rowCount(), 2);
  }
}

#ifndef _WIN32
// Saving is expected to keep the file "old" intact when the write fails part way.
TEST_F(SteelScheduleWindowTest, ASaveOntoAFullDiskKeepsTheOldFile) {
  const QString saved = folder.filePath("list.csv");
  ui_test::WriteBytes(saved, "old");
  // 200 rows make the file larger than the 1000-byte limit set below.
  std::vector<PositionText> many(200, P("Б-1", "1", "А500С", "12", "1000", "2"));
  Fill(many);
  Answer(saved);
  // With the signal ignored, going over the limit makes the write fail instead of killing the
  // process.
  std::signal(SIGXFSZ, SIG_IGN);  // as the program ignores it
  ui_test::LimitFileSize(1000);
  window->SaveList->click();
  // The limit is lifted at once, so the test's own later writes are not cut short.
  ui_test::LimitFileSize(RLIM_INFINITY);
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(ui_test::ReadBytes(saved), QByteArray("old"));
  // No temporary file is left next to the list.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"list.csv"});
}
#endif

TEST_F(SteelScheduleWindowTest, TheListIsKeptAsItChangesAndComesBack) {
  // Restore with an empty folder starts with an empty list.
  window->KeepIn(folder.path(), common::RecoveryKeeper::Start::Restore);
  Fill({P("Б-1", "1", "А500С", "12", "1000", "2")});
  // Written within a second of the edit, with the program still running: a kill after it loses
  // nothing.
  const QString kept = rebarcalc::SteelListKeeper::FileIn(folder.path());
  // The wait allows five seconds for a write that is expected within one, to leave room on slow
  // machines.
  QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(kept), 5000);
  EXPECT_TRUE(ui_test::ReadBytes(kept).endsWith("\xc1-1;1;\xc0\x35\x30\x30\xd1;12;1000;2\r\n"));
  window->List->setData(window->List->index(0, 5), QStringLiteral("3"), Qt::EditRole);
  // The fixture's window pointer is stale from here on, so the rest of this test goes through
  // form->SteelSchedule.
  form.reset();  // the close writes what waits

  form = std::make_unique<TForm1>();
  form->SteelSchedule->KeepIn(folder.path(), common::RecoveryKeeper::Start::Restore);
  EXPECT_EQ(form->SteelSchedule->List->Positions(),
            (std::vector<PositionText>{P("Б-1", "1", "А500С", "12", "1000", "3")}));
  // A restored list starts a fresh undo history.
  EXPECT_FALSE(form->SteelSchedule->Undo->canUndo());
  form.reset();

  // Fresh: empty, the kept file as it was.
  form = std::make_unique<TForm1>();
  // Fresh ignores the kept file and leaves it untouched; the check after the reset shows the count
  // 3 still on disk.
  form->SteelSchedule->KeepIn(folder.path(), common::RecoveryKeeper::Start::Fresh);
  EXPECT_EQ(form->SteelSchedule->List->rowCount(), 0);
  form.reset();
  EXPECT_TRUE(ui_test::ReadBytes(kept).endsWith(";3\r\n"));
}

TEST_F(SteelScheduleWindowTest, AListIsADocumentThatAsksBeforeItsChangesAreLeft) {
  // Its close is asked about, so the window must hide once shown.
  SKIP_UNLESS_WINDOWS_HIDE();
  using Reply = SteelScheduleWindow::SaveAnswer;
  const QString title = QStringLiteral(" — Ведомость расхода стали");
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Новый список") + title);
  Fill({P("Б-1", "1", "А500С", "12", "1000", "2")});
  // A star after the name marks unsaved changes.
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Новый список*") + title);

  // «Новый»: Cancel keeps the list, «Не сохранять» leaves it.
  window->NewList->click();
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0],
            QStringLiteral("Список позиций «Новый список» изменен. Сохранить изменения?"));
  EXPECT_EQ(window->List->rowCount(), 1);
  // Discard lets New go ahead: the list empties, the title loses its star, and the undo history is
  // cleared.
  answer = Reply::Discard;
  window->NewList->click();
  EXPECT_EQ(window->List->rowCount(), 0);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Новый список") + title);
  EXPECT_FALSE(window->Undo->canUndo());

  // Saved, it is named; changed again, starred; undone to the saved list, plain again.
  const QString first = folder.filePath("first.csv");
  Fill({P("Б-1", "1", "А500С", "12", "1000", "2")});
  Answer(first);
  window->SaveList->click();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("first.csv") + title);
  // Changed, the title gets a star; undone back to the saved state, the star goes.
  window->List->setData(window->List->index(0, 5), QStringLiteral("3"), Qt::EditRole);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("first.csv*") + title);
  window->Undo->undo();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("first.csv") + title);

  // «Открыть…» with changes: «Сохранить» writes them to the list's own file first.
  window->List->setData(window->List->index(0, 5), QStringLiteral("4"), Qt::EditRole);
  const QString second = folder.filePath("second.csv");
  ui_test::WriteBytes(second, QStringLiteral("Элемент;Поз.;Класс;Диаметр, мм;Длина, мм;Кол., шт\n"
                                             "П-1;1;А240;8;500;1\n")
                                  .toUtf8());
  // The save goes to first.csv, the list's own file, not to the dialog's answer. The dialog's
  // answer is used only to pick the file to open.
  answer = Reply::Save;
  questions.clear();
  Answer(second);
  window->OpenList->click();
  EXPECT_EQ(questions.size(), 1u);
  EXPECT_TRUE(ui_test::ReadBytes(first).endsWith(";12;1000;4\r\n"));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("second.csv") + title);
  EXPECT_EQ(window->List->rowCount(), 1);

  // Closing the window with changes asks; Cancel keeps it open.
  window->show();
  window->List->setData(window->List->index(0, 5), QStringLiteral("5"), Qt::EditRole);
  answer = Reply::Cancel;
  questions.clear();
  // With Cancel the window stays open; with Discard it hides but keeps its rows.
  window->close();
  EXPECT_EQ(questions.size(), 1u);
  EXPECT_TRUE(window->isVisible());
  answer = Reply::Discard;
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->List->rowCount(), 1);  // nothing is lost: it is there when it comes back

  // The last five files, the latest first, each opening its list.
  for (const char* name : {"3.csv", "4.csv", "5.csv", "6.csv"}) {
    Answer(folder.filePath(QString::fromLatin1(name)));
    window->SaveList->click();
  }
  QStringList recent;
  for (const QAction* action : window->RecentLists->menu()->actions()) recent << action->text();
  EXPECT_EQ(recent, (QStringList{"6.csv", "5.csv", "4.csv", "3.csv", "second.csv"}.replaceInStrings(
                        QRegularExpression("^"), QDir::toNativeSeparators(folder.path() + "/"))));
  // The oldest entry, second.csv, opens without a question because the list is unchanged since it
  // was saved. Opening it moves it to the front of the recent files.
  window->RecentLists->menu()->actions().last()->trigger();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("second.csv") + title);
  EXPECT_EQ(window->RecentFiles().front(), second);
  EXPECT_TRUE(errors.empty());
}

// Closed by the program's end, the list asks nothing: the kept copy comes back with its file's
// name and its star.
TEST_F(SteelScheduleWindowTest, TheDocumentComesBackAsItWasAtTheClose) {
  window->KeepIn(folder.path(), common::RecoveryKeeper::Start::Restore);
  const QString saved = folder.filePath("beam.csv");
  Fill({P("Б-1", "1", "А500С", "12", "1000", "2")});
  Answer(saved);
  window->SaveList->click();
  window->List->setData(window->List->index(0, 5), QStringLiteral("3"), Qt::EditRole);
  form->show();
  window->show();
  // Closing the main window while the list is changed asks nothing; the kept copy carries the
  // change.
  form->close();
  EXPECT_TRUE(questions.empty());
  form.reset();

  // The first pass restores the starred state, then saves through SaveFile with no dialog. The
  // second pass therefore finds the same list with a plain title.
  for (const bool changed : {true, false}) {
    form = std::make_unique<TForm1>();
    window = form->SteelSchedule;
    window->KeepIn(folder.path(), common::RecoveryKeeper::Start::Restore);
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("beam.csv%1 — Ведомость расхода стали").arg(changed ? "*" : ""));
    EXPECT_EQ(window->List->Positions(),
              (std::vector<PositionText>{P("Б-1", "1", "А500С", "12", "1000", "3")}));
    EXPECT_EQ(window->RecentFiles(), QStringList{saved});
    if (changed) window->SaveFile(saved);
    form.reset();
  }

  // A fresh start is a new list; the recent files stay.
  form = std::make_unique<TForm1>();
  window = form->SteelSchedule;
  // Fresh starts a new list but keeps the recent files.
  window->KeepIn(folder.path(), common::RecoveryKeeper::Start::Fresh);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Новый список — Ведомость расхода стали"));
  EXPECT_EQ(window->RecentFiles(), QStringList{saved});
}

#ifdef REBARCALC_EXECUTABLE
// A termination signal ends the program without a question, the changed list and its document
// kept as they were.
TEST_F(SteelScheduleWindowTest, ATerminationSignalAsksNothingAndKeepsTheChangedList) {
  // The child's data home points into a temporary folder, so its kept files live under that
  // folder. The offscreen platform lets it run without a display.
  QTemporaryDir dataHome;
  const QString kept = dataHome.filePath(QStringLiteral("rebarcalc/recovery"));
  ASSERT_TRUE(QDir().mkpath(kept));
  const QByteArray list =
      "\xdd\xeb\xe5\xec\xe5\xed\xf2;\xcf\xee\xe7.;\xca\xeb\xe0\xf1\xf1;"
      "\xc4\xe8\xe0\xec\xe5\xf2\xf0, \xec\xec;\xc4\xeb\xe8\xed\xe0, \xec\xec;"
      "\xca\xee\xeb., \xf8\xf2\r\n\xc1-1;1;\xc0\x35\x30\x30\xd1;12;1000;3\r\n";
  const QByteArray document = "file=/home/user/beam.csv\nchanged=1\nrecent=/home/user/beam.csv\n";
  ui_test::WriteBytes(rebarcalc::SteelListKeeper::FileIn(kept), list);
  ui_test::WriteBytes(rebarcalc::SteelListKeeper::DocumentFileIn(kept), document);
  // Its removal tells that the list has been taken.
  const QString leftover = rebarcalc::SteelListKeeper::FileIn(kept) + QStringLiteral(".Ab12Cd");
  ui_test::WriteBytes(leftover, "partial");

  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(REBARCALC_EXECUTABLE), {});
  ASSERT_TRUE(program.waitForStarted());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(leftover); }, 30000));
  program.terminate();
  ASSERT_TRUE(program.waitForFinished(30000));
  // Ends by the signal, exit code 128 + 15. Both kept files stay byte for byte as they were
  // written.
  EXPECT_EQ(program.exitCode(), 128 + SIGTERM);
  EXPECT_EQ(ui_test::ReadBytes(rebarcalc::SteelListKeeper::FileIn(kept)), list);
  EXPECT_EQ(ui_test::ReadBytes(rebarcalc::SteelListKeeper::DocumentFileIn(kept)), document);
}
#endif

TEST_F(SteelScheduleWindowTest, AKeptFileThatIsNoListIsSetAsideAndNamed) {
  const QString kept = rebarcalc::SteelListKeeper::FileIn(folder.path());
  ui_test::WriteBytes(kept, "not a list");
  window->KeepIn(folder.path(), common::RecoveryKeeper::Start::Restore);
  // The error may come after the event loop runs, hence the wait.
  QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1u, 5000);
  EXPECT_TRUE(errors[0].startsWith(
      QStringLiteral("Список позиций ведомости расхода стали не восстановлен: Файл не является")));
  // The unreadable file is renamed with a suffix, keeping its bytes, and the list starts empty.
  const QStringList aside =
      QDir(folder.path()).entryList({QStringLiteral("SteelList.csv.unreadable-*")});
  ASSERT_EQ(aside.size(), 1);
  EXPECT_EQ(ui_test::ReadBytes(folder.filePath(aside[0])), QByteArray("not a list"));
  EXPECT_EQ(window->List->rowCount(), 0);
}

// The poppler tools that read the PDF back are Linux programs.
#ifndef _WIN32
using ui_test::PdfPages;

TEST_F(SteelScheduleWindowTest, PdfOfA200PositionListIsTheFormOnA4WithHeadingOnEveryPage) {
  std::vector<PositionText> positions;
  const char* const diameters[] = {"8", "12", "16", "20", "25"};
  // 200 positions: i / 5 + 1 gives elements Б-1 to Б-40, each with positions 1 to 5. The diameters
  // cycle 8, 12, 16, 20, 25 and the classes alternate with i.
  for (int i = 0; i < 200; ++i) {
    const std::string mark = "Б-" + std::to_string(i / 5 + 1);
    const std::string number = std::to_string(i % 5 + 1);
    positions.push_back(
        P(mark.c_str(), number.c_str(), i % 2 ? "А240" : "А500С", diameters[i % 5], "1000", "10"));
  }
  Fill(positions);
  // The list is saved under this name so every page can be checked for it.
  const QString list = folder.filePath("Плита П-1.csv");
  Answer(list);
  window->SaveList->click();
  const struct {
    QTableView* view;
    const char* title;
    const char* heading;
    // The schedule prints landscape and the bars-by-element table portrait, both on A4.
    const char* size;  // pdfinfo's page size, points
  } tables[] = {
      {window->ScheduleView, "Ведомость расхода стали, кг", "Марка", "842 x 595"},
      {window->BarsByElementView, "Спецификация", "Обозначение", "595 x 842"},
  };
  for (const auto& table : tables) {
    const QString pdf = folder.filePath("table.pdf");
    Answer(pdf);
    window->SteelTabs->setCurrentWidget(table.view);
    window->SaveTableAsPdf->click();
    ASSERT_TRUE(errors.empty()) << errors[0].toStdString();
    const QStringList pages = PdfPages(pdf);
    ASSERT_GE(pages.size(), 2) << table.title;
    EXPECT_TRUE(pages[0].contains(QString::fromUtf8(table.title))) << table.title;
    // The title is printed only on the first page; the heading, file name and sheet count are on
    // every page.
    EXPECT_FALSE(pages[1].contains(QString::fromUtf8(table.title))) << table.title;
    const QString all = pages.join(u'\n');
    for (int page = 0; page < pages.size(); ++page) {
      EXPECT_TRUE(pages[page].contains(QString::fromUtf8(table.heading))) << page;
      EXPECT_TRUE(pages[page].contains(QStringLiteral("Плита П-1.csv"))) << page;
      EXPECT_TRUE(
          pages[page].contains(QStringLiteral("Лист %1 из %2").arg(page + 1).arg(pages.size())));
      // No program name and no time on a drawing's page.
      EXPECT_FALSE(pages[page].contains(QStringLiteral("Rebarcalc"), Qt::CaseInsensitive));
      EXPECT_FALSE(pages[page].contains(QRegularExpression(QStringLiteral("\\d\\d:\\d\\d"))));
    }
    for (int element = 1; element <= 40; ++element) {
      // The lookahead keeps Б-1 from being matched inside Б-10 to Б-19.
      EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("Б-%1(?!\\d)").arg(element))))
          << element;
    }
    QProcess info;
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished(60000));
    const QString pageSize = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(pageSize.contains(
        QRegularExpression(QStringLiteral("Page size: +%1 pts \\(A4\\)").arg(table.size))))
        << table.title << pageSize.toStdString();
    if (table.view != window->BarsByElementView) continue;
    // At 1:1 the form's 185 mm run from the 20 mm margin to 5 mm before the edge: at 10 pixels
    // to the millimetre the grid's outer lines are near pixels 200 and 2050 across the middle.
    const QString image = folder.filePath("page");
    QProcess render;
    // 254 dpi is 10 pixels to the millimetre, since an inch is 25,4 mm.
    render.start("pdftoppm",
                 {"-r", "254", "-f", "1", "-l", "1", "-gray", "-singlefile", pdf, image});
    ASSERT_TRUE(render.waitForFinished(60000));
    const QImage page(image + QStringLiteral(".pgm"));
    ASSERT_FALSE(page.isNull());
    int left = -1;
    int right = -1;
    // Along the middle row, the first and last pixels darker than mid-grey are the grid's outer
    // lines.
    for (int x = 0; x < page.width(); ++x) {
      if (qGray(page.pixel(x, page.height() / 2)) < 128) {
        if (left < 0) left = x;
        right = x;
      }
    }
    EXPECT_NEAR(left, 200, 3);
    EXPECT_NEAR(right, 2050, 3);
  }
  // The schedule's grand total: 40 × (4,0 + 8,9 + 15,8 + 24,7 + 38,4), the cells of 10 bars of
  // 1 m each at the printed masses of one.
  EXPECT_EQ(Cell(*window->Schedule, window->Schedule->rowCount() - 1,
                 window->Schedule->columnCount() - 1),
            QStringLiteral("3 672,0"));
}

// Answers the question about positions in error when it comes: a button by its name, or Enter
// for the default.
void AnswerQuestion(const char* button, QString* text = nullptr) {
  // Queued so that it runs inside the modal box's own event loop once the click opens it; the
  // click itself blocks until the box closes. A failed ASSERT here only leaves the lambda.
  QTimer::singleShot(0, [button, text] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->objectName(), QStringLiteral("OmittedPositionsQuestion"));
    if (text) *text = box->text();
    if (button == nullptr) {
      QTest::keyClick(box, Qt::Key_Return);
    } else {
      box->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }
  });
}

TEST_F(SteelScheduleWindowTest, NoOutputLeavesPositionsInErrorOutUnsaid) {
  Fill({P("Б-1", "4", "А500С", "11", "1000", "10"), P("Б-1", "5", "А500С", "12", "1000", "10")});
  const QString note = QStringLiteral(
      "Не вошли позиции с ошибками: Б-1 поз. 4 (диаметр 11 мм отсутствует в сортаменте)");
  const struct {
    QPushButton* button;
    const char* file;
    std::function<QString(const QString&)> read;
  } outputs[] = {
      {window->ExportTable, "table.csv",
       [](const QString& path) { return QString::fromUtf8(ui_test::ReadBytes(path)); }},
      {window->SaveTableAsPdf, "table.pdf",
       [](const QString& path) { return PdfPages(path).join(u'\n').simplified(); }},
#ifdef HAVE_DXF
      {window->ExportTableDxf, "table.dxf",
       [](const QString& path) {
         // The texts of the drawing in their order, the note's lines joined again.
         QStringDecoder fromCodePage("windows-1251");
         // The drawing's lines come in pairs, a group code and then its value. The values after
         // code "  1" are the texts.
         const QStringList pairs =
             QString(fromCodePage(ui_test::ReadBytes(path))).split(QStringLiteral("\r\n"));
         QStringList texts;
         for (qsizetype i = 0; i + 1 < pairs.size(); ++i) {
           if (pairs[i] == QStringLiteral("  1")) texts += pairs[i + 1];
         }
         return texts.join(u' ');
       }},
#endif
  };
  window->SteelTabs->setCurrentWidget(window->ScheduleView);
  for (const auto& output : outputs) {
    const QString path = folder.filePath(QString::fromLatin1(output.file));
    int asked = 0;
    // Counts the file dialog's calls, so a cancelled output can be shown to ask for no file.
    common::FileDialog::SetAnswerForTests([&](const common::FileDialog&) -> std::optional<QString> {
      ++asked;
      return path;
    });
    // «Отмена» is the default: Enter writes nothing and asks for no file.
    QString question;
    AnswerQuestion(nullptr, &question);
    output.button->click();
    EXPECT_TRUE(question.contains(QStringLiteral("Б-1 поз. 4 (диаметр 11 мм")))
        << question.toStdString();
    EXPECT_EQ(asked, 0) << output.file;
    EXPECT_FALSE(QFileInfo::exists(path)) << output.file;

    AnswerQuestion("OutputWithout");
    output.button->click();
    EXPECT_EQ(asked, 1) << output.file;
    ASSERT_TRUE(QFileInfo::exists(path)) << output.file;
    const QString text = output.read(path);
    EXPECT_TRUE(text.contains(note)) << output.file << ": " << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("8,9"))) << output.file;
  }
  EXPECT_TRUE(errors.empty());
  // Print: «Отмена» shows no print dialog.
  AnswerQuestion("CancelOutput");
  window->PrintTable->click();
  // No modal window remains once Cancel has answered, so no print dialog opened.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(SteelScheduleWindowTest, TheQuestionNamesTenPositionsAndCountsTheRest) {
  std::vector<PositionText> positions;
  for (int i = 1; i <= 13; ++i) {
    // A length of 0 makes all 13 positions faulty.
    positions.push_back(P("П-1", std::to_string(i).c_str(), "А240", "8", "0", "1"));
  }
  Fill(positions);
  window->SteelTabs->setCurrentWidget(window->BarsByElementView);
  QString question;
  AnswerQuestion("CancelOutput", &question);
  window->ExportTable->click();
  // The first ten are named and the remaining 13 − 10 = 3 are only counted.
  EXPECT_TRUE(question.contains(QStringLiteral("П-1 поз. 10 (длина должна быть больше нуля)")));
  EXPECT_FALSE(question.contains(QStringLiteral("П-1 поз. 11")));
  EXPECT_TRUE(question.contains(QStringLiteral("и еще 3")));
}
#endif

}  // namespace
