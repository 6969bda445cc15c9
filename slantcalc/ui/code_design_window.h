// SPDX-License-Identifier: GPL-3.0-or-later
// «Расчет по СП 63.13330.2018»: the design of shear by the current code in a window of its own
// beside the main window (Ctrl+J there, or the entry in every history's context menu), with the
// tabs «Поперечная арматура» and «Без поперечной арматуры» and the units «кгс, см» or «кН, мм»
// for the whole window. See common/ui/app/calculator_window.h for what every tab keeps.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <string>
#include <vector>

#include "common/ui/app/calculator_window.h"
#include "slantcalc/design/design_basis.h"

namespace slantcalc {

class CodeDesignWindow : public common::CalculatorWindow {
  Q_OBJECT

 public:
  explicit CodeDesignWindow(QWidget* mainWindow);

  std::vector<std::string> CalculateStirrups(common::CalculationTrace* trace) const;
  std::vector<std::string> CalculateConcreteShear(common::CalculationTrace* trace) const;

  QRadioButton *UnitsKgfCm, *UnitsKnMm;

  // «Поперечная арматура».
  QComboBox *StirrupsConcrete, *StirrupsGamma, *StirrupsRebar, *StirrupsDiameter;
  QRadioButton *StirrupsCheck, *StirrupsSelect;
  QLineEdit *StirrupsLegs, *StirrupsStep, *StirrupsB, *StirrupsH, *StirrupsH0, *StirrupsQ,
      *StirrupsLoad, *StirrupsN;

  // «Без поперечной арматуры».
  QComboBox *ConcreteClass, *ConcreteGamma;
  QRadioButton *ConcreteBeam, *ConcreteSlab;
  QLineEdit *ConcreteB, *ConcreteH, *ConcreteH0, *ConcreteQ, *ConcreteLoad, *ConcreteN;

 private:
  DesignUnits Units() const;
  // The captions name the units chosen.
  void Relabel();
  void CreateStirrupsTab();
  void CreateConcreteShearTab();
};

}  // namespace slantcalc
