// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/keeping/inputs_keeper.h"

#include <utility>

#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QIODevice>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include "common/ui/app/error_box.h"
#include "common/ui/history/history_log.h"

namespace common {
namespace {

// A kept file is a few hundred bytes; anything far larger is not one and is left unread.
constexpr qint64 kLargestFile = 64 * 1024;

// True for names such as "Edit1" under the prefix "Edit"; the match is case-sensitive and on the
// start only.
bool Named(const QObject& control, QLatin1String prefix) {
  return control.objectName().startsWith(prefix);
}

}  // namespace

InputsKeeper::InputsKeeper(QWidget* window, const QString& folder, bool restore,
                           std::function<bool()> mayWrite, const QString& fileName)
    : window_(window), mayWrite_(std::move(mayWrite)) {
  // With no folder, path_ stays empty, so WriteNow writes nothing and AlsoKeep restores nothing.
  if (folder.isEmpty()) return;
  path_ = folder + u'/' + fileName;
  if (restore) {
    QFile file(path_);
    // A missing file fails the open, and an oversized one is never opened; either way kept_ stays
    // empty and the window keeps its design values.
    if (file.size() <= kLargestFile && file.open(QIODevice::ReadOnly)) {
      kept_ = file.readAll();
      Restore(*window, kept_);
    }
  }
  // commitDataRequest exists only on a GUI application, so under a bare core application only the
  // destructor writes.
  if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    connect(application, &QGuiApplication::commitDataRequest, this,
            [this] { RunGuarded([this] { WriteNow(); }); });
  }
}

InputsKeeper::~InputsKeeper() {
  RunGuarded([this] { WriteNow(); });
}

void InputsKeeper::WriteNow() const {
  // An empty mayWrite_ means writing is always allowed.
  if (path_.isEmpty() || (mayWrite_ && !mayWrite_())) return;
  QByteArray inputs = InputsOf(*window_);
  // Other windows follow the main window's lines; one already destroyed leaves a null pointer and
  // is skipped.
  for (const QPointer<QWidget>& other : others_)
    if (other != nullptr) inputs += InputsOf(*other);
  try {
    WriteFileAtomically(path_, [&inputs](QIODevice& file) {
      file.write(inputs);
      return true;
    });
  } catch (const FileError& error) {
    // The file error's text is wrapped in a message naming what was lost.
    throw FileError(QStringLiteral("Поля ввода не сохранены для следующего запуска: %1")
                        .arg(ErrorBoxText(error.what()))
                        .toStdString());
  }
}

void InputsKeeper::AlsoKeep(QWidget* window) {
  others_.emplace_back(window);
  // Restored from the same text as the main window; since the names differ, each window picks only
  // its own lines.
  if (!kept_.isEmpty()) Restore(*window, kept_);
}

QByteArray InputsKeeper::InputsOf(const QWidget& window) {
  QByteArray inputs;
  const auto add = [&inputs](const QObject& control, const QString& value) {
    inputs += control.objectName().toUtf8() + '=' + value.toUtf8() + '\n';
  };
  // findChildren searches recursively, so controls on every tab page are collected.
  for (const QLineEdit* field : window.findChildren<QLineEdit*>()) {
    if (Named(*field, QLatin1String("Edit"))) add(*field, field->text());
  }
  for (const QComboBox* list : window.findChildren<QComboBox*>()) {
    if (Named(*list, QLatin1String("ComboBox"))) add(*list, list->currentText());
  }
  for (const QRadioButton* option : window.findChildren<QRadioButton*>()) {
    if (Named(*option, QLatin1String("RadioButton")) && option->isChecked()) {
      add(*option, QStringLiteral("1"));
    }
  }
  return inputs;
}

void InputsKeeper::Restore(QWidget& window, const QByteArray& inputs) {
  QHash<QString, QString> kept;
  // The value is everything after the first '=', so "Edit1=a=b" gives "a=b"; a line with no '=' or
  // a leading one is skipped, and a repeated name keeps its last value.
  for (const QByteArray& line : inputs.split('\n')) {
    const qsizetype equals = line.indexOf('=');
    if (equals > 0)
      kept.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
  }
  for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
    const auto value = kept.constFind(field->objectName());
    if (value != kept.cend() && Named(*field, QLatin1String("Edit"))) field->setText(*value);
  }
  for (QComboBox* list : window.findChildren<QComboBox*>()) {
    const auto value = kept.constFind(list->objectName());
    if (value == kept.cend() || !Named(*list, QLatin1String("ComboBox"))) continue;
    // An editable list takes any text; a fixed one only an item it holds, or no selection for an
    // empty value.
    if (list->isEditable()) {
      list->setEditText(*value);
    } else if (value->isEmpty()) {
      list->setCurrentIndex(-1);
    } else if (const int index = list->findText(*value); index >= 0) {
      list->setCurrentIndex(index);
    }
  }
  // A click, as the user's: a mode's handler relabels its fields.
  for (QRadioButton* option : window.findChildren<QRadioButton*>()) {
    // A button already checked is not clicked again, so its handler does not run twice.
    if (kept.value(option->objectName()) == QStringLiteral("1") && !option->isChecked() &&
        Named(*option, QLatin1String("RadioButton"))) {
      option->click();
    }
  }
}

}  // namespace common
