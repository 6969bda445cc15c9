// SPDX-License-Identifier: GPL-3.0-or-later
// What a platform may not give a widget test: under wine, Qt's offscreen windows never become the
// active window and, once shown, never hide again; and the test machine has none of the Windows
// faces the windows are designed in. A test of keyboard focus, of a dialog or menu it must close,
// or of measured texts skips there, and only there: on Linux the platform gives all three, so an
// unmet condition fails the test instead of hiding it (a slow machine must not turn a focus test
// into a skip).
#pragma once

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QTest>
#include <QWidget>

#include "common/ui/fields/controls.h"

namespace ui_test {

inline bool WindowsBecomeActive() {
#ifdef _WIN32
  constexpr int kWaitMs = 1000;  // wine never activates one: the probe only delays the skip
#else
  constexpr int kWaitMs = 10000;  // a loaded machine is slow, never a reason to give up
#endif
  static const bool active = [] {
    QWidget probe;
    probe.show();
    probe.activateWindow();
    return QTest::qWaitForWindowActive(&probe, kWaitMs);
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

// Skips the test on Windows when `condition` does not hold there; fails it anywhere else.
#ifdef _WIN32
#define SKIP_ON_WINDOWS_OR_FAIL_UNLESS(condition, why) \
  if (!(condition)) GTEST_SKIP() << why
#else
#define SKIP_ON_WINDOWS_OR_FAIL_UNLESS(condition, why) ASSERT_TRUE(condition) << why
#endif

#define SKIP_UNLESS_WINDOWS_BECOME_ACTIVE()                      \
  SKIP_ON_WINDOWS_OR_FAIL_UNLESS(ui_test::WindowsBecomeActive(), \
                                 "this platform never activates a window in these tests")

#define SKIP_UNLESS_WINDOWS_HIDE() \
  SKIP_ON_WINDOWS_OR_FAIL_UNLESS(  \
      ui_test::WindowsHide(), "on this platform a window once shown never hides in these tests")

#define SKIP_UNLESS_DESIGN_FACES_INSTALLED()                      \
  SKIP_ON_WINDOWS_OR_FAIL_UNLESS(ui_test::DesignFacesInstalled(), \
                                 "the faces of the design are not installed here")
