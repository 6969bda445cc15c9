// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the steel schedule's list of positions on disk as it changes, beside the kept histories
// and with their promise: the file follows a change within a second, on a thread of its own,
// through a temporary file renamed over the old one; a close writes what still waits; the next
// start brings the list back. A kept file that is no list is set aside under
// "SteelList.csv.unreadable-<yyyyMMdd-HHmmss>", never deleted, and the message at start says so.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "common/ui/keeping/recovery_keeper.h"

namespace common {
class BackgroundWriter;
}

namespace rebarcalc {

class PositionListModel;

class SteelListKeeper : public QObject {
  Q_OBJECT

 public:
  // Keeps `list` in `folder` (the folder the histories of this copy are kept in). Restore: the
  // list takes the kept one. Fresh: the list starts empty and the kept file stays as it is until
  // the first change.
  // `mayWrite`, where given, is asked at each change before a write is due
  // (RecoveryKeeper::MayWrite).
  SteelListKeeper(PositionListModel* list, const QString& folder,
                  common::RecoveryKeeper::Start start, std::function<bool()> mayWrite = {});
  // Writes what still waits, a few seconds at most; a failure is shown in the error box.
  ~SteelListKeeper() override;

  void WriteNow();

  static QString FileIn(const QString& folder);

  // The list as a document, kept beside it in "SteelList.document" (UTF-8, «key=value» lines):
  // the file it was opened from or saved to, whether it has changed since, and the files used
  // last. Written at once whenever it changes, so that a close by a signal or the end of the
  // session finds it on disk; a failure is shown as a failed write of the list is.
  struct Document {
    QString file;  // empty for a new list
    bool changed = false;
    QStringList recent;  // the latest first
    bool operator==(const Document&) const = default;
  };
  static QString DocumentFileIn(const QString& folder);
  // The document kept in the folder; a missing or unreadable file is a new list.
  static Document ReadDocument(const QString& folder);
  void KeepDocument(const Document& document);

 private:
  void Restore();
  void RemoveLeftoverTemporaries() const;
  void Write();
  void Failed(const std::string& message);
  void ShowFailure();

  PositionListModel* list_;
  QString folder_;
  QString path_;
  QTimer delay_;
  std::function<bool()> mayWrite_;
  std::unique_ptr<common::BackgroundWriter> writer_;
  std::mutex failureMutex_;
  std::string failure_;  // the first failure not yet shown
  bool failureShown_ = false;
};

}  // namespace rebarcalc
