// SPDX-License-Identifier: GPL-3.0-or-later
// The steel schedule of a large drawing: 10,000 positions across 300 elements. After an edit of
// one cell both tables are made again from the whole list (the goal: under 20 ms), and in the
// window the edit goes through the undo stack into the models the views show, which make the
// texts only of the rows they show. Without a display set QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>
#include <vector>

#include "rebarcalc/steel_positions.h"
#include "rebarcalc/steel_tables.h"
#include "rebarcalc/ui/steel_schedule_window.h"

namespace {

using rebarcalc::PositionField;
using rebarcalc::PositionText;

std::vector<PositionText> LargeList() {
  const char* const classes[] = {"А240", "А400", "А500С", "В500С"};
  const char* const diameters[] = {"6", "8", "10", "12", "14", "16", "20", "25", "32", "40"};
  std::vector<PositionText> positions;
  for (int i = 0; i < 10000; ++i) {
    const int element = i % 300;
    PositionText& position = positions.emplace_back();
    position.cells = {"Б-" + std::to_string(element + 1),
                      std::to_string(i / 300 + 1),
                      classes[i % 4],
                      diameters[i % 10],
                      std::to_string(500 + i % 97 * 10),
                      std::to_string(1 + i % 13)};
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

}  // namespace
