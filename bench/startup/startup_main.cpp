// SPDX-License-Identifier: GPL-3.0-or-later
// Starts as a program does, shows its main window, lets the event loop draw it once, gives it a
// key and quits once the key has come through: the cost of opening the program until it answers.
// Built three times: as slantcalc and as rebarcalc start (the same steps as their main(), the kept
// histories brought back included), and as the toolkit's floor, a bare window with nothing in it.
// bench/startup.sh runs them on the offscreen platform and compares wall time and peak memory.
// With STARTUP_UNTIL=restored in the environment it quits only once every kept history is whole
// in its box, for the memory a history costs.
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>

#if defined(STARTUP_SLANTCALC) || defined(STARTUP_REBARCALC)
#include "common/ui/app/application.h"
#include "common/ui/app/command_line.h"
#include "common/ui/history/history_log.h"
#include "common/ui/keeping/recovery_keeper.h"
#endif
#if defined(STARTUP_SLANTCALC)
#include "slantcalc/ui/Vozivovadev.h"
#elif defined(STARTUP_REBARCALC)
#include "rebarcalc/ui/Zarudede.h"
#endif

namespace {

// Once the window has been painted for the first time, it is given a key; the key's arrival, after
// whatever the event loop had to do before it, ends the run.
class QuitOnceAnswered : public QObject {
 public:
  explicit QuitOnceAnswered(std::function<bool()> done) : done_(std::move(done)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      QCoreApplication::postEvent(watched,
                                  new QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier));
    } else if (event->type() == QEvent::KeyPress) {
      QuitWhenDone();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void QuitWhenDone() {
    if (done_()) {
      QCoreApplication::quit();
    } else {
      QTimer::singleShot(1, this, &QuitOnceAnswered::QuitWhenDone);
    }
  }

  std::function<bool()> done_;
  bool painted_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
#if defined(STARTUP_SLANTCALC)
  Q_INIT_RESOURCE(slantcalc);
  common::Application application(argc, argv, QStringLiteral(":/slantcalc.png"));
  slantcalc::TForm1 window;
#elif defined(STARTUP_REBARCALC)
  common::Application application(argc, argv, QStringLiteral(":/rebarcalc.png"));
  rebarcalc::TForm1 window;
#else
  QApplication application(argc, argv);
  QWidget window;
  window.resize(473, 401);
#endif
#if defined(STARTUP_SLANTCALC) || defined(STARTUP_REBARCALC)
  const common::RecoveryKeeper keeper(
      &window, QApplication::applicationName(),
      common::ReadCommandLine(QApplication::arguments(), QApplication::applicationName())
          .histories);
#endif
  std::function<bool()> done = [] { return true; };
#if defined(STARTUP_SLANTCALC) || defined(STARTUP_REBARCALC)
  if (qgetenv("STARTUP_UNTIL") == "restored") {
    done = [&window] {
      const QList<common::HistoryLog*> logs = window.findChildren<common::HistoryLog*>();
      return std::all_of(logs.begin(), logs.end(),
                         [](const common::HistoryLog* log) { return log->IsWhole(); });
    };
  }
#endif
  QuitOnceAnswered quit(done);
  window.installEventFilter(&quit);
  window.show();
  // Never wait for ever, should a platform not paint a window it was not asked to show on screen.
  QTimer::singleShot(60000, &application, &QCoreApplication::quit);
  return QApplication::exec();
}
