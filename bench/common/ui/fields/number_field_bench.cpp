// SPDX-License-Identifier: GPL-3.0-or-later
// The mark of a number field beside the toolkit's own handling of the keystroke that changed the
// text: the mark is brought up to date on every change, so it must cost next to nothing beside
// what the field itself does with a key (goal: under 1 %). Each iteration types the same keys
// into a plain field, press and release delivered as the event loop delivers them (once alone,
// once with the repaint after each), and then announces the same texts to a marked field through
// its change signal, which is all the mark adds. Runs on any Qt platform; without a display set
// QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <ctime>
#include <memory>

#include "common/ui/fields/number_field.h"

namespace {

// A field's text before a key, and the key: typed, then taken back with Backspace, so that the
// field comes back to where it was and every keystroke of the run is alike.
struct Typing {
  const char* name;
  QString start;
  Qt::Key key;
  QString text;
};

const Typing kTypings[] = {
    {"a clean number stays clean", "12", Qt::Key_5, "5"},
    {"a marked text stays marked", "12,5", Qt::Key_5, "5"},
    {"the mark comes and goes", "12", Qt::Key_Comma, ","},
    {"a pasted text of 10000 digits", QString(10000, '1') + ",", Qt::Key_5, "5"},
};

void Press(QLineEdit& field, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(&field, &press);
  QApplication::sendEvent(&field, &release);
}

QLineEdit* ShownField(const QString& text) {
  auto* field = new QLineEdit(text);
  field->resize(169, 28);
  field->show();
  field->setFocus();
  QApplication::processEvents();
  return field;
}

// Processor time of this thread: other builds on the machine take the processor away at random,
// and a wall clock would count that against whichever loop it hit.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// "ratio": the mark over the toolkit's handling of the key events alone; "ratio_with_repaint": over
// the key events and the repaint of the field that shows the keystroke.
void BM_MarkPerKeystroke(benchmark::State& state) {
  constexpr int kKeys = 250;  // typed and taken back: 500 keystrokes
  const Typing& typing = kTypings[state.range(0)];
  state.SetLabel(typing.name);
  std::unique_ptr<QLineEdit> plain(ShownField(typing.start));
  std::unique_ptr<QLineEdit> marked(ShownField(typing.start));
  common::NumberField::Attach(marked.get());
  const QString typed = typing.start + typing.text;

  double events = 0;
  double repaints = 0;
  double mark = 0;
  for (auto _ : state) {
    double start = ThreadSeconds();
    for (int i = 0; i < kKeys; ++i) {
      Press(*plain, typing.key, typing.text);
      Press(*plain, Qt::Key_Backspace, {});
    }
    const double e = ThreadSeconds() - start;
    start = ThreadSeconds();
    for (int i = 0; i < kKeys; ++i) {
      Press(*plain, typing.key, typing.text);
      QApplication::processEvents();
      Press(*plain, Qt::Key_Backspace, {});
      QApplication::processEvents();
    }
    const double r = ThreadSeconds() - start;
    start = ThreadSeconds();
    for (int i = 0; i < kKeys; ++i) {
      emit marked->textChanged(typed);
      emit marked->textChanged(typing.start);
    }
    const double m = ThreadSeconds() - start;
    QApplication::processEvents();  // the marked field's repaints, outside the timing
    state.SetIterationTime(e + r + m);
    events += e;
    repaints += r;
    mark += m;
  }
  const double keystrokes = 2.0 * kKeys * static_cast<double>(state.iterations());
  state.counters["us_keystroke"] = events / keystrokes * 1e6;
  state.counters["us_keystroke_repaint"] = repaints / keystrokes * 1e6;
  state.counters["ns_mark"] = mark / keystrokes * 1e9;
  state.counters["ratio"] = mark / events;
  state.counters["ratio_with_repaint"] = mark / repaints;
}
BENCHMARK(BM_MarkPerKeystroke)
    ->DenseRange(0, std::size(kTypings) - 1)
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

}  // namespace
