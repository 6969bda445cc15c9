// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/design/inclined_section.h"

#include <algorithm>

namespace slantcalc {
namespace {

using common::Ext;

Ext Min(Ext a, Ext b) {
  // Ties go to b in both Min and Max, comparing through value().
  return a.value() < b.value() ? a : b;
}
Ext Max(Ext a, Ext b) {
  return a.value() > b.value() ? a : b;
}

// The terms of the resistance A/C + B·C + D on the segment that holds `c`.
struct Piece {
  Ext a = 0;
  Ext b = 0;
  Ext d = 0;
};

// A = K while K/c lies within the limits, else D is the limit passed; below 2·h0 Qsw is B·C, from
// 2·h0 on its constant B·2·h0 joins D. Example: K/c above qbMax at c >= 2·h0 gives A = 0, B = 0, D
// = qbMax + 2·B·h0.
Piece PieceAt(const InclinedSection& s, Ext c) {
  Piece piece;
  const Ext qb = s.k / c;
  if (qb.value() > s.qbMax.value()) {
    piece.d = s.qbMax;
  } else if (qb.value() < s.qbMin.value()) {
    piece.d = s.qbMin;
  } else {
    piece.a = s.k;
  }
  if (c.value() < (Ext(2) * s.h0).value()) {
    piece.b = s.qswFactor;
  } else {
    piece.d = piece.d + s.qswFactor * Ext(2) * s.h0;
  }
  return piece;
}

// The root of (Q·B + q·D)·C² + 2·q·A·C − Q·A = 0 in (low, high), if any.
void AddStationary(const InclinedSection& s, Ext low, Ext high, std::vector<Ext>& points) {
  // The midpoint stands for the whole segment, since no breakpoint lies strictly inside it.
  const Piece p = PieceAt(s, (low + high) / Ext(2));
  if (!(p.a.value() > 0)) return;  // the resistance does not fall: the ratio only falls
  const Ext quadratic = s.q0 * p.b + s.load * p.d;
  Ext root = 0;
  if (quadratic.value() > 0) {
    const Ext half = s.load * p.a;
    // The positive root of a·C² + 2·h·C − Q·A = 0 with a = Q·B + q·D and h = q·A: C = (√(h² +
    // a·Q·A) − h)/a.
    root = (common::Sqrt(half * half + quadratic * s.q0 * p.a) - half) / quadratic;
  } else if (s.load.value() > 0) {
    // With no quadratic term the equation is 2·q·A·C = Q·A, so C = Q/(2·q).
    root = s.q0 / (Ext(2) * s.load);
  } else {
    return;
  }
  // Roots on or beyond the segment ends add nothing; the ends are examined as breakpoints.
  if (root.value() > low.value() && root.value() < high.value()) points.push_back(root);
}

void FillBreakpoints(const InclinedSection& s, std::vector<Ext>& points) {
  const Ext low = s.h0;
  const Ext high = Ext(3) * s.h0;
  points.clear();
  points.insert(points.end(), {low, Ext(2) * s.h0, high});
  for (const Ext limit : {s.qbMin, s.qbMax}) {
    // A non-positive limit yields no breakpoint and is never divided by.
    if (!(limit.value() > 0)) continue;
    const Ext c = s.k / limit;
    if (c.value() > low.value() && c.value() < high.value()) points.push_back(c);
  }
  std::sort(points.begin(), points.end(), [](Ext x, Ext y) { return x.value() < y.value(); });
  // Removes coinciding points, e.g. K/Qb,max landing exactly on 2·h0, so each C is evaluated once.
  points.erase(std::unique(points.begin(), points.end(),
                           [](Ext x, Ext y) { return x.value() == y.value(); }),
               points.end());
}

}  // namespace

SectionAtC SectionAt(const InclinedSection& s, Ext c) {
  SectionAtC at;
  at.c = c;
  at.force = s.q0 - s.load * c;
  at.qb = Min(Max(s.k / c, s.qbMin), s.qbMax);
  at.qsw = s.qswFactor * Min(c, Ext(2) * s.h0);
  at.ratio = at.force / (at.qb + at.qsw);
  return at;
}

std::vector<Ext> Breakpoints(const InclinedSection& s) {
  std::vector<Ext> points;
  FillBreakpoints(s, points);
  return points;
}

MostDangerous FindMostDangerous(const InclinedSection& s, bool keepPoints) {
  // At most five breakpoints and a stationary point between each two: no allocation is needed
  // where the points are not kept.
  thread_local std::vector<Ext> breaks;
  // thread_local keeps the buffers' capacity across calls on one thread, so repeated untraced
  // searches reuse it.
  thread_local std::vector<Ext> candidates;
  FillBreakpoints(s, breaks);
  candidates.assign(breaks.begin(), breaks.end());
  for (std::size_t i = 0; i + 1 < breaks.size(); ++i)
    AddStationary(s, breaks[i], breaks[i + 1], candidates);
  // Only the kept points need ascending order; the tie rule picks the smallest C whatever the
  // order.
  if (keepPoints)
    std::sort(candidates.begin(), candidates.end(),
              [](Ext x, Ext y) { return x.value() < y.value(); });
  MostDangerous found;
  bool first = true;
  for (const Ext c : candidates) {
    const SectionAtC at = SectionAt(s, c);
    if (keepPoints) found.points.push_back(at);
    const bool larger =
        at.ratio.value() > found.worst.ratio.value() ||
        (at.ratio.value() == found.worst.ratio.value() && at.c.value() < found.worst.c.value());
    // The first candidate seeds worst; after it a larger ratio, or an equal ratio at smaller C,
    // replaces it.
    if (first || larger) found.worst = at;
    first = false;
  }
  return found;
}

}  // namespace slantcalc
