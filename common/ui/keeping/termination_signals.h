// SPDX-License-Identifier: GPL-3.0-or-later
// The end of the program asked for from outside while it runs: SIGTERM (a logout, a shutdown,
// "kill"), SIGINT (Ctrl+C in its terminal) and SIGHUP (its terminal closed). By default each ends
// the process at once and loses the history changes not yet on disk; here each ends the event
// loop instead, so that the program ends the way a closed window does and writes them. It then
// ends with the status 128 plus the signal's number, as a shell reports a process a signal ended.
//
// The handler only writes the signal's number to a pipe (the one thing a handler may safely do);
// a socket notifier on the interface thread reads it there. Windows has none of these signals:
// there the end of the session comes as the application's commitDataRequest.
#pragma once

#include <QObject>

namespace common {

class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  // One per program, made by the application object.
  explicit TerminationSignals(QObject* parent);
  ~TerminationSignals() override;
};

}  // namespace common
