// SPDX-License-Identifier: GPL-3.0-or-later
// What both tabs of the design by the current code (SP 63.13330.2018) share: the two systems of
// units, the classes of today's tables with their strengths, the factor γb1 and the factor φn of
// a longitudinal force.
//
// Each system is computed in its own consistent units, the forces as typed: «кгс, см» in kgf, cm
// and kgf/cm2 (MPa / 0.0981), «кН, мм» in kN, mm and kN/mm2 (MPa / 1000); a load typed in кН/м
// is taken in kN/mm. A bar's diameter is in mm in both.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/materials/heavy_concrete.h"
#include "common/numbers/extended.h"
#include "common/numbers/numbers.h"

namespace slantcalc {

enum class DesignUnits { KgfCm, KnMm };

struct UnitSystem {
  DesignUnits units;
  const char* name;        // «кгс, см»
  const char* force;       // «кг», «кН»
  const char* load;        // «кг/см», «кН/м»
  const char* length;      // «см», «мм»
  const char* stress;      // «кг/см2», «кН/мм2»
  const char* area;        // «см2», «мм2»
  const char* perMpaText;  // the divisor a strength in MPa is turned by, as the sheet writes it
  long double perMpa;      // the same divisor
  long double loadScale;   // a typed load in the system's force per length (кН/м → кН/мм)
  long double areaPerCm2;  // a bar's area of 1 cm2 in the system's length unit squared
  long double perMm;       // 1 mm in the system's length unit
  int forceDecimals;       // as the lines print a force
  int lengthDecimals;      // and a length
};
const UnitSystem& UnitsOf(DesignUnits units);
// «кгс, см» or «кН, мм», as the batch's column gives them; InputError otherwise.
DesignUnits ReadUnits(std::string_view text);

// Heavy concrete of table 6.8, classes В10 ... В60: Rb and Rbt in MPa.
using common::ConcreteClass;
// «В25», «B25», «25», «12,5», «12.5»; InputError naming the text otherwise.
const ConcreteClass& ReadConcreteClass(std::string_view text);

// Transverse reinforcement of table 6.15, with the diameters table 6.13 gives the class in.
struct StirrupClass {
  const char* name;  // «А240» (Cyrillic А)
  double rsw;        // MPa
  double largestDiameter;
};
const std::vector<StirrupClass>& DesignStirrupClasses();
// «А240», «A240», «В500», «B500»; InputError naming the text otherwise.
const StirrupClass& ReadStirrupClass(std::string_view text);

// γb1 of 6.1.12 а: «1,0» (all loads) or «0,9» (permanent and long-term loads only).
double ReadGammaB1(std::string_view text);

// φn of 8.1.34 for the mean stress σ = N/(b·h), compression positive, in the units of Rb and
// Rbt; which of its ranges holds it. InputError beyond the ranges the clause defines.
struct PhiN {
  common::Ext value = 0;
  const char* range = "";             // the range as the sheet names it
  const char* formula = "phi_n = 1";  // the step that finds it, over sigma, Rb and Rbt
};
PhiN PhiNFor(common::Ext sigma, common::Ext rb, common::Ext rbt);

// A number as the lines print it, and the k of a verdict: rounded up to 0,01.
std::string Printed(double value, int decimals, const common::Separators& separators);
std::string PrintedK(double k, const common::Separators& separators);
// The number a text is read as, refused (InputError) when it is not a finite number.
double ReadValue(std::string_view text, const char* what);

}  // namespace slantcalc
