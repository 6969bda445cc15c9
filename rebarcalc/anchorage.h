// SPDX-License-Identifier: GPL-3.0-or-later
// Anchorage and lap lengths of a non-prestressed bar in heavy concrete by SP 63.13330.2018
// (10.3.24, 10.3.25, 10.3.30): the basic length l0,an, the design anchorage length lan and the lap
// length l_l, each with the minimum that governs and rounded up to 5 mm for the drawing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/numbers/numbers.h"
#include "common/sheet/calculation_trace.h"

namespace rebarcalc {

enum class BarForce { Tension, Compression };

// The texts of a calculation as typed. Classes are read with Cyrillic or Latin letters («В25»,
// «B25», «А500С», «A500»), γb1 and the numbers with a full stop or a comma.
struct AnchorageInputs {
  std::string_view concreteClass;  // В10 … В60
  std::string_view gammaB1;        // 1,0 or 0,9
  std::string_view barClass;       // А240, А400, А500, А600 (С after them too), В500
  std::string_view diameter;       // mm, of the catalogue, within the class's range
  BarForce force = BarForce::Tension;
  std::string_view areaRatio;    // As,cal/As,ef in (0; 1]
  std::string_view lappedShare;  // % of bars lapped in one section, in (0; 100]
};

// A length that is the largest of the formula's value and the minimums: the value (mm, stored),
// the value rounded up to a multiple of 5 mm, what governs (0 the formula, then the minimums in
// the order the clause gives them) and the formula's own value.
struct GovernedLength {
  double exact;
  double drawing;
  int governs;
  double formula;
};

struct AnchorageLengths {
  double basic;  // l0,an
  GovernedLength anchorage;
  GovernedLength lap;
  double alpha2;
};

// The lengths; common::InputError naming the allowed range for any input outside it.
AnchorageLengths ComputeAnchorage(const AnchorageInputs& inputs,
                                  common::CalculationTrace* trace = nullptr);

// The entry «Считать» appends: the inputs as typed, the anchorage line
// («Ф16 А500 в бетоне В25, растяжение: lan = 665 мм (точно 662,86 мм; 0,3·l0,an, 15ds, 200 мм
// меньше)»), the lap line, the rules that go with the lap, the reading warnings and an empty line.
std::vector<std::string> AnchorageEntry(
    const AnchorageInputs& inputs,
    const common::Separators& separators = common::RegionalSeparators(),
    common::CalculationTrace* trace = nullptr);

// A length rounded up to a multiple of 5 mm; a length that is one already stays.
double DrawingLength(double exact);

// The lists a window offers.
std::vector<std::string_view> ConcreteClassNames();
std::vector<std::string_view> BarClassNames();

// The catalogue's diameters the class covers, ascending; none for a class the program lacks.
std::vector<double> DiametersOfClass(std::string_view barClass);

}  // namespace rebarcalc
