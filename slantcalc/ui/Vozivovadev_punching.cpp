// SPDX-License-Identifier: GPL-3.0-or-later
// The "Продавливание" tab: punching of a slab by a concentrated force.
#include "common/ui/app/error_box.h"
#include "common/ui/fields/controls.h"
#include "common/ui/fields/number_field.h"
#include "slantcalc/calculations.h"
#include "slantcalc/ui/Vozivovadev.h"
#include "slantcalc/ui/Vozivovadev_controls.h"
#include "slantcalc/ui/unpicked_classes.h"

namespace slantcalc {

namespace colour = common::colour;

// Builds the «Продавливание» tab with a concrete list and a rebar list, three number fields and
// the four history buttons. CalculatePunching and prodavlivanie read the members filled here.
void TForm1::CreatePunchingTab() {
  TabSheet5 = AddPage("TabSheet5", "Продавливание", 15);

  Label20 = MakeLabel(TabSheet5, "Label20", "B", {40, 16, 11, 20});
  ComboBox6 = MakePickList(TabSheet5, "ComboBox6", kConcreteClasses, {56, 16, 49, 22}, 15);
  Label22 = MakeLabel(TabSheet5, "Label22", "Класс бетона", {112, 16, 103, 20});
  Label23 = MakeLabel(TabSheet5, "Label23", "A", {40, 48, 11, 20});
  ComboBox7 = MakePickList(TabSheet5, "ComboBox7", kRebarClasses, {56, 48, 49, 22}, 15);
  Label24 = MakeLabel(TabSheet5, "Label24", "Класс арматуры", {112, 48, 123, 20});

  // The input group holds the force, the half-sum of the perimeters and h0, each in its own edit
  // with a number field attached.
  GroupBox21 = MakeGroup(TabSheet5, "GroupBox21", "Ввод данных", {8, 80, 321, 145}, 15,
                         colour::kSkyBlue, colour::kWhite);
  Label26 = MakeLabel(GroupBox21, "Label26", "Продавливающая сила (кг)", {44, 16, 208, 20},
                      colour::kSkyBlue);
  Edit11 = MakeEdit(GroupBox21, "Edit11", {8, 40, 305, 28});
  common::NumberField::Attach(Edit11);
  Label27 = MakeLabel(GroupBox21, "Label27", "Полусумма периметров (см)", {16, 80, 213, 20},
                      colour::kSkyBlue);
  Edit12 = MakeEdit(GroupBox21, "Edit12", {9, 104, 224, 28});
  common::NumberField::Attach(Edit12);
  Label28 = MakeLabel(GroupBox21, "Label28", "h0 (см)", {256, 80, 51, 20}, colour::kSkyBlue);
  Edit13 = MakeEdit(GroupBox21, "Edit13", {248, 104, 65, 28});
  common::NumberField::Attach(Edit13);

  // This tab has no reference button, so only four handlers are wired below.
  GroupBox13 =
      MakeButtonsGroup(TabSheet5, "GroupBox13", {352, 8, 105, 217}, colour::kGray, colour::kWhite);
  Button18 = MakeTabButton(GroupBox13, "Button18", "Считать", {16, 24, 73, 25});
  Button19 = MakeTabButton(GroupBox13, "Button19", "Отчистить", {15, 72, 75, 25});
  Button20 = MakeTabButton(GroupBox13, "Button20", "Сохранить", {15, 120, 75, 25});
  Button17 = MakeTabButton(GroupBox13, "Button17", "Открыть", {15, 168, 75, 25});

  GroupBox17 = MakeHistoryGroup(TabSheet5, "GroupBox17");
  Memo5 = MakeHistoryLog(GroupBox17, "Memo5");

  // Top to bottom, as the eye reads the page.
  common::SetKeyboardOrder({ComboBox6, ComboBox7, Edit11, Edit12, Edit13, Button17, Button18,
                            Button19, Button20, Memo5});

  common::OnClick(Button18, this, &TForm1::prodavlivanie);
  common::OnClick(Button19, this, &TForm1::othistit5);
  common::OnClick(Button20, this, &TForm1::soxranit5);
  common::OnClick(Button17, this, &TForm1::otkrut5);
}

// The arguments go in the order concrete class, rebar class, force, half-sum of perimeters, h0,
// all as raw text. Punching does the parsing with the regional separators and chooses the lines
// through CodeLineChoice.
std::vector<std::string> TForm1::CalculatePunching(common::CalculationTrace* trace) const {
  return Punching(common::TextOf(ComboBox6), common::TextOf(ComboBox7), common::TextOf(Edit11),
                  common::TextOf(Edit12), common::TextOf(Edit13), common::RegionalSeparators(),
                  trace, CodeLineChoice());
}

void TForm1::prodavlivanie() {
  // The calculation is handed to NamingUnpickedClasses as a callback together with both class
  // lists. Whether lines reach Memo5 therefore depends on that helper; when they do, they are
  // appended to the earlier history.
  NamingUnpickedClasses(ComboBox6, ComboBox7, [this] { Memo5->AppendLines(CalculatePunching()); });
}

// Clears the history only; the fields and class choices stay.
void TForm1::othistit5() {
  Memo5->Clear();
}
// Saves Memo5 through the dialog that all the tabs share.
void TForm1::soxranit5() {
  common::SaveFrom(*SaveDialog1, *Memo5);
}
// Loads a file into Memo5 through the shared open dialog.
void TForm1::otkrut5() {
  common::OpenInto(*OpenDialog1, *Memo5);
}

}  // namespace slantcalc
