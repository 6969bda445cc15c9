// SPDX-License-Identifier: GPL-3.0-or-later
// Brings kept histories back into their logs without holding up the window.
//
// Laying a long text into a text box takes the toolkit about a second for every 8 MB, and a year
// of daily use is several megabytes per tab. So nothing of a history is put in before the window
// is shown: once it has been painted for the first time, each history comes in a part at a time,
// in slices of at most a few milliseconds between which the window takes clicks, keys and
// repaints as usual. The log that is on screen comes first, then the others in their order. (A
// window that is never shown has its histories put in only when something touches them.)
//
// A log is whole before anything touches it: until its last part is in, every operation of the
// log, and the user's keys, pastes and menus in it, first put in the rest at once (see
// HistoryLog::SetUnfinished). So a calculation, an Open, a Clear or an undo on a tab whose history
// is still coming gives what it would have given had it come in first. Its undo history starts
// after it, as it always did. A log whose history takes longer than a moment says so in a corner
// of the box until it is whole.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

namespace common {

class FileError;
class HistoryLog;

class HistoryRestore : public QObject {
  Q_OBJECT

 public:
  // Called once for each log added: when its history is whole (`failure` null), or when its file
  // turned out not to be readable after all, before anything of it was put in (the log is as it
  // started).
  using Done = std::function<void(HistoryLog& log, const FileError* failure)>;

  HistoryRestore(QObject* parent, Done done);
  // Stops where it is: a log not yet whole keeps what it has and is no longer made whole.
  ~HistoryRestore() override;

  // The history file `path` for `log`: opened now, and refused at once (FileError) when that
  // fails or it is larger than the log can hold; read and put in later.
  void Add(HistoryLog& log, const QString& path);

 protected:
  // The first paint of the window starts the slices.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Pending;

  void Slice();
  // One step of a log's history: its file read, or the next part put in. True when it is whole.
  bool Step(Pending& pending);
  void Finish(HistoryLog& log);
  void Complete(Pending& pending, const FileError* failure);
  void ShowComing();

  std::vector<std::unique_ptr<Pending>> pending_;
  Done done_;
  QTimer slices_;
  QTimer moment_;
  bool painted_ = false;
};

}  // namespace common
