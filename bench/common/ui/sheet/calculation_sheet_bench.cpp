// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation sheet beside the toolkit's own handling of the keystroke that changed an input:
// while the sheet is shown, every keystroke in a field of the current tab recomputes the tab's
// calculation with its trace and puts the new sheet in the window, once the event loop is free
// (goal: under 20 % of what the key costs without it). Each iteration types a digit into the step
// field of the stirrups tab (worked example) and takes it back with Backspace, once with the sheet
// hidden and once with it shown; after each key the event loop runs, as it does between two keys
// of a user: the field's repaint, and the sheet's refresh and repaint while it is shown. The
// sheet's cost is the difference. Runs on any Qt platform; without a display set
// QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <ctime>

#include "slantcalc/ui/Vozivovadev.h"

namespace {

void Press(QWidget& field, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(&field, &press);
  QApplication::sendEvent(&field, &release);
}

// Processor time of this thread: other builds on the machine take the processor away at random,
// and a wall clock would count that against whichever loop it hit.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The time of `keys` digits typed into the field and taken back, each key with its turn of the
// event loop.
double Typing(QLineEdit& field, int keys) {
  const double start = ThreadSeconds();
  for (int i = 0; i < keys; ++i) {
    Press(field, Qt::Key_5, QStringLiteral("5"));
    QApplication::processEvents();
    Press(field, Qt::Key_Backspace, {});
    QApplication::processEvents();
  }
  return ThreadSeconds() - start;
}

// "ratio": the sheet's work over the toolkit's handling of the key (the window's own number field
// included).
void BM_SheetPerKeystroke(benchmark::State& state) {
  constexpr int kKeys = 100;  // typed and taken back: 200 keystrokes
  slantcalc::TForm1 form;
  form.ComboBox1->setCurrentIndex(form.ComboBox1->findText(QStringLiteral("20")));
  form.ComboBox2->setCurrentIndex(form.ComboBox2->findText(QStringLiteral("240")));
  form.Edit1->setText(QStringLiteral("15"));
  form.Edit2->setText(QStringLiteral("0.57"));
  form.Edit3->setText(QStringLiteral("30"));
  form.Edit4->setText(QStringLiteral("50"));
  form.show();
  form.Edit1->setFocus();
  form.Edit1->setCursorPosition(2);
  QApplication::processEvents();

  double hidden = 0, shown = 0;
  for (auto _ : state) {
    form.Sheet->hide();
    QApplication::processEvents();
    const double h = Typing(*form.Edit1, kKeys);
    form.Sheet->ShowAction()->trigger();
    QApplication::processEvents();
    const double s = Typing(*form.Edit1, kKeys);
    state.SetIterationTime(h + s);
    hidden += h;
    shown += s;
  }
  const double keystrokes = 2.0 * kKeys * static_cast<double>(state.iterations());
  state.counters["us_keystroke"] = hidden / keystrokes * 1e6;
  state.counters["us_keystroke_sheet"] = shown / keystrokes * 1e6;
  state.counters["ratio"] = (shown - hidden) / hidden;
}
BENCHMARK(BM_SheetPerKeystroke)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
