// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/keeping/recovery_keeper.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <utility>

#include "common/ui/app/error_box.h"
#include "common/ui/history/history_log.h"
#include "common/ui/history/history_restore.h"
#include "common/ui/history/raw_text_mirror.h"
#include "common/ui/keeping/background_writer.h"
#include "common/ui/keeping/kept_folders.h"
#include "common/ui/printing/history_printer.h"

namespace common {
namespace {

// The longest a change waits for its write, and the shortest time between two writes of a file.
constexpr std::chrono::milliseconds kWriteDelay(1000);
// The longest a close or the end of a session waits for the last writes.
constexpr std::chrono::milliseconds kLastWriteWait(5000);
// Copies of one program running at once that each keep their histories.
constexpr int kMostCopies = 99;

RecoveryKeeper::Clock& ClockForTests() {
  static RecoveryKeeper::Clock clock;
  return clock;
}

// How the message at start names a log: by its tab, or by its name outside a page control.
QString TabOf(const HistoryLog& log) {
  const QString caption = TabCaptionOf(log);
  return caption.isEmpty() ? log.objectName() : caption;
}

}  // namespace

QString RecoveryFolder(const QString& program, int copy) {
  // The generic data folder is the local, not the roaming, application data on Windows
  // (where QStandardPaths::AppLocalDataLocation puts a program's folder), ~/.local/share or
  // $XDG_DATA_HOME on Linux.
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         u'/' + program + QStringLiteral("/recovery");
  return copy == 1 ? folder : folder + u'-' + QString::number(copy);
}

RecoveryKeeper::RecoveryKeeper(QWidget* window, const QString& program, Start start)
    : clock_(ClockForTests() ? ClockForTests() : &std::chrono::steady_clock::now), window_(window) {
  if (!TakeFolder(program)) {
    ShowError(FileError(QStringLiteral("Запущено слишком много копий программы: истории этой "
                                       "копии не сохраняются на диске.")
                            .toStdString()));
    return;
  }
  writer_ =
      std::make_unique<BackgroundWriter>([this](const std::string& message) { Failed(message); });
  writeAllOnFirstChange_ = start == Start::Fresh;
  start_ = start;
  restore_ = std::make_unique<HistoryRestore>(
      this, [this](HistoryLog& log, const FileError* failure) { Restored(log, failure); });
  const QStringList keptNames = KeepLogs(*window);
  TellOfFoldersLeftBehind(window, program, folder_, keptNames);
  ShowSetAside();
  if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    connect(application, &QGuiApplication::commitDataRequest, this, &RecoveryKeeper::WriteNow);
  }
}

RecoveryKeeper::~RecoveryKeeper() {
  if (writer_ == nullptr) return;
  restore_.reset();  // a history still coming is not kept: its file stays as it was
  WriteNow();
  for (const auto& kept : kept_) delete kept->text.data();
  writer_.reset();
  ShowFailure();
}

// The first folder no other running copy holds. A lock that fails for any other reason means a
// folder that cannot be written; it is taken all the same, its texts are still read, and the first
// write reports why.
bool RecoveryKeeper::TakeFolder(const QString& program) {
  for (int copy = 1; copy <= kMostCopies; ++copy) {
    folder_ = RecoveryFolder(program, copy);
    QDir().mkpath(folder_);
    lock_ = std::make_unique<QLockFile>(folder_ + QStringLiteral("/lock"));
    // The lock is stale only when the copy that took it is no longer running, however old it is.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0) || lock_->error() != QLockFile::LockFailedError) return true;
  }
  folder_.clear();
  return false;
}

void RecoveryKeeper::KeepLogsOf(QWidget* window) {
  if (writer_ == nullptr) return;
  KeepLogs(*window);
  ShowSetAside();
}

