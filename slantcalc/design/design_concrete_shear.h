// SPDX-License-Identifier: GPL-3.0-or-later
// «Без поперечной арматуры»: the shear of a beam or a solid slab carried by the concrete alone
// by SP 63.13330.2018: (8.56) with Qsw = 0 at the most dangerous C, Qb within its limits (8.57),
// the force there Q − q·C, φn of 8.1.34, the strip (8.55); for a beam, the stirrups 10.3.13
// still asks for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/numbers/numbers.h"
#include "common/sheet/calculation_trace.h"
#include "slantcalc/design/design_basis.h"
#include "slantcalc/design/inclined_section.h"

namespace slantcalc {

enum class DesignElement { Beam, Slab };

struct ConcreteDesignTexts {
  DesignUnits units;
  std::string_view concreteClass;
  std::string_view gammaB1;
  DesignElement element;
  std::string_view b;
  std::string_view h;
  std::string_view h0;
  std::string_view force;
  std::string_view load;
  std::string_view axial;
};

struct ConcreteDesign {
  std::vector<std::string> lines;
  double k = 0;  // the largest of the two below
  double kSection = 0;
  double kStrip = 0;
  SectionAtC worst;
};

ConcreteDesign DesignConcreteShear(const ConcreteDesignTexts& texts,
                                   const common::Separators& separators,
                                   common::CalculationTrace* trace);

}  // namespace slantcalc
