// SPDX-License-Identifier: GPL-3.0-or-later
// What keeping the inputs costs at the two moments it happens: gathering every input of a main
// window into the kept text and writing it atomically (at the close), and reading that file and
// putting the inputs back into a window (at start, before it is shown). The goal is that neither
// is felt beside the start and close of the window itself (under 5 ms of processor time; the
// write's flush to the disk comes on top). For comparison, the build of the window the inputs go
// into. Runs on any Qt platform; without a display set
// QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>

#include "common/ui/keeping/inputs_keeper.h"
#include "rebarcalc/ui/Zarudede.h"
#include "slantcalc/ui/Vozivovadev.h"

namespace {

template <typename Window>
void Fill(Window& window) {
  for (QLineEdit* field : window.template findChildren<QLineEdit*>()) {
    if (field->objectName().startsWith(QStringLiteral("Edit"))) field->setText("12.5");
  }
}

template <typename Window>
void BM_WriteAtClose(benchmark::State& state) {
  QTemporaryDir folder;
  Window window;
  Fill(window);
  const common::InputsKeeper keeper(&window, folder.path(), false);
  for (auto _ : state) keeper.WriteNow();
  state.SetLabel(std::to_string(QFile(folder.filePath(common::InputsKeeper::FileName())).size()) +
                 " bytes");
}

template <typename Window>
void BM_RestoreAtStart(benchmark::State& state) {
  QTemporaryDir folder;
  {
    Window window;
    Fill(window);
    const common::InputsKeeper keeper(&window, folder.path(), false);
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto window = std::make_unique<Window>();
    state.ResumeTiming();
    auto keeper = std::make_unique<common::InputsKeeper>(window.get(), folder.path(), true);
    state.PauseTiming();
    keeper.reset();  // with its write at the close, measured above
    window.reset();
    state.ResumeTiming();
  }
}

template <typename Window>
void BM_BuildTheWindow(benchmark::State& state) {
  for (auto _ : state) {
    Window window;
    benchmark::DoNotOptimize(&window);
  }
}

BENCHMARK(BM_WriteAtClose<slantcalc::TForm1>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteAtClose<rebarcalc::TForm1>)->Unit(benchmark::kMicrosecond);
// Each iteration builds a window outside the measured time: a fixed count keeps the run short.
BENCHMARK(BM_RestoreAtStart<slantcalc::TForm1>)->Unit(benchmark::kMicrosecond)->Iterations(100);
BENCHMARK(BM_RestoreAtStart<rebarcalc::TForm1>)->Unit(benchmark::kMicrosecond)->Iterations(100);
BENCHMARK(BM_BuildTheWindow<slantcalc::TForm1>)->Unit(benchmark::kMicrosecond)->Iterations(100);
BENCHMARK(BM_BuildTheWindow<rebarcalc::TForm1>)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace
