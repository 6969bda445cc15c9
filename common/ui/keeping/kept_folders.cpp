// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/keeping/kept_folders.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "common/ui/app/error_box.h"
#include "common/ui/app/file_dialogs.h"
#include "common/ui/history/history_log.h"
#include "common/ui/keeping/recovery_keeper.h"

namespace common {
namespace {

// The lock file that RecoveryKeeper::TakeFolder takes in each kept folder. SetAsideBeforeFresh
// leaves it in place so that the folder stays owned, and FoldersLeftBehind tries it to pass over
// folders that a running copy holds.
const QString kLockName = QStringLiteral("lock");
// Folders made by earlier fresh starts carry this prefix. They are never moved again, so each
// fresh start's folder ends up beside the ones before it.
const QString kSetAsidePrefix = QStringLiteral("before-fresh-");
// Holds the last write already told of, as the text of Stamp.
const QString kReportedName = QStringLiteral("reported");

// "2 копии", "5 копий", "22 копии", "12 копий".
QString Copies(int count) {
  // A count takes "копии" when its last digit is 2 to 4 and its last two digits are not 12 to 14.
  // For 22: ones 2, tens 22, so "копии". For 112: ones 2, tens 12, so "копий".
  const int ones = count % 10;
  const int tens = count % 100;
  const bool few = ones >= 2 && ones <= 4 && (tens < 12 || tens > 14);
  return QStringLiteral("%1 %2").arg(count).arg(few ? QStringLiteral("копии")
                                                    : QStringLiteral("копий"));
}

// One folder to tell of. `copy` is the number read from its name, with 1 for the bare name; it
// orders the messages and is named in them.
struct LeftBehind {
  QString folder;
  int copy;
  QDateTime written;  // the last write of any of its histories
};

// The last write of the histories in `folder`; invalid when it holds none.
QDateTime LastWritten(const QString& folder, const QStringList& keptNames) {
  QDateTime last;
  for (const QString& name : keptNames) {
    const QFileInfo file(folder + u'/' + name);
    // An empty file does not count as a history, so a folder holding only empty logs stays invalid
    // and is passed over.
    if (!file.isFile() || file.size() == 0) continue;
    if (!last.isValid() || file.lastModified() > last) last = file.lastModified();
  }
  return last;
}

QString Stamp(const QDateTime& time) {
  // Milliseconds since the epoch are compared as Latin-1 bytes. Any later modification time gives
  // other text, so the folder is told of again.
  return QString::number(time.toMSecsSinceEpoch());
}

// Whether the histories of `folder` were told of since their last write; notes that they are
// now. The folder is held through its lock meanwhile, as a copy starting would hold it.
bool NewSinceTold(const QString& folder, const QDateTime& written) {
  const QString reported = folder + u'/' + kReportedName;
  QFile file(reported);
  // A file that is missing, unreadable or holds another stamp falls through and gets the new
  // stamp. Only an exact match means this write was already told of.
  if (file.open(QIODevice::ReadOnly) && file.readAll() == Stamp(written).toLatin1()) return false;
  file.close();
  try {
    WriteFileAtomically(reported, [&](QIODevice& out) {
      out.write(Stamp(written).toLatin1());
      return true;
    });
  } catch (const FileError&) {
    // Told of again at the next start: better twice than never.
  }
  return true;
}

std::vector<LeftBehind> FoldersLeftBehind(const QString& program, const QString& own,
                                          const QStringList& keptNames) {
  const QString first = RecoveryFolder(program);
  const QDir data(QFileInfo(first).path());
  // Anchored, so "recovery" and "recovery-7" match but "recovery-x" and "recovery.old" do not. The
  // digits are captured as the copy number.
  const QRegularExpression copyName(QRegularExpression::anchoredPattern(
      QRegularExpression::escape(QFileInfo(first).fileName()) + QStringLiteral("(?:-(\\d+))?")));
  std::vector<LeftBehind> left;
  for (const QString& name : data.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QRegularExpressionMatch match = copyName.match(name);
    const QString folder = data.filePath(name);
    // This copy's own folder is compared as a file, not as text, and is skipped.
    if (!match.hasMatch() || QFileInfo(folder) == QFileInfo(own)) continue;
    const int copy = match.captured(1).isEmpty() ? 1 : match.captured(1).toInt();
    QLockFile lock(folder + u'/' + kLockName);
    // A stale time of 0 means a lock is taken over only when its owner is no longer running.
    // tryLock(0) does not wait. The lock is released as `lock` leaves scope, after NewSinceTold
    // has written under it.
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) continue;  // a running copy keeps it
    const QDateTime written = LastWritten(folder, keptNames);
    // The stamp is noted here, before any message is shown.
    if (written.isValid() && NewSinceTold(folder, written)) left.push_back({folder, copy, written});
  }
  // The order of entryList puts "recovery-10" before "recovery-2". Sorting by number makes the
  // lowest copy first, and the dialogs start in that one.
  std::sort(left.begin(), left.end(),
            [](const LeftBehind& a, const LeftBehind& b) { return a.copy < b.copy; });
  return left;
}

// Copies(left.copy) gives how many copies must run together to take this folder again. TakeFolder
// takes the first free folder, so copy 3 is taken when three copies run.
QString MessageOf(const LeftBehind& left) {
  return QStringLiteral(
             "Истории вычислений, которые вела другая копия программы, остались в папке\n"
             "%1\n"
             "Последний раз они записаны %2 в %3. Программа восстановит их, когда одновременно "
             "будут работать %4 программы. До тех пор их можно загрузить кнопкой «Открыть»: "
             "окно выбора файла откроется в этой папке.")
      .arg(QDir::toNativeSeparators(left.folder),
           left.written.toString(QStringLiteral("dd.MM.yyyy")),
           left.written.toString(QStringLiteral("HH:mm")), Copies(left.copy));
}

void StartOpenDialogsIn(QWidget* window, const QString& folder) {
  // Only dialogs of kind Open are moved; the others keep their own folder.
  for (FileDialog* dialog : window->findChildren<FileDialog*>()) {
    if (dialog->kind() == FileDialog::Kind::Open) dialog->StartIn(folder);
  }
}

}  // namespace

