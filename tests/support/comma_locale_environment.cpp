// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a test binary under a C locale whose decimal point is a comma. The calculations must print
// the same lines as under the "C" locale: Qt sets the process locale from the user's environment.
#include <clocale>
#include <string_view>

#include <gtest/gtest.h>

namespace {

#ifdef _WIN32
const char* const kCommaLocales[] = {"Russian_Russia.1251", "German_Germany.1252"};
#else
const char* const kCommaLocales[] = {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8", "de_DE.utf8"};
#endif

class CommaDecimalLocale : public testing::Environment {
 public:
  void SetUp() override {
    for (const char* name : kCommaLocales) {
      if (std::setlocale(LC_ALL, name) != nullptr &&
          std::string_view(std::localeconv()->decimal_point) == ",") {
        return;
      }
    }
#ifdef _WIN32
    GTEST_SKIP() << "no comma-decimal locale is installed";
#else
    GTEST_FAIL() << "no comma-decimal locale is installed: scripts/install-deps makes ru_RU.UTF-8";
#endif
  }
  void TearDown() override {
    std::setlocale(LC_ALL, "C");
  }
};

[[maybe_unused]] testing::Environment* const kEnvironment =
    testing::AddGlobalTestEnvironment(new CommaDecimalLocale);

}  // namespace
