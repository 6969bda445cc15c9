// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/app/error_box.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <functional>
#include <stdexcept>
#include <vector>

#include "common/numbers/numbers.h"
#include "tests/support/ui_fixture.h"

namespace {

// By these cases a full stop is added only when the last character's code is above the full stop's
// own: '/' (0x2F) gets one, while '!' (0x21), ')' (0x29), ',' (0x2C), the quotation mark and the
// blank stay as they are, and an empty message stays empty.
TEST(ErrorBoxText, AddsTheFullStopAfterEverythingThatSortsAfterIt) {
  struct Case {
    const char* name;
    const char* message;
    const char* expected;
  };
  const Case cases[] = {
      {"letter", "Invalid floating point operation", "Invalid floating point operation."},
      {"digit", "Error 5", "Error 5."},
      {"Cyrillic letter", "Ошибка", "Ошибка."},
      {"reason after a path", "Cannot open file \"/a/b.txt\". No such file or directory",
       "Cannot open file \"/a/b.txt\". No such file or directory."},
      {"full stop", "Done.", "Done."},
      {"blank", "Done ", "Done "},
      {"quotation mark", "file \"x\"", "file \"x\""},
      {"comma", "a,", "a,"},
      {"closing bracket", "(a)", "(a)"},
      {"exclamation mark sorts before the full stop", "Stop!", "Stop!"},
      {"slash sorts after it", "a/", "a/."},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    // The case name follows the failure, so a mismatch shows which row of the shared loop failed.
    EXPECT_EQ(common::ErrorBoxText(c.message), QString::fromUtf8(c.expected)) << "case " << c.name;
  }
}

// Expected titles take the file name up to its first full stop, keep its first letter and
// lower-case the rest: "/opt/SlantCALC" gives "Slantcalc", and "/opt/a.b.c" gives "a".
TEST(ApplicationTitle, IsTheFileNameUpToItsFirstFullStopWithTheRestInLowerCase) {
  struct Case {
    const char* name;
    const char* path;
    const char* expected;
  };
  const Case cases[] = {
      {"plain", "/usr/bin/slantcalc", "slantcalc"},
      {"relative", "./rebarcalc", "rebarcalc"},
      {"capitals after the first letter", "/opt/SlantCALC", "Slantcalc"},
      {"extension dropped", "/opt/Rebarcalc.exe", "Rebarcalc"},
      {"everything from the first full stop", "/opt/a.b.c", "a"},
      {"Cyrillic", "/opt/АРМАТУРА", "Арматура"},
      {"one letter", "/opt/X", "X"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(common::ApplicationTitle(c.path), QString::fromUtf8(c.expected)) << "case " << c.name;
  }
}

// One box as the hook records it; the defaulted comparison lets a whole vector of them be checked
// in one EXPECT_EQ.
struct Shown {
  QString title;
  QString text;
  bool operator==(const Shown&) const = default;
};

class ErrorBoxTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    QCoreApplication::setApplicationName("Slantcalc");
    // The hook stands in for the box, so nothing modal stops the test; each box shown appends its
    // title and text to shown_, in order.
    common::SetErrorBoxHookForTests([this](const QString& title, const QString& text) {
      shown_.push_back({title, text});
    });
  }
  // The hook captures this, so it is cleared before the fixture goes away.
  void TearDown() override { common::SetErrorBoxHookForTests({}); }
  std::vector<Shown> shown_;
};

// Each kind of throw is expected to end in exactly one box with the program's title, and a handler
// that returns normally in none.
TEST_F(ErrorBoxTest, EveryFailureOfAHandlerEndsInTheBoxTitledWithTheProgram) {
  struct Case {
    const char* name;
    std::function<void()> handler;
    std::vector<Shown> expected;
  };
  const Case cases[] = {
      {"floating-point fault",
       [] { throw common::EZeroDivide(); },
       {{"Slantcalc", "Floating point division by zero."}}},
      {"file error",
       [] { throw std::runtime_error("Stream write error"); },
       {{"Slantcalc", "Stream write error."}}},
      {"anything else", [] { throw 42; }, {{"Slantcalc", "Unexpected error."}}},
      {"no failure", [] {}, {}},
  };
  for (const Case& c : cases) {
    // Cleared per case, so each case compares only the boxes its own handler caused.
    shown_.clear();
    common::RunGuarded(c.handler);
    EXPECT_EQ(shown_, c.expected) << "case " << c.name;
  }
}

// A window whose handler fails on its first click only: the window goes on, state intact.
class Form : public QWidget {
 public:
  Form() { common::OnClick(&button, this, &Form::Handler); }
  void Handler() {
    ++clicks;
    if (clicks == 1) throw common::EInvalidOp();
  }
  QPushButton button{this};
  int clicks = 0;
};

// clicks reaching 2 shows that the first click's throw did not stop the second click from running,
// and only the first left a box.
TEST_F(ErrorBoxTest, AClickThatFailsShowsTheBoxAndTheNextClickRuns) {
  Form form;
  form.button.click();
  form.button.click();
  EXPECT_EQ(form.clicks, 2);
  EXPECT_EQ(shown_, (std::vector<Shown>{{"Slantcalc", "Invalid floating point operation."}}));
}

}  // namespace
