// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/app/application.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <csignal>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "common/ui/app/classic_style.h"
#include "common/ui/app/error_box.h"
#include "common/ui/keeping/termination_signals.h"

namespace common {
namespace {

QString ExecutablePath(int argc, char** argv) {
  return argc > 0 && argv[0] != nullptr ? QString::fromLocal8Bit(argv[0])
                                        : QCoreApplication::applicationFilePath();
}

// The toolkit's own texts (the file dialogs, the text boxes' context menu, the reasons of file
// errors) in the user's language, as the system's own messages already are. A language Qt has no
// translation for keeps the English texts.
void InstallToolkitTranslations(QApplication& application) {
  auto* translator = new QTranslator(&application);
  if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
}

}  // namespace

void GrowLargeBlocksInPlace() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

Application::Application(int& argc, char** argv, const QString& windowIcon)
    : QApplication(argc, argv) {
  // A save that goes past the user's file-size limit fails like a full disk, with the error box;
  // the system's default would end the program and lose every history. (Windows has no such
  // signal: there the write simply fails.)
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  GrowLargeBlocksInPlace();
  setApplicationName(ApplicationTitle(ExecutablePath(argc, argv)));
  UseClassicLook(*this);
  InstallToolkitTranslations(*this);
  setWindowIcon(QIcon(windowIcon));
  new TerminationSignals(this);
}

// The handlers are wrapped where they are connected (OnClick); this catches whatever escapes any
// other event handler, so that no failure ends the program and loses the histories.
bool Application::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  RunGuarded([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

}  // namespace common
