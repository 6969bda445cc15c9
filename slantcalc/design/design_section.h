// SPDX-License-Identifier: GPL-3.0-or-later
// The member both tabs of the design by the current code read first: the system of units, the
// concrete with γb1, the sizes, the forces, φn, the strip (8.55) and the limits of Qb (8.57).
#pragma once

#include <string>
#include <string_view>

#include "common/numbers/extended.h"
#include "common/numbers/numbers.h"
#include "common/sheet/calculation_trace.h"
#include "slantcalc/design/design_basis.h"

namespace slantcalc {

struct SectionTexts {
  DesignUnits units;
  std::string_view concreteClass;
  std::string_view gammaB1;
  std::string_view b;
  std::string_view h;
  std::string_view h0;
  std::string_view force;
  std::string_view load;
  std::string_view axial;
};

// In the system's units; the strengths with γb1.
struct DesignSection {
  const UnitSystem* units = nullptr;
  const ConcreteClass* concrete = nullptr;
  double gammaB1 = 1;
  common::Ext rb = 0;
  common::Ext rbt = 0;
  common::Ext b = 0;
  common::Ext h = 0;
  common::Ext h0 = 0;
  common::Ext q0 = 0;
  common::Ext load = 0;
  common::Ext axial = 0;
  PhiN phiN;
  common::Ext strip = 0;  // φn·0.3·Rb·b·h0
  common::Ext qbMin = 0;  // φn·0.5·Rbt·b·h0
  common::Ext qbMax = 0;  // φn·2.5·Rbt·b·h0
};

// Reads and checks the inputs (InputError for what the code cannot take), with a trace onto the
// sheet's inputs, table values and first steps.
DesignSection ReadDesignSection(const SectionTexts& texts, common::CalculationTrace* trace);

// «b = 30 см, h = 60 см, h0 = 56 см; Q = 20 000 кг, q = 0 кг/см, N = 0 кг», the texts as typed.
std::string SectionLine(const SectionTexts& texts);

// «k = 0,934512 при C = 84 см: Q - q·C = 18 000,0 кг, Qb = 9 000,0 кг, Qsw = 10 000,0 кг», and
// the strip's own k with the largest of the two.
std::string GoverningLine(const DesignSection& section, double k, double c, double force, double qb,
                          double qsw, const common::Separators& separators);
std::string StripLine(const DesignSection& section, double kStrip, double k,
                      const common::Separators& separators);
// «Прочность обеспечена (k = 0,94)» or «Прочность не обеспечена (k = 1,12)», from k itself.
std::string VerdictLine(double k, const common::Separators& separators);

}  // namespace slantcalc
