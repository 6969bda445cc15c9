// The inclined-section calculator: the main window with its six tabs and, hidden until asked for,
// the reference window. Closing the main window ends the program.
#include "common/ui/application.h"
#include "slantcalc/ui/Vozivovadev.h"

int main(int argc, char* argv[]) {
  // The icon and the figure are built into a static library; register them before the
  // application object takes the icon.
  Q_INIT_RESOURCE(slantcalc);
  common::Application application(argc, argv, QStringLiteral(":/slantcalc.png"));
  slantcalc::TForm1 Form1;
  Form1.show();
  return common::Application::exec();
}
