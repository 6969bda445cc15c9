// SPDX-License-Identifier: GPL-3.0-or-later
// The application object both programs start with, in main():
//
//   int main(int argc, char** argv) {
//     common::Application application(argc, argv, QStringLiteral(":/slantcalc.png"));
//     TForm1 form;
//     form.show();
//     return application.exec();
//   }
//
// Before the first window exists it
// - takes the program's title from the executable's name (ApplicationTitle): the error box's
//   caption. It is set as the application name only; a display name would be appended to every
//   window caption on some desktops, and the captions must stay exactly as designed;
// - reads the user's decimal and thousands separators, and reads them again whenever the system
//   announces a change of the user's settings (RegionalSeparatorsWatcher);
// - draws every window in the classic style (ClassicStyle) with the classic desktop colours, so
//   the programs look the same on every desktop and theme;
// - shows the toolkit's own texts in the user's language where Qt has a translation for it;
// - gives every window the program's icon;
// - ends its event loop, and so closes the program as a closed window does, on SIGTERM, SIGINT
//   and SIGHUP (TerminationSignals), so that the histories are written before the end.
// - lets a long history's text grow in place (GrowLargeBlocksInPlace).
// An exception that escapes an event handler anywhere ends in the error box; the program goes on.
#pragma once

#include <QApplication>
#include <QString>

#include "common/ui/fields/regional_separators.h"

namespace common {

// Has the C library map every block of a megabyte or more on its own, where it can (glibc). The box
// of a long history doubles its text's buffer as it grows; a mapped block grows by remapping, in
// place, where a block of the heap is copied into fresh memory: at 8 MB that copy holds up the
// window for a tenth of a second. (By default glibc raises that threshold as large blocks are
// freed, and so soon takes them from the heap.)
void GrowLargeBlocksInPlace();

class Application : public QApplication {
  Q_OBJECT

 public:
  // `argc` must outlive the application, as QApplication requires. `windowIcon` is a file or
  // resource path.
  Application(int& argc, char** argv, const QString& windowIcon);

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  RegionalSeparatorsWatcher separators_;
};

}  // namespace common
