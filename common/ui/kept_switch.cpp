/*
 * Makes a checkable QAction whose checked state is read from a per-user INI settings file when the
 * action is made. Each toggle writes the new state back to that file at once, and a write that
 * fails is thrown inside RunGuarded.
 */
#include "common/ui/kept_switch.h"

#include <QAction>
#include <QSettings>
#include <stdexcept>

#include "common/ui/error_box.h"

namespace common {

QAction* MakeKeptSwitch(QObject* parent, const char* objectName, const QString& text,
                        const QString& program, const QString& key, bool initially) {
  auto* action = new QAction(text, parent);
  action->setObjectName(QString::fromLatin1(objectName));
  action->setCheckable(true);
  {
    // The block ends this reading QSettings at once, so the action keeps no settings object open.
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, program, program);
    action->setChecked(settings.value(key, initially).toBool());
  }
  // program and key are captured by value because the lambda outlives this call; with the action
  // as context, the connection goes away with it.
  QObject::connect(action, &QAction::toggled, action, [program, key](bool checked) {
    RunGuarded([&] {
      QSettings settings(QSettings::IniFormat, QSettings::UserScope, program, program);
      settings.setValue(key, checked);
      // sync writes now and sets status(), so a failed write is seen here.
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
