// SPDX-License-Identifier: GPL-3.0-or-later
#include "rebarcalc/ui/steel_list_keeper.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <chrono>
#include <utility>

#include "common/ui/app/error_box.h"
#include "common/ui/history/history_log.h"
#include "common/ui/keeping/background_writer.h"
#include "rebarcalc/steel_list_file.h"
#include "rebarcalc/ui/position_list_model.h"

namespace rebarcalc {
namespace {

// The delay between the first change and the write.
constexpr int kWriteDelayMs = 1000;
// How long the close waits for the background writer.
constexpr std::chrono::milliseconds kLastWriteWait(5000);

QString Text(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString SteelListKeeper::FileIn(const QString& folder) {
  return folder + QStringLiteral("/SteelList.csv");
}

QString SteelListKeeper::DocumentFileIn(const QString& folder) {
  return folder + QStringLiteral("/SteelList.document");
}

// A missing, oversized or unreadable file gives a default Document. Each line is split at its
// first '=', so "recent=a=b" keeps "a=b"; unknown keys are ignored, the last "file" wins, and
// "recent" lines collect in order.
SteelListKeeper::Document SteelListKeeper::ReadDocument(const QString& folder) {
  Document document;
  QFile file(DocumentFileIn(folder));
  constexpr qint64 kLargest = 64 * 1024;  // five paths and a flag
  // A missing file reports size 0, so it is the failed open that leaves the default.
  if (file.size() > kLargest || !file.open(QIODevice::ReadOnly)) return document;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) continue;
    const QString key = line.left(equals);
    const QString value = line.mid(equals + 1);
    if (key == QStringLiteral("file")) document.file = value;
    if (key == QStringLiteral("changed")) document.changed = value == QStringLiteral("1");
    if (key == QStringLiteral("recent") && !value.isEmpty()) document.recent << value;
  }
  return document;
}

void SteelListKeeper::KeepDocument(const Document& document) {
  // Nothing is written once path_ is cleared after an unreadable list, or while mayWrite refuses.
  if (path_.isEmpty() || (mayWrite_ && !mayWrite_())) return;
  QByteArray text =
      "file=" + document.file.toUtf8() + "\nchanged=" + (document.changed ? "1" : "0") + "\n";
  // One line per recent entry, read back in the same order.
  for (const QString& recent : document.recent) text += "recent=" + recent.toUtf8() + "\n";
  try {
    // Written atomically; any failure is reported once through Failed.
    common::WriteFileAtomically(DocumentFileIn(folder_), [&text](QIODevice& file) {
      return file.write(text) == text.size();
    });
  } catch (const common::FileError& error) {
    Failed(error.what());
  }
}

SteelListKeeper::SteelListKeeper(PositionListModel* list, const QString& folder,
                                 common::RecoveryKeeper::Start start,
                                 std::function<bool()> mayWrite)
    : list_(list), folder_(folder), path_(FileIn(folder)), mayWrite_(std::move(mayWrite)) {
  writer_ = std::make_unique<common::BackgroundWriter>(
      [this](const std::string& message) { Failed(message); });
  // Temporaries are cleared before the list is read from the same folder.
  RemoveLeftoverTemporaries();
  // The list is restored before Changed is connected, so the restored list does not trigger a
  // write of itself.
  if (start == common::RecoveryKeeper::Start::Restore) Restore();
  delay_.setSingleShot(true);
  delay_.setInterval(kWriteDelayMs);
  connect(&delay_, &QTimer::timeout, this, &SteelListKeeper::Write);
  // The delay is not restarted by further changes: while the user edits on, the file still
  // follows once a second.
  connect(list_, &PositionListModel::Changed, this, [this] {
    // A change while writing is refused schedules nothing.
    if (mayWrite_ && !mayWrite_()) return;
    if (!delay_.isActive()) delay_.start();
  });
  if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    // Only when the application is a QGuiApplication; a session ending writes at once.
    connect(application, &QGuiApplication::commitDataRequest, this, &SteelListKeeper::WriteNow);
  }
}

SteelListKeeper::~SteelListKeeper() {
  // Any pending write is done and waited for, then the writer is destroyed, and the failure is
  // shown directly, because a queued call would not run after destruction.
  WriteNow();
  writer_.reset();
  ShowFailure();
}

