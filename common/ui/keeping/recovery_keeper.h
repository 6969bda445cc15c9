// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the text of every history log of a main window on disk as it changes, so that closing
// the window by a slip of the mouse, a crash or a power cut loses no history: the next start of
// the program brings every history back.
//
// What is promised: a crash or a power cut may lose the changes of the last second, never a file
// saved before; nothing that could not be kept or brought back goes unsaid.
//
// The folder is RecoveryFolder(program), one file per log named after the log ("Memo1.txt"), each
// in the history file format, so that a user can load one with "Открыть" if all else fails.
// - A log's file is rewritten at most once a second, no later than a second after the log
//   changed. The text is taken on the interface thread and written on a thread of its own through
//   a temporary file renamed over the old one, so a crash during a write leaves the old file whole.
//   A close, the end of the desktop session and a termination signal (which ends the program's
//   event loop, see Application) write every change still waiting; the close waits a few seconds
//   at most for it.
// - At start each log whose file exists takes its text as "Открыть" would, with the caret at the
//   end; the text comes in once the window is shown, a part at a time (HistoryRestore), and the
//   log is whole before anything touches it. A log is followed, and its file written again, only
//   once its history is whole: a close or a crash while histories are still coming leaves their
//   files as they were. A file that cannot be read (not a file, too large, unreadable) is set
//   aside under the name "Memo1.txt.unreadable-<yyyyMMdd-HHmmss>", never deleted; one message at
//   start names the tabs and the new names (a file found unreadable only when its turn comes has
//   a message of its own then), and those logs are kept from their empty start.
// - Every running copy of a program keeps its histories: the first in "recovery", each further
//   one in the first free of "recovery-2", "recovery-3", … It owns its folder through a lock file
//   in it; a lock left by a copy that was killed is taken over. The copy that owns a folder
//   removes the temporary files its interrupted writes left there ("Memo1.txt." and six letters
//   or digits, where the system gives no unnamed temporary files) and nothing else.
// - At start, the folders of copies no longer running that hold histories are told of, once for
//   each time they were written (TellOfFoldersLeftBehind).
// - A write that fails never stops the program: the first failure of a run is shown in the error
//   box, later ones are not; a failure of the last writes at the close is shown before the end.
//   The message names the folder and says that the histories will not come back after a close.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class QTimer;
class QWidget;

namespace common {

class BackgroundWriter;
class FileError;
class HistoryLog;
class HistoryRestore;
class RawTextMirror;

// The folder of the histories of the `copy`-th running copy of `program` ("slantcalc"): in the
// user's local application data, named by the program and not by its file, so that a renamed or
// copied program file finds the same histories.
QString RecoveryFolder(const QString& program, int copy = 1);

class RecoveryKeeper : public QObject {
  Q_OBJECT

 public:
  // Restore: every log takes its kept text. Fresh: the logs start as they are and the kept files
  // stay as they were until the first change of any log, which moves them all, and whatever else
  // the folder keeps, into "before-fresh-<yyyyMMdd-HHmmss>" inside it (SetAsideBeforeFresh),
  // says so in one message naming that folder and has the window's open dialogs start there
  // (TellOfSetAside); from then on every log's file is written again. A run with no change of
  // any log leaves them as they were.
  enum class Start { Restore, Fresh };

  // Keeps the logs of `window`. Create it once the window is built, before it is shown, and
  // destroy it before the window.
  RecoveryKeeper(QWidget* window, const QString& program, Start start);
  // Writes the changes not yet written and waits a few seconds at most for them; a failure is
  // shown in the error box. The logs are no longer followed.
  ~RecoveryKeeper() override;

  // Keeps the logs of another window of the program too (a calculator window of its own beside
  // the main window), in the same folder and as the start asks: call it right after the keeper is
  // made. Their names must differ from the main window's, since each log's file is named after it.
  void KeepLogsOf(QWidget* window);

  // The folder this copy keeps its histories in; empty when it keeps none.
  const QString& Folder() const { return folder_; }

  // Writes every change not yet written at once and waits for it, a few seconds at most.
  void WriteNow();

  // Whether a file may be written into the folder now. Every writer of the folder asks first, the
  // other kept files (the inputs, the steel list) too: after a fresh start the first write sets
  // the whole previous run aside before anything of it is written over, and every history is
  // kept from the fresh start from then on. False where that failed: nothing is written this run.
  bool MayWrite();
  // Whether this run's files are being kept: always after an ordinary start, after a fresh one
  // once a history has changed. A writer of something that is no history's change (the inputs at
  // the close) asks this instead of MayWrite, so that a fresh run closed with no change leaves
  // the previous run's files as they were.
  bool KeepsThisRun() const {
    return writer_ != nullptr && !writeAllOnFirstChange_ && !keepingStopped_;
  }

  // The time the writes are scheduled by.
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  // Tests: `clock` in place of the steady clock for the keepers made from now on; empty gives the
  // steady clock back. Such a keeper still looks at its schedule on its own timers, which run by
  // the steady clock; WriteDue makes it look at once.
  static void SetClockForTests(Clock clock);
  // Writes the logs whose write has fallen due by the clock; the timers call it.
  void WriteDue();

 private:
  struct Kept {
    QPointer<HistoryLog> log;
    QPointer<RawTextMirror> text;  // gone with its log
    QString path;
    QTimer* delay;
    // When the first change not yet written is written.
    std::optional<std::chrono::steady_clock::time_point> due;
  };

  bool TakeFolder(const QString& program);
  // Keeps every log of `window`; returns the names of their files.
  QStringList KeepLogs(const QWidget& window);
  void RemoveLeftoverTemporaries(const QStringList& keptNames) const;
  bool SetAside(const HistoryLog& log, const QString& path, const FileError& error);
  void ShowSetAside();
  // Takes the log's text as it comes in, without following its changes yet.
  Kept& Keep(HistoryLog* log, const QString& path);
  // From now on every change of the log is written.
  void Follow(Kept& kept);
  void Restored(HistoryLog& log, const FileError* failure);
  void Schedule(Kept& kept);
  void Changed(Kept& kept);
  void WriteIfDue(Kept& kept);
  bool SetAsidePreviousRun();
  void Write(const Kept& kept);
  void Failed(const std::string& message);
  void ShowFailure();

  Clock clock_;
  QPointer<QWidget> window_;
  QString folder_;
  std::unique_ptr<QLockFile> lock_;
  std::vector<std::unique_ptr<Kept>> kept_;
  std::unique_ptr<BackgroundWriter> writer_;
  std::unique_ptr<HistoryRestore> restore_;
  QStringList setAside_;  // what the next message about set-aside files says, one line per log
  bool setAsideShowing_ = false;
  Start start_ = Start::Restore;
  bool writeAllOnFirstChange_ = false;
  bool keepingStopped_ = false;  // a fresh start could not set the previous run aside
  bool failureShown_ = false;
  std::mutex failureMutex_;
  std::string failure_;  // the first failure not yet shown
};

}  // namespace common
