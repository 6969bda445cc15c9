// SPDX-License-Identifier: GPL-3.0-or-later
// "Защитный слой": where a bar's centre lies behind the minimum concrete cover, and the centre
// spacing of two neighbouring bars. No history here: each button replaces its result box.
#include <QScrollBar>
#include <QStyle>
#include <optional>
#include <span>

#include "common/numbers/numbers.h"
#include "common/ui/app/error_box.h"
#include "common/ui/fields/controls.h"
#include "common/ui/fields/number_field.h"
#include "rebarcalc/cover_spacing.h"
#include "rebarcalc/ui/Zarudede.h"

namespace rebarcalc {

using common::Make;

namespace {

// One radio button of a group whose choice stands for a fixed value in millimetres. The value
// belongs to the row; the number that ends a caption is only there for the reader.
struct ChoiceRow {
  QRadioButton* TForm1::*control;
  const char* name;
  double millimetres;
  QRect geometry;
  const char* caption;
};

// Element kinds and the minimum cover of each, top to bottom inside the scroll box. The runs of
// blanks line the captions up in three columns (kind, section, cover).
// clang-format off
const ChoiceRow kCoverRows[] = {
    {&TForm1::RadioButton5, "RadioButton5", 10, {8, 40, 437, 17},
     "Балки, стенки, ребра плит           <100 (мм)                       10"},
    {&TForm1::RadioButton6, "RadioButton6", 15, {8, 72, 437, 17},
     "Балки, ребра плит                         >100 (мм)                       15"},
    {&TForm1::RadioButton7, "RadioButton7", 15, {8, 104, 445, 17},
     "Балки, ребра плит                         <250 (мм)                       15"},
    {&TForm1::RadioButton8, "RadioButton8", 20, {8, 136, 437, 17},
     "Балки, ребра плит                         >250 (мм)                       20"},
    {&TForm1::RadioButton9, "RadioButton9", 20, {8, 168, 437, 17},
     "Колоны                                             любая                           20"},
    {&TForm1::RadioButton10, "RadioButton10", 30, {8, 200, 437, 17},
     "Фундаментные, балки сборные фундаменты                  30"},
    {&TForm1::RadioButton11, "RadioButton11", 35, {8, 264, 445, 17},
     "На скальном грунте или бетонной подготовке                  35"},
    {&TForm1::RadioButton12, "RadioButton12", 70, {8, 296, 445, 17},
     "при отсутствии бетонной подготовки                                  70"},
    {&TForm1::RadioButton13, "RadioButton13", 20, {8, 324, 445, 17},
     "Однослойные элементы из легкого бетона класса В7,5 20"},
    {&TForm1::RadioButton14, "RadioButton14", 25, {8, 352, 445, 17},
     "Однослойные элементы из ячеистого бетона                  25"},
    {&TForm1::RadioButton15, "RadioButton15", 20, {8, 380, 453, 17},
     "Двухслойные элементы                                                        20"},
    {&TForm1::RadioButton16, "RadioButton16", 10, {8, 474, 445, 17},
     "Элементы из тяжелого                  <250                               10"},
    {&TForm1::RadioButton17, "RadioButton17", 15, {8, 502, 445, 17},
     "Элементы из легкого бетона        >250                               15"},
};

// The headings between the rows of the cover table.
struct Heading {
  QLabel* TForm1::*control;
  const char* name;
  const char* caption;
  QPoint position;
};

const Heading kCoverHeadings[] = {
    {&TForm1::Label20, "Label20", "Продольная рабочая арматура", {136, 8}},
    {&TForm1::Label18, "Label18", "Фундаменты монолитные", {32, 228}},
    {&TForm1::Label19, "Label19", "при расположении в слое тяжелого бетона", {32, 400}},
    {&TForm1::Label21, "Label21", "Поперечная, распределительная и конструктивная арматура", {24, 441}},
};

// Bar placements and the minimum clear distance of each, inside Panel5.
const ChoiceRow kPlacementRows[] = {
    {&TForm1::RadioButton18, "RadioButton18", 25, {2, 10, 249, 17}, "Нижнее расположение - 25 мм"},
    {&TForm1::RadioButton19, "RadioButton19", 30, {2, 34, 265, 17}, "Верхнее расположение - 30 мм"},
    {&TForm1::RadioButton20, "RadioButton20", 50, {2, 58, 249, 17}, "Более чем в два ряда - 50 мм"},
    {&TForm1::RadioButton21, "RadioButton21", 50, {2, 82, 289, 17}, "Вертикальное расположение - 50 мм"},
};
// clang-format on

// The cover table is taller than the box: it opens scrolled down this far.
constexpr int kCoverTableHeight = 519;
constexpr int kCoverTableOpensAt = 312;

void CreateChoices(TForm1* form, QWidget* parent, std::span<const ChoiceRow> rows) {
  for (const ChoiceRow& row : rows) {
    form->*row.control = Make<QRadioButton>(parent, row.name, row.caption, row.geometry);
  }
}

// The row selected in a group, none while no row is.
std::optional<PickedRow> Picked(const TForm1* form, std::span<const ChoiceRow> rows) {
  for (const ChoiceRow& row : rows) {
    if ((form->*row.control)->isChecked()) return PickedRow{row.caption, row.millimetres};
  }
  return std::nullopt;
}

// The result boxes as designed, each right beside its button or the group's edge.
constexpr QRect kMemo4Geometry{376, 192, 65, 25};
constexpr QRect kMemo5Geometry{472, 88, 57, 25};

// The box shows the whole result. One too long for the designed width (ten metres and more) widens
// the box to the left, over its caption, so that no digit is hidden; its right edge stays.
void ShowResult(QLineEdit* box, const QRect& designed, const std::string& result) {
  const QString text = QString::fromStdString(result);
  const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
  const int needed = box->fontMetrics().horizontalAdvance(text) + 2 * frame + 8;
  QRect geometry = designed;
  if (needed > designed.width()) geometry.setLeft(designed.left() + designed.width() - needed);
  box->setGeometry(geometry);
  box->raise();
  box->setText(text);
  box->setCursorPosition(0);
}

}  // namespace

void TForm1::CreateCoverSpacingTab() {
  QWidget* tab = TabSheet4 = AddTabSheet("TabSheet4", "Защитный слой");

  GroupBox12 =
      Make<QGroupBox>(tab, "GroupBox12", "Толщина защитного слоя бетона", {8, 8, 553, 225});
  Panel1 = Make<QFrame>(GroupBox12, "Panel1", {}, {16, 24, 209, 41});
  Label13 = Make<QLabel>(Panel1, "Label13", "Вид элемента", {48, 8, 101, 18});
  Panel2 = Make<QFrame>(GroupBox12, "Panel2", {}, {232, 24, 137, 41});
  Label14 = Make<QLabel>(Panel2, "Label14", "Толщина или", {24, 0, 90, 18});
  Label15 = Make<QLabel>(Panel2, "Label15", "высота сечения", {8, 16, 117, 18});
  Panel3 = Make<QFrame>(GroupBox12, "Panel3", {}, {376, 24, 161, 41});
  Label16 = Make<QLabel>(Panel3, "Label16", "Минимальная толщина", {0, 0, 155, 17});
  Label17 = Make<QLabel>(Panel3, "Label17", " защитного слоя (мм)", {8, 16, 144, 17});
  ScrollBox1 = Make<QScrollArea>(GroupBox12, "ScrollBox1", {}, {16, 72, 521, 113});
  CreateCoverRows();
  Label22 = Make<QLabel>(GroupBox12, "Label22", "Диаметр (мм)", {24, 192, 100, 18});
  Edit12 = Make<QLineEdit>(GroupBox12, "Edit12", "12", {136, 192, 57, 26});
  common::NumberField::Attach(Edit12);
  Label23 = Make<QLabel>(GroupBox12, "Label23", "Привязка центра (мм)", {208, 192, 160, 18});
  Memo4 = Make<QLineEdit>(GroupBox12, "Memo4", {}, kMemo4Geometry);
  Button13 = Make<QPushButton>(GroupBox12, "Button13", "OK", {464, 192, 73, 25});

  GroupBox13 = Make<QGroupBox>(tab, "GroupBox13", "Растояние между стержнями", {8, 232, 553, 153});
  Panel5 = Make<QFrame>(GroupBox13, "Panel5", {}, {16, 24, 293, 113});
  CreateChoices(this, Panel5, kPlacementRows);
  Label25 = Make<QLabel>(GroupBox13, "Label25", "Диаметр №1", {336, 24, 94, 18});
  Edit13 = Make<QLineEdit>(GroupBox13, "Edit13", "12", {472, 24, 57, 26});
  common::NumberField::Attach(Edit13);
  Label26 = Make<QLabel>(GroupBox13, "Label26", "Диаметр №2", {336, 56, 94, 18});
  Edit14 = Make<QLineEdit>(GroupBox13, "Edit14", "12", {472, 56, 57, 26});
  common::NumberField::Attach(Edit14);
  Label27 = Make<QLabel>(GroupBox13, "Label27", "Привязка центров ", {336, 88, 137, 18});
  Memo5 = Make<QLineEdit>(GroupBox13, "Memo5", {}, kMemo5Geometry);
  Button14 = Make<QPushButton>(GroupBox13, "Button14", "ОК", {336, 112, 89, 25});

  // Column headings: a single border without bevel; the placements: a lowered double bevel.
  for (QFrame* heading : {Panel1, Panel2, Panel3}) {
    heading->setFrameStyle(QFrame::Box | QFrame::Plain);
    common::SetBackground(heading, common::colour::kCream);
  }
  Panel5->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel5->setLineWidth(2);
  common::SetBackground(Panel5, common::colour::kCream);
  Memo4->setAlignment(Qt::AlignCenter);

  UseControlFont(tab);
  GroupBox12->setFont(common::Arial(13));
  GroupBox13->setFont(common::Arial(13));
  Label16->setFont(common::Arial(15));
  Label17->setFont(common::Arial(15));
  common::SetKeyboardOrder(
      {Memo4,         RadioButton5,  RadioButton6,  RadioButton7,  RadioButton8,  RadioButton9,
       RadioButton10, RadioButton11, RadioButton12, RadioButton13, RadioButton14, RadioButton15,
       RadioButton16, RadioButton17, Edit12,        Button13,      RadioButton18, RadioButton19,
       RadioButton20, RadioButton21, Edit13,        Edit14,        Button14,      Memo5});

  common::OnClick(Button13, this, &TForm1::Button13Click);
  common::OnClick(Button14, this, &TForm1::Button14Click);
}

void TForm1::CreateCoverRows() {
  auto* table = new QWidget;
  for (const Heading& heading : kCoverHeadings) {
    QLabel* label = Make<QLabel>(table, heading.name, heading.caption, {heading.position, QSize()});
    label->setFont(common::Arial(16));
    label->resize(label->sizeHint().width(), 18);
    this->*heading.control = label;
  }
  CreateChoices(this, table, kCoverRows);
  table->resize(ScrollBox1->width(), kCoverTableHeight);

  ScrollBox1->setFrameShape(QFrame::NoFrame);
  ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  ScrollBox1->setWidget(table);
  common::SetBackground(ScrollBox1->viewport(), common::colour::kCream);
  common::SetBackground(table, common::colour::kCream);
  ScrollBox1->verticalScrollBar()->setValue(kCoverTableOpensAt);
  common::ScrollFocusIntoView(ScrollBox1);
}

std::string TForm1::CalculateCentreOffset(common::CalculationTrace* trace) const {
  return BarCentreOffset(common::TextOf(Edit12), Picked(this, kCoverRows),
                         common::RegionalSeparators(), trace);
}

std::string TForm1::CalculateCentreSpacing(common::CalculationTrace* trace) const {
  return BarCentreSpacing(common::TextOf(Edit13), common::TextOf(Edit14),
                          Picked(this, kPlacementRows), common::RegionalSeparators(), trace);
}

void TForm1::Button13Click() {
  ShowResult(Memo4, kMemo4Geometry, CalculateCentreOffset());
}

// No history to carry a warning: a spacing below the codes' least clear distance marks the box.
void TForm1::Button14Click() {
  ShowResult(Memo5, kMemo5Geometry, CalculateCentreSpacing());
  // The calculation has stopped unless a placement is picked.
  common::MarkResult(*Memo5, QString::fromStdString(CentreSpacingBelowMinimum(
                                 common::TextOf(Edit13), common::TextOf(Edit14),
                                 Picked(this, kPlacementRows)->millimetres)));
}

}  // namespace rebarcalc
