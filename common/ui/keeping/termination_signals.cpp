// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/keeping/termination_signals.h"

#include <QCoreApplication>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#endif

namespace common {

#ifdef _WIN32

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {}
TerminationSignals::~TerminationSignals() = default;

#else

namespace {

// The same three signals are caught by the constructor and set back to their default action by the
// destructor.
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
// These are file-scope because a signal handler gets no object; -1 means there is no pipe, which
// the destructor tests.
int pipeEnds[2] = {-1, -1};  // read, write

void Handle(int signal) {
  // ::write may change errno, so it is put back and the interrupted code sees its own value.
  const int saved = errno;
  const auto number = static_cast<unsigned char>(signal);
  [[maybe_unused]] const auto written = ::write(pipeEnds[1], &number, 1);
  errno = saved;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
  // With a non-blocking pipe, a full pipe makes the handler's write fail rather than block inside
  // the handler; if pipe2 fails, no handler is installed.
  if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;  // the system's default stays
  auto* notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
  connect(notifier, &QSocketNotifier::activated, this, [] {
    unsigned char number = 0;
    // SIGTERM (15) gives the exit status 143.
    if (::read(pipeEnds[0], &number, 1) != 1) return;
    // Every event loop ends, a dialog's too; the histories are written as the window closes.
    QCoreApplication::exit(128 + number);
  });
  struct sigaction action {};
  action.sa_handler = Handle;
  sigemptyset(&action.sa_mask);
  // With SA_RESTART, calls interrupted by the signal resume instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  for (const int signal : kSignals) sigaction(signal, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
  // The constructor failed, so nothing was installed.
  if (pipeEnds[0] < 0) return;
  // The default actions come back before the pipe closes, so a later signal never reaches a closed
  // descriptor.
  for (const int signal : kSignals) std::signal(signal, SIG_DFL);
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);
  pipeEnds[0] = pipeEnds[1] = -1;
}

#endif

}  // namespace common
