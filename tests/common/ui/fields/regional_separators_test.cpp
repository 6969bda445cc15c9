// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/fields/regional_separators.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <string>

#include "tests/support/ui_fixture.h"

namespace {

using common::Separators;

// Puts each separator in brackets and joins them, so EXPECT_EQ compares both as one string and an
// empty separator still shows as "[]".
std::string Shown(const Separators& separators) {
  return "[" + separators.decimal + "][" + separators.thousands + "]";
}

TEST(SeparatorsFrom, TakesOneCharacterOfTheCodePageOrNothingElseTheDefault) {
  struct Case {
    const char* name;
    const char* decimal;
    const char* grouping;
    Separators expected;
  };
  const Case cases[] = {
      {"Russian", ",", "\u00A0", {",", "\u00A0"}},
      {"English", ".", ",", {".", ","}},
      {"empty settings give no character", "", "", {"", ""}},
      {"blank", ",", " ", {",", " "}},
      {"apostrophe of the code page", ".", "\u2019", {".", "\u2019"}},
      {"more than one character", "..", ",,", {".", ","}},
      {"narrow no-break space is not in the code page", ",", "\u202F", {",", ","}},
      {"Arabic separators are not either", "\u066B", "\u066C", {".", ","}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(
        Shown(common::SeparatorsFrom(QString::fromUtf8(c.decimal), QString::fromUtf8(c.grouping))),
        Shown(c.expected))
        << "case " << c.name;
  }
}

TEST(SeparatorsOf, ReadsTheLocalesSymbols) {
  struct Case {
    const char* name;
    QLocale locale;
    Separators expected;
  };
  // QLocale::c() expects the same "." and "," as US English.
  const Case cases[] = {
      {"Russian", QLocale(QLocale::Russian, QLocale::Russia), {",", "\u00A0"}},
      {"US English", QLocale(QLocale::English, QLocale::UnitedStates), {".", ","}},
      {"German", QLocale(QLocale::German, QLocale::Germany), {",", "."}},
      {"C", QLocale::c(), {".", ","}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Shown(common::SeparatorsOf(c.locale)), Shown(c.expected)) << "case " << c.name;
  }
}

// The user's settings are Russian for this test program: set before anything reads them.
class WatcherTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    // LC_ALL has to be set before UiTest::SetUp, which runs after it here.
    qputenv("LC_ALL", "ru_RU.UTF-8");
    UiTest::SetUp();
  }
};

TEST_F(WatcherTest, ReadsTheSeparatorsAtStartAndOnEveryLocaleChange) {
  // "?" is no real separator, so each check can only pass if the watcher wrote the value itself.
  common::SetRegionalSeparators({"?", "?"});
  // Constructing the watcher alone must read the Russian separators.
  common::RegionalSeparatorsWatcher watcher;
  EXPECT_EQ(Shown(common::RegionalSeparators()), Shown({",", "\u00A0"})) << "at start";

  common::SetRegionalSeparators({"?", "?"});
  QEvent change(QEvent::LocaleChange);
  // The LocaleChange event goes to the application object, and the watcher has to see it there.
  QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
  EXPECT_EQ(Shown(common::RegionalSeparators()), Shown({",", "\u00A0"})) << "after a change";

  common::SetRegionalSeparators({"?", "?"});
  QEvent other(QEvent::FontChange);
  // Any other event leaves the "?" in place.
  QCoreApplication::sendEvent(QCoreApplication::instance(), &other);
  EXPECT_EQ(Shown(common::RegionalSeparators()), Shown({"?", "?"})) << "other events";
}

}  // namespace
