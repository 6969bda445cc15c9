// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/keeping/kept_switch.h"

#include <QAction>
#include <QSettings>
#include <stdexcept>

#include "common/ui/app/error_box.h"

namespace common {

bool KeptState(const KeptSetting& setting) {
  const QString program = QString::fromLatin1(setting.program);
  // The per-user INI file is named with the program's fixed name as both organization and
  // application.
  const QSettings settings(QSettings::IniFormat, QSettings::UserScope, program, program);
  // A missing key gives `initially`.
  return settings.value(QString::fromLatin1(setting.key), setting.initially).toBool();
}

QAction* MakeKeptSwitch(QObject* parent, const char* objectName, const QString& text,
                        const KeptSetting& setting) {
  auto* action = new QAction(text, parent);
  action->setObjectName(QString::fromLatin1(objectName));
  action->setCheckable(true);
  // The state is set before the connect, so this first setChecked writes nothing.
  action->setChecked(KeptState(setting));
  // The lambda keeps a copy of the struct. Its two pointers are not copied texts, so they must
  // stay valid as long as the action does.
  QObject::connect(action, &QAction::toggled, action, [setting](bool checked) {
    RunGuarded([&] {
      const QString program = QString::fromLatin1(setting.program);
      QSettings settings(QSettings::IniFormat, QSettings::UserScope, program, program);
      settings.setValue(QString::fromLatin1(setting.key), checked);
      // sync writes at once, so a failure shows in status() now rather than at some later flush.
      // The exception ends in RunGuarded while the switch stays as toggled.
      settings.sync();
      if (settings.status() != QSettings::NoError) {
        throw std::runtime_error("Не удалось сохранить настройку в файл " +
                                 settings.fileName().toStdString());
      }
    });
  });
  return action;
}

}  // namespace common
