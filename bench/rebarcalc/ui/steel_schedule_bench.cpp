// SPDX-License-Identifier: GPL-3.0-or-later
// The steel schedule of a large drawing: 10,000 positions across 300 elements. After an edit of
// one cell both tables are made again from the whole list (the goal: under 20 ms), and in the
// window the edit goes through the undo stack into the models the views show, which make the
// texts only of the rows they show. Both tables as PDF and as DXF, each from the list read anew
// (the goal: under 0.5 s each). Without a display set QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "common/ui/fields/regional_separators.h"
#include "common/ui/printing/table_printer.h"
#include "rebarcalc/steel_forms.h"
#include "rebarcalc/steel_positions.h"
#include "rebarcalc/steel_tables.h"
#include "rebarcalc/ui/steel_schedule_window.h"
#ifdef HAVE_DXF
#include "common/forms/table_dxf.h"
#endif

namespace {

using rebarcalc::PositionField;
using rebarcalc::PositionText;

std::vector<PositionText> LargeList() {
  const char* const classes[] = {"А240", "А400", "А500С", "В500С"};
  const char* const diameters[] = {"6", "8", "10", "12", "14", "16", "20", "25", "32", "40"};
  std::vector<PositionText> positions;
  for (int i = 0; i < 10000; ++i) {
    const int element = i % 300;
    positions.push_back(
        {{"Б-" + std::to_string(element + 1), std::to_string(i / 300 + 1), classes[i % 4],
          diameters[i % 10], std::to_string(500 + i % 97 * 10), std::to_string(1 + i % 13)}});
  }
  return positions;
}

// The count of one position, changed at every edit.
const char* NextCount() {
  static bool seven = false;
  seven = !seven;
  return seven ? "7" : "8";
}

void TablesAfterAnEdit(benchmark::State& state) {
  std::vector<PositionText> positions = LargeList();
  for (auto _ : state) {
    positions[5000][PositionField::Count] = NextCount();
    const rebarcalc::CheckedList list = rebarcalc::CheckPositions(positions);
    const rebarcalc::BarsByElement bars(list);
    const rebarcalc::SteelSchedule schedule(list);
    benchmark::DoNotOptimize(bars.RowCount() + schedule.RowCount());
  }
}
BENCHMARK(TablesAfterAnEdit)->Unit(benchmark::kMillisecond);

// The window shown with its schedule tab, a cell edited as the user edits it.
void WindowAfterAnEdit(benchmark::State& state) {
  QWidget mainWindow;
  rebarcalc::SteelScheduleWindow window(&mainWindow);
  window.List->ReplaceAll(LargeList(), QStringLiteral("bench"));
  window.show();
  window.SteelTabs->setCurrentIndex(2);
  QApplication::processEvents();
  const QModelIndex count = window.List->index(5000, static_cast<int>(PositionField::Count));
  for (auto _ : state) {
    window.List->setData(count, QString::fromLatin1(NextCount()), Qt::EditRole);
    window.ScheduleView->viewport()->repaint();
  }
  window.Undo->clear();
}
BENCHMARK(WindowAfterAnEdit)->Unit(benchmark::kMillisecond);

// The table of the benchmark's argument: 0 the specification, 1 the schedule.
std::unique_ptr<rebarcalc::TextTable> TableOf(const benchmark::State& state,
                                              const rebarcalc::CheckedList& list) {
  if (state.range(0) == 0) return std::make_unique<rebarcalc::BarsByElement>(list);
  return std::make_unique<rebarcalc::SteelSchedule>(list);
}

void TablePdf(benchmark::State& state) {
  const std::vector<PositionText> positions = LargeList();
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("table.pdf"));
  for (auto _ : state) {
    const rebarcalc::CheckedList list = rebarcalc::CheckPositions(positions);
    const common::TableForm form =
        rebarcalc::FormOf(*TableOf(state, list), common::RegionalSeparators(), {});
    common::WriteFormPdf(form, QStringLiteral("list.csv"), path);
  }
}
BENCHMARK(TablePdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

#ifdef HAVE_DXF
void TableDxf(benchmark::State& state) {
  const std::vector<PositionText> positions = LargeList();
  for (auto _ : state) {
    const rebarcalc::CheckedList list = rebarcalc::CheckPositions(positions);
    const std::string bytes =
        common::TableDxfBytes(rebarcalc::FormOf(*TableOf(state, list), {",", {}}, {}));
    benchmark::DoNotOptimize(bytes.size());
  }
}
BENCHMARK(TableDxf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
