// SPDX-License-Identifier: GPL-3.0-or-later
// The inclined section of 8.1.33 at its most dangerous projection C, in closed form.
//
// Over C the force is Q − q·C and the resistance Qb(C) + Qsw(C): Qb = K/C (8.57, or the allowance
// for weak stirrups) within Qb,min ... Qb,max, Qsw = 0.75·qsw·min(C, 2·h0) (8.58). C runs from h0;
// from 3·h0 on Qb stands at Qb,min (K/C reaches it there at the latest) and Qsw at its 2·h0 value,
// while the force does not grow, so the search ends at 3·h0. Between the breakpoints (h0, 2·h0,
// where Qb reaches a limit, 3·h0) the resistance is A/C + B·C + D, and the ratio
// C·(Q − q·C)/(A + B·C² + D·C) has its one stationary point where
// (Q·B + q·D)·C² + 2·q·A·C − Q·A = 0: the largest ratio is at a breakpoint or such a point.
#pragma once

#include <vector>

#include "common/numbers/extended.h"

namespace slantcalc {

// In one system's consistent units, φn included in the terms it multiplies.
struct InclinedSection {
  common::Ext q0 = 0;    // Q at the support face
  common::Ext load = 0;  // q
  common::Ext h0 = 0;
  common::Ext k = 0;          // Qb = k/C
  common::Ext qbMin = 0;      // φn·0.5·Rbt·b·h0
  common::Ext qbMax = 0;      // φn·2.5·Rbt·b·h0
  common::Ext qswFactor = 0;  // 0.75·qsw, 0 where the stirrups do not count
};

struct SectionAtC {
  common::Ext c = 0;
  common::Ext force = 0;  // Q − q·C
  common::Ext qb = 0;
  common::Ext qsw = 0;
  common::Ext ratio = 0;  // force / (qb + qsw)
};

SectionAtC SectionAt(const InclinedSection& section, common::Ext c);

// The breakpoints from h0 to 3·h0, ascending, and the section at each.
std::vector<common::Ext> Breakpoints(const InclinedSection& section);

// The largest ratio over C (the first C where it is reached), and, for the sheet, every point
// looked at: the breakpoints and the stationary points within their segments, ascending.
struct MostDangerous {
  SectionAtC worst;
  std::vector<SectionAtC> points;
};
MostDangerous FindMostDangerous(const InclinedSection& section, bool keepPoints);

}  // namespace slantcalc
