// The histories kept on disk: a close, a crash, a kill during a write, a second copy, broken
// recovery files and a folder that cannot be written. Every test has a recovery folder of its own
// (a temporary XDG_DATA_HOME); the crashes happen in a child process, this test program run again
// with one of the disabled tests below.
#include "common/ui/recovery_keeper.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTest>
#include <QTextCursor>
#include <QThread>
#include <QWidget>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "common/ui/command_line.h"
#include "common/ui/error_box.h"
#include "common/ui/history_log.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/ui_fixture.h"

namespace {

using common::HistoryLog;
using common::RecoveryKeeper;
using ui_test::ReadBytes;
using ui_test::WriteBytes;
using Start = RecoveryKeeper::Start;

// The result a calculation appends, and its Windows-1251 bytes: a no-break space as the thousands
// separator, Cyrillic letters, CR LF breaks.
constexpr char kResult[] = "Q = 12\u00A0423,5 кг";
const QByteArray kResultBytes(
    "Q = 12\xA0"
    "423,5 \xEA\xE3");

// A window as the programs have them: three history logs that start as one empty line.
struct Window {
  QWidget widget;
  HistoryLog* Memo1 = Log("Memo1");
  HistoryLog* Memo2 = Log("Memo2");
  HistoryLog* Memo3 = Log("Memo3");

  HistoryLog* Log(const char* name) {
    auto* log = new HistoryLog(&widget, HistoryLog::Start::OneEmptyLine);
    log->setObjectName(QString::fromLatin1(name));
    return log;
  }
  static void AppendResult(HistoryLog* log) {
    log->AppendLine(kResult);
    log->AppendEmptyLine();
  }
};

class RecoveryKeeperTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(dataHome_.isValid());
    qputenv("XDG_DATA_HOME", dataHome_.path().toLocal8Bit());
    folder_ = common::RecoveryFolder();
    ASSERT_TRUE(folder_.startsWith(dataHome_.path()));
    common::SetErrorBoxHookForTests(
        [this](const QString&, const QString& text) { errors_ << text; });
  }
  void TearDown() override { common::SetErrorBoxHookForTests({}); }

  QString Kept(const QString& name) const { return folder_ + u'/' + name; }
  void Prepare(const QString& name, const QByteArray& bytes) const {
    QDir().mkpath(folder_);
    WriteBytes(Kept(name), bytes);
  }
  // The folder's files, the lock aside.
  QStringList KeptFiles() const {
    QStringList files = QDir(folder_).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    files.removeAll(QStringLiteral("lock"));
    return files;
  }

  // This test program run again as a child with the recovery folder of this test; `mode` picks
  // what the child does (see ChildProcess below).
  void StartChild(QProcess& child, const char* mode) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome_.path());
    environment.insert(QStringLiteral("RECOVERY_CHILD"), QString::fromLatin1(mode));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=RecoveryChild.DISABLED_Run")});
    ASSERT_TRUE(child.waitForStarted());
  }

  // The lines the child wrote with the "child: " mark, among the test framework's own output.
  static QByteArrayList ChildSaid(const QByteArray& output) {
    QByteArrayList said;
    for (const QByteArray& line : output.split('\n')) {
      if (line.startsWith("child: ")) said << line.mid(7);
    }
    return said;
  }

  QString folder_;
  QStringList errors_;

 private:
  QTemporaryDir dataHome_;
};

