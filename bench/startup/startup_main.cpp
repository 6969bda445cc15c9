// Starts as a program does, shows its main window, lets the event loop draw it once and quits:
// the cost of opening the program. Built three times: as slantcalc and as rebarcalc start (the
// same steps as their main(), the kept histories brought back included), and as the toolkit's
// floor, a bare window with nothing in it. bench/startup.sh runs them on the offscreen platform
// and compares wall time and peak memory.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#if defined(STARTUP_SLANTCALC) || defined(STARTUP_REBARCALC)
#include "common/ui/application.h"
#include "common/ui/command_line.h"
#include "common/ui/recovery_keeper.h"
#endif
#if defined(STARTUP_SLANTCALC)
#include "slantcalc/ui/Vozivovadev.h"
#elif defined(STARTUP_REBARCALC)
#include "rebarcalc/ui/Zarudede.h"
#endif

namespace {

// Quits once the window has been painted for the first time.
class QuitAfterFirstPaint : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return QObject::eventFilter(watched, event);
  }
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
  QuitAfterFirstPaint quit;
  window.installEventFilter(&quit);
  window.show();
  // Never wait for ever, should a platform not paint a window it was not asked to show on screen.
  QTimer::singleShot(5000, &application, &QCoreApplication::quit);
  return QApplication::exec();
}
