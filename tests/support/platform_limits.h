// What a platform may not give a widget test: under wine, Qt's offscreen windows never become the
// active window and, once shown, never hide again; and the test machine has none of the Windows
// faces the windows are designed in. A test of keyboard focus, of a dialog or menu it must close,
// or of measured texts skips there, and runs wherever the platform shows what it checks (on
// Linux, and on Windows with its own faces).
#pragma once

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QTest>
#include <QWidget>

#include "common/ui/controls.h"

namespace ui_test {

inline bool WindowsBecomeActive() {
  static const bool active = [] {
    QWidget probe;
    probe.show();
    probe.activateWindow();
    return QTest::qWaitForWindowActive(&probe, 1000);
  }();
  return active;
}

inline bool WindowsHide() {
  static const bool hide = [] {
    QWidget probe;
    probe.show();
    probe.close();
    return !probe.isVisible();
  }();
  return hide;
}

// The face asked for is the face drawn, for both faces of the design.
inline bool DesignFacesInstalled() {
  for (const QFont& face : {common::MsSansSerif(11), common::Arial(11)}) {
    if (QFontInfo(face).family() != face.family()) return false;
  }
  return true;
}

}  // namespace ui_test

#define SKIP_UNLESS_WINDOWS_BECOME_ACTIVE() \
  if (!ui_test::WindowsBecomeActive())      \
  GTEST_SKIP() << "this platform never activates a window in these tests"

#define SKIP_UNLESS_WINDOWS_HIDE() \
  if (!ui_test::WindowsHide())     \
  GTEST_SKIP() << "on this platform a window once shown never hides in these tests"

#define SKIP_UNLESS_DESIGN_FACES_INSTALLED() \
  if (!ui_test::DesignFacesInstalled())      \
  GTEST_SKIP() << "the faces of the design are not installed here"
