// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/app/file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>
#include <utility>

#include "common/ui/app/error_box.h"
#include "common/ui/history/history_log.h"

namespace common {
namespace {

FileDialog::Answer& AnswerForTests() {
  static FileDialog::Answer answer;
  return answer;
}

// The dialog's own rule: a name typed without any full stop gets the default extension.
QString WithDefaultSuffix(const QString& path, const QString& suffix) {
  const QFileInfo info(path);
  if (suffix.isEmpty() || info.fileName().contains(u'.') || info.isDir()) return path;
  return path + u'.' + suffix;
}

}  // namespace

FileDialog::FileDialog(QWidget* window, Kind kind, const QString& name, DialogSettings settings)
    : QObject(window), window_(window), kind_(kind), settings_(std::move(settings)) {
  setObjectName(name);
}

QString FileDialog::Offered() const {
  return remembered_.isEmpty() ? settings_.offeredName : remembered_;
}

std::optional<QString> FileDialog::Ask() {
  std::optional<QString> chosen;
  if (AnswerForTests()) {
    chosen = AnswerForTests()(*this);
    // The dialog hands back full paths with the default extension applied; so does the seam.
    if (chosen)
      chosen = QFileInfo(WithDefaultSuffix(*chosen, settings_.defaultSuffix)).absoluteFilePath();
  } else {
    QFileDialog dialog(window_);
    dialog.setObjectName(objectName());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(kind_ == Kind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // The open dialog too takes a name that does not exist; the load then reports it.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(settings_.defaultSuffix);
    // A remembered full path also opens the dialog in its folder.
    if (remembered_.isEmpty() && !startFolder_.isEmpty()) dialog.setDirectory(startFolder_);
    if (!Offered().isEmpty()) dialog.selectFile(Offered());
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
      chosen = dialog.selectedFiles().constFirst();
    }
  }
  if (chosen) remembered_ = *chosen;
  return chosen;
}

void FileDialog::SetAnswerForTests(Answer answer) {
  AnswerForTests() = std::move(answer);
}

void OpenInto(FileDialog& openDialog, HistoryLog& log) {
  const std::optional<QString> path = openDialog.Ask();
  if (!path || !log.LoadFromFile(*path, HistoryLog::Reading::Cp1251OrUtf8)) return;
  ShowMessage(QStringLiteral("Файл записан в кодировке UTF-8 и прочитан в ней:\n%1\n"
                             "История будет сохранена в кодировке Windows-1251; знаки, которых в "
                             "ней нет, показаны как «?».")
                  .arg(QDir::toNativeSeparators(*path)));
}

void SaveFrom(FileDialog& saveDialog, const HistoryLog& log) {
  if (const std::optional<QString> path = saveDialog.Ask()) log.SaveToFile(*path);
}

}  // namespace common
