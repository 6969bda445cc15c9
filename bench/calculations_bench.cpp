// One calculation per tab, from the input texts to the finished history lines, beside the floor:
// std::to_chars writing one result alone.
#include <benchmark/benchmark.h>

#include <charconv>

#include "rebarcalc/calculations.h"
#include "slantcalc/calculations.h"

namespace {

const common::Separators kRussian{",", "\u00A0"};

template <class Calculation>
void BM_Calculation(benchmark::State& state, Calculation calculation) {
  for (auto _ : state) benchmark::DoNotOptimize(calculation());
}

using slantcalc::SectionMode;

BENCHMARK_CAPTURE(BM_Calculation, StirrupShear, [] {
  return slantcalc::StirrupShear("20", "240", "15", "0.57", "30", "50", SectionMode::Check,
                                 kRussian);
});
BENCHMARK_CAPTURE(BM_Calculation, BentUpShear, [] {
  return slantcalc::BentUpShear("240", "45", "2.01", SectionMode::Check, kRussian);
});
BENCHMARK_CAPTURE(BM_Calculation, ConcreteShear, [] {
  return slantcalc::ConcreteShear("15", "13", "50", slantcalc::ElementKind::SolidSlab, kRussian);
});
BENCHMARK_CAPTURE(BM_Calculation, PullOff, [] {
  return slantcalc::PullOff("240", "1783.89", "30", slantcalc::ReinforcementKind::BentUpBars,
                            kRussian);
});
BENCHMARK_CAPTURE(BM_Calculation, Punching, [] {
  return slantcalc::Punching("15", "240", "9429.09", "100", "10", kRussian);
});
BENCHMARK_CAPTURE(BM_Calculation, LocalBearing, [] {
  return slantcalc::LocalBearing("25", "100", "400", "20000", slantcalc::LoadKind::NonUniform,
                                 kRussian);
});
BENCHMARK_CAPTURE(BM_Calculation, SingleCount,
                  [] { return rebarcalc::SingleCount("12", "1000", "1", kRussian); });
BENCHMARK_CAPTURE(BM_Calculation, SegmentCount, [] {
  return rebarcalc::SegmentCount("10000", "200", "12", "1000", rebarcalc::SegmentMode::PlusOne,
                                 kRussian);
});
BENCHMARK_CAPTURE(BM_Calculation, RunningMetres, [] {
  return rebarcalc::RunningMetres("6000", "5", "200", "12", "35", 1, kRussian);
});
BENCHMARK_CAPTURE(BM_Calculation, BarCentreOffset,
                  [] { return rebarcalc::BarCentreOffset("12", 10, kRussian); });
BENCHMARK_CAPTURE(BM_Calculation, SectionArea, [] {
  return rebarcalc::SectionArea(rebarcalc::AreaMode::ByCount, "5", "12", kRussian);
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