TEST_F(RecoveryKeeperTest, HistoriesComeBackByteForByteAfterAClose) {
  QString text1;
  {
    Window window;
    const RecoveryKeeper keeper(&window.widget, Start::Restore);
    window.AppendResult(window.Memo1);
    window.AppendResult(window.Memo1);
    window.AppendResult(window.Memo2);
    window.Memo2->Clear();
    text1 = window.Memo1->Text();
  }  // closed at once, before the delay ran out: the close writes what is pending
  EXPECT_EQ(ReadBytes(Kept("Memo1.txt")),
            "\r\n" + kResultBytes + "\r\n\r\n" + kResultBytes + "\r\n\r\n");
  EXPECT_EQ(ReadBytes(Kept("Memo2.txt")), "") << "a cleared history is kept as empty";
  EXPECT_EQ(KeptFiles(), QStringList({"Memo1.txt", "Memo2.txt"})) << "only changed logs";

  Window window;
  const RecoveryKeeper keeper(&window.widget, Start::Restore);
  EXPECT_EQ(window.Memo1->Text(), text1);
  EXPECT_TRUE(window.Memo1->textCursor().atEnd());
  EXPECT_EQ(window.Memo2->Text(), "");
  EXPECT_EQ(window.Memo3->Text(), "\r\n") << "a log never changed starts as always";
  EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

TEST_F(RecoveryKeeperTest, AChangeReachesItsFileWithinASecondAndAKillLosesNothing) {
  QProcess child;
  StartChild(child, "append-then-wait");
  QByteArray output;
  while (!ChildSaid(output).contains("appended")) {
    ASSERT_TRUE(child.waitForReadyRead(30000)) << output.toStdString();
    output += child.readAllStandardOutput();
  }
  QThread::sleep(2);
  child.kill();  // SIGKILL
  ASSERT_TRUE(child.waitForFinished());
  ASSERT_EQ(child.exitStatus(), QProcess::CrashExit);

  EXPECT_EQ(ReadBytes(Kept("Memo1.txt")), "\r\n" + kResultBytes + "\r\n\r\n");
  EXPECT_EQ(KeptFiles(), QStringList({"Memo1.txt"})) << "nothing half-written left";
  Window window;
  const RecoveryKeeper keeper(&window.widget, Start::Restore);
  EXPECT_EQ(window.Memo1->Text(), "\r\n" + QString::fromUtf8(kResult) + "\r\n\r\n");
}

TEST_F(RecoveryKeeperTest, AWriteCutShortLeavesThePreviousVersionWhole) {
  // The child's write goes past a file-size limit: as a disk that fills up, and, where the
  // system's default ends the process at the limit, as a crash in the middle of the write.
  struct Case {
    const char* name;
    const char* mode;
    QProcess::ExitStatus exit;
  };
  const Case cases[] = {
      {"the write fails", "write-past-limit-reported", QProcess::NormalExit},
      {"the process is killed during the write", "write-past-limit-killed", QProcess::CrashExit},
  };
  const QByteArray old = "old\r\n";
  for (const Case& c : cases) {
    Prepare(QStringLiteral("Memo1.txt"), old);
    QProcess child;
    StartChild(child, c.mode);
    ASSERT_TRUE(child.waitForFinished(30000)) << c.name;
    EXPECT_EQ(child.exitStatus(), c.exit) << c.name;
    if (c.exit == QProcess::NormalExit) {
      EXPECT_EQ(child.exitCode(), 0) << c.name;
      EXPECT_EQ(ChildSaid(child.readAllStandardOutput()), QByteArrayList{"Stream write error."})
          << "one error box";
    }

    EXPECT_EQ(ReadBytes(Kept("Memo1.txt")), old) << c.name;
    Window window;
    const RecoveryKeeper keeper(&window.widget, Start::Restore);
    EXPECT_EQ(window.Memo1->Text(), "old\r\n") << c.name;
  }
}

TEST_F(RecoveryKeeperTest, ASecondCopyStartsEmptyAndLeavesTheFilesAlone) {
  Prepare(QStringLiteral("Memo1.txt"), kResultBytes + "\r\n");
  Window first;
  std::optional<RecoveryKeeper> firstKeeper(std::in_place, &first.widget, Start::Restore);
  {
    Window second;
    const RecoveryKeeper keeper(&second.widget, Start::Restore);
    EXPECT_EQ(second.Memo1->Text(), "\r\n");
    second.AppendResult(second.Memo2);
    QTest::qWait(1200);
  }
  EXPECT_EQ(ReadBytes(Kept("Memo1.txt")), kResultBytes + "\r\n");
  EXPECT_EQ(KeptFiles(), QStringList({"Memo1.txt"}));

  // The first copy goes on keeping.
  first.AppendResult(first.Memo2);
  firstKeeper.reset();
  EXPECT_EQ(ReadBytes(Kept("Memo2.txt")), "\r\n" + kResultBytes + "\r\n\r\n");
}

TEST_F(RecoveryKeeperTest, ALockLeftByACrashedCopyIsTakenOver) {
  Prepare(QStringLiteral("Memo1.txt"), kResultBytes + "\r\n");
  QProcess child;
  StartChild(child, "lock-then-crash");
  ASSERT_TRUE(child.waitForFinished(30000));
  ASSERT_EQ(child.exitStatus(), QProcess::CrashExit);
  ASSERT_TRUE(QFileInfo::exists(Kept("lock")));

  Window window;
  const RecoveryKeeper keeper(&window.widget, Start::Restore);
  EXPECT_EQ(window.Memo1->Text(), QString::fromUtf8(kResult) + "\r\n");
}

TEST_F(RecoveryKeeperTest, BrokenRecoveryFilesLeaveTheirLogAsItStartsAndStayAsTheyAre) {
  QByteArray randomBytes(64 * 1024, '\0');
  std::mt19937 generator(13);
  for (char& byte : randomBytes) byte = static_cast<char>(generator() % 255 + 1);  // no NUL
  struct Case {
    const char* name;
    std::function<void(const QString& path)> make;
    bool loads;
  };
  const Case cases[] = {
      {"a directory", [](const QString& path) { QDir().mkpath(path); }, false},
      {"70 Mi characters",
       [](const QString& path) {
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         ASSERT_TRUE(file.resize(70 * 1024 * 1024));  // sparse: nothing is written
       },
       false},
      {"random bytes", [&](const QString& path) { WriteBytes(path, randomBytes); }, true},
  };
  for (const Case& c : cases) {
    QDir(folder_).removeRecursively();
    QDir().mkpath(folder_);
    c.make(Kept("Memo1.txt"));
    const QFileInfo before(Kept("Memo1.txt"));
    HistoryLog expected;
    WriteBytes(PathOf("random.txt"), randomBytes);
    expected.LoadFromFile(PathOf("random.txt"));
    {
      Window window;
      const RecoveryKeeper keeper(&window.widget, Start::Restore);
      EXPECT_EQ(window.Memo1->Text(), c.loads ? expected.Text() : "\r\n") << c.name;
      window.AppendResult(window.Memo1);
      window.AppendResult(window.Memo2);
    }
    const QFileInfo after(Kept("Memo1.txt"));
    if (!c.loads) {
      EXPECT_EQ(after.isDir(), before.isDir()) << c.name << ": left as it was";
      EXPECT_EQ(after.size(), before.size()) << c.name << ": left as it was";
      EXPECT_EQ(after.lastModified(), before.lastModified()) << c.name << ": left as it was";
    }
    EXPECT_EQ(ReadBytes(Kept("Memo2.txt")), "\r\n" + kResultBytes + "\r\n\r\n") << c.name;
    EXPECT_TRUE(errors_.isEmpty()) << c.name;
  }
}

TEST_F(RecoveryKeeperTest, AFolderThatCannotBeWrittenShowsOneErrorBoxAndNothingElseStops) {
  // A file where the program's data folder should be: nothing can be created under it.
  const QString dataFolder = QFileInfo(folder_).path();
  QDir().mkpath(QFileInfo(dataFolder).path());
  WriteBytes(dataFolder, "not a folder");

  Window window;
  std::optional<RecoveryKeeper> keeper(std::in_place, &window.widget, Start::Restore);
  window.AppendResult(window.Memo1);
  window.AppendResult(window.Memo2);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !errors_.isEmpty(); }, 3000));
  window.AppendResult(window.Memo1);
  QTest::qWait(1200);
  ASSERT_EQ(errors_.size(), 1) << errors_.join(u'\n').toStdString();
  EXPECT_TRUE(errors_[0].startsWith(QStringLiteral("Cannot create file \"%1/Memo").arg(folder_)))
      << errors_[0].toStdString();

  window.Memo1->SaveToFile(PathOf("saved.txt"));
  EXPECT_EQ(ReadBytes(PathOf("saved.txt")),
            "\r\n" + kResultBytes + "\r\n\r\n" + kResultBytes + "\r\n\r\n");
  keeper.reset();  // the close is not held up either
  EXPECT_EQ(errors_.size(), 1);
}

