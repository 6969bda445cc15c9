// SPDX-License-Identifier: GPL-3.0-or-later
// The number reader and formatter beside the standard library's own conversions of the same
// values: the formatter's floor is std::to_chars writing the same value.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdlib>

#include "common/numbers/numbers.h"

namespace {

const common::Separators kRussian{",", "\u00A0"};

void BM_ReadNumber(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(common::ReadNumber("12423.45"));
}
BENCHMARK(BM_ReadNumber);

void BM_Strtod(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(std::strtod("12423.45", nullptr));
}
BENCHMARK(BM_Strtod);

void BM_FormatNumber(benchmark::State& state) {
  double value = 12423.45;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(common::FormatNumber(value, 3, 1, kRussian));
  }
}
BENCHMARK(BM_FormatNumber);

void BM_ToChars(benchmark::State& state) {
  double value = 12423.45;
  char buffer[64];
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1));
  }
}
BENCHMARK(BM_ToChars);

}  // namespace

BENCHMARK_MAIN();
