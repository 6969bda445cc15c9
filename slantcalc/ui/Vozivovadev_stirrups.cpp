// SPDX-License-Identifier: GPL-3.0-or-later
// The "Хомуты" tab: shear taken by the concrete and the stirrups together.
#include "common/ui/app/error_box.h"
#include "common/ui/fields/controls.h"
#include "common/ui/fields/number_field.h"
#include "slantcalc/calculations.h"
#include "slantcalc/ui/Vozivovadev.h"
#include "slantcalc/ui/Vozivovadev_controls.h"
#include "slantcalc/ui/unpicked_classes.h"

namespace slantcalc {

namespace colour = common::colour;

// Builds the «Хомуты» tab. Unlike the other tabs, its history group is made first, and a mode
// switch changes what the area field means: prSech relabels Label4.
void TForm1::CreateStirrupsTab() {
  TabSheet1 = AddPage("TabSheet1", "Хомуты", 15);

  GroupBox1 = MakeHistoryGroup(TabSheet1, "GroupBox1");
  Memo1 = MakeHistoryLog(GroupBox1, "Memo1");

  GroupBox2 = MakeGroup(TabSheet1, "GroupBox2", "Режим работы", {8, 8, 137, 65}, 11,
                        colour::kGradientActiveCaption, colour::kBlack);
  // Check mode starts selected, which matches the «Площадь (см2)» caption Label4 is created with,
  // so prSech need not run at startup.
  RadioButton1 =
      MakeRadio(GroupBox2, "RadioButton1", "проверка сечения", {16, 16, 113, 17}, 11, true);
  RadioButton2 =
      MakeRadio(GroupBox2, "RadioButton2", "подбор сечения", {16, 40, 105, 17}, 11, false);

  Label8 = MakeLabel(TabSheet1, "Label8", "B", {152, 16, 11, 20});
  ComboBox1 = MakePickList(TabSheet1, "ComboBox1", kConcreteClasses, {168, 16, 49, 22}, 15);
  Label1 = MakeLabel(TabSheet1, "Label1", "Класс бетона", {224, 16, 103, 20});
  Label7 = MakeLabel(TabSheet1, "Label7", "A", {152, 48, 11, 20});
  ComboBox2 = MakePickList(TabSheet1, "ComboBox2", kRebarClasses, {168, 48, 49, 22}, 15);
  Label2 = MakeLabel(TabSheet1, "Label2", "Класс арматуры", {224, 48, 123, 20});

  GroupBox3 = MakeGroup(TabSheet1, "GroupBox3", "Ввод данных", {8, 80, 321, 145}, 15,
                        colour::kMoneyGreen, colour::kBlack);
  // Four fields: step, area or shear force depending on the mode, section width and h0. All are
  // raw text until StirrupShear reads them.
  Label3 = MakeLabel(GroupBox3, "Label3", " Шаг (см)", {16, 16, 66, 20});
  Edit1 = MakeEdit(GroupBox3, "Edit1", {17, 40, 65, 28});
  common::NumberField::Attach(Edit1);
  Label4 = MakeLabel(GroupBox3, "Label4", "Площадь (см2)", {140, 16, 115, 20});
  Edit2 = MakeEdit(GroupBox3, "Edit2", {136, 40, 169, 28});
  common::NumberField::Attach(Edit2);
  Label5 = MakeLabel(GroupBox3, "Label5", "Ширина сечения (см)", {16, 80, 157, 20});
  Edit3 = MakeEdit(GroupBox3, "Edit3", {17, 104, 152, 28});
  common::NumberField::Attach(Edit3);
  Label6 = MakeLabel(GroupBox3, "Label6", "h0 (см)", {232, 80, 51, 20});
  Edit4 = MakeEdit(GroupBox3, "Edit4", {216, 104, 89, 28});
  common::NumberField::Attach(Edit4);

  GroupBox4 = MakeButtonsGroup(TabSheet1, "GroupBox4", {352, 8, 105, 217}, colour::kMoneyGreen,
                               colour::kBlack);
  Button1 = MakeTabButton(GroupBox4, "Button1", "Считать", {14, 24, 75, 25});
  Button2 = MakeTabButton(GroupBox4, "Button2", "Отчистить", {14, 72, 75, 25});
  Button3 = MakeTabButton(GroupBox4, "Button3", "Сохранить", {14, 120, 75, 25});
  Button4 = MakeTabButton(GroupBox4, "Button4", "Открыть", {14, 168, 75, 25});

  // Here the keyboard order starts at the history log, before the mode buttons, unlike the other
  // tabs.
  common::SetKeyboardOrder({Memo1, RadioButton1, RadioButton2, ComboBox1, ComboBox2, Edit1, Edit2,
                            Edit3, Edit4, Button4, Button1, Button2, Button3});

  // Both radio buttons are connected, so one switch can run prSech twice, once for the button
  // unchecked and once for the one checked. Each call sets the caption from the buttons' current
  // state.
  connect(RadioButton1, &QRadioButton::toggled, this, &TForm1::prSech);
  connect(RadioButton2, &QRadioButton::toggled, this, &TForm1::prSech);
  common::OnClick(Button1, this, &TForm1::shitat);
  common::OnClick(Button2, this, &TForm1::othistit);
  common::OnClick(Button3, this, &TForm1::soxranit);
  common::OnClick(Button4, this, &TForm1::otkrut);
}

std::vector<std::string> TForm1::CalculateStirrups(common::CalculationTrace* trace) const {
  // Any state in which RadioButton1 is unchecked is taken as selection.
  const SectionMode mode = RadioButton1->isChecked() ? SectionMode::Check : SectionMode::Select;
  // Edit2 is passed in the same place in both modes. StirrupShear decides from mode whether that
  // text is an area or a shear force.
  return StirrupShear(common::TextOf(ComboBox1), common::TextOf(ComboBox2), common::TextOf(Edit1),
                      common::TextOf(Edit2), common::TextOf(Edit3), common::TextOf(Edit4), mode,
                      common::RegionalSeparators(), trace, CodeLineChoice());
}

void TForm1::shitat() {
  // As on the punching tab, the calculation runs inside the NamingUnpickedClasses callback with
  // both class lists, and its lines are appended to Memo1.
  NamingUnpickedClasses(ComboBox1, ComboBox2, [this] { Memo1->AppendLines(CalculateStirrups()); });
}

// If neither button is checked, neither branch runs and Label4 keeps its last caption.
void TForm1::prSech() {
  if (RadioButton1->isChecked()) {
    SetCaption(Label4, "Площадь (см2)");
  } else if (RadioButton2->isChecked()) {
    SetCaption(Label4, "Поперечная сила (кг)");
  }
}

// Clears only the log, not the inputs or the mode.
void TForm1::othistit() {
  Memo1->Clear();
}
// Saves Memo1 through the shared save dialog.
void TForm1::soxranit() {
  common::SaveFrom(*SaveDialog1, *Memo1);
}
// Opens a file into Memo1 through the shared open dialog.
void TForm1::otkrut() {
  common::OpenInto(*OpenDialog1, *Memo1);
}

}  // namespace slantcalc
