// SPDX-License-Identifier: GPL-3.0-or-later
// The history log on screen: a result appended to a log of 100,000 lines must cost what it costs
// in an empty log, whether or not the log is kept on disk as it changes, a 10 MB history must save
// and load in moments, and a PDF of 10,000 lines is weighed against the text file of the same
// history. Runs on any Qt platform; without a display set QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "common/ui/history/history_log.h"
#include "common/ui/history/history_restore.h"
#include "common/ui/keeping/recovery_keeper.h"
#include "common/ui/printing/history_printer.h"

namespace {

using common::HistoryLog;
using Clock = std::chrono::steady_clock;

// A result as the calculators append it: two lines and the empty line.
const std::string kLine1 = "Класс бетона В20, класс арматуры А240, шаг хомутов 15 см";
const std::string kLine2 = "Поперечная сила, воспринимаемая сечением Q = 12\u00A0423,5 кг";

void AppendResult(HistoryLog& log) {
  log.AppendLine(kLine1);
  log.AppendLine(kLine2);
  log.AppendEmptyLine();
}

// A shown log of about `lines` lines (results of three lines each).
void Fill(HistoryLog& log, int lines) {
  log.resize(433, 97);
  log.show();
  for (int i = 0; i < lines / 3; ++i) AppendResult(log);
  QApplication::processEvents();
}

// Seconds per result appended to `log`, the screen brought up to date after each, as after a click.
// `longest` gets the longest of them.
double SecondsPerResult(HistoryLog& log, int results, double* longest = nullptr) {
  const Clock::time_point start = Clock::now();
  Clock::time_point last = start;
  for (int i = 0; i < results; ++i) {
    AppendResult(log);
    QApplication::processEvents();
    const Clock::time_point now = Clock::now();
    if (longest) *longest = std::max(*longest, std::chrono::duration<double>(now - last).count());
    last = now;
  }
  return std::chrono::duration<double>(last - start).count() / results;
}

// Each iteration appends the same number of results to an empty log and to one of 100,000 lines;
// "ratio" is the cost in the long log over the cost in the empty one, and should stay near 1.
void BM_AppendResultLongVsEmpty(benchmark::State& state) {
  constexpr int kResults = 200;
  HistoryLog longLog;
  Fill(longLog, 100000);
  double empty = 0;
  double full = 0;
  for (auto _ : state) {
    HistoryLog emptyLog;
    Fill(emptyLog, 0);
    const double e = SecondsPerResult(emptyLog, kResults);
    const double f = SecondsPerResult(longLog, kResults);
    state.SetIterationTime((e + f) * kResults);
    empty += e;
    full += f;
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["us_per_result_empty"] = empty / iterations * 1e6;
  state.counters["us_per_result_100k_lines"] = full / iterations * 1e6;
  state.counters["ratio"] = full / empty;
}
BENCHMARK(BM_AppendResultLongVsEmpty)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

// The same with a whole entry appended as the windows append it, in one step that then scrolls
// the entry's last line to the bottom of the box; the caret first goes to the start, as after an
// Open, so that every scroll runs the length of the log. "ratio" should stay near 1.
void BM_AppendEntryFromTheStartLongVsEmpty(benchmark::State& state) {
  constexpr int kResults = 200;
  const std::vector<std::string> entry = {kLine1, kLine2, ""};
  const auto secondsPerEntry = [&](HistoryLog& log) {
    double seconds = 0;
    for (int i = 0; i < kResults; ++i) {
      log.moveCursor(QTextCursor::Start);
      QApplication::processEvents();
      const Clock::time_point start = Clock::now();
      log.AppendLines(entry);
      QApplication::processEvents();
      seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    return seconds / kResults;
  };
  HistoryLog longLog;
  Fill(longLog, 100000);
  double empty = 0;
  double full = 0;
  for (auto _ : state) {
    HistoryLog emptyLog;
    Fill(emptyLog, 0);
    const double e = secondsPerEntry(emptyLog);
    const double f = secondsPerEntry(longLog);
    state.SetIterationTime((e + f) * kResults);
    empty += e;
    full += f;
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["us_per_entry_empty"] = empty / iterations * 1e6;
  state.counters["us_per_entry_100k_lines"] = full / iterations * 1e6;
  state.counters["ratio"] = full / empty;
}
BENCHMARK(BM_AppendEntryFromTheStartLongVsEmpty)->UseManualTime()->Unit(benchmark::kMillisecond);

// A main window with one log of 100,000 lines, shown.
struct LongLogWindow {
  QWidget window;
  HistoryLog* log = new HistoryLog(&window);

  LongLogWindow() {
    log->setObjectName("Memo1");
    Fill(*log, 100000);
    window.show();
    QApplication::processEvents();
  }
};

// Processor seconds of the calling thread so far.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The same results appended to two logs of 100,000 lines, one of them kept on disk as it changes.
// Each side appends for seconds per iteration, so that the keeper's writes (at most one a second)
// fall inside what is measured. "ratio" is kept over not kept in wall time, "cpu_ratio" the same
// in the interface thread's processor time, which the load of a busy machine does not blur; both
// should stay near 1: the click only marks the log as changed, and the write happens on a thread
// of its own. The longest single result shows whether a click ever waited for the disk.
void BM_AppendResultKeptVsNot(benchmark::State& state) {
  constexpr int kResults = 5000;
  QTemporaryDir dataHome;
  qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
  LongLogWindow plain;
  LongLogWindow kept;
  const common::RecoveryKeeper keeper(&kept.window, QStringLiteral("slantcalc"),
                                      common::RecoveryKeeper::Start::Restore);
  double wall[2] = {};
  double cpu[2] = {};
  double longest[2] = {};
  for (auto _ : state) {
    double iteration = 0;
    for (const int side : {0, 1}) {
      const double cpuBefore = ThreadSeconds();
      const double seconds =
          SecondsPerResult(side == 0 ? *plain.log : *kept.log, kResults, &longest[side]);
      cpu[side] += (ThreadSeconds() - cpuBefore) / kResults;
      wall[side] += seconds;
      iteration += seconds * kResults;
    }
    state.SetIterationTime(iteration);
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["us_per_result"] = wall[0] / iterations * 1e6;
  state.counters["us_per_result_kept"] = wall[1] / iterations * 1e6;
  state.counters["ms_longest_result"] = longest[0] * 1e3;
  state.counters["ms_longest_result_kept"] = longest[1] * 1e3;
  state.counters["ratio"] = wall[1] / wall[0];
  state.counters["cpu_ratio"] = cpu[1] / cpu[0];
}
BENCHMARK(BM_AppendResultKeptVsNot)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// A history of about 10 MB in the file (Cyrillic text, one byte per character).
constexpr int kTenMegabyteLines = 10 * 1024 * 1024 / 120 * 3;

void BM_SaveTenMegabytes(benchmark::State& state) {
  QTemporaryDir folder;
  HistoryLog log;
  Fill(log, kTenMegabyteLines);
  const QString path = folder.filePath("history.txt");
  for (auto _ : state) log.SaveToFile(path);
  state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_SaveTenMegabytes)->Unit(benchmark::kMillisecond);

void BM_LoadTenMegabytes(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = folder.filePath("history.txt");
  {
    HistoryLog source;
    Fill(source, kTenMegabyteLines);
    source.SaveToFile(path);
  }
  HistoryLog log;
  log.resize(433, 97);
  log.show();
  for (auto _ : state) {
    state.PauseTiming();
    log.Clear();  // else the second load finds the same text and changes nothing
    QApplication::processEvents();
    state.ResumeTiming();
    log.LoadFromFile(path);
    QApplication::processEvents();
  }
  state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_LoadTenMegabytes)->Unit(benchmark::kMillisecond);

// What «Открыть» adds to the load above by looking for UTF-8: on the same Windows-1251 file (the
// look ends at its first Russian word; argument 0), and on the same history saved as UTF-8 by
// another editor (every byte checked, then decoded; argument 1, twice the bytes).
void BM_OpenTenMegabytesLookingForUtf8(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = folder.filePath("history.txt");
  {
    HistoryLog source;
    Fill(source, kTenMegabyteLines);
    if (state.range(0) == 0) {
      source.SaveToFile(path);
    } else {
      QFile file(path);
      file.open(QIODevice::WriteOnly);
      file.write(source.Text().toUtf8());
    }
  }
  HistoryLog log;
  log.resize(433, 97);
  log.show();
  for (auto _ : state) {
    state.PauseTiming();
    log.Clear();
    QApplication::processEvents();
    state.ResumeTiming();
    log.LoadFromFile(path, HistoryLog::Reading::Cp1251OrUtf8);
    QApplication::processEvents();
  }
  state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_OpenTenMegabytesLookingForUtf8)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The floors of the two: the same bytes written with a plain file, and the same file read and
// handed to a text box as it is, with no code page, no line-break rule and no capacity check.
void BM_SaveFloorTenMegabytes(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = folder.filePath("history.txt");
  QByteArray bytes;
  {
    HistoryLog log;
    Fill(log, kTenMegabyteLines);
    log.SaveToFile(path);
    QFile saved(path);
    saved.open(QIODevice::ReadOnly);
    bytes = saved.readAll();
  }
  for (auto _ : state) {
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
  }
  state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_SaveFloorTenMegabytes)->Unit(benchmark::kMillisecond);

// A floor that a text box can reach: the toolkit's own export of the box's text, one byte a
// character, and the plain write. Any save must first take the text out of the box.
void BM_SaveExportFloorTenMegabytes(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = folder.filePath("history.txt");
  HistoryLog log;
  Fill(log, kTenMegabyteLines);
  qint64 size = 0;
  for (auto _ : state) {
    const QByteArray bytes = log.toPlainText().toLatin1();
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    size = file.write(bytes);
  }
  state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_SaveExportFloorTenMegabytes)->Unit(benchmark::kMillisecond);

void BM_LoadFloorTenMegabytes(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = folder.filePath("history.txt");
  {
    HistoryLog source;
    Fill(source, kTenMegabyteLines);
    source.SaveToFile(path);
  }
  QPlainTextEdit box;
  box.resize(433, 97);
  box.show();
  for (auto _ : state) {
    state.PauseTiming();
    box.clear();
    QApplication::processEvents();
    state.ResumeTiming();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    box.setPlainText(QString::fromLatin1(file.readAll()));
    QApplication::processEvents();
  }
  state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_LoadFloorTenMegabytes)->Unit(benchmark::kMillisecond);

// A kept history of 8 MB coming into a log on screen, as when its tab is first shown at start:
// the time until it is whole, and the longest the event loop was held up meanwhile (the longest
// gap between two turns of a timer that fires on every turn: a key waits at most this long).
void BM_RestoreEightMegabytesShown(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = folder.filePath("Memo1.txt");
  {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    const QByteArray line =
        "\xCA\xEB\xE0\xF1\xF1 \xE1\xE5\xF2\xEE\xED\xE0 \xC2"
        "20, Q = 12\xA0"
        "423,5 \xEA\xE3\r\n";
    for (qint64 written = 0; written < 8 * 1024 * 1024; written += line.size()) file.write(line);
  }
  double longestStall = 0;
  for (auto _ : state) {
    HistoryLog log(nullptr, HistoryLog::Start::OneEmptyLine);
    log.resize(433, 97);
    log.show();
    QApplication::processEvents();
    common::HistoryRestore restore(nullptr, [](HistoryLog&, const common::FileError*) {});
    Clock::time_point last = Clock::now();
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&] {
      const Clock::time_point now = Clock::now();
      longestStall = std::max(longestStall, std::chrono::duration<double>(now - last).count());
      last = now;
    });
    const Clock::time_point start = Clock::now();
    restore.Add(log, path);
    log.repaint();  // the first paint of its window starts it
    turn.start();
    while (!log.IsWhole()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
  state.counters["ms_longest_stall"] = longestStall * 1e3;
}
BENCHMARK(BM_RestoreEightMegabytesShown)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

constexpr int kPdfLines = 10000;

void BM_SaveTxtTenThousandLines(benchmark::State& state) {
  QTemporaryDir folder;
  HistoryLog log;
  Fill(log, kPdfLines);
  const QString path = folder.filePath("history.txt");
  for (auto _ : state) log.SaveToFile(path);
}
BENCHMARK(BM_SaveTxtTenThousandLines)->Unit(benchmark::kMillisecond);

// A figure of this process's memory from /proc/self/status, in bytes: "VmRSS:" now, "VmHWM:" the
// peak since the last reset.
double MemoryFigure(const std::string& name) {
  std::ifstream status("/proc/self/status");
  for (std::string key; status >> key;) {
    double kilobytes = 0;
    if (key == name && status >> kilobytes) return kilobytes * 1024;
  }
  return 0;
}

// The peak figure starts again from the present memory.
void ResetPeakMemory() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

// The same history as a PDF. Its label gives "memory_ratio": the memory the export takes at its
// peak beyond what the process held before, over the memory the log's text takes (two bytes a
// character). A short history is exported first, so that fonts and the toolkit's caches are
// loaded already. (A label, not counters: the CSV output takes counters from its first benchmark
// only.)
void BM_SavePdfTenThousandLines(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = folder.filePath("history.pdf");
  {
    HistoryLog warmUp;
    Fill(warmUp, 3);
    common::WriteHistoryPdf(warmUp, path);
  }
  HistoryLog log;
  Fill(log, kPdfLines);
  const double logSize = 2.0 * log.document()->characterCount();
  ResetPeakMemory();
  const double before = MemoryFigure("VmRSS:");
  common::WriteHistoryPdf(log, path);
  const double exportPeak = MemoryFigure("VmHWM:") - before;
  for (auto _ : state) common::WriteHistoryPdf(log, path);
  state.SetLabel(QStringLiteral("memory_ratio %1 export_peak_MB %2 log_text_MB %3 pdf_MB %4")
                     .arg(exportPeak / logSize, 0, 'f', 3)
                     .arg(exportPeak / 1e6, 0, 'f', 2)
                     .arg(logSize / 1e6, 0, 'f', 2)
                     .arg(static_cast<double>(QFile(path).size()) / 1e6, 0, 'f', 2)
                     .toStdString());
}
BENCHMARK(BM_SavePdfTenThousandLines)->Unit(benchmark::kMillisecond);

}  // namespace
