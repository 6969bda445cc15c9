// The rebar calculator: one window with five calculator tabs. Closing it ends the program; the
// histories are kept on disk and come back at the next start ("--fresh" starts with empty ones).
#include <QRect>
#include <QScreen>

#include "common/ui/application.h"
#include "common/ui/command_line.h"
#include "common/ui/recovery_keeper.h"
#include "common/ui/screen_placement.h"
#include "rebarcalc/ui/Zarudede.h"

int main(int argc, char* argv[]) {
  common::Application application(argc, argv, QStringLiteral(":/rebarcalc.png"));
  const common::CommandLine commandLine =
      common::ReadCommandLine(common::Application::arguments(), QStringLiteral("rebarcalc"));

  rebarcalc::TForm1 Form1;
  const common::RecoveryKeeper keeper(&Form1, QStringLiteral("rebarcalc"), commandLine.histories);
  // The window opens in the middle of the screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame(QPoint(), Form1.size());
    frame.moveCenter(screen->availableGeometry().center());
    Form1.move(frame.topLeft());
  }
  common::ShowOnScreen(Form1);
  return common::Application::exec();
}
