// SPDX-License-Identifier: GPL-3.0-or-later
// One calculation per tab, from the input texts to the finished history lines, beside the floor:
// std::to_chars writing one result alone; and the same with the calculation sheet filled.
#include <benchmark/benchmark.h>

#include <charconv>

#include "rebarcalc/anchorage_table.h"
#include "rebarcalc/calculations.h"
#include "slantcalc/calculations.h"

namespace {

const common::Separators kRussian{",", "\u00A0"};

// Each calculation as a window's click runs it (no sheet), and as the calculation sheet runs it:
// the trace filled on the same evaluation and its lines built.
template <class Calculation>
void BM_Calculation(benchmark::State& state, Calculation calculation) {
  for (auto _ : state) benchmark::DoNotOptimize(calculation(nullptr));
}

template <class Calculation>
void BM_CalculationWithSheet(benchmark::State& state, Calculation calculation) {
  for (auto _ : state) {
    common::CalculationTrace trace;
    benchmark::DoNotOptimize(calculation(&trace));
    benchmark::DoNotOptimize(trace.Lines());
  }
}

#define CALCULATION_BENCHMARKS(name, calculation)       \
  BENCHMARK_CAPTURE(BM_Calculation, name, calculation); \
  BENCHMARK_CAPTURE(BM_CalculationWithSheet, name, calculation)

using common::CalculationTrace;
using slantcalc::SectionMode;

CALCULATION_BENCHMARKS(StirrupShear, [](CalculationTrace* trace) {
  return slantcalc::StirrupShear("20", "240", "15", "0.57", "30", "50", SectionMode::Check,
                                 kRussian, trace);
});
CALCULATION_BENCHMARKS(BentUpShear, [](CalculationTrace* trace) {
  return slantcalc::BentUpShear("240", "45", "2.01", SectionMode::Check, kRussian, trace);
});
CALCULATION_BENCHMARKS(ConcreteShear, [](CalculationTrace* trace) {
  return slantcalc::ConcreteShear("15", "13", "50", slantcalc::ElementKind::SolidSlab, kRussian,
                                  trace);
});
CALCULATION_BENCHMARKS(PullOff, [](CalculationTrace* trace) {
  return slantcalc::PullOff("240", "1783.89", "30", slantcalc::ReinforcementKind::BentUpBars,
                            kRussian, trace);
});
CALCULATION_BENCHMARKS(Punching, [](CalculationTrace* trace) {
  return slantcalc::Punching("15", "240", "9429.09", "100", "10", kRussian, trace);
});
CALCULATION_BENCHMARKS(LocalBearing, [](CalculationTrace* trace) {
  return slantcalc::LocalBearing("25", "100", "400", "20000", slantcalc::LoadKind::NonUniform,
                                 kRussian, trace);
});
CALCULATION_BENCHMARKS(Anchorage, [](CalculationTrace* trace) {
  return rebarcalc::AnchorageEntry(
      {"В25", "1,0", "А500", "12", rebarcalc::BarForce::Tension, "1", "50"}, kRussian, trace);
});
// The drawing's table of every diameter of the class: sixteen single calculations and the cells.
void BM_AnchorageTable(benchmark::State& state) {
  for (auto _ : state) {
    const rebarcalc::AnchorageTable table(
        {"В25", "1,0", "А500", "", rebarcalc::BarForce::Tension, "1", "50"});
    for (int row = 0; row < table.RowCount(); ++row) {
      for (int column = 0; column < table.ColumnCount(); ++column) {
        benchmark::DoNotOptimize(table.Cell(row, column, kRussian));
      }
    }
  }
}
BENCHMARK(BM_AnchorageTable);
CALCULATION_BENCHMARKS(SingleCount, [](CalculationTrace* trace) {
  return rebarcalc::SingleCount("12", "1000", "1", kRussian, trace);
});
CALCULATION_BENCHMARKS(SegmentCount, [](CalculationTrace* trace) {
  return rebarcalc::SegmentCount("10000", "200", "12", "1000", rebarcalc::SegmentMode::PlusOne,
                                 kRussian, trace);
});
CALCULATION_BENCHMARKS(RunningMetres, [](CalculationTrace* trace) {
  return rebarcalc::RunningMetres("6000", "5", "200", "12", "35", 1, kRussian, trace);
});
// The picked rows with their captions as the cover tab shows them, blanks and all.
const rebarcalc::PickedRow kThinBeams{
    "Балки, стенки, ребра плит           <100 (мм)                       10", 10};
const rebarcalc::PickedRow kBottomPlacement{"Нижнее расположение - 25 мм", 25};
CALCULATION_BENCHMARKS(BarCentreOffset, [](CalculationTrace* trace) {
  return rebarcalc::BarCentreOffset("12", kThinBeams, kRussian, trace);
});
CALCULATION_BENCHMARKS(BarCentreSpacing, [](CalculationTrace* trace) {
  return rebarcalc::BarCentreSpacing("12", "16", kBottomPlacement, kRussian, trace);
});
CALCULATION_BENCHMARKS(SectionArea, [](CalculationTrace* trace) {
  return rebarcalc::SectionArea(rebarcalc::AreaMode::ByCount, "5", "12", kRussian, trace);
});

// The check by the current code that an entry carries when «Сверять с СП 63.13330.2018» is on: each
// tab's click with its line, beside the same click without it above. The selection of stirrups
// searches qsw by halving, so it is measured on its own, off and on, and with its sheet, whose
// section checks the area found and the area below it step by step.
using slantcalc::CodeLine;
template <class Calculation>
void BM_CodeCheck(benchmark::State& state, Calculation calculation) {
  for (auto _ : state) benchmark::DoNotOptimize(calculation());
}
BENCHMARK_CAPTURE(BM_CodeCheck, StirrupShear, [] {
  return slantcalc::StirrupShear("20", "240", "15", "0.57", "30", "50", SectionMode::Check,
                                 kRussian, nullptr, CodeLine::On);
});
CALCULATION_BENCHMARKS(StirrupSelection, [](CalculationTrace* trace) {
  return slantcalc::StirrupShear("20", "240", "15", "10000", "30", "50", SectionMode::Select,
                                 kRussian, trace);
});
BENCHMARK_CAPTURE(BM_CodeCheck, StirrupSelection, [] {
  return slantcalc::StirrupShear("20", "240", "15", "10000", "30", "50", SectionMode::Select,
                                 kRussian, nullptr, CodeLine::On);
});
BENCHMARK_CAPTURE(BM_CodeCheck, ConcreteShear, [] {
  return slantcalc::ConcreteShear("15", "13", "50", slantcalc::ElementKind::SolidSlab, kRussian,
                                  nullptr, CodeLine::On);
});
BENCHMARK_CAPTURE(BM_CodeCheck, Punching, [] {
  return slantcalc::Punching("15", "240", "9429.09", "100", "10", kRussian, nullptr, CodeLine::On);
});
BENCHMARK_CAPTURE(BM_CodeCheck, LocalBearing, [] {
  return slantcalc::LocalBearing("25", "100", "400", "20000", slantcalc::LoadKind::NonUniform,
                                 kRussian, nullptr, CodeLine::On);
});

// The floor: one result written with one decimal, no reading, no arithmetic, no line.
void BM_ToCharsOneResult(benchmark::State& state) {
  double value = 19316.9;
  char buffer[64];
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1));
  }
}
BENCHMARK(BM_ToCharsOneResult);

}  // namespace

BENCHMARK_MAIN();
