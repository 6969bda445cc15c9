// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the benchmarks that measure widgets: an application object for the whole run, with
// the memory set up as the programs' own has it.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "common/ui/app/application.h"

int main(int argc, char** argv) {
  common::GrowLargeBlocksInPlace();
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
