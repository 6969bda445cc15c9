// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/ui/code_design_window.h"

#include <QLabel>

#include "common/bars/catalogue.h"
#include "slantcalc/design/design_concrete_shear.h"
#include "slantcalc/design/design_stirrups.h"

namespace slantcalc {
namespace {

// The concrete names come from HeavyConcreteClasses in catalogue order, converted from UTF-8 so
// the Cyrillic text survives.
QStringList ConcreteItems() {
  QStringList items;
  for (const ConcreteClass& concrete : common::HeavyConcreteClasses())
    items << QString::fromUtf8(concrete.name);
  return items;
}

// The stirrup class names come from DesignStirrupClasses in that function's order.
QStringList RebarItems() {
  QStringList items;
  for (const StirrupClass& rebar : DesignStirrupClasses()) items << QString::fromUtf8(rebar.name);
  return items;
}

// The catalogue's diameters from 6 mm, the least a stirrup may be (10.3.12).
QStringList DiameterItems() {
  // Diameters below 6 are skipped; a catalogue of 5, 6 and 8 would give «6» and «8».
  // QString::number writes a whole double without a decimal part, which the «10» chosen later
  // relies on.
  QStringList items;
  for (const double d : common::CatalogueDiameters())
    if (d >= 6) items << QString::number(d);
  return items;
}

// Both gamma texts use a decimal comma. They reach the design code as text, like the typed fields,
// and are parsed there with the regional separators.
const QStringList kGammaItems{QStringLiteral("1,0"), QStringLiteral("0,9")};

// Field texts go to the calculations as std::string, through toStdString, which yields UTF-8.
std::string Text(const QLineEdit* field) {
  return field->text().toStdString();
}
std::string Text(const QComboBox* list) {
  return list->currentText().toStdString();
}

// A caption is a QLabel among the field parent's descendants named after the field plus «Caption»;
// for StirrupsStep that is «EditSp63StirrupsStepCaption». If no such label exists, nothing is
// changed and nothing is reported, so Relabel depends on the fields being built with captions
// named this way.
void Caption(QWidget* field, const QString& text) {
  if (auto* label = field->parentWidget()->findChild<QLabel*>(field->objectName() +
                                                              QStringLiteral("Caption")))
    label->setText(text);
}

}  // namespace

// The base class gets the window's name, title, Ctrl+J shortcut, short label and a history that
// starts with one empty line.
CodeDesignWindow::CodeDesignWindow(QWidget* mainWindow)
    : common::CalculatorWindow(
          mainWindow, {QStringLiteral("CodeDesign"), QStringLiteral("Расчет по СП 63.13330.2018"),
                       QKeySequence(Qt::CTRL | Qt::Key_J), QStringLiteral("СП63"),
                       common::HistoryLog::Start::OneEmptyLine}) {
  // The unit choice covers the whole window and is made before the tabs.
  const auto units =
      AddWindowChoice(QStringLiteral("Единицы:"),
                      {{QStringLiteral("RadioButtonSp63KgfCm"), QStringLiteral("кгс, см")},
                       {QStringLiteral("RadioButtonSp63KnMm"), QStringLiteral("кН, мм")}});
  UnitsKgfCm = units[0];
  UnitsKnMm = units[1];
  CreateStirrupsTab();
  CreateConcreteShearTab();
  // Relabel runs once after both tabs exist, because the length and force fields are created with
  // empty captions. Only then does a unit switch relabel them.
  Relabel();
  // Only UnitsKgfCm is connected. Since the two units form one choice, a switch in either
  // direction toggles it, and Relabel reads the state through Units().
  connect(UnitsKgfCm, &QRadioButton::toggled, this, &CodeDesignWindow::Relabel);
}

// Anything but «кН, мм» checked counts as «кгс, см».
DesignUnits CodeDesignWindow::Units() const {
  return UnitsKnMm->isChecked() ? DesignUnits::KnMm : DesignUnits::KgfCm;
}

// The tab's calculation is a callback into CalculateStirrups, so the base window can run it with
// or without a trace.
void CodeDesignWindow::CreateStirrupsTab() {
  Tab& tab = AddTab(QStringLiteral("Sp63Stirrups"), QStringLiteral("Поперечная арматура"),
                    [this](common::CalculationTrace* trace) { return CalculateStirrups(trace); });
  const auto mode =
      AddChoice(tab, QStringLiteral("Режим"),
                {{QStringLiteral("RadioButtonSp63StirrupsCheck"), QStringLiteral("проверка")},
                 {QStringLiteral("RadioButtonSp63StirrupsSelect"), QStringLiteral("подбор")}});
  StirrupsCheck = mode[0];
  StirrupsSelect = mode[1];
  StirrupsConcrete = AddList(tab, QStringLiteral("ComboBoxSp63StirrupsConcrete"),
                             QStringLiteral("Класс бетона"), ConcreteItems(), 4);
  StirrupsGamma = AddList(tab, QStringLiteral("ComboBoxSp63StirrupsGamma"),
                          QStringLiteral("gamma_b1 (6.1.12)"), kGammaItems);
  StirrupsRebar = AddList(tab, QStringLiteral("ComboBoxSp63StirrupsRebar"),
                          QStringLiteral("Класс хомутов"), RebarItems());
  // The number of stirrup legs starts at «2».
  StirrupsLegs = AddField(tab, QStringLiteral("EditSp63StirrupsLegs"),
                          QStringLiteral("Число ветвей n"), QStringLiteral("2"));
  StirrupsDiameter = AddList(tab, QStringLiteral("ComboBoxSp63StirrupsDiameter"),
                             QStringLiteral("Диаметр d, мм"), DiameterItems());
  // This selects «10» only if DiameterItems holds that text.
  StirrupsDiameter->setCurrentText(QStringLiteral("10"));
  // These fields get their captions from Relabel, since the units are unknown here.
  StirrupsStep = AddField(tab, QStringLiteral("EditSp63StirrupsStep"), {});
  StirrupsB = AddField(tab, QStringLiteral("EditSp63StirrupsB"), {});
  StirrupsH = AddField(tab, QStringLiteral("EditSp63StirrupsH"), {});
  StirrupsH0 = AddField(tab, QStringLiteral("EditSp63StirrupsH0"), {});
  StirrupsQ = AddField(tab, QStringLiteral("EditSp63StirrupsQ"), {});
  // Load and longitudinal force start at «0».
  StirrupsLoad = AddField(tab, QStringLiteral("EditSp63StirrupsLoad"), {}, QStringLiteral("0"));
  StirrupsN = AddField(tab, QStringLiteral("EditSp63StirrupsN"), {}, QStringLiteral("0"));
  // A selection finds the diameter and the step.
  const auto selecting = [this] {
    StirrupsDiameter->setEnabled(StirrupsCheck->isChecked());
    StirrupsStep->setEnabled(StirrupsCheck->isChecked());
  };
  connect(StirrupsCheck, &QRadioButton::toggled, this, selecting);
}

// The tab without transverse reinforcement has no rebar, legs, diameter or step, only the element
// kind and the shared geometry and force fields.
void CodeDesignWindow::CreateConcreteShearTab() {
  Tab& tab =
      AddTab(QStringLiteral("Sp63Concrete"), QStringLiteral("Без поперечной арматуры"),
             [this](common::CalculationTrace* trace) { return CalculateConcreteShear(trace); });
  const auto element = AddChoice(
      tab, QStringLiteral("Элемент"),
      {{QStringLiteral("RadioButtonSp63ConcreteBeam"), QStringLiteral("балка")},
       {QStringLiteral("RadioButtonSp63ConcreteSlab"), QStringLiteral("сплошная плита")}});
  ConcreteBeam = element[0];
  ConcreteSlab = element[1];
  ConcreteClass = AddList(tab, QStringLiteral("ComboBoxSp63ConcreteClass"),
                          QStringLiteral("Класс бетона"), ConcreteItems(), 4);
  ConcreteGamma = AddList(tab, QStringLiteral("ComboBoxSp63ConcreteGamma"),
                          QStringLiteral("gamma_b1 (6.1.12)"), kGammaItems);
  ConcreteB = AddField(tab, QStringLiteral("EditSp63ConcreteB"), {});
  ConcreteH = AddField(tab, QStringLiteral("EditSp63ConcreteH"), {});
  ConcreteH0 = AddField(tab, QStringLiteral("EditSp63ConcreteH0"), {});
  ConcreteQ = AddField(tab, QStringLiteral("EditSp63ConcreteQ"), {});
  ConcreteLoad = AddField(tab, QStringLiteral("EditSp63ConcreteLoad"), {}, QStringLiteral("0"));
  ConcreteN = AddField(tab, QStringLiteral("EditSp63ConcreteN"), {}, QStringLiteral("0"));
}

// The unit names come from UnitsOf for the chosen system. Each caption is rebuilt from scratch, so
// repeated switches never stack units.
void CodeDesignWindow::Relabel() {
  const UnitSystem& u = UnitsOf(Units());
  const QString length = QString::fromUtf8(u.length);
  const QString force = QString::fromUtf8(u.force);
  const QString load = QString::fromUtf8(u.load);
  // Only the stirrups tab has a step.
  Caption(StirrupsStep, QStringLiteral("Шаг sw, %1").arg(length));
  for (QLineEdit* b : {StirrupsB, ConcreteB})
    Caption(b, QStringLiteral("Ширина b, %1").arg(length));
  for (QLineEdit* h : {StirrupsH, ConcreteH})
    Caption(h, QStringLiteral("Высота h, %1").arg(length));
  for (QLineEdit* h0 : {StirrupsH0, ConcreteH0})
    Caption(h0, QStringLiteral("Рабочая высота h0, %1").arg(length));
  for (QLineEdit* q : {StirrupsQ, ConcreteQ})
    Caption(q, QStringLiteral("Поперечная сила Q у грани опоры, %1").arg(force));
  for (QLineEdit* q : {StirrupsLoad, ConcreteLoad})
    Caption(q, QStringLiteral("Нагрузка q в пределах сечения, %1").arg(load));
  for (QLineEdit* n : {StirrupsN, ConcreteN})
    Caption(n, QStringLiteral("Продольная сила N (сжатие +), %1").arg(force));
}

// Every field is read, including the diameter and step that selection mode disables.
// DesignStirrups decides from the mode which of them it uses.
std::vector<std::string> CodeDesignWindow::CalculateStirrups(
    common::CalculationTrace* trace) const {
  const std::string concrete = Text(StirrupsConcrete), gamma = Text(StirrupsGamma),
                    rebar = Text(StirrupsRebar), legs = Text(StirrupsLegs),
                    diameter = Text(StirrupsDiameter), step = Text(StirrupsStep),
                    b = Text(StirrupsB), h = Text(StirrupsH), h0 = Text(StirrupsH0),
                    q = Text(StirrupsQ), load = Text(StirrupsLoad), n = Text(StirrupsN);
  // The aggregate is filled by position. Most of its members are strings, so changing the member
  // order of StirrupDesignTexts would swap texts here without a compile error.
  const StirrupDesignTexts texts{
      Units(),
      concrete,
      gamma,
      rebar,
      StirrupsCheck->isChecked() ? DesignMode::Check : DesignMode::Select,
      legs,
      diameter,
      step,
      b,
      h,
      h0,
      q,
      load,
      n};
  // Only the lines go to the history; the rest of the result is dropped.
  return DesignStirrups(texts, common::RegionalSeparators(), trace).lines;
}

std::vector<std::string> CodeDesignWindow::CalculateConcreteShear(
    common::CalculationTrace* trace) const {
  // All eight inputs of the concrete tab are read as raw text.
  const std::string concrete = Text(ConcreteClass), gamma = Text(ConcreteGamma),
                    b = Text(ConcreteB), h = Text(ConcreteH), h0 = Text(ConcreteH0),
                    q = Text(ConcreteQ), load = Text(ConcreteLoad), n = Text(ConcreteN);
  // This is positional too: the order must follow ConcreteDesignTexts, and any state in which
  // ConcreteBeam is unchecked means a slab.
  const ConcreteDesignTexts texts{
      Units(), concrete,
      gamma,   ConcreteBeam->isChecked() ? DesignElement::Beam : DesignElement::Slab,
      b,       h,
      h0,      q,
      load,    n};
  // As with the stirrups, only the result's lines are returned to the window.
  return DesignConcreteShear(texts, common::RegionalSeparators(), trace).lines;
}

}  // namespace slantcalc
