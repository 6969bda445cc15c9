// SPDX-License-Identifier: GPL-3.0-or-later
// The one open and one save dialog of a main window, shared by all its tabs. Each remembers the
// full path last confirmed in it and offers it the next time it is shown.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace common {

struct DialogSettings {
  QString defaultSuffix;  // added after a dot to a name typed without extension; may be empty
  QString offeredName;    // offered before the first confirmed choice; may be empty
};

class FileDialog : public QObject {
  Q_OBJECT

 public:
  enum class Kind { Open, Save };

  // `name` is the dialog's objectName ("OpenDialog1", "SaveDialog1").
  FileDialog(QWidget* window, Kind kind, const QString& name, DialogSettings settings);

  // Shows the dialog modally; the confirmed full path, or nothing when the user cancels.
  std::optional<QString> Ask();

  Kind kind() const { return kind_; }
  const DialogSettings& settings() const { return settings_; }
  // What the dialog offers when shown: the remembered path, or the offered name.
  QString Offered() const;
  // The folder the dialog shows until a file is confirmed in it (the platform's choice while
  // none is given).
  void StartIn(const QString& folder) { startFolder_ = folder; }
  const QString& StartFolder() const { return startFolder_; }

  // Lets tests answer a dialog without showing it. The answer gets the dialog (for its kind and
  // what it offers) and returns the path the user would confirm, or nothing for Cancel. The
  // default suffix is still applied. Pass an empty function to show real dialogs again.
  using Answer = std::function<std::optional<QString>(const FileDialog&)>;
  static void SetAnswerForTests(Answer answer);

 private:
  QWidget* window_;
  Kind kind_;
  DialogSettings settings_;
  QString remembered_;
  QString startFolder_;
};

// The Open and Save buttons of a tab: ask the window's dialog, then load or save `log`. A failure
// throws FileError, which the error box shows. Open takes a UTF-8 file as UTF-8 and says, in one
// message, that the history will be saved in Windows-1251.
class HistoryLog;
void OpenInto(FileDialog& openDialog, HistoryLog& log);
void SaveFrom(FileDialog& saveDialog, const HistoryLog& log);

}  // namespace common
