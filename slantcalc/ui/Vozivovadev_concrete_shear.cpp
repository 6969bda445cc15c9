// SPDX-License-Identifier: GPL-3.0-or-later
// The "Без арматуры" tab: shear taken by the concrete of a member without transverse
// reinforcement.
#include "common/ui/app/error_box.h"
#include "common/ui/fields/controls.h"
#include "common/ui/fields/number_field.h"
#include "slantcalc/calculations.h"
#include "slantcalc/ui/Vozivovadev.h"
#include "slantcalc/ui/Vozivovadev_controls.h"

namespace slantcalc {

namespace colour = common::colour;

void TForm1::CreateConcreteShearTab() {
  TabSheet3 = AddPage("TabSheet3", "Без арматуры", 15);

  // MakeButtonsGroup takes its caption type from the page, so this "Кнопки" caption is 15 pixels,
  // against 11 on the bent-up bars tab.
  GroupBox9 =
      MakeButtonsGroup(TabSheet3, "GroupBox9", {352, 8, 105, 217}, colour::kTeal, colour::kWhite);
  Button10 = MakeTabButton(GroupBox9, "Button10", "Считать", {16, 24, 73, 25});
  Button11 = MakeTabButton(GroupBox9, "Button11", "Отчистить", {15, 72, 75, 25});
  Button12 = MakeTabButton(GroupBox9, "Button12", "Сохранить", {15, 120, 75, 25});
  Button9 = MakeTabButton(GroupBox9, "Button9", "Открыть", {15, 168, 75, 25});

  Label11 = MakeLabel(TabSheet3, "Label11", "B", {72, 104, 11, 20});
  // The list starts with nothing picked. shitat3 passes the list's text to ConcreteShear as it
  // stands, with no NamingUnpickedClasses step.
  ComboBox3 = MakePickList(TabSheet3, "ComboBox3", kConcreteClasses, {88, 104, 49, 22}, 15);
  Label12 = MakeLabel(TabSheet3, "Label12", "Класс бетона", {144, 104, 103, 20});

  GroupBox10 = MakeGroup(TabSheet3, "GroupBox10", "Ввод данных", {16, 136, 289, 89}, 11,
                         colour::kInfoBk, colour::kBlack);
  Label13 = MakeLabel(GroupBox10, "Label13", "Ширина (см)", {24, 16, 91, 20});
  Edit7 = MakeEdit(GroupBox10, "Edit7", {17, 48, 112, 28});
  common::NumberField::Attach(Edit7);
  Label14 = MakeLabel(GroupBox10, "Label14", "h0 (см)", {188, 16, 51, 20});
  Edit8 = MakeEdit(GroupBox10, "Edit8", {160, 48, 113, 28});
  common::NumberField::Attach(Edit8);

  GroupBox11 = MakeGroup(TabSheet3, "GroupBox11", "Вид элемента", {16, 8, 289, 81}, 15,
                         colour::kMoneyGreen, colour::kBlack);
  // RadioButton5 starts checked, so a fresh tab calculates a solid slab. The two radios are
  // exclusive because both are children of GroupBox11.
  RadioButton5 =
      MakeRadio(GroupBox11, "RadioButton5", "  Сплошные плиты", {16, 24, 161, 17}, 15, true);
  RadioButton6 =
      MakeRadio(GroupBox11, "RadioButton6", "  Балки, ребра плит", {16, 48, 169, 17}, 15, false);

  GroupBox12 = MakeHistoryGroup(TabSheet3, "GroupBox12");
  Memo3 = MakeHistoryLog(GroupBox12, "Memo3");

  common::SetKeyboardOrder({Button9, Button10, Button11, Button12, ComboBox3, Edit7, Edit8,
                            RadioButton5, RadioButton6, Memo3});

  common::OnClick(Button10, this, &TForm1::shitat3);
  common::OnClick(Button11, this, &TForm1::othistit3);
  common::OnClick(Button12, this, &TForm1::soxranit3);
  common::OnClick(Button9, this, &TForm1::otkrut3);
}

// CodeLineChoice is passed, so the CompareWithCode switch decides whether an entry gains the
// current code's line. A null trace gives only the history lines, and SheetOf's trace gives the
// sheet steps.
std::vector<std::string> TForm1::CalculateConcreteShear(common::CalculationTrace* trace) const {
  const ElementKind kind =
      RadioButton5->isChecked() ? ElementKind::SolidSlab : ElementKind::BeamOrRib;
  return ConcreteShear(common::TextOf(ComboBox3), common::TextOf(Edit7), common::TextOf(Edit8),
                       kind, common::RegionalSeparators(), trace, CodeLineChoice());
}

// Appends whatever lines CalculateConcreteShear returns. Toggling CompareWithCode refreshes only
// the sheet, so entries already in Memo3 keep the form they were appended with.
void TForm1::shitat3() {
  Memo3->AppendLines(CalculateConcreteShear());
}

// Clears only this tab's history; the other five logs are untouched.
void TForm1::othistit3() {
  Memo3->Clear();
}
// The file dialogs are the window's shared pair, and the text goes from and into Memo3 only.
void TForm1::soxranit3() {
  common::SaveFrom(*SaveDialog1, *Memo3);
}
void TForm1::otkrut3() {
  common::OpenInto(*OpenDialog1, *Memo3);
}

}  // namespace slantcalc
