// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/design/design_concrete_shear.h"

#include <algorithm>

#include "slantcalc/design/design_section.h"

namespace slantcalc {
namespace {

using common::Ext;
using common::SheetText;
using common::Step;

// 10.3.13: beams 150 mm high or more have stirrups where the concrete alone carries the force,
// at most 0.75·h0 and 500 mm apart.
constexpr long double kBeamHeightMm = 150;
// Both limits are written in mm and turned into the system's length unit with perMm. In кгс, см
// the 150 mm height limit becomes 15 cm.
constexpr long double kLargestStepMm = 500;

}  // namespace

ConcreteDesign DesignConcreteShear(const ConcreteDesignTexts& t, const common::Separators& sep,
                                   common::CalculationTrace* trace) {
  return common::Traced(trace, [&] {
    const UnitSystem& u = UnitsOf(t.units);
    const bool beam = t.element == DesignElement::Beam;
    if (trace) {
      trace->SetHeading("Без поперечной арматуры — расчет по СП 63.13330.2018",
                        {std::string("Единицы: ") + u.name + "; пп. 8.1.32-8.1.34, 10.3.13"}, sep);
      trace->AddInput({"Элемент: ", beam ? "балка" : "сплошная плита"});
    }
    const SectionTexts sectionTexts{t.units, t.concreteClass, t.gammaB1, t.b,    t.h,
                                    t.h0,    t.force,         t.load,    t.axial};
    const DesignSection s = ReadDesignSection(sectionTexts, trace);
    // k is left 0 here and set by the next step before FindMostDangerous reads the section. Qb,min
    // and Qb,max are already scaled by φn.
    InclinedSection section{s.q0, s.load, s.h0, 0, s.qbMin, s.qbMax, 0};
    // For example, φn = 1, Rbt = 10, b = 30 and h0 = 56 give K = 1.5·10·30·3136 = 1 411 200
    // kgf·cm.
    section.k = Step(trace, "K = phi_n·1.5·Rbt·b·h0·h0",
                     (std::string(u.force) + "·" + u.length + " (8.57)").c_str(),
                     [&] { return s.phiN.value * Ext(1.5L) * s.rbt * s.b * s.h0 * s.h0; });
    // The second argument is true only when a sheet is being written. The sheet section below
    // lists the points found here.
    const MostDangerous found = FindMostDangerous(section, trace != nullptr);
    ConcreteDesign design;
    design.worst = found.worst;
    design.kSection = common::Store(found.worst.ratio);
    // The strip is checked apart from the inclined sections. For example, Q = 20 000 and Qs = 25
    // 000 give kStrip = 0.8, and the larger of the two k governs the verdict.
    design.kStrip = common::Store(s.q0 / s.strip);
    design.k = std::max(design.kSection, design.kStrip);
    if (trace) {
      trace->BeginSection("Поиск наиболее опасного C (Qsw = 0)");
      trace->AddSectionLine(
          {"Qb = K/C в пределах Qb,min ... Qb,max; сила Q - q·C; C от h0 до 3·h0: "
           "при C >= 3·h0 Qb = Qb,min, а сила не растет"});
      for (const SectionAtC& at : found.points) {
        trace->AddSectionLine({"C = ", SheetText::Printed(common::Store(at.c), 4), " ", u.length,
                               ": Q - q·C = ", SheetText::Printed(common::Store(at.force), 4),
                               ", Qb = ", SheetText::Printed(common::Store(at.qb), 4),
                               ", k = ", SheetText::Printed(common::Store(at.ratio), 6)});
      }
      trace->AddSectionLine({"Полоса (8.55): k = Q/Qs = ", SheetText::Printed(design.kStrip, 6)});
    }
    design.lines.push_back(std::string("СП 63.13330.2018, ") + u.name +
                           ": без поперечной арматуры, " + (beam ? "балка" : "плита") + ", бетон " +
                           s.concrete->name + ", gamma_b1 = " + Printed(s.gammaB1, 1, sep) + "; " +
                           SectionLine(sectionTexts));
    // Without stirrups Qsw is passed as 0, so the line still shows Qsw = 0.
    design.lines.push_back(GoverningLine(s, design.kSection, common::Store(found.worst.c),
                                         common::Store(found.worst.force),
                                         common::Store(found.worst.qb), 0, sep));
    design.lines.push_back(StripLine(s, design.kStrip, design.k, sep));
    design.lines.push_back(VerdictLine(design.k, sep));
    // A beam at least 150 mm high always gets the stirrup line, whatever k is. Comparing the raw
    // long double values keeps the limit exact in either system.
    if (beam && s.h.value() >= (Ext(kBeamHeightMm) * Ext(u.perMm)).value()) {
      const Ext step = Ext(0.75L) * s.h0;
      const Ext largest = Ext(kLargestStepMm) * Ext(u.perMm);
      // This is the smaller of the two limits. For example, h0 = 56 cm gives 0.75·h0 = 42 cm
      // against 50 cm, so 42 cm.
      const Ext limit = step.value() < largest.value() ? step : largest;
      design.lines.push_back(
          "Балка высотой 150 мм и более: хомуты ставятся и здесь, с шагом не более " +
          Printed(0.75, 2, sep) + "·h0 = " + Printed(common::Store(step), u.lengthDecimals, sep) +
          " " + u.length + " и не более " + Printed(common::Store(largest), u.lengthDecimals, sep) +
          " " + u.length + ", т.е. не более " +
          Printed(common::Store(limit), u.lengthDecimals, sep) + " " + u.length + " (10.3.13)");
    } else if (design.k <= 1) {
      // This line is reached only for a slab or a beam below 150 mm with k <= 1. When k > 1 no
      // line about stirrups is added.
      design.lines.push_back(std::string(beam ? "Балка высотой менее 150 мм" : "Сплошная плита") +
                             ": поперечную арматуру можно не устанавливать (10.3.13)");
    }
    if (trace) trace->SetResult(design.lines);
    return design;
  });
}

}  // namespace slantcalc