QString SetAsideBeforeFresh(const QString& folder) {
  QDir kept(folder);
  QStringList entries;
  for (const QString& name :
       kept.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
    // Hidden and system entries are moved too. Only the lock and earlier set-aside folders stay
    // behind.
    if (name != kLockName && !name.startsWith(kSetAsidePrefix)) entries << name;
  }
  if (entries.isEmpty()) return {};
  const QString stamp =
      kSetAsidePrefix + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString aside = kept.filePath(stamp);
  // Two fresh starts in the same second get stamp, stamp-2, stamp-3 and so on.
  for (int n = 2; QFileInfo::exists(aside); ++n) {
    aside = kept.filePath(stamp + u'-' + QString::number(n));
  }
  if (!kept.mkdir(QFileInfo(aside).fileName())) {
    throw FileError(QStringLiteral("Не удалось создать папку «%1».")
                        .arg(QDir::toNativeSeparators(aside))
                        .toStdString());
  }
  QStringList stayed;
  for (const QString& name : entries) {
    // A failed rename does not undo the renames before it. What moved stays in `aside`, and the
    // exception names what stayed.
    if (!kept.rename(name, aside + u'/' + name)) stayed << name;
  }
  if (!stayed.isEmpty()) {
    throw FileError(QStringLiteral("Не удалось перенести в папку «%1»: %2.")
                        .arg(QDir::toNativeSeparators(aside), stayed.join(QStringLiteral(", ")))
                        .toStdString());
  }
  return aside;
}

void TellOfSetAside(QWidget* window, const QString& aside) {
  StartOpenDialogsIn(window, aside);
  const QString message =
      QStringLiteral(
          "Программа запущена с параметром --fresh. Истории вычислений и поля ввода прошлой "
          "работы перенесены в папку\n%1\nИх можно загрузить кнопкой «Открыть»: окно выбора "
          "файла откроется в этой папке.")
          .arg(QDir::toNativeSeparators(aside));
  // Not in the middle of the change that set the run aside.
  QTimer::singleShot(0, window, [message] { ShowMessage(message); });
}

void TellOfFoldersLeftBehind(QWidget* window, const QString& program, const QString& own,
                             const QStringList& keptNames) {
  const std::vector<LeftBehind> left = FoldersLeftBehind(program, own, keptNames);
  if (left.empty()) return;
  // The dialogs start in the lowest-numbered folder left behind.
  StartOpenDialogsIn(window, left.front().folder);
  QStringList messages;
  for (const LeftBehind& folder : left) messages << MessageOf(folder);
  // Once the window is up, in front of it.
  QTimer::singleShot(0, window, [messages] {
    for (const QString& message : messages) ShowMessage(message);
  });
}

}  // namespace common
