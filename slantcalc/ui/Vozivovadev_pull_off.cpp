// SPDX-License-Identifier: GPL-3.0-or-later
// The "Отрыв" tab: additional reinforcement that carries a pull-off force.
#include <QLineEdit>

#include "common/ui/app/error_box.h"
#include "common/ui/fields/controls.h"
#include "common/ui/fields/number_field.h"
#include "slantcalc/calculations.h"
#include "slantcalc/ui/Vozivovadev.h"
#include "slantcalc/ui/Vozivovadev_controls.h"

namespace slantcalc {

namespace colour = common::colour;

namespace {

// The angle field: the user types an angle or picks one; until then it holds its prompt.
QComboBox* MakeAngleField(QWidget* parent) {
  auto* field = common::Make<QComboBox>(parent, "ComboBox10", QString(), {184, 48, 97, 24});
  field->setFont(common::MsSansSerif(15));
  field->setEditable(true);
  field->addItems({"60", "45", "30"});
  // What the user types is what is calculated: no completion from the items, and Enter does not
  // add the typed text to the list.
  field->setCompleter(nullptr);
  field->setInsertPolicy(QComboBox::NoInsert);
  field->setCurrentIndex(-1);
  field->setEditText("Угол (град)");
  field->lineEdit()->setCursorPosition(0);  // show the prompt from its start
  common::WidenToFitItems(field);
  return field;
}

}  // namespace

void TForm1::CreatePullOffTab() {
  TabSheet4 = AddPage("TabSheet4", "Отрыв", 15);

  Label17 = MakeLabel(TabSheet4, "Label17", "A", {40, 96, 11, 20});
  ComboBox5 = MakePickList(TabSheet4, "ComboBox5", kRebarClasses, {56, 96, 57, 22}, 15);
  Label18 = MakeLabel(TabSheet4, "Label18", "Класс арматуры", {120, 96, 123, 20});

  GroupBox22 = MakeGroup(TabSheet4, "GroupBox22", "Вид армирования", {16, 8, 289, 81}, 15,
                         colour::kMoneyGreen, colour::kBlack);
  RadioButton7 = MakeRadio(GroupBox22, "RadioButton7", "  Хомуты", {16, 24, 161, 17}, 15, true);
  RadioButton8 =
      MakeRadio(GroupBox22, "RadioButton8", "  Отогнутые стержни", {16, 48, 169, 17}, 15, false);
  ComboBox10 = MakeAngleField(GroupBox22);
  common::NumberField::Attach(ComboBox10);

  GroupBox16 = MakeGroup(TabSheet4, "GroupBox16", "Ввод данных", {8, 128, 297, 97}, 11,
                         colour::kInfoBk, colour::kBlack);
  Label19 = MakeLabel(GroupBox16, "Label19", "Отрывающее усилие (кг)", {16, 32, 187, 20});
  Edit9 = MakeEdit(GroupBox16, "Edit9", {17, 56, 208, 28});
  common::NumberField::Attach(Edit9);

  GroupBox15 = MakeButtonsGroup(TabSheet4, "GroupBox15", {352, 8, 105, 217}, colour::kSkyBlue,
                                colour::kBlack);
  Button14 = MakeTabButton(GroupBox15, "Button14", "Считать", {16, 24, 73, 25});
  Button15 = MakeTabButton(GroupBox15, "Button15", "Отчистить", {15, 72, 75, 25});
  Button16 = MakeTabButton(GroupBox15, "Button16", "Сохранить", {15, 120, 75, 25});
  Button13 = MakeTabButton(GroupBox15, "Button13", "Открыть", {15, 168, 75, 25});

  GroupBox14 = MakeHistoryGroup(TabSheet4, "GroupBox14");
  Memo4 = MakeHistoryLog(GroupBox14, "Memo4");

  // Top to bottom, as the eye reads the page.
  common::SetKeyboardOrder({RadioButton7, RadioButton8, ComboBox10, ComboBox5, Edit9, Button13,
                            Button14, Button15, Button16, Memo4});

  common::OnClick(Button14, this, &TForm1::otruv);
  common::OnClick(Button15, this, &TForm1::othistit4);
  common::OnClick(Button16, this, &TForm1::soxranit4);
  common::OnClick(Button13, this, &TForm1::otkrut4);
}

std::vector<std::string> TForm1::CalculatePullOff(common::CalculationTrace* trace) const {
  const ReinforcementKind kind =
      RadioButton7->isChecked() ? ReinforcementKind::Stirrups : ReinforcementKind::BentUpBars;
  return PullOff(common::TextOf(ComboBox5), common::TextOf(Edit9), common::TextOf(ComboBox10), kind,
                 common::RegionalSeparators(), trace);
}

void TForm1::otruv() {
  Memo4->AppendLines(CalculatePullOff());
}

void TForm1::othistit4() {
  Memo4->Clear();
}
void TForm1::soxranit4() {
  common::SaveFrom(*SaveDialog1, *Memo4);
}
void TForm1::otkrut4() {
  common::OpenInto(*OpenDialog1, *Memo4);
}

}  // namespace slantcalc
