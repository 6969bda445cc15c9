// SPDX-License-Identifier: GPL-3.0-or-later
// Both main windows under the keeper: every history log has a file of its own, named after it,
// and every one comes back at the next start.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>

#include "common/ui/app/error_box.h"
#include "common/ui/history/history_log.h"
#include "common/ui/keeping/recovery_keeper.h"
#include "rebarcalc/ui/Zarudede.h"
#include "slantcalc/ui/Vozivovadev.h"
#include "tests/support/ui_fixture.h"

namespace {

using common::HistoryLog;
using common::RecoveryKeeper;

TEST(RecoveryWindows, EveryHistoryOfBothWindowsIsKeptInItsOwnFileAndComesBack) {
  ui_test::Application();
  struct Case {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
    QStringList files;
  };
  const Case cases[] = {
      {"slantcalc",
       [] { return std::make_unique<slantcalc::TForm1>(); },
       {"Memo1.txt", "Memo2.txt", "Memo3.txt", "Memo4.txt", "Memo5.txt", "Memo6.txt"}},
      {"rebarcalc",
       [] { return std::make_unique<rebarcalc::TForm1>(); },
       {"Memo1.txt", "Memo2.txt", "Memo3.txt", "Memo6.txt"}},
  };
  for (const Case& c : cases) {
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    // A program name of this run's own, so that the folder is this test's on Windows too.
    const QString program = QStringLiteral("recovery_windows_test-%1-%2")
                                .arg(c.name, QUuid::createUuid().toString(QUuid::Id128));
    QStringList texts;
    {
      const std::unique_ptr<QWidget> window = c.make();
      const RecoveryKeeper keeper(window.get(), program, RecoveryKeeper::Start::Restore);
      for (HistoryLog* log : window->findChildren<HistoryLog*>()) {
        log->AppendLine(log->objectName().toStdString());
        texts << log->Text();
      }
    }
    QStringList files = QDir(common::RecoveryFolder(program)).entryList(QDir::Files);
    files.removeAll(QStringLiteral("lock"));
    EXPECT_EQ(files, c.files) << c.name;

    {
      const std::unique_ptr<QWidget> window = c.make();
      const RecoveryKeeper keeper(window.get(), program, RecoveryKeeper::Start::Restore);
      QStringList restored;
      for (HistoryLog* log : window->findChildren<HistoryLog*>()) restored << log->Text();
      EXPECT_EQ(restored, texts) << c.name;
    }
    QDir(QFileInfo(common::RecoveryFolder(program)).path()).removeRecursively();
  }
}

// The message at start names the history that could not be brought back by its tab's caption.
TEST(RecoveryWindows, TheMessageAtStartNamesTheTabWhoseHistoryWasSetAside) {
  ui_test::Application();
  QTemporaryDir dataHome;
  qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
  const QString program =
      QStringLiteral("recovery_windows_test-%1").arg(QUuid::createUuid().toString(QUuid::Id128));
  const QString folder = common::RecoveryFolder(program);
  ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/Memo6.txt")));
  QStringList errors;
  common::SetErrorBoxHookForTests([&](const QString&, const QString& text) { errors << text; });
  {
    slantcalc::TForm1 window;
    const RecoveryKeeper keeper(&window, program, RecoveryKeeper::Start::Restore);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !errors.isEmpty(); }, 5000));
  }
  common::SetErrorBoxHookForTests({});
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].startsWith("История вкладки «Смятие» не восстановлена: Cannot open file"))
      << errors[0].toStdString();
  QDir(QFileInfo(folder).path()).removeRecursively();
}

#ifdef SLANTCALC_EXECUTABLE
// The program file copied under another name keeps its histories where the program always does:
// it takes the program's folder (and so removes the leftover of an interrupted write there, and
// nothing else), and a termination signal ends it as a closed window does, the inputs kept.
TEST(RecoveryWindows, TheProgramUnderAnotherFileNameFindsTheSameHistories) {
  QTemporaryDir dataHome;
  QTemporaryDir bin;
  const QString renamed = bin.filePath(QStringLiteral("beams"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(SLANTCALC_EXECUTABLE), renamed));
  const QString folder = dataHome.filePath(QStringLiteral("slantcalc/recovery"));
  ASSERT_TRUE(QDir().mkpath(folder));
  for (const char* name : {"Memo1.txt", "Memo1.txt.Ab12Cd", "notes.txt"}) {
    QFile file(folder + u'/' + QString::fromLatin1(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kept\r\n");
  }

  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  program.setProcessEnvironment(environment);
  program.start(renamed, {});
  ASSERT_TRUE(program.waitForStarted());
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return !QFileInfo::exists(folder + "/Memo1.txt.Ab12Cd"); }, 30000));
  program.terminate();
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 128 + 15);  // ended by SIGTERM, in order
  QStringList files = QDir(folder).entryList(QDir::Files);
  // The inputs of the end are kept beside the histories, as at a close.
  EXPECT_EQ(files, QStringList({"inputs.txt", "Memo1.txt", "notes.txt"}));
  QFile inputs(folder + QStringLiteral("/inputs.txt"));
  ASSERT_TRUE(inputs.open(QIODevice::ReadOnly));
  EXPECT_TRUE(("\n" + inputs.readAll()).contains("\nEdit1=\n")) << "the stirrups tab's step";
  QFile kept(folder + QStringLiteral("/Memo1.txt"));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "kept\r\n") << "restored, not written over";
  EXPECT_EQ(QDir(dataHome.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
            QStringList{"slantcalc"});
}

