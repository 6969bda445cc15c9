// SPDX-License-Identifier: GPL-3.0-or-later
// "Единичный счет": the mass of a number of bars of one diameter and one length.
#include "common/ui/app/error_box.h"
#include "common/ui/fields/controls.h"
#include "common/ui/fields/number_field.h"
#include "rebarcalc/single_count.h"
#include "rebarcalc/ui/Zarudede.h"
#include "rebarcalc/ui/steel_schedule_window.h"

namespace rebarcalc {

using common::Make;

namespace {
const QColor kTabColour{255, 228, 157};  // the design's colour 10347775
}  // namespace

// Builds the single-count tab and wires its buttons. The schedule lambda and the handlers depend
// on the members set here.
void TForm1::CreateSingleCountTab() {
  QWidget* tab = TabSheet1 = AddTabSheet("TabSheet1", "Единичный счет");
  // Only this tab sets a font and text colour on the tab page itself, before its children are
  // created.
  tab->setFont(common::MsSansSerif(15));
  common::SetTextColour(tab, common::colour::kBlack);

  GroupBox1 = Make<QGroupBox>(tab, "GroupBox1", "История вычислений", {288, 8, 273, 377});
  Memo1 = Make<common::HistoryLog>(GroupBox1, "Memo1", {}, {16, 24, 249, 345});
  GroupBox2 = Make<QGroupBox>(tab, "GroupBox2", "Ввод данных", {16, 8, 257, 225});
  Label1 = Make<QLabel>(GroupBox2, "Label1", "Диаметр (мм)", {16, 40, 100, 18});
  Label2 = Make<QLabel>(GroupBox2, "Label2", "Длина   (мм)", {16, 96, 88, 18});
  Label3 = Make<QLabel>(GroupBox2, "Label3", "Количество (шт)", {8, 152, 116, 18});
  // The defaults are diameter 12 mm, length 1000 mm and one piece.
  Edit1 = Make<QLineEdit>(GroupBox2, "Edit1", "12", {160, 40, 65, 26});
  common::NumberField::Attach(Edit1);
  Edit2 = Make<QLineEdit>(GroupBox2, "Edit2", "1000", {160, 96, 65, 26});
  common::NumberField::Attach(Edit2);
  Edit3 = Make<QLineEdit>(GroupBox2, "Edit3", "1", {160, 152, 65, 26});
  common::NumberField::Attach(Edit3);
  GroupBox3 = Make<QGroupBox>(tab, "GroupBox3", {}, {16, 232, 257, 153});
  Button3 = Make<QPushButton>(GroupBox3, "Button3", "Считать", {16, 24, 97, 33});
  Button4 = Make<QPushButton>(GroupBox3, "Button4", "Очистить", {144, 24, 89, 33});
  Button19 = Make<QPushButton>(GroupBox3, "Button19", "Копировать", {16, 64, 97, 33});
  Button20 = Make<QPushButton>(GroupBox3, "Button20", "Вставить", {144, 64, 89, 33});
  Button1 = Make<QPushButton>(GroupBox3, "Button1", "Открыть", {16, 104, 97, 33});
  Button2 = Make<QPushButton>(GroupBox3, "Button2", "Сохранить", {144, 104, 89, 33});

  // Only the three outer boxes are painted; this tab has no inner group.
  for (QGroupBox* box : {GroupBox1, GroupBox2, GroupBox3}) common::SetBackground(box, kTabColour);
  // The history and input boxes get their own font after this call. The button box keeps whatever
  // font this call leaves it.
  UseControlFont(tab);
  GroupBox1->setFont(common::MsSansSerif(13));
  GroupBox2->setFont(common::MsSansSerif(13));
  Memo1->setFont(common::MsSansSerif(16));
  common::SetKeyboardOrder(
      {Memo1, Edit1, Edit2, Edit3, Button1, Button2, Button3, Button4, Button19, Button20});

  // The count text goes to the schedule as typed, with no calculation in between, unlike the
  // segment tab.
  AddsToSteelSchedule(tab, [this] {
    SteelSchedule->AddBars(QStringLiteral("Единичный счет"), common::TextOf(Edit1),
                           common::TextOf(Edit2), common::TextOf(Edit3));
  });

  common::OnClick(Button3, this, &TForm1::Button3Click);
  common::OnClick(Button4, this, &TForm1::Button4Click);
  common::OnClick(Button19, this, &TForm1::BC1);
  common::OnClick(Button20, this, &TForm1::BP1);
  common::OnClick(Button1, this, &TForm1::Button1Click);
  common::OnClick(Button2, this, &TForm1::Button2Click);
}

// The field texts go in as diameter, length, count, followed by the regional separators and the
// trace.
std::vector<std::string> TForm1::CalculateSingleCount(common::CalculationTrace* trace) const {
  return SingleCountEntry(common::TextOf(Edit1), common::TextOf(Edit2), common::TextOf(Edit3),
                          common::RegionalSeparators(), trace);
}

// Each click adds one more entry to the history.
void TForm1::Button3Click() {
  Memo1->AppendLines(CalculateSingleCount());
}

// Empties the whole history box.
void TForm1::Button4Click() {
  Memo1->Clear();
}
// Copies the selected history text.
void TForm1::BC1() {
  Memo1->CopySelection();
}
// Pastes the clipboard into the history.
void TForm1::BP1() {
  Memo1->PasteClipboard();
}
// Opens a log into Memo1 through OpenLog.
void TForm1::Button1Click() {
  OpenLog(Memo1);
}
// Saves Memo1 through SaveLog.
void TForm1::Button2Click() {
  SaveLog(Memo1);
}

}  // namespace rebarcalc
