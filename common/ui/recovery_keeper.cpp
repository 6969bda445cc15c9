#include "common/ui/recovery_keeper.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTimer>

#include "common/ui/background_writer.h"
#include "common/ui/error_box.h"
#include "common/ui/history_log.h"
#include "common/ui/raw_text_mirror.h"

namespace common {
namespace {

// The longest a change waits for its write, and the shortest time between two writes of a file.
constexpr int kWriteDelayMs = 1000;

// Loads the kept text of `log`; false when the file is there but cannot be taken.
bool Restore(HistoryLog& log, const QString& path) {
  if (!QFileInfo::exists(path)) return true;
  try {
    log.LoadFromFile(path);
  } catch (const FileError&) {
    return false;
  }
  log.moveCursor(QTextCursor::End);
  // The text the log starts with is no edit of the user's: Undo does not take it away.
  log.document()->clearUndoRedoStacks();
  return true;
}

}  // namespace

QString RecoveryFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/recovery");
}

RecoveryKeeper::RecoveryKeeper(QWidget* window, Start start)
    : lock_(RecoveryFolder() + QStringLiteral("/lock")) {
  const QString folder = RecoveryFolder();
  QDir().mkpath(folder);
  // The lock is stale only when the copy that took it is no longer running, however old it is.
  lock_.setStaleLockTime(0);
  // Another copy holds the folder: this one keeps nothing. Any other failure means a folder that
  // cannot be written; then the kept texts are still read, and the first write reports why.
  if (!lock_.tryLock(0) && lock_.error() == QLockFile::LockFailedError) return;

  writer_ = std::make_unique<BackgroundWriter>([this](const std::string& message) {
    QMetaObject::invokeMethod(
        this, [this, message] { Failed(message); }, Qt::QueuedConnection);
  });
  writeAllOnFirstChange_ = start == Start::Fresh;
  for (HistoryLog* log : window->findChildren<HistoryLog*>()) {
    const QString path = folder + u'/' + log->objectName() + QStringLiteral(".txt");
    if (start == Start::Fresh || Restore(*log, path)) Keep(log, path);
  }
}

RecoveryKeeper::~RecoveryKeeper() {
  for (const auto& kept : kept_) {
    if (kept->delay->isActive()) Write(*kept);
    delete kept->text.data();
  }
  writer_.reset();
}

void RecoveryKeeper::Keep(HistoryLog* log, const QString& path) {
  auto& kept =
      *kept_.emplace_back(new Kept{new RawTextMirror(log->document()), path, new QTimer(this)});
  kept.delay->setSingleShot(true);
  kept.delay->setInterval(kWriteDelayMs);
  connect(log, &QPlainTextEdit::textChanged, this, [this, &kept] { Changed(kept); });
  connect(kept.delay, &QTimer::timeout, this, [this, &kept] { Write(kept); });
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
    for (const auto& other : kept_) other->delay->start();
  }
  if (!kept.delay->isActive()) kept.delay->start();
}

void RecoveryKeeper::Failed(const std::string& message) {
  if (failureShown_) return;
  failureShown_ = true;
  ShowError(FileError(message));
}

}  // namespace common
