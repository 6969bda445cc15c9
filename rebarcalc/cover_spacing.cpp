// SPDX-License-Identifier: GPL-3.0-or-later
#include "rebarcalc/cover_spacing.h"

#include <cmath>

#include "common/extended.h"
#include "rebarcalc/sheet.h"

namespace rebarcalc {

using common::Ext;

namespace {

constexpr char kClearDistanceRule[] = "По СП 63.13330.2018 (10.3.5) расстояние в свету ";

// Millimetres as the spacing check prints them: whole ones bare, halves with one decimal.
std::string Millimetres(double value, const common::Separators& separators) {
  return common::FormatNumber(value, 0, std::trunc(value) == value ? 0 : 1, separators);
}

// The larger diameter, which is the least clear distance the codes allow, and the centre spacing
// it gives.
struct SpacingMinimum {
  double largerDiameter;
  double centres;
};

SpacingMinimum MinimumOf(double d1, double d2) {
  const double larger = d1 > d2 ? d1 : d2;
  return {larger, common::Store(Ext(d1) / 2 + Ext(d2) / 2 + larger)};
}

std::string BelowMinimumText(const SpacingMinimum& minimum, const common::Separators& separators) {
  return std::string(kClearDistanceRule)
      .append("не менее наибольшего диаметра ")
      .append(Millimetres(minimum.largerDiameter, separators))
      .append(" мм: между центрами не менее ")
      .append(Millimetres(minimum.centres, separators))
      .append(" мм");
}

}  // namespace

// The cover is the larger of the table's minimum and the bar diameter; the centre lies half a
// diameter further in.
std::string BarCentreOffset(std::string_view diameter, double minCover,
                            const common::Separators& separators, common::CalculationTrace* trace) {
  return common::Traced(trace, [&] {
    if (trace) {
      StartSheet(*trace, "Защитный слой — привязка центра", separators);
      trace->AddInput(
          {"cmin — минимальная толщина защитного слоя по виду элемента = ", minCover, " мм"});
      trace->Define("cmin", minCover);
    }
    const double d = common::ReadInput(trace, "d", "диаметр", "мм", diameter).value;
    const Ext cover = common::Step(trace, "c = max(d, cmin)", "мм",
                                   [&] { return Ext(d > minCover ? d : minCover); });
    const double offset =
        common::StoredStep(trace, "a = d/2 + c", "мм", 0, [&] { return Ext(d) / 2 + cover; });
    std::string result = common::FormatNumber(offset, 3, 0, separators);
    if (trace) trace->SetResult({result});
    return result;
  });
}

// Centre to centre: two half diameters and the clear distance of the placement.
std::string BarCentreSpacing(std::string_view diameter1, std::string_view diameter2,
                             double clearDistance, const common::Separators& separators,
                             common::CalculationTrace* trace) {
  return common::Traced(trace, [&] {
    if (trace) {
      StartSheet(*trace, "Защитный слой — привязка центров", separators);
      trace->AddInput(
          {"s — расстояние между стержнями в свету по расположению = ", clearDistance, " мм"});
      trace->Define("s", clearDistance);
    }
    const Ext d1 = common::ReadInput(trace, "d1", "диаметр стержня №1", "мм", diameter1).value;
    const Ext d2 = common::ReadInput(trace, "d2", "диаметр стержня №2", "мм", diameter2).value;
    const Ext halves = common::Step(trace, "d1/2 + d2/2", "мм", [&] { return d1 / 2 + d2 / 2; });
    const double spacing = common::StoredStep(trace, "e = d1/2 + d2/2 + s", "мм", 0,
                                              [&] { return halves + clearDistance; });
    std::string result = common::FormatNumber(spacing, 3, 0, separators);
    if (trace) {
      trace->SetResult({result});
      const SpacingMinimum minimum = MinimumOf(common::Store(d1), common::Store(d2));
      if (clearDistance < minimum.largerDiameter) {
        trace->AddCheck({BelowMinimumText(minimum, separators)});
      } else {
        trace->AddCheck({kClearDistanceRule, "s = ", clearDistance,
                         " мм не менее наибольшего диаметра ", minimum.largerDiameter,
                         " мм: выполняется"});
      }
    }

    return result;
  });
}

std::string CentreSpacingBelowMinimum(std::string_view diameter1, std::string_view diameter2,
                                      double clearDistance, const common::Separators& separators) {
  const SpacingMinimum minimum =
      MinimumOf(common::ReadNumber(diameter1), common::ReadNumber(diameter2));
  if (!(clearDistance < minimum.largerDiameter)) return {};
  return BelowMinimumText(minimum, separators);
}

}  // namespace rebarcalc
