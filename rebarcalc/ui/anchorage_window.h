// SPDX-License-Identifier: GPL-3.0-or-later
// «Анкеровка и нахлестка»: the anchorage and lap lengths of a bar in a calculator window of its own
// beside the main window (Ctrl+L there, or the entry in every history's context menu), with the
// drawing's table of every diameter of the class on a second tab.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <string>
#include <vector>

#include "common/sheet/calculation_trace.h"
#include "common/ui/app/calculator_window.h"
#include "rebarcalc/anchorage.h"
#include "rebarcalc/ui/table_pane.h"

namespace rebarcalc {

class AnchorageWindow : public common::CalculatorWindow {
  Q_OBJECT

 public:
  explicit AnchorageWindow(QWidget* mainWindow);

  // The inputs of the tab «Анкеровка».
  QComboBox* ComboBoxConcrete;
  QComboBox* ComboBoxGammaB1;
  QComboBox* ComboBoxBarClass;
  QLineEdit* EditDiameter;
  QRadioButton* RadioButtonTension;
  QRadioButton* RadioButtonCompression;
  QLineEdit* EditAreaRatio;
  QLineEdit* EditLappedShare;
  // «Таблица»: lan and l_l of every diameter of the class, for the inputs above.
  TablePane* Table;

  // The entry «Считать» appends for the inputs as they are; with a trace the sheet's steps.
  std::vector<std::string> CalculateAnchorage(common::CalculationTrace* trace = nullptr) const;

 private:
  // The inputs' texts, which the calculation's views read while it runs.
  struct Texts {
    std::string concrete, gammaB1, barClass, diameter, areaRatio, lappedShare;
    BarForce force;
    AnchorageInputs View() const {
      return {concrete, gammaB1, barClass, diameter, force, areaRatio, lappedShare};
    }
  };
  Texts CurrentTexts() const;
};

}  // namespace rebarcalc
