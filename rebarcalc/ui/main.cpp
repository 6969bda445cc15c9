// The rebar calculator: one window with five calculator tabs. Closing it ends the program; the
// histories that were not saved are lost.
#include <QRect>
#include <QScreen>

#include "common/ui/application.h"
#include "rebarcalc/ui/Zarudede.h"

int main(int argc, char* argv[]) {
  common::Application application(argc, argv, QStringLiteral(":/rebarcalc.png"));

  rebarcalc::TForm1 Form1;
  // The window opens in the middle of the screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame(QPoint(), Form1.size());
    frame.moveCenter(screen->availableGeometry().center());
    Form1.move(frame.topLeft());
  }
  Form1.show();
  return common::Application::exec();
}
