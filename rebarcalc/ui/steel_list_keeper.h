// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the steel schedule's list of positions on disk as it changes, beside the kept histories
// and with their promise: the file follows a change within a second, on a thread of its own,
// through a temporary file renamed over the old one; a close writes what still waits; the next
// start brings the list back. A kept file that is no list is set aside under
// "SteelList.csv.unreadable-<yyyyMMdd-HHmmss>", never deleted, and the message at start says so.
#pragma once

#include <QObject>
#include <QString>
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

 private:
  void Restore();
  void RemoveLeftoverTemporaries() const;
  void Write();
  void Failed(const std::string& message);
  void ShowFailure();

  PositionListModel* list_;
  QString path_;
  QTimer delay_;
  std::function<bool()> mayWrite_;
  std::unique_ptr<common::BackgroundWriter> writer_;
  std::mutex failureMutex_;
  std::string failure_;  // the first failure not yet shown
  bool failureShown_ = false;
};

}  // namespace rebarcalc
