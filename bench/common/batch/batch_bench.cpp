// SPDX-License-Identifier: GPL-3.0-or-later
// A batch run of 100,000 rows of mixed tabs, from the table's text to the entries and the results
// table, beside one calculation of the same row alone: what reading the cells, choosing the tab
// and writing the outputs add to each case.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "rebarcalc/batch.h"
#include "rebarcalc/calculations.h"
#include "slantcalc/batch.h"
#include "slantcalc/calculations.h"

namespace {

const common::Separators kRussian{",", "\u00A0"};
constexpr int kRows = 100000;

std::string Table(const char* header, std::initializer_list<const char*> rows) {
  std::string table = header;
  for (int i = 0; i < kRows; ++i) table += rows.begin()[i % rows.size()];
  return table;
}

const std::string& SlantcalcTable() {
  static const std::string table = Table(
      "вкладка;режим;элемент;класс бетона;класс арматуры;s;A;Q;b;h0;угол;N;F;um;A1;A2\n",
      {"Хомуты;;;20;240;15;0,57;;30;50;;;;;;\n", "Хомуты;подбор;;20;240;15;;10000;30;50;;;;;;\n",
       "Отгибы;;;;240;;2,01;;;;45;;;;;\n", "Без арматуры;;балка;20;;;;;20;40;;;;;;\n",
       "Продавливание;;;15;240;;;;;10;;;9429,09;100;;\n", "Смятие;;;15;;;;;;;;7000;;;100;100\n"});
  return table;
}

const std::string& RebarcalcTable() {
  static const std::string table =
      Table("вкладка;режим;c;d;L;n;Ls;s;Lp;Lr;A;k\n",
            {"Единичный счет;;;25;1000;10;;;;;;\n", "Участок;-1;;12;;;10000;200;1000;;;\n",
             "Погонные метры;;2;12;;;;200;;6000;5;35\n", "Площадь сечения;;;12;;5;;;;;;\n"});
  return table;
}

void BM_BatchRun(benchmark::State& state, const common::batch::Program& program,
                 const std::string& table, bool currentCode) {
  common::batch::Options options;
  options.currentCode = currentCode;
  std::size_t written = 0;
  for (auto _ : state) {
    std::istringstream input(table);
    std::ostringstream faults;
    const common::batch::Outputs outputs{
        .entry =
            [&](const std::vector<std::string>& lines) {
              for (const std::string& line : lines) written += line.size() + 1;
            },
        .table = [&](std::string_view text) { written += text.size(); },
        .faults = faults,
    };
    benchmark::DoNotOptimize(common::batch::Run(input, program, kRussian, options, outputs));
  }
  benchmark::DoNotOptimize(written);
  state.counters["per_row"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kRows,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(BM_BatchRun, slantcalc, slantcalc::BatchProgram(), SlantcalcTable(), false)
    ->Unit(benchmark::kMillisecond);
// With the current code's lines, as while the window's switch is on (as it is at first).
BENCHMARK_CAPTURE(BM_BatchRun, slantcalc_current_code, slantcalc::BatchProgram(), SlantcalcTable(),
                  true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BatchRun, rebarcalc, rebarcalc::BatchProgram(), RebarcalcTable(), false)
    ->Unit(benchmark::kMillisecond);

// One calculation of a row of each table alone, as a window's click runs it.
void BM_StirrupShearAlone(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(slantcalc::StirrupShear("20", "240", "15", "0.57", "30", "50",
                                                     slantcalc::SectionMode::Check, kRussian));
  }
}
BENCHMARK(BM_StirrupShearAlone);

void BM_SingleCountAlone(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(rebarcalc::SingleCountEntry("25", "1000", "10", kRussian));
  }
}
BENCHMARK(BM_SingleCountAlone);

}  // namespace

BENCHMARK_MAIN();
