// SPDX-License-Identifier: GPL-3.0-or-later
// The "Смятие" tab: concrete under local compression, and the way to the reference figure.
#include "common/ui/app/error_box.h"
#include "common/ui/fields/controls.h"
#include "common/ui/fields/number_field.h"
#include "slantcalc/calculations.h"
#include "slantcalc/ui/Unit2.h"
#include "slantcalc/ui/Vozivovadev.h"
#include "slantcalc/ui/Vozivovadev_controls.h"

namespace slantcalc {

namespace colour = common::colour;

// Builds the «Смятие» tab and wires its buttons. Every control lands in a TForm1 member that
// CalculateLocalBearing reads later, so this has to run before any calculation.
void TForm1::CreateLocalBearingTab() {
  TabSheet6 = AddPage("TabSheet6", "Смятие", 15);

  // The group holds the two load-kind radio buttons. The non-uniform one is created checked, so a
  // fresh tab calculates the non-uniform case.
  GroupBox23 = MakeGroup(TabSheet6, "GroupBox23", "Вид нагрузки", {8, 0, 449, 41}, 11,
                         colour::kInfoBk, colour::kBlack);
  RadioButton10 = MakeRadio(GroupBox23, "RadioButton10", "НЕ равномерно распределенная",
                            {16, 16, 201, 17}, 11, true);
  RadioButton9 = MakeRadio(GroupBox23, "RadioButton9", "равномерно распределенная",
                           {256, 16, 169, 17}, 11, false);

  Label25 = MakeLabel(TabSheet6, "Label25", "B", {48, 48, 11, 20});
  ComboBox8 = MakePickList(TabSheet6, "ComboBox8", kConcreteClasses, {64, 48, 49, 22}, 15);
  Label21 = MakeLabel(TabSheet6, "Label21", "Класс бетона", {120, 48, 103, 20});

  GroupBox20 = MakeGroup(TabSheet6, "GroupBox20", "Ввод данных", {8, 80, 337, 145}, 15,
                         colour::kGray, colour::kWhite);
  Label29 =
      MakeLabel(GroupBox20, "Label29", "Сжимающая сила (кг)", {20, 16, 163, 20}, colour::kSilver);
  Edit10 = MakeEdit(GroupBox20, "Edit10", {16, 40, 169, 28});
  common::NumberField::Attach(Edit10);
  Label30 = MakeLabel(GroupBox20, "Label30", "F смятия (см2)", {208, 16, 111, 20}, colour::kSilver);
  Edit14 = MakeEdit(GroupBox20, "Edit14", {200, 40, 121, 28});
  common::NumberField::Attach(Edit14);
  Label31 =
      MakeLabel(GroupBox20, "Label31", "F-см расчетное (см2)", {16, 80, 160, 20}, colour::kSilver);
  Edit15 = MakeEdit(GroupBox20, "Edit15", {16, 104, 161, 28});
  common::NumberField::Attach(Edit15);
  // «Справка» runs no calculation: cpravka1 only shows the reference window.
  Button25 = MakeButton(GroupBox20, "Button25", "Справка", {200, 104, 65, 25}, 15);

  GroupBox18 = MakeButtonsGroup(TabSheet6, "GroupBox18", {352, 48, 105, 177}, colour::kSkyBlue,
                                colour::kBlack);
  Button22 = MakeTabButton(GroupBox18, "Button22", "Считать", {16, 24, 73, 25});
  Button23 = MakeTabButton(GroupBox18, "Button23", "Отчистить", {15, 64, 75, 25});
  Button24 = MakeTabButton(GroupBox18, "Button24", "Сохранить", {15, 104, 75, 25});
  Button21 = MakeTabButton(GroupBox18, "Button21", "Открыть", {15, 144, 75, 25});

  GroupBox19 = MakeHistoryGroup(TabSheet6, "GroupBox19");
  Memo6 = MakeHistoryLog(GroupBox19, "Memo6");

  // Top to bottom, as the eye reads the page.
  common::SetKeyboardOrder({RadioButton10, RadioButton9, ComboBox8, Edit10, Edit14, Edit15,
                            Button25, Button21, Button22, Button23, Button24, Memo6});

  // Four buttons drive the history log and one opens the reference window; none of them clears the
  // input fields.
  common::OnClick(Button22, this, &TForm1::smiatie);
  common::OnClick(Button23, this, &TForm1::othistit6);
  common::OnClick(Button24, this, &TForm1::soxranit6);
  common::OnClick(Button21, this, &TForm1::otkrut6);
  common::OnClick(Button25, this, &TForm1::cpravka1);
}

std::vector<std::string> TForm1::CalculateLocalBearing(common::CalculationTrace* trace) const {
  // Only RadioButton9 is asked, so any state in which it is unchecked, the starting one included,
  // counts as non-uniform.
  const LoadKind kind = RadioButton9->isChecked() ? LoadKind::Uniform : LoadKind::NonUniform;
  // The texts go in the order class, Edit14 (F смятия), Edit15 (F-см расчетное), Edit10 (force),
  // not in screen order. They are passed unparsed, with the regional separators, so reading the
  // numbers and reporting bad input is left to LocalBearing.
  return LocalBearing(common::TextOf(ComboBox8), common::TextOf(Edit14), common::TextOf(Edit15),
                      common::TextOf(Edit10), kind, common::RegionalSeparators(), trace,
                      CodeLineChoice());
}

void TForm1::smiatie() {
  // The lines are appended without clearing, so Memo6 keeps every earlier result. Unlike the
  // punching and stirrups tabs, there is no NamingUnpickedClasses step around the concrete class
  // here.
  Memo6->AppendLines(CalculateLocalBearing());
}

void TForm1::othistit6() {
  // Empties only the log; the inputs keep their values.
  Memo6->Clear();
}
void TForm1::soxranit6() {
  // The save dialog is shared with the other tabs and is given only this tab's log.
  common::SaveFrom(*SaveDialog1, *Memo6);
}
void TForm1::otkrut6() {
  // Opening puts a file into Memo6 through the shared open dialog.
  common::OpenInto(*OpenDialog1, *Memo6);
}

void TForm1::cpravka1() {
  // Showing alone may leave an already open Form2 behind the main window; raise and activateWindow
  // bring it to the front on every click.
  Form2->ShowFitted();
  Form2->raise();
  Form2->activateWindow();
}

}  // namespace slantcalc
