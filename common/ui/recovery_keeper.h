// Keeps the text of every history log of a main window on disk as it changes, so that closing
// the window by a slip of the mouse, a crash or a power cut loses no history: the next start of
// the program brings every history back.
//
// The folder is RecoveryFolder(), one file per log named after the log ("Memo1.txt"), each in
// the history file format, so that a user can load one with "Открыть" if all else fails.
// - A log's file is rewritten at most once a second, no later than a second after the log
//   changed. The text is taken on the interface thread and written on a thread of its own through
//   a temporary file renamed over the old one, so a crash during a write leaves the old file whole.
// - At start each log whose file exists takes its text as "Открыть" would, with the caret at the
//   end. A file that cannot be read leaves its log as it starts and is left alone: that log is not
//   kept during the run, so the file is never written over.
// - One copy of a program owns the folder (a lock file in it). A second copy started meanwhile
//   neither reads nor writes it; a lock left by a copy that crashed is taken over.
// - A write that fails never stops the program: the first failure of a run is shown in the error
//   box, later ones are not.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <string>
#include <vector>

class QTimer;
class QWidget;

namespace common {

class BackgroundWriter;
class HistoryLog;
class RawTextMirror;

// The program's recovery folder: its application data folder and "recovery".
QString RecoveryFolder();

class RecoveryKeeper : public QObject {
  Q_OBJECT

 public:
  // Restore: every log takes its kept text. Fresh: the logs start as they are and the kept files
  // stay as they were until the first change; from then on every log's file is written again.
  enum class Start { Restore, Fresh };

  // Keeps the logs of `window`. Create it once the window is built, before it is shown, and
  // destroy it before the window.
  RecoveryKeeper(QWidget* window, Start start);
  // Writes the changes not yet written, and waits for them; the logs are no longer followed.
  ~RecoveryKeeper() override;

 private:
  struct Kept {
    QPointer<RawTextMirror> text;  // gone with its log
    QString path;
    QTimer* delay;
  };

  void Keep(HistoryLog* log, const QString& path);
  void Changed(Kept& kept);
  void Write(const Kept& kept);
  void Failed(const std::string& message);

  QLockFile lock_;
  std::vector<std::unique_ptr<Kept>> kept_;
  std::unique_ptr<BackgroundWriter> writer_;
  bool writeAllOnFirstChange_ = false;
  bool failureShown_ = false;
};

}  // namespace common
