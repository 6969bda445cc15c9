// SPDX-License-Identifier: GPL-3.0-or-later
// "Погонные метры": the running metres and mass of the bars of a mesh over an area.
#include "common/ui/app/error_box.h"
#include "common/ui/fields/controls.h"
#include "common/ui/fields/number_field.h"
#include "rebarcalc/running_metres.h"
#include "rebarcalc/ui/Zarudede.h"
#include "rebarcalc/ui/steel_schedule_window.h"

namespace rebarcalc {

using common::Make;

namespace {
const QColor kTabColour{203, 150, 175};  // the design's colour 11507403
}  // namespace

// Builds every widget of the tab at fixed pixel positions inside its parent and stores each one in
// its TForm1 member. The steel-schedule lambda and every click handler read those members, so this
// must run before any of them can fire.
void TForm1::CreateRunningMetresTab() {
  QWidget* tab = TabSheet3 = AddTabSheet("TabSheet3", "Погонные метры");

  // The history box sits on the right of the tab; input fields are on the left and the buttons are
  // below them.
  GroupBox8 = Make<QGroupBox>(tab, "GroupBox8", "История вычислений", {304, 8, 257, 377});
  Memo3 = Make<common::HistoryLog>(GroupBox8, "Memo3", {}, {16, 24, 225, 337});
  GroupBox10 = Make<QGroupBox>(tab, "GroupBox10", "Ввод данных", {16, 8, 281, 241});
  Label8 = Make<QLabel>(GroupBox10, "Label8", "Длина проката (мм)", {8, 24, 142, 18});
  Label9 = Make<QLabel>(GroupBox10, "Label9", "Площадь (кв.м)", {8, 56, 111, 18});
  Label10 = Make<QLabel>(GroupBox10, "Label10", "Шаг арматуры (мм)", {8, 88, 141, 18});
  Label11 = Make<QLabel>(GroupBox10, "Label11", "Диаметр (мм)", {8, 120, 100, 18});
  Label12 = Make<QLabel>(GroupBox10, "Label12", "Перехлест (d арм)", {8, 152, 133, 18});
  ComboBox1 = Make<QComboBox>(GroupBox10, "ComboBox1", {}, {168, 24, 81, 26});
  Edit8 = Make<QLineEdit>(GroupBox10, "Edit8", "5", {168, 56, 81, 26});
  common::NumberField::Attach(Edit8);
  Edit9 = Make<QLineEdit>(GroupBox10, "Edit9", "200", {168, 88, 81, 26});
  common::NumberField::Attach(Edit9);
  Edit10 = Make<QLineEdit>(GroupBox10, "Edit10", "12", {168, 120, 81, 26});
  common::NumberField::Attach(Edit10);
  Edit11 = Make<QLineEdit>(GroupBox10, "Edit11", "35", {168, 152, 81, 26});
  common::NumberField::Attach(Edit11);
  GroupBox11 = Make<QGroupBox>(GroupBox10, "GroupBox11", "Направление", {8, 184, 241, 49});
  RadioButton3 = Make<QRadioButton>(GroupBox11, "RadioButton3", " 1 (X)", {16, 16, 73, 25});
  RadioButton4 = Make<QRadioButton>(GroupBox11, "RadioButton4", " 2(XY)", {152, 16, 73, 25});
  GroupBox9 = Make<QGroupBox>(tab, "GroupBox9", {}, {16, 248, 281, 137});
  Button11 = Make<QPushButton>(GroupBox9, "Button11", "Считать", {16, 16, 97, 33});
  Button10 = Make<QPushButton>(GroupBox9, "Button10", "Очистить", {152, 16, 97, 33});
  Button23 = Make<QPushButton>(GroupBox9, "Button23", "Копировать", {16, 56, 97, 33});
  Button24 = Make<QPushButton>(GroupBox9, "Button24", "Вставить", {152, 56, 97, 33});
  Button9 = Make<QPushButton>(GroupBox9, "Button9", "Открыть", {16, 96, 97, 33});
  Button12 = Make<QPushButton>(GroupBox9, "Button12", "Сохранить", {152, 96, 97, 33});
  // Both direction buttons share GroupBox11 as their parent, so Qt makes them exclusive. Direction
  // 1 is therefore the starting choice.
  RadioButton3->setChecked(true);

  // The stock length is picked from the list or typed; a typed length is used as it stands and
  // never added to the list.
  ComboBox1->setEditable(true);
  // With NoInsert, pressing Enter on a typed length leaves the list at its two entries.
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  ComboBox1->addItems({"12000", "6000"});
  // Index -1 leaves neither entry selected. The opening text then comes only from setEditText,
  // even though "6000" is also one of the entries.
  ComboBox1->setCurrentIndex(-1);
  ComboBox1->setEditText("6000");
  // The editable combo gets the same number-field handling as the line edits below it.
  common::NumberField::Attach(ComboBox1);

  // The direction box has no colour of its own and shows that of the input box around it.
  for (QGroupBox* box : {GroupBox8, GroupBox9, GroupBox10}) common::SetBackground(box, kTabColour);
  // The per-box fonts are set after this call, so they are the last fonts applied to those boxes.
  UseControlFont(tab);
  GroupBox8->setFont(common::DefaultFace(13));
  GroupBox10->setFont(common::DefaultFace(13));
  GroupBox11->setFont(common::Arial(13));
  Memo3->setFont(common::DefaultFace(16));
  common::SetKeyboardOrder({Memo3, Button9, Button10, Button11, Button12, Button23, Button24,
                            ComboBox1, Edit8, Edit9, Edit10, Edit11, RadioButton3, RadioButton4});

  // The lambda reads the fields when the schedule asks for it, not when it is set up here. Its
  // direction mapping (RadioButton3 gives 1, otherwise 2) must stay the same as in
  // CalculateRunningMetres. The diameter text goes in on its own as well as inside the length
  // calculation.
  AddsToSteelSchedule(tab, [this] {
    SteelSchedule->AddRunningMetres(
        QStringLiteral("Погонные метры"), common::TextOf(Edit10),
        RunningMetresLength(common::TextOf(ComboBox1), common::TextOf(Edit8), common::TextOf(Edit9),
                            common::TextOf(Edit10), common::TextOf(Edit11),
                            RadioButton3->isChecked() ? 1 : 2));
  });

  // Button11 calculates, Button10 clears, Button23 and Button24 copy and paste, Button9 opens a
  // log and Button12 saves it.
  common::OnClick(Button11, this, &TForm1::Button11Click);
  common::OnClick(Button10, this, &TForm1::Button10Click);
  common::OnClick(Button23, this, &TForm1::BC3);
  common::OnClick(Button24, this, &TForm1::BP3);
  common::OnClick(Button9, this, &TForm1::Button9Click);
  common::OnClick(Button12, this, &TForm1::Button12Click);
}

// The five field texts go in in the order length of stock, area, pitch, diameter, overlap. If
// RadioButton3 is not checked, the direction is 2. The trace pointer is passed through untouched.
std::vector<std::string> TForm1::CalculateRunningMetres(common::CalculationTrace* trace) const {
  const int directions = RadioButton3->isChecked() ? 1 : 2;
  return RunningMetresEntry(common::TextOf(ComboBox1), common::TextOf(Edit8), common::TextOf(Edit9),
                            common::TextOf(Edit10), common::TextOf(Edit11), directions,
                            common::RegionalSeparators(), trace);
}

// Each click appends a new entry under the earlier ones. Only Button10 removes them.
void TForm1::Button11Click() {
  Memo3->AppendLines(CalculateRunningMetres());
}

// This empties the whole history, not just a selection.
void TForm1::Button10Click() {
  Memo3->Clear();
}
// Copies only the selected part of the history.
void TForm1::BC3() {
  Memo3->CopySelection();
}
// Pastes the clipboard into the history box.
void TForm1::BP3() {
  Memo3->PasteClipboard();
}
// Loading a log is left entirely to OpenLog, with Memo3 as the target.
void TForm1::Button9Click() {
  OpenLog(Memo3);
}
// Saving is left entirely to SaveLog, with Memo3 as the source.
void TForm1::Button12Click() {
  SaveLog(Memo3);
}

}  // namespace rebarcalc
