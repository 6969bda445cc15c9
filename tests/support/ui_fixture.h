// SPDX-License-Identifier: GPL-3.0-or-later
// What the widget tests need: one application object for the whole test program, drawn in the
// programs' own classic look; a fresh temporary folder per test; files read and written as raw
// bytes.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <ostream>

#include "common/ui/app/classic_style.h"

// Failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace ui_test {

inline QApplication& Application() {
  static int argc = 1;
  static char name[] = "ui_test";
  static char* argv[] = {name, nullptr};
  static QApplication* application = [] {
    auto* created = new QApplication(argc, argv);
    common::UseClassicLook(*created);
    // The programs' preferences are read and written in a folder of the test's own, never the
    // user's settings.
    static QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    return created;
  }();
  return *application;
}

// How long a test waits for a dialog or menu it drives: far more than any takes to come up, far
// less than the time limit of the whole test program.
constexpr int kShownWithinMs = 10000;

// Runs `act` once a popup or modal widget of type T is up, and not before: on Windows a dialog's
// set-up may already turn the event loop before the dialog is shown. The timer goes with `owner`.
// One that is not up within `withinMs` fails the test; whatever modal widget or popup is up then
// is closed, so that the loop waiting on it ends and the test goes on instead of hanging.
template <typename T>
void WhenShown(QObject* owner, std::function<void(T*)> act, int withinMs = kShownWithinMs) {
  auto* timer = new QTimer(owner);
  const QDeadlineTimer deadline(withinMs);
  QObject::connect(timer, &QTimer::timeout, [timer, act, deadline, withinMs] {
    QWidget* top = QApplication::activePopupWidget();
    if (top == nullptr) top = QApplication::activeModalWidget();
    if (auto* shown = qobject_cast<T*>(top)) {
      timer->stop();
      act(shown);
    } else if (deadline.hasExpired()) {
      timer->stop();
      ADD_FAILURE() << "no " << T::staticMetaObject.className() << " came up within " << withinMs
                    << " ms";
      if (top != nullptr) top->close();
      for (QWidget* open : QApplication::topLevelWidgets()) {
        if (qobject_cast<T*>(open) != nullptr && open->isVisible()) open->close();
      }
    }
  });
  timer->start(5);
}

inline QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application();
    ASSERT_TRUE(folder_.isValid());
  }

  QString PathOf(const QString& name) const { return folder_.filePath(name); }
  // The names in the folder, to see that no temporary file was left behind.
  QStringList Files() const { return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden); }

 private:
  QTemporaryDir folder_;
};

}  // namespace ui_test
