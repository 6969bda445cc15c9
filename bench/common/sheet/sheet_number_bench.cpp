// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation sheet's numbers: each is laid out from its correctly rounded digits, and the
// value the text stands for and the unit of its last digit are read back, for every number of
// every step the sheet shows and every number of digits a hand check tries. Beside it the
// standard library doing the same conversions (to_chars, from_chars, pow), exact on glibc only.
// Goal: a few microseconds per number for ordinary magnitudes.
#include <benchmark/benchmark.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>

#include "common/sheet/sheet_number.h"

namespace {

const common::Separators kRussian{",", "\u00A0"};

const struct {
  const char* name;
  long double value;
  int significant;
} kNumbers[] = {
    {"19316.868, 6 digits", 19316.868L, 6},
    {"19316.868, 12 digits", 19316.868L, 12},
    {"0.57, 6 digits", 0.57L, 6},
    {"1e-300, 6 digits", 1e-300L, 6},
    {"1e600, 12 digits", 1e600L, 12},
    {"largest finite, 12 digits", LDBL_MAX, 12},
    {"least normal, 12 digits", LDBL_MIN, 12},
};

void BM_FormatSheetNumber(benchmark::State& state) {
  const auto& number = kNumbers[state.range(0)];
  state.SetLabel(number.name);
  long double value = number.value;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(common::FormatSheetNumber(value, number.significant, kRussian));
  }
}
BENCHMARK(BM_FormatSheetNumber)->DenseRange(0, std::size(kNumbers) - 1);

// The digits, the value they stand for and the unit, by the standard library.
void BM_StandardLibrary(benchmark::State& state) {
  const auto& number = kNumbers[state.range(0)];
  state.SetLabel(number.name);
  long double value = number.value;
  char buffer[80];
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::scientific, number.significant - 1)
                          .ptr;
    long double printed = 0;
    std::from_chars(buffer, end, printed);
    benchmark::DoNotOptimize(printed);
    benchmark::DoNotOptimize(std::pow(10.0L, -number.significant));
  }
}
BENCHMARK(BM_StandardLibrary)->DenseRange(0, std::size(kNumbers) - 1);

}  // namespace

BENCHMARK_MAIN();