QStringList RecoveryKeeper::KeepLogs(const QWidget& window) {
  const QList<HistoryLog*> logs = window.findChildren<HistoryLog*>();
  QStringList keptNames;
  for (const HistoryLog* log : logs) keptNames << log->objectName() + QStringLiteral(".txt");
  if (lock_->isLocked()) RemoveLeftoverTemporaries(keptNames);
  for (HistoryLog* log : logs) {
    const QString path = folder_ + u'/' + log->objectName() + QStringLiteral(".txt");
    if (start_ == Start::Restore && QFileInfo::exists(path)) {
      try {
        restore_->Add(*log, path);
        Keep(log, path);
        continue;
      } catch (const FileError& error) {
        if (!SetAside(*log, path, error)) continue;
      }
    }
    Follow(Keep(log, path));
  }
  return keptNames;
}

// Where the system gives no unnamed temporary files, an atomic write of "Memo1.txt" goes through
// "Memo1.txt." and six letters or digits; a write cut short by a crash leaves it behind.
void RecoveryKeeper::RemoveLeftoverTemporaries(const QStringList& keptNames) const {
  const QDir folder(folder_);
  for (const QString& name : keptNames) {
    const QRegularExpression temporary(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(name) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    for (const QString& file : folder.entryList({name + QStringLiteral(".??????")},
                                                QDir::Files | QDir::Hidden | QDir::System)) {
      if (temporary.match(file).hasMatch()) QFile::remove(folder.filePath(file));
    }
  }
}

// Renames a kept file that cannot be taken out of the way, so that the log is kept again from its
// start without the file being written over. False when the log cannot be kept: the file could
// not be renamed.
bool RecoveryKeeper::SetAside(const HistoryLog& log, const QString& path, const FileError& error) {
  const QString aside = path + QStringLiteral(".unreadable-") +
                        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  const QString reason = ErrorBoxText(error.what());
  const bool folder = QFileInfo(path).isDir();
  if (QDir().rename(path, aside)) {
    setAside_ << QStringLiteral(
                     "История вкладки «%1» не восстановлена: %2\n%3 под новым именем:\n%4\n"
                     "История вкладки сохраняется заново.")
                     .arg(TabOf(log), reason,
                          folder ? QStringLiteral("Папка сохранена")
                                 : QStringLiteral("Файл сохранен"),
                          QDir::toNativeSeparators(aside));
    return true;
  }
  setAside_ << QStringLiteral(
                   "История вкладки «%1» не восстановлена: %2\n%3 не удалось переименовать:\n"
                   "%4\nИстория этой вкладки не сохраняется на диске.")
                   .arg(TabOf(log), reason,
                        folder ? QStringLiteral("Папку") : QStringLiteral("Файл"),
                        QDir::toNativeSeparators(path));
  return false;
}

// Once the window is up, in front of it; the files found in one go are named in one message.
void RecoveryKeeper::ShowSetAside() {
  if (setAside_.isEmpty() || setAsideShowing_) return;
  setAsideShowing_ = true;
  QTimer::singleShot(0, this, [this] {
    const QString message = setAside_.join(QStringLiteral("\n\n"));
    setAside_.clear();
    setAsideShowing_ = false;
    ShowError(FileError(message.toStdString()));
  });
}

RecoveryKeeper::Kept& RecoveryKeeper::Keep(HistoryLog* log, const QString& path) {
  auto& kept = *kept_.emplace_back(
      new Kept{log, new RawTextMirror(log->document()), path, new QTimer(this), std::nullopt});
  kept.delay->setSingleShot(true);
  connect(kept.delay, &QTimer::timeout, this, [this, &kept] { WriteIfDue(kept); });
  return kept;
}

void RecoveryKeeper::Follow(Kept& kept) {
  connect(kept.log, &QPlainTextEdit::textChanged, this, [this, &kept] { Changed(kept); });
}

// A history has come in whole, or its file turned out unreadable before any of it came in.
void RecoveryKeeper::Restored(HistoryLog& log, const FileError* failure) {
  const auto found = std::find_if(kept_.begin(), kept_.end(),
                                  [&log](const auto& kept) { return kept->log == &log; });
  if (found == kept_.end()) return;
  Kept& kept = **found;
  if (failure != nullptr) {
    const bool keepsAgain = SetAside(log, kept.path, *failure);
    ShowSetAside();
    if (!keepsAgain) {
      delete kept.text.data();
      delete kept.delay;
      kept_.erase(found);
      return;
    }
  }
  Follow(kept);
}

void RecoveryKeeper::SetClockForTests(Clock clock) {
  ClockForTests() = std::move(clock);
}

void RecoveryKeeper::WriteNow() {
  if (writer_ == nullptr) return;
  for (const auto& kept : kept_) {
    if (!kept->due) continue;
    kept->due.reset();
    kept->delay->stop();
    Write(*kept);
  }
  if (!writer_->WaitUntilWritten(kLastWriteWait)) {
    Failed(QStringLiteral("Истории не записаны на диск за %1 с: «%2».")
               .arg(kLastWriteWait.count() / 1000)
               .arg(QDir::toNativeSeparators(folder_))
               .toStdString());
  }
}

// The text is taken here, on the interface thread, at the cost of a reference count; the code
// page, the line breaks and the disk are the writing thread's.
void RecoveryKeeper::Write(const Kept& kept) {
  if (kept.text) writer_->Write(kept.path, kept.text->RawText());
}

void RecoveryKeeper::WriteDue() {
  for (const auto& kept : kept_) WriteIfDue(*kept);
}

// The write falls due a second after the first change not yet written, and further changes do not
// put it off: while the user types on, the file still follows once a second.
void RecoveryKeeper::Schedule(Kept& kept) {
  if (kept.due) return;
  kept.due = clock_() + kWriteDelay;
  kept.delay->start(kWriteDelay);
}

void RecoveryKeeper::Changed(Kept& kept) {
  if (MayWrite()) Schedule(kept);
}

bool RecoveryKeeper::MayWrite() {
  if (writeAllOnFirstChange_) {
    writeAllOnFirstChange_ = false;
    keepingStopped_ = !SetAsidePreviousRun();
    if (!keepingStopped_) {
      for (const auto& other : kept_) Schedule(*other);
    }
  }
  return !keepingStopped_;
}

// A coarse timer may fire a little early, and a test's clock goes its own way: a write not yet due
// waits on.
void RecoveryKeeper::WriteIfDue(Kept& kept) {
  if (!kept.due) return;
  const auto now = clock_();
  if (now < *kept.due) {
    kept.delay->start(std::chrono::ceil<std::chrono::milliseconds>(*kept.due - now));
    return;
  }
  kept.due.reset();
  kept.delay->stop();
  Write(kept);
}

// The files of the run before a fresh start are moved aside whole before the first is written
// over. Where that fails, nothing more is written this run: what stayed is not lost to it.
bool RecoveryKeeper::SetAsidePreviousRun() {
  try {
    const QString aside = SetAsideBeforeFresh(folder_);
    if (!aside.isEmpty() && window_) TellOfSetAside(window_, aside);
    return true;
  } catch (const FileError& error) {
    Failed(error.what());
    return false;
  }
}

// Called on any thread: the failure waits for the interface thread, which shows it.
void RecoveryKeeper::Failed(const std::string& message) {
  {
    const std::lock_guard lock(failureMutex_);
    if (!failure_.empty()) return;
    failure_ = message;
  }
  QMetaObject::invokeMethod(this, &RecoveryKeeper::ShowFailure, Qt::QueuedConnection);
}

void RecoveryKeeper::ShowFailure() {
  std::string message;
  {
    const std::lock_guard lock(failureMutex_);
    message.swap(failure_);
  }
  if (message.empty() || failureShown_) return;
  failureShown_ = true;
  ShowError(FileError(QStringLiteral("Истории вычислений не удалось сохранить в папке\n%1\n%2\n"
                                     "Пока это так, после закрытия программы они не "
                                     "восстановятся: сохраните нужные кнопкой «Сохранить».")
                          .arg(QDir::toNativeSeparators(folder_), ErrorBoxText(message))
                          .toStdString()));
}

}  // namespace common