// A file that is there but is no list is renamed out of the way, so that the list is kept from
// empty without the file being written over.
void SteelListKeeper::Restore() {
  QFile file(path_);
  // With no file the list stays empty and nothing is reported.
  if (!file.exists()) return;
  QString reason;
  if (!file.open(QIODevice::ReadOnly)) {
    reason = file.errorString();
  } else if (file.size() > common::HistoryLog::kCapacity) {
    reason = QStringLiteral("Text exceeds memo capacity");
  } else {
    const QByteArray bytes = file.readAll();
    try {
      // On success the list is replaced without an undo step.
      list_->Restore(ReadPositionList(std::string_view(bytes.constData(), bytes.size())));
      return;
    } catch (const NotAPositionList& error) {
      reason = QString::fromUtf8(error.what());
    }
  }
  file.close();
  // The unreadable file is renamed with the current local time appended, as year, month, day,
  // hour, minute and second.
  const QString aside = path_ + QStringLiteral(".unreadable-") +
                        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString message =
      QStringLiteral("Список позиций ведомости расхода стали не восстановлен: %1.").arg(reason);
  if (QDir().rename(path_, aside)) {
    message +=
        QStringLiteral(" Файл сохранен под именем «%1».").arg(QDir::toNativeSeparators(aside));
  } else {
    message +=
        QStringLiteral(" Файл «%1» не удалось переименовать; список не сохраняется на диске.")
            .arg(QDir::toNativeSeparators(path_));
    // With path_ empty, Write and KeepDocument do nothing for the rest of the run.
    path_.clear();
  }
  // The error is shown from the event loop after construction, not inside the constructor.
  QTimer::singleShot(0, this,
                     [message] { common::ShowError(common::FileError(message.toStdString())); });
}

// A write cut short by a crash leaves "SteelList.csv." and six letters or digits behind, where
// the system gives no unnamed temporary files.
void SteelListKeeper::RemoveLeftoverTemporaries() const {
  const QFileInfo kept(path_);
  const QDir folder = kept.dir();
  // The file name is escaped and anchored, so only the kept name, a dot and exactly six letters or
  // digits match.
  const QRegularExpression temporary(QRegularExpression::anchoredPattern(
      QRegularExpression::escape(kept.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
  // The wildcard narrows the listing; the expression rejects names whose six characters are not
  // letters or digits.
  for (const QString& file : folder.entryList({kept.fileName() + QStringLiteral(".??????")},
                                              QDir::Files | QDir::Hidden | QDir::System)) {
    if (temporary.match(file).hasMatch()) QFile::remove(folder.filePath(file));
  }
}

void SteelListKeeper::WriteNow() {
  // A write still waiting on the delay is made at once.
  if (delay_.isActive()) {
    delay_.stop();
    Write();
  }
  if (!writer_->WaitUntilWritten(kLastWriteWait)) {
    // Reports the wait in seconds: 5000 ms gives 5.
    Failed(QStringLiteral("Список позиций не записан на диск за %1 с: «%2».")
               .arg(kLastWriteWait.count() / 1000)
               .arg(QDir::toNativeSeparators(path_))
               .toStdString());
  }
}

// The text is taken here, on the interface thread; the code page and the disk are the writer's.
void SteelListKeeper::Write() {
  // The list is turned into text here, so the writer never touches the model.
  if (!path_.isEmpty()) writer_->Write(path_, Text(PositionListText(list_->Positions())));
}

// Called on any thread: the failure waits for the interface thread, which shows it once a run.
void SteelListKeeper::Failed(const std::string& message) {
  {
    const std::lock_guard lock(failureMutex_);
    // Only the first failure is kept until it is shown.
    if (!failure_.empty()) return;
    failure_ = message;
  }
  // Queued, so ShowFailure runs on the object's thread.
  QMetaObject::invokeMethod(this, &SteelListKeeper::ShowFailure, Qt::QueuedConnection);
}

void SteelListKeeper::ShowFailure() {
  std::string message;
  {
    const std::lock_guard lock(failureMutex_);
    // The swap empties failure_, so a later failure can be stored again.
    message.swap(failure_);
  }
  // At most one error box per run; later failures are taken and dropped.
  if (message.empty() || failureShown_) return;
  failureShown_ = true;
  common::ShowError(common::FileError(message));
}

}  // namespace rebarcalc
