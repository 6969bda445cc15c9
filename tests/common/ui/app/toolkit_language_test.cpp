// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's own texts follow the user's language, as the system's messages do: the file
// dialogs, the history boxes' context menu and the reasons of file errors are all Russian on a
// Russian desktop and all English under the C locale. CTest runs this program once under each and
// says which through TOOLKIT_LANGUAGE ("ru" or "en"), so that a run whose language setting did not
// take fails instead of checking the other language's texts.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <clocale>
#include <memory>

#include "common/ui/app/application.h"
#include "common/ui/app/file_dialogs.h"
#include "common/ui/history/history_log.h"
#include "tests/support/platform_limits.h"
#include "tests/support/ui_fixture.h"  // failures print texts as texts

namespace {

struct ToolkitTexts {
  QString saveTitle;
  QString cancel;
  QString copy;
  QString selectAll;
};

// The language this run was started in, as CTest gives it.
bool RussianRun() {
  static const QByteArray language = qgetenv("TOOLKIT_LANGUAGE");
  EXPECT_TRUE(language == "ru" || language == "en")
      << "TOOLKIT_LANGUAGE is «" << language.toStdString() << "»: run this program through CTest";
  return language == "ru";
}

const ToolkitTexts& Expected() {
  static const ToolkitTexts kRussian{"Сохранить как", "Отмена", "Копировать", "Выделить всё"};
  static const ToolkitTexts kEnglish{"Save As", "Cancel", "Copy", "Select All"};
  return RussianRun() ? kRussian : kEnglish;
}

// A menu entry as the user reads it: without its accelerator mark and shortcut.
QString Shown(const QAction* action) {
  return action->text().remove(u'&').section(u'\t', 0, 0);
}

class ToolkitLanguageTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "slantcalc";
    static char* argv[] = {name, nullptr};
    application_ = new common::Application(argc, argv, QStringLiteral(":/no-icon.png"));
  }

  static common::Application* application_;
};
common::Application* ToolkitLanguageTest::application_ = nullptr;

TEST_F(ToolkitLanguageTest, RunsInTheLanguageItWasStartedIn) {
  if (RussianRun()) {
    EXPECT_EQ(QLocale::system().language(), QLocale::Russian);
  } else {
    EXPECT_NE(QLocale::system().language(), QLocale::Russian);
  }
}

TEST_F(ToolkitLanguageTest, FileDialogAndContextMenuSpeakTheUsersLanguage) {
  SKIP_UNLESS_WINDOWS_HIDE();
  QWidget window;
  common::FileDialog dialog(&window, common::FileDialog::Kind::Save, "SaveDialog1",
                            {"txt", "хомуты"});
  QString title, cancel;
  ui_test::WhenShown<QFileDialog>(&dialog, [&](QFileDialog* shown) {
    title = shown->windowTitle();
    const auto* buttons = shown->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    cancel = buttons->button(QDialogButtonBox::Cancel)->text();
    shown->reject();
  });
  EXPECT_EQ(dialog.Ask(), std::nullopt);
  EXPECT_EQ(title, Expected().saveTitle);
  EXPECT_EQ(cancel, Expected().cancel);

  common::HistoryLog log(&window);
  log.AppendLine("1");
  const std::unique_ptr<QMenu> menu(log.createStandardContextMenu());
  QStringList entries;
  for (const QAction* action : menu->actions()) entries << Shown(action);
  EXPECT_TRUE(entries.contains(Expected().copy)) << entries.join(", ").toStdString();
  EXPECT_TRUE(entries.contains(Expected().selectAll)) << entries.join(", ").toStdString();
}

// The reason after the path comes from the toolkit (a missing file, a directory) or from the
// system (a file where a folder should be); either way it is in the user's language.
TEST_F(ToolkitLanguageTest, FileErrorReasonsAreInOneLanguage) {
#ifdef _WIN32
  GTEST_SKIP() << "on Windows the system's messages follow the language Windows is installed in";
#else
  if (RussianRun()) {
    ASSERT_TRUE(QString(std::setlocale(LC_MESSAGES, nullptr)).startsWith("ru"))
        << "this machine has no Russian locale for the system's messages";
  }
#endif
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  common::HistoryLog log;
  log.SaveToFile(folder.filePath("file.txt"));
  const QString kPaths[] = {
      folder.filePath("missing/history.txt"),   // no such folder
      folder.filePath("file.txt/history.txt"),  // a file where the folder should be
      folder.path(),                            // a folder where the file should be
  };
  const QRegularExpression wrongLetters(RussianRun() ? "[A-Za-z]" : "[^\\x20-\\x7e]");
  for (const QString& path : kPaths) {
    for (const bool save : {false, true}) {
      QString message;
      try {
        if (save) {
          log.SaveToFile(path);
        } else {
          log.LoadFromFile(path);
        }
      } catch (const common::FileError& error) {
        message = QString::fromUtf8(error.what());
      }
      const QString reason = message.section(QStringLiteral("\". "), -1);
      const std::string name = (save ? "save " : "open ") + path.toStdString();
      ASSERT_NE(reason, message) << "case " << name << ": " << message.toStdString();
      EXPECT_FALSE(reason.isEmpty()) << "case " << name;
      EXPECT_FALSE(reason.contains(wrongLetters))
          << "case " << name << ": " << reason.toStdString();
    }
  }
}

}  // namespace
