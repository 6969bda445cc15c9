// SPDX-License-Identifier: GPL-3.0-or-later
// «Поперечная арматура»: the shear of a member with stirrups by SP 63.13330.2018 (8.1.32-8.1.34,
// 10.3.13), checked for the given stirrups or with the stirrups selected.
//
// The check: the strip (8.55), the inclined section at its most dangerous C (8.56-8.59), the force
// there being Q − q·C; the stirrups count where qsw > 0, sw <= sw,max = Rbt·b·h0²/Q (8.1.33) and
// sw <= 0.5·h0 and 300 mm (10.3.13), else Qsw = 0; where qsw < 0.25·Rbt·b, Qb = 4·φb2·h0²·qsw/C
// within the limits of (8.57). φn multiplies (8.55) and (8.57), the limits of Qb included.
// k is the largest ratio of force to resistance, of the inclined sections and of the strip.
//
// The selection: for each diameter 6 ... 16 mm with the given legs, the largest step, whole
// centimetres, that passes; the answer is the one of least steel per metre, n·As/sw.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/numbers/numbers.h"
#include "common/sheet/calculation_trace.h"
#include "slantcalc/design/design_basis.h"
#include "slantcalc/design/inclined_section.h"

namespace slantcalc {

enum class DesignMode { Check, Select };

struct StirrupDesignTexts {
  DesignUnits units;
  std::string_view concreteClass;
  std::string_view gammaB1;
  std::string_view rebarClass;
  DesignMode mode;
  std::string_view legs;
  std::string_view diameter;  // the check's, mm
  std::string_view step;      // the check's, in the system's length
  std::string_view b;
  std::string_view h;
  std::string_view h0;
  std::string_view force;  // Q at the support face
  std::string_view load;   // q, empty for 0
  std::string_view axial;  // N, compression positive, empty for 0
};

// The figures of a check, in the system's units.
struct StirrupCheck {
  double k = 0;  // the largest of the two below
  double kSection = 0;
  double kStrip = 0;
  SectionAtC worst;                  // where kSection is reached
  bool counted = false;              // the stirrups count
  bool stepWithinMax = false;        // sw <= sw,max
  bool stepWithinDetailing = false;  // sw <= 0.5·h0 and 300 mm
  bool allowance = false;            // qsw < 0.25·Rbt·b
};

struct StirrupDesign {
  std::vector<std::string> lines;
  StirrupCheck check;              // of the given stirrups, or of the answer
  std::optional<double> diameter;  // the answer's
  std::optional<double> step;
};

StirrupDesign DesignStirrups(const StirrupDesignTexts& texts, const common::Separators& separators,
                             common::CalculationTrace* trace);

}  // namespace slantcalc
