// SPDX-License-Identifier: GPL-3.0-or-later
// "Площадь сечения": the cross-section area of bars of one diameter, by count or by pitch.
#include "common/ui/app/error_box.h"
#include "common/ui/fields/controls.h"
#include "common/ui/fields/number_field.h"
#include "rebarcalc/section_area.h"
#include "rebarcalc/ui/Zarudede.h"

namespace rebarcalc {

using common::Make;

namespace {
const QColor kTabColour{141, 220, 179};  // the design's colour 11787405
}  // namespace

// Creates the tab's widgets and wires its handlers. The labels and the checked mode set here must
// agree with each other, as noted at RadioButton23 below.
void TForm1::CreateSectionAreaTab() {
  QWidget* tab = TabSheet5 = AddTabSheet("TabSheet5", "Площадь сечения");

  GroupBox14 = Make<QGroupBox>(tab, "GroupBox14", "Ввод данных", {16, 8, 281, 177});
  GroupBox15 = Make<QGroupBox>(GroupBox14, "GroupBox15", "Режим", {16, 24, 241, 57});
  RadioButton22 = Make<QRadioButton>(GroupBox15, "RadioButton22", "шаг", {16, 24, 65, 17});
  RadioButton23 = Make<QRadioButton>(GroupBox15, "RadioButton23", "количество", {104, 24, 129, 17});
  Label24 = Make<QLabel>(GroupBox14, "Label24", "Количество", {16, 96, 84, 18});
  Label29 = Make<QLabel>(GroupBox14, "Label29", "(шт)", {120, 96, 28, 18});
  // Unlike the other tabs, both input fields start empty.
  Edit15 = Make<QLineEdit>(GroupBox14, "Edit15", {}, {160, 96, 73, 26});
  common::NumberField::Attach(Edit15);
  Label28 = Make<QLabel>(GroupBox14, "Label28", "Диаметр (мм)", {16, 128, 100, 18});
  Edit16 = Make<QLineEdit>(GroupBox14, "Edit16", {}, {160, 128, 73, 26});
  common::NumberField::Attach(Edit16);
  GroupBox16 = Make<QGroupBox>(tab, "GroupBox16", "История вычислений", {304, 8, 257, 377});
  Memo6 = Make<common::HistoryLog>(GroupBox16, "Memo6", {}, {16, 24, 225, 337});
  GroupBox17 = Make<QGroupBox>(tab, "GroupBox17", {}, {16, 192, 281, 193});
  Button17 = Make<QPushButton>(GroupBox17, "Button17", "Считать", {24, 32, 97, 33});
  Button18 = Make<QPushButton>(GroupBox17, "Button18", "Очистить", {152, 32, 97, 33});
  Button25 = Make<QPushButton>(GroupBox17, "Button25", "Копировать", {24, 80, 97, 33});
  Button26 = Make<QPushButton>(GroupBox17, "Button26", "Вставить", {152, 80, 97, 33});
  Button15 = Make<QPushButton>(GroupBox17, "Button15", "Открыть", {24, 128, 97, 33});
  Button16 = Make<QPushButton>(GroupBox17, "Button16", "Сохранить", {152, 128, 97, 33});
  // This is called before the toggled connection below exists, so RBClick does not run here. The
  // labels were already created with the count captions, which match this choice.
  RadioButton23->setChecked(true);

  // The mode box has no colour of its own and shows that of the input box around it.
  for (QGroupBox* box : {GroupBox14, GroupBox16, GroupBox17})
    common::SetBackground(box, kTabColour);
  UseControlFont(tab);
  for (QGroupBox* box : {GroupBox14, GroupBox15, GroupBox16}) box->setFont(common::DefaultFace(13));
  Memo6->setFont(common::DefaultFace(16));
  // Only the quantity label and its unit are recoloured, because RBClick rewrites these two
  // labels.
  common::SetTextColour(Label24, common::colour::kMenuText);
  common::SetTextColour(Label29, common::colour::kMenuText);
  common::SetKeyboardOrder({RadioButton22, RadioButton23, Edit15, Edit16, Memo6, Button15, Button16,
                            Button17, Button18, Button25, Button26});

  // The mode changes when either button becomes selected, by mouse or by keyboard.
  for (QRadioButton* mode : {RadioButton22, RadioButton23}) {
    // toggled fires both for the button turned on and for the one turned off. Checking the flag
    // makes RBClick run once per change.
    connect(mode, &QRadioButton::toggled, this, [this](bool selected) {
      // RBClick reads the buttons' state instead of using which button sent the signal, so either
      // sender gives the same result.
      if (selected) RBClick();
    });
  }
  common::OnClick(Button17, this, &TForm1::Button17Click);
  common::OnClick(Button18, this, &TForm1::Button18Click);
  common::OnClick(Button25, this, &TForm1::BC4);
  common::OnClick(Button26, this, &TForm1::BP4);
  common::OnClick(Button15, this, &TForm1::Button15Click);
  common::OnClick(Button16, this, &TForm1::Button16Click);
}

// Relabels the first input for the selected mode; its text stays and is read as the other
// quantity from now on.
void TForm1::RBClick() {
  // If neither button is checked, both labels keep their current text.
  if (RadioButton22->isChecked()) {
    Label24->setText("Шаг");
    Label29->setText("(мм)");
  } else if (RadioButton23->isChecked()) {
    Label24->setText("Количество");
    Label29->setText("(шт)");
  }
}

std::vector<std::string> TForm1::CalculateSectionArea(common::CalculationTrace* trace) const {
  // Anything other than RadioButton22 being checked counts as ByCount.
  const AreaMode mode = RadioButton22->isChecked() ? AreaMode::ByPitch : AreaMode::ByCount;
  // Edit15 holds the pitch or the count, depending on the mode. Edit16 is always the diameter.
  return SectionAreaEntry(mode, common::TextOf(Edit15), common::TextOf(Edit16),
                          common::RegionalSeparators(), trace);
}

// Appends the entry's lines below the existing history.
void TForm1::Button17Click() {
  Memo6->AppendLines(CalculateSectionArea());
}

// This empties the whole history box.
void TForm1::Button18Click() {
  Memo6->Clear();
}
// Copies only the selected text.
void TForm1::BC4() {
  Memo6->CopySelection();
}
// Pastes the clipboard into the history.
void TForm1::BP4() {
  Memo6->PasteClipboard();
}
// Loading is done by OpenLog into Memo6.
void TForm1::Button15Click() {
  OpenLog(Memo6);
}
// Saving is done by SaveLog from Memo6.
void TForm1::Button16Click() {
  SaveLog(Memo6);
}

}  // namespace rebarcalc
