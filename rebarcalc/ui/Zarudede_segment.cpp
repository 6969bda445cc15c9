// SPDX-License-Identifier: GPL-3.0-or-later
// "Участок": the number and mass of bars laid at a pitch along a segment.
//
// The handler names on this tab do not follow the button names: Button7 calculates
// (Button8Click), Button6 clears (Button7Click) and Button8 saves (Button6Click).
#include "common/ui/app/error_box.h"
#include "common/ui/fields/controls.h"
#include "common/ui/fields/number_field.h"
#include "rebarcalc/segment.h"
#include "rebarcalc/ui/Zarudede.h"
#include "rebarcalc/ui/steel_schedule_window.h"

namespace rebarcalc {

using common::Make;

// Creates the segment tab and binds its buttons to the handlers described at the top. Every member
// set here is read later by the calculation and by the schedule lambda.
void TForm1::CreateSegmentTab() {
  QWidget* tab = TabSheet2 = AddTabSheet("TabSheet2", "Участок");

  GroupBox4 = Make<QGroupBox>(tab, "GroupBox4", "История вычислений", {304, 8, 257, 377});
  Memo2 = Make<common::HistoryLog>(GroupBox4, "Memo2", {}, {16, 24, 225, 337});
  GroupBox5 = Make<QGroupBox>(tab, "GroupBox5", "Ввод данных", {16, 8, 281, 217});
  Label5 = Make<QLabel>(GroupBox5, "Label5", "Дина участка (мм)", {8, 16, 131, 18});
  Label7 = Make<QLabel>(GroupBox5, "Label7", "Шаг арматуры (мм)", {8, 48, 141, 18});
  Label6 = Make<QLabel>(GroupBox5, "Label6", "Диаметр (мм)", {8, 80, 100, 18});
  Label4 = Make<QLabel>(GroupBox5, "Label4", "Длина детали (мм)", {8, 112, 134, 18});
  // Default entries: segment length 10000, pitch 200, diameter 12 and part length 1000, all in
  // millimetres.
  Edit5 = Make<QLineEdit>(GroupBox5, "Edit5", "10000", {160, 16, 89, 26});
  common::NumberField::Attach(Edit5);
  Edit7 = Make<QLineEdit>(GroupBox5, "Edit7", "200", {160, 48, 89, 26});
  common::NumberField::Attach(Edit7);
  Edit4 = Make<QLineEdit>(GroupBox5, "Edit4", "12", {160, 80, 89, 26});
  common::NumberField::Attach(Edit4);
  Edit6 = Make<QLineEdit>(GroupBox5, "Edit6", "1000", {160, 112, 89, 26});
  common::NumberField::Attach(Edit6);
  // The mode box holds the +1 and -1 choices. RadioButton1 (+1) starts checked, so the mode is
  // PlusOne until it is changed.
  GroupBox7 = Make<QGroupBox>(GroupBox5, "GroupBox7", "Режим", {8, 144, 105, 57});
  RadioButton1 = Make<QRadioButton>(GroupBox7, "RadioButton1", "+1", {8, 16, 57, 33});
  RadioButton2 = Make<QRadioButton>(GroupBox7, "RadioButton2", "-1", {56, 16, 41, 33});
  GroupBox6 = Make<QGroupBox>(tab, "GroupBox6", {}, {16, 232, 281, 153});
  Button7 = Make<QPushButton>(GroupBox6, "Button7", "Считать", {24, 24, 97, 33});
  Button6 = Make<QPushButton>(GroupBox6, "Button6", "Очистить", {168, 24, 89, 33});
  Button21 = Make<QPushButton>(GroupBox6, "Button21", "Копировать", {24, 64, 97, 33});
  Button22 = Make<QPushButton>(GroupBox6, "Button22", "Вставить", {168, 64, 89, 33});
  Button5 = Make<QPushButton>(GroupBox6, "Button5", "Открыть", {24, 104, 97, 33});
  Button8 = Make<QPushButton>(GroupBox6, "Button8", "Сохранить", {168, 104, 89, 33});
  RadioButton1->setChecked(true);

  // Unlike the other tabs, the inner mode box GroupBox7 is painted here as well.
  for (QGroupBox* box : {GroupBox4, GroupBox5, GroupBox6, GroupBox7}) {
    common::SetBackground(box, common::colour::kSkyBlue);
  }
  UseControlFont(tab);
  GroupBox4->setFont(common::DefaultFace(13));
  GroupBox5->setFont(common::DefaultFace(13));
  GroupBox7->setFont(common::Arial(13));
  Memo2->setFont(common::DefaultFace(16));
  common::SetKeyboardOrder({Memo2, Edit4, Edit5, Edit6, Edit7, RadioButton1, RadioButton2, Button5,
                            Button6, Button7, Button8, Button21, Button22});

  // The segment's bars: the count the tab's line prints, each of the part's length.
  AddsToSteelSchedule(tab, [this] {
    // This is the same mode mapping as CalculateSegment. If one of them changes, the other must
    // change with it, or the schedule and the history will disagree.
    const SegmentMode mode =
        RadioButton1->isChecked() ? SegmentMode::PlusOne : SegmentMode::MinusOne;
    // The count is worked out fresh from segment length, pitch and mode each time the schedule
    // asks. The diameter and part length are passed as raw texts.
    SteelSchedule->AddBars(QStringLiteral("Участок"), common::TextOf(Edit4), common::TextOf(Edit6),
                           SegmentBarCount(common::TextOf(Edit5), common::TextOf(Edit7), mode));
  });

  common::OnClick(Button7, this, &TForm1::Button8Click);
  common::OnClick(Button6, this, &TForm1::Button7Click);
  common::OnClick(Button21, this, &TForm1::BC2);
  common::OnClick(Button22, this, &TForm1::BP2);
  common::OnClick(Button5, this, &TForm1::Button5click);
  common::OnClick(Button8, this, &TForm1::Button6Click);
}

// The argument order is segment length, pitch, diameter, part length. This does not follow the
// numbering of the edit fields.
std::vector<std::string> TForm1::CalculateSegment(common::CalculationTrace* trace) const {
  const SegmentMode mode = RadioButton1->isChecked() ? SegmentMode::PlusOne : SegmentMode::MinusOne;
  return SegmentCountEntry(common::TextOf(Edit5), common::TextOf(Edit7), common::TextOf(Edit4),
                           common::TextOf(Edit6), mode, common::RegionalSeparators(), trace);
}

// Appends the lines of the calculation to Memo2 and keeps the earlier entries.
void TForm1::Button8Click() {
  Memo2->AppendLines(CalculateSegment());
}

// Clears the whole history of this tab.
void TForm1::Button7Click() {
  Memo2->Clear();
}
// Copies the selected history text.
void TForm1::BC2() {
  Memo2->CopySelection();
}
// Pastes the clipboard into the history.
void TForm1::BP2() {
  Memo2->PasteClipboard();
}
// Opens a saved log into Memo2 through OpenLog.
void TForm1::Button5click() {
  OpenLog(Memo2);
}
// Saves Memo2 through SaveLog.
void TForm1::Button6Click() {
  SaveLog(Memo2);
}

}  // namespace rebarcalc
