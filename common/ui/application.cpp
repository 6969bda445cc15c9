#include "common/ui/application.h"

#include <QIcon>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <csignal>

#include "common/ui/controls.h"
#include "common/ui/error_box.h"

namespace common {
namespace {

QString ExecutablePath(int argc, char** argv) {
  return argc > 0 && argv[0] != nullptr ? QString::fromLocal8Bit(argv[0])
                                        : QCoreApplication::applicationFilePath();
}

// The classic desktop scheme, whatever the desktop's theme.
QPalette ClassicPalette(QPalette palette) {
  palette.setColor(QPalette::Window, colour::kBtnFace);
  palette.setColor(QPalette::Button, colour::kBtnFace);
  palette.setColor(QPalette::WindowText, colour::kWindowText);
  palette.setColor(QPalette::ButtonText, colour::kWindowText);
  palette.setColor(QPalette::Base, colour::kWindow);
  palette.setColor(QPalette::Text, colour::kWindowText);
  palette.setColor(QPalette::ToolTipBase, colour::kInfoBk);
  palette.setColor(QPalette::ToolTipText, colour::kWindowText);
  palette.setColor(QPalette::Highlight, colour::kActiveCaption);
  palette.setColor(QPalette::HighlightedText, colour::kWhite);
  return palette;
}

}  // namespace

Application::Application(int& argc, char** argv, const QString& windowIcon)
    : QApplication(argc, argv) {
  // A save that goes past the user's file-size limit fails like a full disk, with the error box;
  // the system's default would end the program and lose every history. (Windows has no such
  // signal: there the write simply fails.)
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  setApplicationName(ApplicationTitle(ExecutablePath(argc, argv)));
  setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  setPalette(ClassicPalette(style()->standardPalette()));
  setWindowIcon(QIcon(windowIcon));
}

// The handlers are wrapped where they are connected (OnClick); this catches whatever escapes any
// other event handler, so that no failure ends the program and loses the histories.
bool Application::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  RunGuarded([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

}  // namespace common
