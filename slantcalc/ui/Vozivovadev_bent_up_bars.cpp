// SPDX-License-Identifier: GPL-3.0-or-later
// The "Отгибы" tab: shear taken by bent-up bars inclined to the member's axis.
#include "common/ui/app/error_box.h"
#include "common/ui/fields/controls.h"
#include "common/ui/fields/number_field.h"
#include "slantcalc/calculations.h"
#include "slantcalc/ui/Vozivovadev.h"
#include "slantcalc/ui/Vozivovadev_controls.h"
#include "slantcalc/ui/unpicked_classes.h"

namespace slantcalc {

namespace colour = common::colour;

void TForm1::CreateBentUpBarsTab() {
  // This page alone sets the small type, which its class list takes.
  TabSheet2 = AddPage("TabSheet2", "Отгибы", 11);

  // The two radio buttons share GroupBox5 as their parent, so checking one unchecks the other.
  // RadioButton3 starts checked, so the tab opens in check mode.
  GroupBox5 = MakeGroup(TabSheet2, "GroupBox5", "Режим работы", {8, 8, 137, 65}, 11,
                        colour::kGradientActiveCaption, colour::kBlack);
  RadioButton3 =
      MakeRadio(GroupBox5, "RadioButton3", "проверка сечения", {16, 16, 113, 17}, 11, true);
  RadioButton4 =
      MakeRadio(GroupBox5, "RadioButton4", "подбор сечения", {16, 40, 105, 17}, 11, false);

  Label15 = MakeLabel(TabSheet2, "Label15", "A", {152, 32, 11, 20});
  // The list starts with nothing picked, so shitat2 has to cope with an empty class text.
  ComboBox4 = MakePickList(TabSheet2, "ComboBox4", kRebarClasses, {168, 32, 49, 22}, 11);
  Label16 = MakeLabel(TabSheet2, "Label16", "Класс арматуры", {224, 32, 123, 20});

  GroupBox7 = MakeGroup(TabSheet2, "GroupBox7", "Ввод данных", {8, 80, 321, 145}, 11,
                        colour::kInfoBk, colour::kBlack);
  Label9 = MakeLabel(GroupBox7, "Label9", "Угол (град)", {16, 40, 86, 20});
  Edit5 = MakeEdit(GroupBox7, "Edit5", {17, 72, 88, 28});
  common::NumberField::Attach(Edit5);
  // Label10 is the caption that prSech2 switches, so Edit6 holds an area in check mode and a shear
  // force in select mode.
  Label10 = MakeLabel(GroupBox7, "Label10", "Площадь (см2)", {140, 40, 115, 20});
  Edit6 = MakeEdit(GroupBox7, "Edit6", {136, 72, 169, 28});
  common::NumberField::Attach(Edit6);

  GroupBox6 =
      MakeButtonsGroup(TabSheet2, "GroupBox6", {352, 8, 105, 217}, colour::kInfoBk, colour::kBlack);
  Button6 = MakeTabButton(GroupBox6, "Button6", "Считать", {14, 24, 75, 25});
  Button7 = MakeTabButton(GroupBox6, "Button7", "Отчистить", {14, 72, 75, 25});
  Button8 = MakeTabButton(GroupBox6, "Button8", "Сохранить", {14, 120, 75, 25});
  Button5 = MakeTabButton(GroupBox6, "Button5", "Открыть", {14, 168, 75, 25});

  GroupBox8 = MakeHistoryGroup(TabSheet2, "GroupBox8");
  Memo2 = MakeHistoryLog(GroupBox8, "Memo2");

  // The Tab key visits the controls in the listed order, and the class list comes last.
  common::SetKeyboardOrder({RadioButton3, RadioButton4, Button5, Button6, Button7, Button8, Edit5,
                            Edit6, Memo2, ComboBox4});

  // Both radios are connected, and one switch toggles both, so prSech2 runs twice. It reads the
  // checked state rather than the signal's value, so both runs set the same caption.
  connect(RadioButton3, &QRadioButton::toggled, this, &TForm1::prSech2);
  connect(RadioButton4, &QRadioButton::toggled, this, &TForm1::prSech2);
  common::OnClick(Button6, this, &TForm1::shitat2);
  common::OnClick(Button7, this, &TForm1::othistit2);
  common::OnClick(Button8, this, &TForm1::soxranit2);
  common::OnClick(Button5, this, &TForm1::otkrut2);
}

// Only the control texts are read here; parsing them with the regional separators is left to
// BentUpShear. A null trace gives the history lines, and SheetOf's trace gives the sheet steps.
std::vector<std::string> TForm1::CalculateBentUpBars(common::CalculationTrace* trace) const {
  const SectionMode mode = RadioButton3->isChecked() ? SectionMode::Check : SectionMode::Select;
  return BentUpShear(common::TextOf(ComboBox4), common::TextOf(Edit5), common::TextOf(Edit6), mode,
                     common::RegionalSeparators(), trace);
}

// The append runs through NamingUnpickedClasses with ComboBox4 as the only list. No concrete list
// is passed, because this tab has none.
void TForm1::shitat2() {
  NamingUnpickedClasses(nullptr, ComboBox4, [this] { Memo2->AppendLines(CalculateBentUpBars()); });
}

// For example, check mode asks for the bars' area in cm2 and select mode asks for the shear force
// in kg. With neither radio checked, the caption stays as it was.
void TForm1::prSech2() {
  if (RadioButton3->isChecked()) {
    SetCaption(Label10, "Площадь (см2)");
  } else if (RadioButton4->isChecked()) {
    SetCaption(Label10, "Поперечная сила (кг)");
  }
}

void TForm1::othistit2() {
  Memo2->Clear();
}
// SaveDialog1 and OpenDialog1 are shared by all six tabs, and only Memo2 is written or read here.
void TForm1::soxranit2() {
  common::SaveFrom(*SaveDialog1, *Memo2);
}
void TForm1::otkrut2() {
  common::OpenInto(*OpenDialog1, *Memo2);
}

}  // namespace slantcalc
