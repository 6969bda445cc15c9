// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/app/application.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QLocale>
#include <QStyle>
#include <stdexcept>
#include <vector>

#include "common/numbers/numbers.h"
#include "common/ui/app/classic_style.h"
#include "common/ui/app/error_box.h"
#include "common/ui/fields/regional_separators.h"

namespace {

// Fails in its own event handler, outside any click wrapper.
class Failing : public QObject {
 public:
  // The throw escapes the event handler itself, so only the application's own handling can catch
  // it, turn it into an error box and make sendEvent return false.
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) throw std::runtime_error("Stream write error");
    return QObject::event(event);
  }
};

TEST(Application, PreparesTheProgramBeforeItsFirstWindow) {
  int argc = 1;
  // The name is a path ending in .exe, and the application name expected is its base name with
  // only the first letter capitalised: SlantCALC.exe gives Slantcalc.
  char name[] = "/opt/bin/SlantCALC.exe";
  char* argv[] = {name, nullptr};
#ifdef _WIN32
  // Windows keeps the user's settings in the system, not in the environment.
  const common::Separators users = common::SeparatorsOf(QLocale::system());
#else
  qputenv("LC_ALL", "de_DE.UTF-8");  // the user's settings: comma and full stop
  const common::Separators users{",", "."};
#endif
  // The separators are spoiled first, so the checks below pass only if the Application constructor
  // reads them again from the user's locale.
  common::SetRegionalSeparators({"?", "?"});
  // The icon path does not exist; the program must start all the same.
  common::Application application(argc, argv, QStringLiteral(":/no-such-icon.png"));

  EXPECT_EQ(QCoreApplication::applicationName(), "Slantcalc");
  const auto* style = dynamic_cast<const common::ClassicStyle*>(application.style());
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->baseStyle()->name().toLower(), "fusion");
  EXPECT_EQ(common::RegionalSeparators().decimal, users.decimal);
  EXPECT_EQ(common::RegionalSeparators().thousands, users.thousands);

  std::vector<QString> shown;
  common::SetErrorBoxHookForTests(
      [&](const QString& title, const QString& text) { shown.push_back(title + ": " + text); });
  Failing failing;
  QEvent event(QEvent::User);
  EXPECT_FALSE(QCoreApplication::sendEvent(&failing, &event));
  common::SetErrorBoxHookForTests({});
  // The title is the application name, and the text gets its full stop as ErrorMessageText adds
  // it.
  EXPECT_EQ(shown, std::vector<QString>{"Slantcalc: Stream write error."});
}

}  // namespace