// A Clear undone is a change like any other; the history brought back at start is none.
TEST_F(RecoveryKeeperTest, AnUndoneClearIsKeptAndARestoredHistoryIsNoEditToUndo) {
  {
    Window window;
    const RecoveryKeeper keeper(&window.widget, Start::Restore);
    window.AppendResult(window.Memo1);
    window.Memo1->Clear();
    QTest::keyClick(window.Memo1, Qt::Key_Z, Qt::ControlModifier);
  }
  EXPECT_EQ(ReadBytes(Kept("Memo1.txt")), "\r\n" + kResultBytes + "\r\n\r\n");

  Window window;
  const RecoveryKeeper keeper(&window.widget, Start::Restore);
  QTest::keyClick(window.Memo1, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(window.Memo1->Text(), "\r\n" + QString::fromUtf8(kResult) + "\r\n\r\n");
  EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

TEST_F(RecoveryKeeperTest, AFreshStartLeavesTheKeptFilesUntilTheFirstChange) {
  Prepare(QStringLiteral("Memo1.txt"), "one\r\n");
  Prepare(QStringLiteral("Memo2.txt"), "two\r\n");
  Window window;
  std::optional<RecoveryKeeper> keeper(std::in_place, &window.widget, Start::Fresh);
  EXPECT_EQ(window.Memo1->Text(), "\r\n");
  EXPECT_EQ(window.Memo2->Text(), "\r\n");
  QTest::qWait(1200);
  EXPECT_EQ(ReadBytes(Kept("Memo1.txt")), "one\r\n");
  EXPECT_EQ(ReadBytes(Kept("Memo2.txt")), "two\r\n");

  // The first change makes this run's histories the kept ones, every log's.
  window.AppendResult(window.Memo2);
  keeper.reset();
  EXPECT_EQ(ReadBytes(Kept("Memo1.txt")), "\r\n");
  EXPECT_EQ(ReadBytes(Kept("Memo2.txt")), "\r\n" + kResultBytes + "\r\n\r\n");
  EXPECT_EQ(ReadBytes(Kept("Memo3.txt")), "\r\n");
}

TEST(CommandLine, FreshIsTheOnlyOptionAndAnythingElseIsIgnored) {
  struct Case {
    QStringList arguments;
    Start histories;
  };
  const Case cases[] = {
      {{"slantcalc"}, Start::Restore},
      {{"slantcalc", "--fresh"}, Start::Fresh},
      {{"slantcalc", "-fresh"}, Start::Fresh},
      {{"rebarcalc", "history.txt", "--unknown", "--fresh"}, Start::Fresh},
      {{"rebarcalc", "-x", "fresh"}, Start::Restore},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(common::ReadCommandLine(c.arguments).histories, c.histories)
        << c.arguments.join(u' ').toStdString();
  }
}

// What the child does, by RECOVERY_CHILD: it starts as a program does, with its recovery folder
// in the XDG_DATA_HOME its parent gave it.
TEST(RecoveryChild, DISABLED_Run) {
  const QByteArray mode = qgetenv("RECOVERY_CHILD");
  ui_test::Application();
  if (mode == "lock-then-crash") {
    QDir().mkpath(common::RecoveryFolder());
    QLockFile lock(common::RecoveryFolder() + QStringLiteral("/lock"));
    ASSERT_TRUE(lock.tryLock(0));
    std::raise(SIGKILL);
  }
  Window window;
  const RecoveryKeeper keeper(&window.widget, Start::Restore);
  if (mode == "append-then-wait") {
    window.AppendResult(window.Memo1);
    std::puts("child: appended");
    std::fflush(stdout);
    QTest::qWait(60000);  // until the parent kills it
  } else {
    // Like the programs: past the limit, a write fails instead of ending the process.
    std::signal(SIGXFSZ, mode == "write-past-limit-reported" ? SIG_IGN : SIG_DFL);
    ui_test::LimitFileSize(4096);
    common::SetErrorBoxHookForTests([](const QString&, const QString& text) {
      std::printf("child: %s\n", text.toUtf8().constData());
      std::fflush(stdout);
    });
    window.Memo1->AppendLine(std::string(100000, 'x'));
    QTest::qWait(1500);
    window.Memo1->AppendLine(std::string(100000, 'y'));
    QTest::qWait(1500);
  }
  std::_Exit(0);
}

}  // namespace
