// SPDX-License-Identifier: GPL-3.0-or-later
// Brings the inputs of every tab back at the next start, as a calculator keeps its last numbers:
// the field texts, the classes picked and the modes chosen, as they were when the window closed.
//
// They are kept in one small file, "inputs.txt", in the folder where the histories of this
// running copy are kept (RecoveryKeeper::Folder), so that each copy has its own and whatever
// moves or sets that folder's files aside takes this one too. The file is UTF-8, one control a
// line, «Edit1=12»; it is written at the close and at the end of the desktop session, through
// the same atomic write as every file of the programs. What is kept is the design's inputs by
// name: the single-line fields "Edit…", the lists "ComboBox…" and the radio button "RadioButton…"
// that is checked in each group. Result boxes and histories are not inputs.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace common {

class InputsKeeper : public QObject {
 public:
  // Keeps the inputs of `window` in `folder` (none where the folder is empty). With `restore` the
  // inputs kept there come back now, before the window is shown; a control the file does not
  // name, or names with a value it cannot take (an item not in the list), stays as it is.
  // `mayWrite`, where given, is asked before each write (RecoveryKeeper::MayWrite). A second
  // window of the program keeps its inputs in a file of its own, `fileName` in the same folder.
  InputsKeeper(QWidget* window, const QString& folder, bool restore,
               std::function<bool()> mayWrite = {}, const QString& fileName = FileName());
  // Writes the inputs; a failure is shown in the error box.
  ~InputsKeeper() override;

  // Keeps the inputs of another window of the program in the same file (a calculator window
  // beside the main window; its controls' names differ from the main window's): they come back
  // now from what was read at the start, and are written with the main window's.
  void AlsoKeep(QWidget* window);

  // The main window's file's name in the folder.
  static QString FileName() { return QStringLiteral("inputs.txt"); }

  // Writes the inputs as they are now.
  void WriteNow() const;

  // The inputs of `window` as the file holds them, and brought back from such a text.
  static QByteArray InputsOf(const QWidget& window);
  static void Restore(QWidget& window, const QByteArray& inputs);

 private:
  QWidget* window_;
  std::vector<QPointer<QWidget>> others_;
  QByteArray kept_;  // the file as read at the start, for the windows kept later
  QString path_;
  std::function<bool()> mayWrite_;
};

}  // namespace common