// The environment of a terminal with no display (over ssh, in a script): no X server, no
// Wayland, no platform named.
QProcessEnvironment WithoutDisplay(const QString& dataHome, const QString& runtime) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
    environment.remove(QString::fromLatin1(name));
  environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
  return environment;
}

// The command line is read before any window or kept folder, and before the toolkit: "--help",
// "--version" and an unknown option end the program there with no display, the toolkit's own
// options are the toolkit's.
TEST(RecoveryWindows, VersionAndUnknownOptionsEndTheProgramBeforeAnyWindow) {
  struct Case {
    const char* name;
    QStringList arguments;
    int status;
    QString out;  // a pattern
    QString err;  // a pattern
  };
  const QString version = QStringLiteral("^slantcalc %1\n$")
                              .arg(QRegularExpression::escape(QStringLiteral(PROJECT_VERSION)));
  const QString help =
      QStringLiteral("\n\nUsage: \\S*slantcalc \\[options\\]\n[\\s\\S]*--version[\\s\\S]*--fresh");
  const Case cases[] = {
      {"--version", {"--version"}, 0, version, "^$"},
      {"--help",
       {"--help"},
       0,
       "^Usage: \\S*slantcalc \\[options\\]\n[\\s\\S]*--version[\\s\\S]*--fresh",
       "^$"},
      {"-version", {"-version"}, 0, version, "^$"},
      {"the toolkit's options",
       {"-platform", "offscreen", "-style=Fusion", "-session", "s1", "-reverse", "--version"},
       0,
       version,
       "^$"},
      {"the X11 platform's options on another",
       {"-display", ":7", "-geometry", "10x10", "-sync", "--version"},
       0,
       version,
       "^$"},
      {"an unknown option", {"--bogus"}, 2, "^$", "^slantcalc: Unknown option 'bogus'\\." + help},
      {"an unknown option after a known one",
       {"--fresh", "-x"},
       2,
       "^$",
       "^slantcalc: Unknown option 'x'\\." + help},
  };
  for (const Case& c : cases) {
    QTemporaryDir dataHome;
    QTemporaryDir runtime;  // else the toolkit warns of its absence on standard error
    QProcess program;
    QProcessEnvironment environment = WithoutDisplay(dataHome.path(), runtime.path());
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.insert(QStringLiteral("LANGUAGE"), QString());
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(SLANTCALC_EXECUTABLE), c.arguments);
    ASSERT_TRUE(program.waitForFinished(30000)) << c.name;
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << c.name;
    EXPECT_EQ(program.exitCode(), c.status) << c.name;
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_TRUE(QRegularExpression(c.out).match(out).hasMatch())
        << c.name << ": " << out.toStdString();
    EXPECT_TRUE(QRegularExpression(c.err).match(err).hasMatch())
        << c.name << ": " << err.toStdString();
    EXPECT_EQ(QDir(dataHome.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{})
        << c.name << ": no kept folder taken";
  }
}

// The toolkit's own option still reaches it: with no display, "-platform offscreen" is what
// starts the window. A fresh run ended with no history changed leaves the kept files as they were,
// the inputs too.
TEST(RecoveryWindows, AFreshRunWithNoChangeLeavesTheKeptFiles) {
  QTemporaryDir dataHome;
  QTemporaryDir runtime;
  const QString folder = dataHome.filePath(QStringLiteral("slantcalc/recovery"));
  ASSERT_TRUE(QDir().mkpath(folder));
  const std::pair<const char*, QByteArray> kept[] = {{"Memo1.txt", "kept\r\n"},
                                                     {"inputs.txt", "Edit1=12\n"}};
  for (const auto& [name, bytes] : kept) {
    QFile file(folder + u'/' + QString::fromLatin1(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QProcess program;
  program.setProcessEnvironment(WithoutDisplay(dataHome.path(), runtime.path()));
  program.start(QStringLiteral(SLANTCALC_EXECUTABLE), {"-platform", "offscreen", "--fresh"});
  ASSERT_TRUE(program.waitForStarted());
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(folder + "/lock"); }, 30000))
      << program.readAllStandardError().toStdString();
  QTest::qWait(1500);  // longer than a write's delay
  program.terminate();
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitCode(), 128 + 15) << "a window that ran, ended by SIGTERM";
  EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            (QStringList{"inputs.txt", "Memo1.txt"}));
  for (const auto& [name, bytes] : kept) {
    QFile file(folder + u'/' + QString::fromLatin1(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes) << name;
  }
}
#endif

}  // namespace
