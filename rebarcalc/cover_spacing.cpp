// SPDX-License-Identifier: GPL-3.0-or-later
#include "rebarcalc/cover_spacing.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "common/numbers/extended.h"
#include "rebarcalc/sheet.h"

namespace rebarcalc {

using common::Ext;

namespace {

constexpr char kClearDistanceRule[] = "По СП 63.13330.2018 (10.3.5) расстояние в свету ";

// One of the tab's tables: how the sheet names its row and the millimetres the row stands for,
// and what the calculation asks for while no row is picked.
struct Table {
  const char* choice;
  const char* none;
  const char* symbol;
  const char* meaning;
  const char* ask;
};

constexpr Table kElementKinds{"Вид элемента", "не выбран", "cmin",
                              "минимальная толщина защитного слоя по виду элемента",
                              "Выберите вид элемента"};
constexpr Table kPlacements{"Расположение стержней", "не выбрано", "s",
                            "расстояние между стержнями в свету по расположению",
                            "Выберите расположение стержней"};

// A diameter field of the tab.
struct Field {
  const char* symbol;
  const char* meaning;
  std::string_view text;
};

// The picked row on the sheet: «Вид элемента: Балки, стенки, ребра плит <100 (мм) 10», with the
// runs of blanks that line the tab's columns up closed to one, and its millimetres as the table's
// symbol; or that no row is picked.
void AddPickedRow(common::CalculationTrace& trace, const Table& table,
                  const std::optional<PickedRow>& row) {
  if (!row) {
    trace.AddInput({table.choice, ": ", table.none});
    return;
  }
  std::string caption;
  for (const char c : row->caption) {
    if (c != ' ' || (!caption.empty() && caption.back() != ' ')) caption += c;
  }
  trace.AddInput({table.choice, ": ", caption});
  trace.AddInput({table.symbol, " — ", table.meaning, " = ", row->millimetres, " мм"});
  trace.Define(table.symbol, row->millimetres);
}

// The inputs of a calculation of the tab: the row of `table` and the diameters, in order; with a
// trace they go on the sheet. Without its row the calculation cannot go on. The sheet lists the
// diameters all the same, and the missing row stops the calculation before any fault of theirs,
// as the tab has always asked for the row first.
template <std::size_t N>
std::array<double, N> ReadInputs(common::CalculationTrace* trace, const Table& table,
                                 const std::optional<PickedRow>& row, const Field (&fields)[N]) {
  if (trace) AddPickedRow(*trace, table, row);
  if (!row) {
    if (trace) {
      for (const Field& field : fields) {
        try {
          trace->ReadInput(field.symbol, field.meaning, "мм", field.text);
        } catch (const common::EOverflow&) {
          // The field's line says so; the row is what the user is asked for.
        }
      }
    }
    throw common::InputError(table.ask);
  }
  std::array<double, N> values{};
  for (std::size_t i = 0; i < N; ++i) {
    values[i] =
        common::ReadInput(trace, fields[i].symbol, fields[i].meaning, "мм", fields[i].text).value;
  }
  return values;
}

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
std::string BarCentreOffset(std::string_view diameter, const std::optional<PickedRow>& elementKind,
                            const common::Separators& separators, common::CalculationTrace* trace) {
  return common::Traced(trace, [&] {
    if (trace) StartSheet(*trace, "Защитный слой — привязка центра", separators);
    // A named double, not a binding: the lambdas below take it, which clang 14 does not allow a
    // structured binding.
    const double d = ReadInputs(trace, kElementKinds, elementKind, {{"d", "диаметр", diameter}})[0];
    const double minCover = elementKind->millimetres;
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
                             const std::optional<PickedRow>& placement,
                             const common::Separators& separators,
                             common::CalculationTrace* trace) {
  return common::Traced(trace, [&] {
    if (trace) StartSheet(*trace, "Защитный слой — привязка центров", separators);
    const auto [first, second] = ReadInputs(
        trace, kPlacements, placement,
        {{"d1", "диаметр стержня №1", diameter1}, {"d2", "диаметр стержня №2", diameter2}});
    const double clearDistance = placement->millimetres;
    const Ext d1 = first;
    const Ext d2 = second;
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
