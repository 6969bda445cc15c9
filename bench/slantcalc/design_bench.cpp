// SPDX-License-Identifier: GPL-3.0-or-later
// The design by the current code: a check with its search over C, a selection over the
// diameters, each without a sheet and with it, and a batch of 100,000 such rows.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "slantcalc/batch.h"
#include "slantcalc/design/design_concrete_shear.h"
#include "slantcalc/design/design_stirrups.h"

namespace {

using slantcalc::DesignMode;
using slantcalc::DesignUnits;

// Shared by every benchmark here, so each one reads its input texts and prints its numbers with
// the same pair of separators that the batch run is given.
const common::Separators kRussian{",", "\u00A0"};
// The count of data rows under the batch table's header; the four sample rows repeat in turn, so
// there are 25,000 of each kind.
constexpr int kRows = 100000;

// The inputs are texts, as the window's fields hold them, so each iteration also pays for reading
// the numbers. BM_DesignSelection copies this and changes only the mode, so the two results differ
// by the selection alone.
const slantcalc::StirrupDesignTexts kCheck{DesignUnits::KnMm,
                                           "В25",
                                           "1,0",
                                           "А240",
                                           DesignMode::Check,
                                           "2",
                                           "10",
                                           "150",
                                           "300",
                                           "600",
                                           "560",
                                           "196.2",
                                           "20",
                                           "100"};

// A null trace asks for no sheet. DoNotOptimize keeps the result alive so that the call is not
// dropped.
void BM_DesignCheck(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(slantcalc::DesignStirrups(kCheck, kRussian, nullptr));
}
BENCHMARK(BM_DesignCheck);

void BM_DesignSelection(benchmark::State& state) {
  // The copy is made once, outside the timed loop.
  slantcalc::StirrupDesignTexts select = kCheck;
  select.mode = DesignMode::Select;
  for (auto _ : state)
    benchmark::DoNotOptimize(slantcalc::DesignStirrups(select, kRussian, nullptr));
}
BENCHMARK(BM_DesignSelection);

void BM_DesignCheckWithSheet(benchmark::State& state) {
  for (auto _ : state) {
    // The trace is built anew in each iteration, so its construction and the sheet's text from
    // Lines() are both timed beside the design itself.
    common::CalculationTrace trace;
    benchmark::DoNotOptimize(slantcalc::DesignStirrups(kCheck, kRussian, &trace));
    benchmark::DoNotOptimize(trace.Lines());
  }
}
BENCHMARK(BM_DesignCheckWithSheet);

void BM_DesignConcrete(benchmark::State& state) {
  // The texts are built once, outside the loop, so only the design is timed.
  const slantcalc::ConcreteDesignTexts texts{DesignUnits::KgfCm,
                                             "В20",
                                             "0,9",
                                             slantcalc::DesignElement::Slab,
                                             "100",
                                             "20",
                                             "18",
                                             "8000",
                                             "100",
                                             ""};
  for (auto _ : state)
    benchmark::DoNotOptimize(slantcalc::DesignConcreteShear(texts, kRussian, nullptr));
}
BENCHMARK(BM_DesignConcrete);

// 100,000 rows: checks and selections in both systems of units and members without stirrups.
void BM_DesignBatch(benchmark::State& state) {
  // This is a static built by a lambda, so the table of about four megabytes is made once per
  // process, even though the library calls this function again while it settles the iteration
  // count.
  static const std::string table = [] {
    std::string text =
        "вкладка;единицы;класс бетона;gamma_b1;класс арматуры;режим;элемент;n;d;s;b;h;h0;Q;q;N\n";
    const char* rows[] = {
        "СП 63 хомуты;кгс, см;25;1,0;А240;проверка;;2;10;15;30;60;56;20000;20;0\n",
        "СП 63 хомуты;кН, мм;В25;1,0;А400;подбор;;2;;;300;600;560;196.2;0;100\n",
        "СП 63 без арматуры;кгс, см;20;0,9;;;плита;;;;100;20;18;8000;100;0\n",
        "СП 63 хомуты;кН, мм;В30;0,9;А500;проверка;;4;8;100;400;800;760;500;40;-50\n"};
    // With i % 4, row i takes sample i % 4: rows 0, 4, 8 … take the first one.
    for (int i = 0; i < kRows; ++i) text += rows[i % 4];
    return text;
  }();
  for (auto _ : state) {
    // The stream is made anew in each iteration, because reading consumes it.
    std::istringstream input(table);
    std::ostringstream faults;
    std::size_t written = 0;
    // The sinks only count bytes, so the work of building the entries and the table rows is timed
    // without any file output. Setting the table sink makes Run build its results table too.
    const common::batch::Outputs outputs{
        .entry =
            [&](const std::vector<std::string>& lines) {
              // The +1 stands for the line break that a writer would put after each line.
              for (const std::string& line : lines) written += line.size() + 1;
            },
        .table = [&](std::string_view text) { written += text.size(); },
        .faults = faults,
    };
    benchmark::DoNotOptimize(
        common::batch::Run(input, slantcalc::BatchProgram(), kRussian, {}, outputs));
    benchmark::DoNotOptimize(written);
  }
}
// One pass over 100,000 rows takes milliseconds, so that is the unit.
BENCHMARK(BM_DesignBatch)->Unit(benchmark::kMillisecond);

}  // namespace

// This file has its own main: nothing here builds a widget, so no application object is needed.
BENCHMARK_MAIN();
