#include "common/ui/recovery_keeper.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTimer>
#include <chrono>

#include "common/ui/background_writer.h"
#include "common/ui/error_box.h"
#include "common/ui/history_log.h"
#include "common/ui/history_printer.h"
#include "common/ui/kept_folders.h"
#include "common/ui/raw_text_mirror.h"

namespace common {
namespace {

// The longest a change waits for its write, and the shortest time between two writes of a file.
constexpr int kWriteDelayMs = 1000;
// The longest a close or the end of a session waits for the last writes.
constexpr std::chrono::milliseconds kLastWriteWait(5000);
// Copies of one program running at once that each keep their histories.
constexpr int kMostCopies = 99;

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

RecoveryKeeper::RecoveryKeeper(QWidget* window, const QString& program, Start start) {
  if (!TakeFolder(program)) {
    ShowError(FileError(QStringLiteral("Запущено слишком много копий программы: истории этой "
                                       "копии не сохраняются на диске.")
                            .toStdString()));
    return;
  }
  writer_ =
      std::make_unique<BackgroundWriter>([this](const std::string& message) { Failed(message); });
  writeAllOnFirstChange_ = start == Start::Fresh;
  const QList<HistoryLog*> logs = window->findChildren<HistoryLog*>();
  QStringList keptNames;
  for (const HistoryLog* log : logs) keptNames << log->objectName() + QStringLiteral(".txt");
  if (lock_->isLocked()) RemoveLeftoverTemporaries(keptNames);
  for (HistoryLog* log : logs) {
    const QString path = folder_ + u'/' + log->objectName() + QStringLiteral(".txt");
    if (start == Start::Fresh || Restore(*log, path)) Keep(log, path);
  }
  TellOfFoldersLeftBehind(window, program, folder_, keptNames);
  if (!setAside_.isEmpty()) {
    // Once the window is up, in front of it.
    QTimer::singleShot(0, this, [this] {
      ShowError(FileError(setAside_.join(QStringLiteral("\n\n")).toStdString()));
    });
  }
  if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    connect(application, &QGuiApplication::commitDataRequest, this, &RecoveryKeeper::WriteNow);
  }
}

RecoveryKeeper::~RecoveryKeeper() {
  if (writer_ == nullptr) return;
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

// Loads the kept text of `log`. A file that is there but cannot be taken is renamed out of the
// way, so that the log is kept again from its start without the file being written over. False
// when the log cannot be kept: its file could be neither read nor renamed.
bool RecoveryKeeper::Restore(HistoryLog& log, const QString& path) {
  if (!QFileInfo::exists(path)) return true;
  try {
    log.LoadFromFile(path);
    log.moveCursor(QTextCursor::End);
    // The text the log starts with is no edit of the user's: Undo does not take it away.
    log.document()->clearUndoRedoStacks();
    return true;
  } catch (const FileError& error) {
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
}

void RecoveryKeeper::Keep(HistoryLog* log, const QString& path) {
  auto& kept =
      *kept_.emplace_back(new Kept{new RawTextMirror(log->document()), path, new QTimer(this)});
  kept.delay->setSingleShot(true);
  kept.delay->setInterval(kWriteDelayMs);
  connect(log, &QPlainTextEdit::textChanged, this, [this, &kept] { Changed(kept); });
  connect(kept.delay, &QTimer::timeout, this, [this, &kept] { Write(kept); });
}

void RecoveryKeeper::WriteNow() {
  if (writer_ == nullptr) return;
  for (const auto& kept : kept_) {
    if (!kept->delay->isActive()) continue;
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

// The delay is not restarted by further changes: while the user types on, the file still follows
// once a second.
void RecoveryKeeper::Changed(Kept& kept) {
  if (writeAllOnFirstChange_) {
    writeAllOnFirstChange_ = false;
    keepingStopped_ = !SetAsidePreviousRun();
    if (!keepingStopped_) {
      for (const auto& other : kept_) other->delay->start();
    }
  }
  if (!keepingStopped_ && !kept.delay->isActive()) kept.delay->start();
}

// The files of the run before a fresh start are moved aside whole before the first is written
// over. Where that fails, nothing more is written this run: what stayed is not lost to it.
bool RecoveryKeeper::SetAsidePreviousRun() {
  try {
    SetAsideBeforeFresh(folder_);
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
