// SPDX-License-Identifier: GPL-3.0-or-later
// The histories kept on disk: a close, a crash, a kill during a write, a termination signal, two
// copies, broken recovery files, leftovers of interrupted writes and a folder that cannot be
// written. Every test has a recovery folder of its own (a program name of its own, and on Linux a
// temporary XDG_DATA_HOME); the crashes happen in a child process, this test program run again
// with one of the disabled tests below. The tests that need a file-size limit or a POSIX signal
// run on Linux only; the others run on Windows too.
#include "common/ui/keeping/recovery_keeper.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTime>
#include <QTimer>
#include <QUuid>
#include <QWidget>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "common/ui/app/application.h"
#include "common/ui/app/command_line.h"
#include "common/ui/app/error_box.h"
#include "common/ui/app/file_dialogs.h"
#include "common/ui/history/history_log.h"
#include "common/ui/keeping/background_writer.h"
#include "common/ui/keeping/inputs_keeper.h"
#ifndef _WIN32
#include <signal.h>

#include "tests/support/file_size_limit.h"
#endif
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

// The program name the tests keep their histories under: one per test, so that no test, and no
// run on the same machine, meets another's folders.
QString TestProgram() {
  static const QString program =
      QStringLiteral("recovery_keeper_test-") + QUuid::createUuid().toString(QUuid::Id128);
  return program;
}

class RecoveryKeeperTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(dataHome_.isValid());
    qputenv("XDG_DATA_HOME", dataHome_.path().toLocal8Bit());
    program_ = TestProgram() + u'-' +
               QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name());
    folder_ = common::RecoveryFolder(program_);
#ifndef _WIN32
    ASSERT_TRUE(folder_.startsWith(dataHome_.path()));
#endif
    common::SetErrorBoxHookForTests(
        [this](const QString&, const QString& text) { errors_ << text; });
  }
  void TearDown() override {
    common::SetErrorBoxHookForTests({});
    const QString data = QFileInfo(folder_).path();
    QFile::remove(data);
    QDir(data).removeRecursively();
  }

  QString Kept(const QString& name) const {
    return folder_ + u'/' + name;
  }
  // The error box of a failed keeping, with the failure's own message.
  QString KeepingFailure(const QString& failure) const {
    return "Истории вычислений не удалось сохранить в папке\n" + QDir::toNativeSeparators(folder_) +
           "\n" + failure +
           "\nПока это так, после закрытия программы они не восстановятся: сохраните нужные "
           "кнопкой «Сохранить».";
  }
  void Prepare(const QString& name, const QByteArray& bytes) const {
    QDir().mkpath(QFileInfo(Kept(name)).path());
    WriteBytes(Kept(name), bytes);
  }
  // The folder's files, the lock aside.
  QStringList KeptFiles(const QString& folder) const {
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    files.removeAll(QStringLiteral("lock"));
    return files;
  }
  QStringList KeptFiles() const {
    return KeptFiles(folder_);
  }
  // Waits for the kept file to hold `bytes`, a few seconds at most.
  bool KeptBecomes(const QString& path, const QByteArray& bytes) const {
    return QTest::qWaitFor(
        [&] {
          QFile file(path);
          return file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
        },
        5000);
  }

  // Waits long enough for a message that comes late, later than any of the keeper's delays, and
  // says whether none came.
  bool NoMessageComes() const {
    return !QTest::qWaitFor([this] { return !errors_.isEmpty(); }, 1500);
  }

  // This test program run again as a child with the recovery folder of this test; `mode` picks
  // what the child does (see ChildProcess below).
  void StartChild(QProcess& child, const char* mode) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome_.path());
    environment.insert(QStringLiteral("RECOVERY_CHILD"), QString::fromLatin1(mode));
    environment.insert(QStringLiteral("RECOVERY_PROGRAM"), program_);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=RecoveryChild.DISABLED_Run")});
    ASSERT_TRUE(child.waitForStarted());
  }
  // Reads the child's output until it says `what`; false when it ends or stays silent first.
  static bool WaitUntilSaid(QProcess& child, const QByteArray& what, QByteArray& output) {
    while (!ChildSaid(output).contains(what)) {
      if (!child.waitForReadyRead(30000)) return false;
      output += child.readAllStandardOutput();
    }
    return true;
  }

  // The lines the child wrote with the "child: " mark, among the test framework's own output.
  static QByteArrayList ChildSaid(const QByteArray& output) {
    QByteArrayList said;
    for (const QByteArray& line : output.split('\n')) {
      // Windows ends the child's lines with CR LF.
      if (line.startsWith("child: ")) said << line.mid(7).chopped(line.endsWith('\r') ? 1 : 0);
    }
    return said;
  }

  QString program_;
  QString folder_;
  QStringList errors_;

 private:
  QTemporaryDir dataHome_;
};

TEST_F(RecoveryKeeperTest, HistoriesComeBackByteForByteAfterAClose) {
  QString text1;
  {
    Window window;
    const RecoveryKeeper keeper(&window.widget, program_, Start::Restore);
    EXPECT_EQ(keeper.Folder(), folder_);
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
  const RecoveryKeeper keeper(&window.widget, program_, Start::Restore);
  EXPECT_EQ(window.Memo1->Text(), text1);
  EXPECT_TRUE(window.Memo1->textCursor().atEnd());
  EXPECT_EQ(window.Memo2->Text(), "");
  EXPECT_EQ(window.Memo3->Text(), "\r\n") << "a log never changed starts as always";
  EXPECT_TRUE(NoMessageComes()) << errors_.join(u'\n').toStdString();
}

TEST_F(RecoveryKeeperTest, AChangeReachesItsFileOnItsOwnAndAKillLosesNothing) {
  QProcess child;
  StartChild(child, "append-then-wait");
  QByteArray output;
  ASSERT_TRUE(WaitUntilSaid(child, "appended", output)) << output.toStdString();
  EXPECT_TRUE(KeptBecomes(Kept("Memo1.txt"), "\r\n" + kResultBytes + "\r\n\r\n"));
  child.kill();
  ASSERT_TRUE(child.waitForFinished());
  ASSERT_EQ(child.exitStatus(), QProcess::CrashExit);

  EXPECT_EQ(ReadBytes(Kept("Memo1.txt")), "\r\n" + kResultBytes + "\r\n\r\n");
  EXPECT_EQ(KeptFiles(), QStringList({"Memo1.txt"})) << "nothing half-written left";
  Window window;
  const RecoveryKeeper keeper(&window.widget, program_, Start::Restore);
  EXPECT_EQ(window.Memo1->Text(), "\r\n" + QString::fromUtf8(kResult) + "\r\n\r\n");
}

// The keeper's schedule, on a clock the test moves: a change is written a second after it at the
// latest, and changes every 200 ms for three seconds do not put the writes off: at every whole
// second the file holds the changes of the second before. (The test reads the file while the
// writing thread may be replacing it: on Windows the replacement then waits for it to be closed.)
TEST_F(RecoveryKeeperTest, AChangeIsWrittenWithinASecondAndSteadyChangesDoNotPutItOff) {
  using std::chrono::milliseconds;
  std::chrono::steady_clock::time_point now;
  RecoveryKeeper::SetClockForTests([&now] { return now; });
  Window window;
  RecoveryKeeper keeper(&window.widget, program_, Start::Restore);
  RecoveryKeeper::SetClockForTests({});
  QByteArray typed = "\r\n";  // the log's text, as the file holds it
  for (int ms = 0; ms <= 3000; ms += 200) {
    now = std::chrono::steady_clock::time_point(milliseconds(ms));
    keeper.WriteDue();
    if (ms > 0 && ms % 1000 == 0) {
      EXPECT_TRUE(KeptBecomes(Kept("Memo1.txt"), typed)) << "at " << ms << " ms";
    }
    const std::string line = "change at " + std::to_string(ms) + " ms";
    typed += QByteArray::fromStdString(line) + "\r\n";
    window.Memo1->AppendLine(line);
  }
}

// Each signal that asks the program to end: the event loop ends, the click not yet written (the
// child's clock stands still, so that only the end writes it) is on disk, and the status is
// 128 + the signal's number.
TEST_F(RecoveryKeeperTest, ATerminationSignalWritesTheLastClickBeforeTheEnd) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no termination signals; its session end is commitDataRequest";
#else
  const struct {
    const char* name;
    int signal;
  } cases[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
  for (const auto& c : cases) {
    QDir(folder_).removeRecursively();
    QProcess child;
    StartChild(child, "append-then-run");
    QByteArray output;
    ASSERT_TRUE(WaitUntilSaid(child, "appended", output)) << c.name << output.toStdString();
    ASSERT_EQ(::kill(static_cast<pid_t>(child.processId()), c.signal), 0) << c.name;
    ASSERT_TRUE(child.waitForFinished(30000)) << c.name;
    output += child.readAllStandardOutput();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << c.name;
    EXPECT_EQ(child.exitCode(), 128 + c.signal) << c.name;
    EXPECT_EQ(ChildSaid(output), QByteArrayList({"appended", "event loop ended"})) << c.name;
    EXPECT_EQ(ReadBytes(Kept("Memo1.txt")), "\r\n" + kResultBytes + "\r\n\r\n") << c.name;
  }
#endif
}

// Two texts given for one file while the writer is busy with another: only the newer is written.
TEST(BackgroundWriter, OfTheTextsWaitingForAFileOnlyTheNewestIsWritten) {
  QTemporaryDir folder;
  const QString busyFile = folder.filePath("Memo1.txt");
  const QString file = folder.filePath("Memo2.txt");
  std::promise<void> busy;
  std::promise<void> release;
  std::mutex mutex;
  QStringList written;
  {
    common::BackgroundWriter writer(
        [](const std::string& message) { ADD_FAILURE() << message; },
        [&, released = release.get_future().share()](const QString& path, const QString& text) {
          {
            const std::lock_guard lock(mutex);
            written << QFileInfo(path).fileName() + ": " + text;
          }
          if (path == busyFile) {
            busy.set_value();
            released.wait();
          }
        });
    writer.Write(busyFile, QStringLiteral("busy"));
    ASSERT_EQ(busy.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
    writer.Write(file, QStringLiteral("older"));
    writer.Write(file, QStringLiteral("newer"));
    release.set_value();
    ASSERT_TRUE(writer.WaitUntilWritten(std::chrono::seconds(30)));
  }
  EXPECT_EQ(ReadBytes(file), "newer");
  EXPECT_EQ(ReadBytes(busyFile), "busy");
  EXPECT_EQ(written, QStringList({"Memo1.txt: busy", "Memo2.txt: newer"}));
}

TEST_F(RecoveryKeeperTest, AWriteCutShortLeavesThePreviousVersionWholeAndIsShownOnce) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no file-size limit to make a write fail half-way";
#else
  // The child's write goes past a file-size limit: as a disk that fills up, and, where the
  // system's default ends the process at the limit, as a crash in the middle of the write. A
  // short write (smaller than any buffer) and a long one, onto a new file and an old one; the
  // last write of all, at the close, is shown too.
  struct Case {
    const char* name;
    const char* mode;
    std::optional<QByteArray> old;
    QProcess::ExitStatus exit;
  };
  const Case cases[] = {
      {"5 kB under 2 kB, an old file", "write-5k-under-2k", "old\r\n", QProcess::NormalExit},
      {"5 kB under 2 kB, a new file", "write-5k-under-2k", std::nullopt, QProcess::NormalExit},
      {"200 kB under 64 kB, an old file", "write-200k-under-64k", "old\r\n", QProcess::NormalExit},
      {"200 kB under 64 kB, a new file", "write-200k-under-64k", std::nullopt,
       QProcess::NormalExit},
      {"5 kB under 2 kB at the close", "write-5k-under-2k-at-close", "old\r\n",
       QProcess::NormalExit},
      {"the process is killed during the write", "write-past-limit-killed", "old\r\n",
       QProcess::CrashExit},
  };
  for (const Case& c : cases) {
    QDir(folder_).removeRecursively();
    if (c.old) Prepare(QStringLiteral("Memo1.txt"), *c.old);
    QProcess child;
    StartChild(child, c.mode);
    ASSERT_TRUE(child.waitForFinished(30000)) << c.name;
    EXPECT_EQ(child.exitStatus(), c.exit) << c.name;
    if (c.exit == QProcess::NormalExit) {
      EXPECT_EQ(child.exitCode(), 0) << c.name;
      EXPECT_EQ(ChildSaid(child.readAllStandardOutput()),
                QByteArrayList{KeepingFailure("Stream write error.").replace('\n', " | ").toUtf8()})
          << c.name << ": one error box";
    }
    const QStringList left = KeptFiles();
    EXPECT_EQ(left, c.old ? QStringList{"Memo1.txt"} : QStringList{}) << c.name;
    if (!c.old) continue;
    EXPECT_EQ(ReadBytes(Kept("Memo1.txt")), *c.old) << c.name;
    Window window;
    const RecoveryKeeper keeper(&window.widget, program_, Start::Restore);
    EXPECT_EQ(window.Memo1->Text(), "old\r\n") << c.name;
  }
#endif
}

TEST_F(RecoveryKeeperTest, TwoCopiesEachKeepTheirOwnHistoriesAndGetThemBack) {
  Prepare(QStringLiteral("Memo1.txt"), kResultBytes + "\r\n");
  const QString second = common::RecoveryFolder(program_, 2);
  EXPECT_EQ(second, folder_ + QStringLiteral("-2"));
  {
    Window first;
    const RecoveryKeeper firstKeeper(&first.widget, program_, Start::Restore);
    EXPECT_EQ(first.Memo1->Text(), QString::fromUtf8(kResult) + "\r\n");
    Window other;
    const RecoveryKeeper otherKeeper(&other.widget, program_, Start::Restore);
    EXPECT_EQ(otherKeeper.Folder(), second);
    EXPECT_EQ(other.Memo1->Text(), "\r\n") << "a second copy on a new machine starts empty";
    first.AppendResult(first.Memo2);
    other.AppendResult(other.Memo3);
  }
  EXPECT_EQ(KeptFiles(), QStringList({"Memo1.txt", "Memo2.txt"}));
  EXPECT_EQ(KeptFiles(second), QStringList({"Memo3.txt"}));
  EXPECT_EQ(ReadBytes(second + "/Memo3.txt"), "\r\n" + kResultBytes + "\r\n\r\n");

  // Both start again: each takes a folder and its histories.
  Window first;
  const RecoveryKeeper firstKeeper(&first.widget, program_, Start::Restore);
  Window other;
  const RecoveryKeeper otherKeeper(&other.widget, program_, Start::Restore);
  EXPECT_EQ(first.Memo2->Text(), "\r\n" + QString::fromUtf8(kResult) + "\r\n\r\n");
  EXPECT_EQ(other.Memo3->Text(), "\r\n" + QString::fromUtf8(kResult) + "\r\n\r\n");
  EXPECT_EQ(other.Memo2->Text(), "\r\n");
}

TEST_F(RecoveryKeeperTest, ALockLeftByAKilledCopyIsTakenOver) {
  Prepare(QStringLiteral("Memo1.txt"), kResultBytes + "\r\n");
  QProcess child;
  StartChild(child, "lock-then-wait");
  QByteArray output;
  ASSERT_TRUE(WaitUntilSaid(child, "locked", output)) << output.toStdString();
  child.kill();
  ASSERT_TRUE(child.waitForFinished(30000));
  ASSERT_EQ(child.exitStatus(), QProcess::CrashExit);
  ASSERT_TRUE(QFileInfo::exists(Kept("lock")));

  Window window;
  const RecoveryKeeper keeper(&window.widget, program_, Start::Restore);
  EXPECT_EQ(keeper.Folder(), folder_);
  EXPECT_EQ(window.Memo1->Text(), QString::fromUtf8(kResult) + "\r\n");
}

TEST_F(RecoveryKeeperTest, LeftoversOfInterruptedWritesAreRemovedAndNothingElse) {
  Prepare(QStringLiteral("Memo1.txt"), "one\r\n");
  const QStringList leftovers = {"Memo1.txt.Ab12Cd", "Memo3.txt.000000"};
  const QStringList others = {"Memo1.txt.Ab12C", "Memo1.txt.Ab12Cde", "Memo1.txt.Ab-2Cd",
                              "Memo9.txt.Ab12Cd", "notes.txt"};
  for (const QString& name : leftovers + others) Prepare(name, "x");
  {
    Window window;
    const RecoveryKeeper keeper(&window.widget, program_, Start::Restore);
    EXPECT_EQ(window.Memo1->Text(), "one\r\n");
  }
  QStringList expected = others + QStringList{"Memo1.txt"};
  expected.sort();
  EXPECT_EQ(KeptFiles(), expected);
  for (const QString& name : others) EXPECT_EQ(ReadBytes(Kept(name)), "x") << name.toStdString();
}

TEST_F(RecoveryKeeperTest, AKeptFileThatCannotBeReadIsSetAsideAndTheTabKeepsAgain) {
  struct Case {
    const char* name;
    std::function<void(const QString& path)> make;
    QString reason;              // how the message says why
    std::optional<qint64> size;  // of the file set aside; none: a directory
    QString renamed;             // how it names what was set aside
  };
  constexpr qint64 k70Mi = 70 * 1024 * 1024;
  constexpr qint64 k33Mi = 33 * 1024 * 1024;
  const Case cases[] = {
      {"a directory", [](const QString& path) { QDir().mkpath(path + "/inside"); }, "Cannot open",
       std::nullopt, "Папка сохранена"},
      {"70 Mi characters",
       [](const QString& path) {
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         ASSERT_TRUE(file.resize(k70Mi));  // sparse: nothing is written
       },
       "Text exceeds memo capacity.", k70Mi, "Файл сохранен"},
      // Under the capacity on disk, over it as text (each lone LF becomes CR LF): found only when
      // the file is read, while the other history comes in.
      {"33 Mi line feeds, 66 Mi characters",
       [](const QString& path) { WriteBytes(path, QByteArray(k33Mi, '\n')); },
       "Text exceeds memo capacity.", k33Mi, "Файл сохранен"},
  };
  const QByteArray other = "other\r\n";
  for (const Case& c : cases) {
    QDir(folder_).removeRecursively();
    QDir().mkpath(folder_);
    c.make(Kept("Memo1.txt"));
    Prepare(QStringLiteral("Memo2.txt"), other);
    errors_.clear();
    QString aside;
    {
      Window window;
      const RecoveryKeeper keeper(&window.widget, program_, Start::Restore);
      EXPECT_EQ(window.Memo1->Text(), "\r\n") << c.name;
      EXPECT_EQ(window.Memo2->Text(), "other\r\n") << c.name;
      QStringList files = KeptFiles();
      ASSERT_EQ(files.size(), 2) << c.name;
      aside = files[0];
      EXPECT_TRUE(
          QRegularExpression("^Memo1\\.txt\\.unreadable-\\d{8}-\\d{6}$").match(aside).hasMatch())
          << aside.toStdString();
      ASSERT_TRUE(QTest::qWaitFor([&] { return !errors_.isEmpty(); }, 5000)) << c.name;
      ASSERT_EQ(errors_.size(), 1) << c.name;
      EXPECT_TRUE(errors_[0].startsWith("История вкладки «Memo1» не восстановлена: " + c.reason))
          << errors_[0].toStdString();
      EXPECT_TRUE(errors_[0].endsWith(
          QString(".\n%1 под новым именем:\n%2\nИстория вкладки сохраняется заново.")
              .arg(c.renamed, QDir::toNativeSeparators(Kept(aside)))))
          << errors_[0].toStdString();
      window.AppendResult(window.Memo1);
    }
    // Set aside with what it held, and the tab kept again; the other history untouched.
    const QFileInfo setAside(Kept(aside));
    EXPECT_EQ(setAside.isDir(), !c.size) << c.name;
    EXPECT_EQ(setAside.isFile() ? std::optional(setAside.size()) : std::nullopt, c.size) << c.name;
    EXPECT_TRUE(QFileInfo::exists(Kept(aside + "/inside")) == !c.size) << c.name;
    EXPECT_EQ(ReadBytes(Kept("Memo1.txt")), "\r\n" + kResultBytes + "\r\n\r\n") << c.name;
    EXPECT_EQ(ReadBytes(Kept("Memo2.txt")), other) << c.name;
    EXPECT_EQ(errors_.size(), 1) << c.name;
  }
}

TEST_F(RecoveryKeeperTest, AKeptFileOfAnyBytesComesBackAsOpenWouldLoadIt) {
  // Every kind of line break, bytes above 0x7F, control characters; after a NUL nothing counts.
  const char bytes[] = "a\rb\nc\r\nd\n\r\xA0\xEA\xE3\xFF\x01\x7F\x98|\r\r\n\0tail";
  Prepare(QStringLiteral("Memo1.txt"), QByteArray(bytes, sizeof bytes - 1));
  Window window;
  const RecoveryKeeper keeper(&window.widget, program_, Start::Restore);
  EXPECT_EQ(window.Memo1->Text(), QString::fromUtf16(u"a\r\nb\r\nc\r\nd\r\n\r\n\u00A0кгя\u0001"
                                                     u"\u007F\u0098|\r\n\r\n"));
  EXPECT_TRUE(NoMessageComes()) << errors_.join(u'\n').toStdString();
}

TEST_F(RecoveryKeeperTest, AFolderThatCannotBeWrittenShowsOneErrorBoxAndNothingElseStops) {
  // A file where the program's data folder should be: nothing can be created under it.
  const QString dataFolder = QFileInfo(folder_).path();
  QDir().mkpath(QFileInfo(dataFolder).path());
  WriteBytes(dataFolder, "not a folder");

  Window window;
  std::optional<RecoveryKeeper> keeper(std::in_place, &window.widget, program_, Start::Restore);
  window.AppendResult(window.Memo1);
  window.AppendResult(window.Memo2);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !errors_.isEmpty(); }, 5000));
  window.AppendResult(window.Memo1);
  keeper.reset();  // the close is not held up either, and shows nothing more
  ASSERT_EQ(errors_.size(), 1) << errors_.join(u'\n').toStdString();
  const QString failure =
      KeepingFailure(QStringLiteral("Cannot create file \"%1/Memo").arg(folder_));
  EXPECT_TRUE(errors_[0].startsWith(failure.left(failure.indexOf("/Memo") + 5)))
      << errors_[0].toStdString();
  EXPECT_TRUE(errors_[0].endsWith(KeepingFailure({}).mid(KeepingFailure({}).lastIndexOf(u'\n'))))
      << errors_[0].toStdString();

  window.Memo1->SaveToFile(PathOf("saved.txt"));
  EXPECT_EQ(ReadBytes(PathOf("saved.txt")),
            "\r\n" + kResultBytes + "\r\n\r\n" + kResultBytes + "\r\n\r\n");
}

// A Clear undone is a change like any other; the history brought back at start is none.
TEST_F(RecoveryKeeperTest, AnUndoneClearIsKeptAndARestoredHistoryIsNoEditToUndo) {
  {
    Window window;
    const RecoveryKeeper keeper(&window.widget, program_, Start::Restore);
    window.AppendResult(window.Memo1);
    window.Memo1->Clear();
    QTest::keyClick(window.Memo1, Qt::Key_Z, Qt::ControlModifier);
  }
  EXPECT_EQ(ReadBytes(Kept("Memo1.txt")), "\r\n" + kResultBytes + "\r\n\r\n");

  Window window;
  const RecoveryKeeper keeper(&window.widget, program_, Start::Restore);
  QTest::keyClick(window.Memo1, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(window.Memo1->Text(), "\r\n" + QString::fromUtf8(kResult) + "\r\n\r\n");
  EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

// A history of `results` lines of 18 bytes: 4,000 come in over several parts, 200,000 (3.6 MB)
// over many slices.
QByteArray LongHistoryBytes(int results = 4000) {
  QByteArray bytes;
  for (int i = 0; i < results; ++i) bytes += kResultBytes + "\r\n";
  return bytes;
}
QString LongHistoryText(int results = 4000) {
  QString text;
  for (int i = 0; i < results; ++i) text += QString::fromUtf8(kResult) + "\r\n";
  return text;
}

// Whatever touches a log whose history is still coming finds it whole (a Save writes all of it),
// and what it does lands after it: before the event loop has put in anything, and after it has put
// in some. The keeper then keeps the whole history with the change.
TEST_F(RecoveryKeeperTest, AHistoryStillComingIsWholeBeforeAnythingTouchesIt) {
  const QString kept = LongHistoryText();
  const QByteArray keptBytes = LongHistoryBytes();
  WriteBytes(PathOf("opened.txt"), "opened\n");
  struct Case {
    const char* name;
    std::function<void(HistoryLog* log)> act;
    QString text;
    QByteArray bytes;  // of the kept file after the close
  };
  const auto undo = [](HistoryLog* log) { QTest::keyClick(log, Qt::Key_Z, Qt::ControlModifier); };
  const Case cases[] = {
      {"a calculation", [](HistoryLog* log) { Window::AppendResult(log); },
       kept + QString::fromUtf8(kResult) + "\r\n\r\n", keptBytes + kResultBytes + "\r\n\r\n"},
      {"Open", [this](HistoryLog* log) { log->LoadFromFile(PathOf("opened.txt")); }, "opened\r\n",
       "opened\r\n"},
      {"Open, undone",
       [&](HistoryLog* log) {
         log->LoadFromFile(PathOf("opened.txt"));
         undo(log);
         undo(log);  // the history itself is no step to undo
       },
       kept, keptBytes},
      {"Clear", [](HistoryLog* log) { log->Clear(); }, "", ""},
      {"Clear, undone",
       [&](HistoryLog* log) {
         log->Clear();
         undo(log);
         undo(log);
       },
       kept, keptBytes},
      {"an undo", undo, kept, keptBytes},
      {"Save",
       [&](HistoryLog* log) {
         log->SaveToFile(PathOf("saved.txt"));
         EXPECT_EQ(ReadBytes(PathOf("saved.txt")), keptBytes) << "the file saved";
       },
       kept, keptBytes},
      {"a key typed at the caret", [](HistoryLog* log) { QTest::keyClicks(log, "x"); }, kept + "x",
       keptBytes + "x"},
  };
  for (const bool someCameIn : {false, true}) {
    for (const Case& c : cases) {
      const std::string name = std::string(c.name) + (someCameIn ? ", some came in" : "");
      Prepare(QStringLiteral("Memo1.txt"), keptBytes);
      {
        Window window;
        window.widget.show();
        const RecoveryKeeper keeper(&window.widget, program_, Start::Restore);
        EXPECT_FALSE(window.Memo1->IsWhole()) << name;
        if (someCameIn) QCoreApplication::processEvents();
        c.act(window.Memo1);
        EXPECT_TRUE(window.Memo1->IsWhole()) << name;
        EXPECT_EQ(window.Memo1->Text(), c.text) << name;
      }
      EXPECT_EQ(ReadBytes(Kept("Memo1.txt")), c.bytes) << name;
    }
  }
  EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

// A close, or a kill, while histories are still coming in: their files stay byte for byte as
// they were (and come back whole at the next start); a history that had come in whole is kept
// as before.
TEST_F(RecoveryKeeperTest, ACloseOrAKillWhileHistoriesComeLeavesTheKeptFilesAsTheyWere) {
  constexpr int kResults = 200000;
  const QByteArray longBytes = LongHistoryBytes(kResults);
  const QByteArray bareBreaks = "a\rb\nc\r\n";  // as written by hand: kept as it is until a change
  Prepare(QStringLiteral("Memo1.txt"), longBytes);
  Prepare(QStringLiteral("Memo2.txt"), bareBreaks);
  {
    Window window;
    window.widget.show();
    const RecoveryKeeper keeper(&window.widget, program_, Start::Restore);
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(ReadBytes(Kept("Memo1.txt")), longBytes);
  EXPECT_EQ(ReadBytes(Kept("Memo2.txt")), bareBreaks);
  EXPECT_EQ(KeptFiles(), QStringList({"Memo1.txt", "Memo2.txt"}));

  QProcess child;
  StartChild(child, "restore-then-run");
  QByteArray output;
  ASSERT_TRUE(WaitUntilSaid(child, "restoring", output)) << output.toStdString();
  child.kill();
  ASSERT_TRUE(child.waitForFinished());
  ASSERT_EQ(child.exitStatus(), QProcess::CrashExit);
  EXPECT_EQ(ReadBytes(Kept("Memo1.txt")), longBytes);
  EXPECT_EQ(ReadBytes(Kept("Memo2.txt")), bareBreaks);
  EXPECT_EQ(KeptFiles(), QStringList({"Memo1.txt", "Memo2.txt"}));
  Window window;
  const RecoveryKeeper keeper(&window.widget, program_, Start::Restore);
  EXPECT_EQ(window.Memo1->Text(), LongHistoryText(kResults));
  EXPECT_EQ(window.Memo2->Text(), "a\r\nb\r\nc\r\n");
}

TEST_F(RecoveryKeeperTest, AFreshStartSetsThePreviousRunAsideWholeAtTheFirstChange) {
  Prepare(QStringLiteral("Memo1.txt"), "one\r\n");
  Prepare(QStringLiteral("Memo2.txt"), "two\r\n");
  Prepare(QStringLiteral("Memo3.txt.unreadable-20261201-101010"), "three\r\n");
  Prepare(QStringLiteral("before-fresh-20261201-090000/Memo1.txt"), "older\r\n");
  Window window;
  common::FileDialog open(&window.widget, common::FileDialog::Kind::Open, "OpenDialog1", {});
  common::FileDialog save(&window.widget, common::FileDialog::Kind::Save, "SaveDialog1", {});
  std::optional<RecoveryKeeper> keeper(std::in_place, &window.widget, program_, Start::Fresh);
  EXPECT_EQ(window.Memo1->Text(), "\r\n");
  EXPECT_EQ(window.Memo2->Text(), "\r\n");
  QTest::qWait(1200);  // longer than a write's delay: nothing may be written meanwhile
  EXPECT_EQ(ReadBytes(Kept("Memo1.txt")), "one\r\n");
  EXPECT_EQ(ReadBytes(Kept("Memo2.txt")), "two\r\n");

  // The first change, on one tab, moves everything of the previous run aside, the untouched tabs'
  // files included, and makes this run's histories the kept ones, every log's.
  window.AppendResult(window.Memo2);
  QStringList folders = QDir(folder_).entryList({"before-fresh-*"}, QDir::Dirs);
  ASSERT_EQ(folders.size(), 2) << folders.join(u' ').toStdString();
  const QString aside = folder_ + u'/' + folders[1];
  EXPECT_TRUE(QRegularExpression("^before-fresh-\\d{8}-\\d{6}$").match(folders[1]).hasMatch())
      << folders[1].toStdString();
  EXPECT_EQ(KeptFiles(aside),
            (QStringList{"Memo1.txt", "Memo2.txt", "Memo3.txt.unreadable-20261201-101010"}));
  EXPECT_EQ(ReadBytes(aside + "/Memo1.txt"), "one\r\n");
  EXPECT_EQ(ReadBytes(aside + "/Memo2.txt"), "two\r\n");
  EXPECT_EQ(ReadBytes(aside + "/Memo3.txt.unreadable-20261201-101010"), "three\r\n");
  EXPECT_EQ(ReadBytes(folder_ + "/before-fresh-20261201-090000/Memo1.txt"), "older\r\n")
      << "an earlier fresh start's folder stays as it is";
  // One message names the folder, on a line of its own, once the change is done; the open
  // dialog starts there.
  EXPECT_TRUE(errors_.isEmpty()) << "not in the middle of the change";
  QTest::qWait(0);
  EXPECT_EQ(errors_, QStringList{"Программа запущена с параметром --fresh. Истории вычислений и "
                                 "поля ввода прошлой работы перенесены в папку\n" +
                                 QDir::toNativeSeparators(aside) +
                                 "\nИх можно загрузить кнопкой «Открыть»: окно выбора файла "
                                 "откроется в этой папке."});
  EXPECT_EQ(open.StartFolder(), aside);
  EXPECT_EQ(save.StartFolder(), "");
  errors_.clear();
  window.AppendResult(window.Memo1);  // no second move, no second message
  keeper.reset();
  EXPECT_EQ(QDir(folder_).entryList({"before-fresh-*"}, QDir::Dirs), folders);
  EXPECT_EQ(ReadBytes(Kept("Memo1.txt")), "\r\n" + kResultBytes + "\r\n\r\n");
  EXPECT_EQ(ReadBytes(Kept("Memo2.txt")), "\r\n" + kResultBytes + "\r\n\r\n");
  EXPECT_EQ(ReadBytes(Kept("Memo3.txt")), "\r\n");
  QTest::qWait(0);
  EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

// A fresh start where no history changes leaves every kept file as it was, its inputs unwritten
// at the close and at the end of the session, and the next ordinary start has the kept
// histories; once a history changes, the inputs written at the close are this run's, the
// previous ones set aside with the histories.
TEST_F(RecoveryKeeperTest, AFreshRunKeepsItsInputsOnlyOnceAHistoryChanged) {
  Prepare(QStringLiteral("Memo1.txt"), "one\r\n");
  Prepare(QStringLiteral("inputs.txt"), "Edit1=12\n");
  const auto freshRun = [&](bool change) {
    Window window;
    auto* field = new QLineEdit(QStringLiteral("7"), &window.widget);
    field->setObjectName(QStringLiteral("Edit1"));
    RecoveryKeeper keeper(&window.widget, program_, Start::Fresh);
    const common::InputsKeeper inputs(&window.widget, keeper.Folder(), false,
                                      [&keeper] { return keeper.KeepsThisRun(); });
    QTest::qWait(1200);  // longer than a write's delay
    inputs.WriteNow();   // as at the end of the desktop session
    if (change) window.AppendResult(window.Memo2);
  };
  freshRun(false);
  EXPECT_EQ(KeptFiles(), (QStringList{"inputs.txt", "Memo1.txt"}));
  EXPECT_EQ(ReadBytes(Kept("Memo1.txt")), "one\r\n");
  EXPECT_EQ(ReadBytes(Kept("inputs.txt")), "Edit1=12\n");
  {
    Window window;
    const RecoveryKeeper keeper(&window.widget, program_, Start::Restore);
    EXPECT_EQ(window.Memo1->Text(), "one\r\n");
  }
  EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();

  freshRun(true);
  const QStringList folders = QDir(folder_).entryList({"before-fresh-*"}, QDir::Dirs);
  ASSERT_EQ(folders.size(), 1) << folders.join(u' ').toStdString();
  const QString aside = folder_ + u'/' + folders[0];
  EXPECT_EQ(ReadBytes(aside + "/Memo1.txt"), "one\r\n");
  EXPECT_EQ(ReadBytes(aside + "/inputs.txt"), "Edit1=12\n");
  EXPECT_EQ(ReadBytes(Kept("Memo1.txt")), "\r\n") << "kept from the fresh start";
  EXPECT_EQ(ReadBytes(Kept("inputs.txt")), "Edit1=7\n");
}

// The histories a copy no longer running left in its folder are told of at start, once for each
// time they were written; a folder a running copy holds, or one without histories, is not.
TEST_F(RecoveryKeeperTest, HistoriesLeftByAnotherCopyAreToldOfOncePerWrite) {
  const QString second = common::RecoveryFolder(program_, 2);
  const QString third = common::RecoveryFolder(program_, 3);
  const QString fourth = common::RecoveryFolder(program_, 4);
  QDir().mkpath(second);
  QDir().mkpath(third);
  QDir().mkpath(fourth + "/before-fresh-20261201-090000");
  WriteBytes(second + "/Memo2.txt", "note\r\n");
  WriteBytes(second + "/Memo3.txt", "");  // a cleared history is no history
  WriteBytes(third + "/Memo1.txt", "held\r\n");
  WriteBytes(fourth + "/before-fresh-20261201-090000/Memo1.txt", "old\r\n");
  WriteBytes(fourth + "/notes.txt", "not a history\r\n");
  const auto setWritten = [&](const QDateTime& time) {
    QFile note(second + "/Memo2.txt");
    ASSERT_TRUE(note.open(QIODevice::ReadWrite));
    ASSERT_TRUE(note.setFileTime(time, QFileDevice::FileModificationTime));
  };
  setWritten(QDateTime(QDate(2026, 12, 16), QTime(18, 5)));
  QLockFile thirdHeld(third + "/lock");
  ASSERT_TRUE(thirdHeld.tryLock(0));
  const QString told =
      "Истории вычислений, которые вела другая копия программы, остались в папке\n" +
      QDir::toNativeSeparators(second) +
      "\nПоследний раз они записаны %1. Программа восстановит их, когда одновременно будут "
      "работать 2 копии программы. До тех пор их можно загрузить кнопкой «Открыть»: окно выбора "
      "файла откроется в этой папке.";

  const auto start = [&] {
    errors_.clear();
    Window window;
    common::FileDialog open(&window.widget, common::FileDialog::Kind::Open, "OpenDialog1", {});
    const RecoveryKeeper keeper(&window.widget, program_, Start::Restore);
    EXPECT_EQ(keeper.Folder(), folder_);
    QTest::qWait(0);  // the messages come once the window is up
    return std::pair(errors_, open.StartFolder());
  };
  auto [messages, startFolder] = start();
  EXPECT_EQ(messages, QStringList{told.arg("16.12.2026 в 18:05")});
  EXPECT_EQ(startFolder, second);
  std::tie(messages, startFolder) = start();
  EXPECT_EQ(messages, QStringList{}) << "told of once";
  EXPECT_EQ(startFolder, "");
  setWritten(QDateTime(QDate(2026, 12, 17), QTime(9, 30)));
  std::tie(messages, startFolder) = start();
  EXPECT_EQ(messages, QStringList{told.arg("17.12.2026 в 09:30")}) << "written again";
  EXPECT_EQ(ReadBytes(second + "/Memo2.txt"), "note\r\n") << "left as it was";
}

TEST(CommandLine, FreshStartsWithEmptyHistoriesAndArgumentsThatAreNoOptionsAreIgnored) {
  struct Case {
    QStringList arguments;
    Start histories;
  };
  const Case cases[] = {
      {{"slantcalc"}, Start::Restore},
      {{"slantcalc", "--fresh"}, Start::Fresh},
      {{"slantcalc", "-fresh"}, Start::Fresh},
      {{"rebarcalc", "history.txt", "--fresh"}, Start::Fresh},
      {{"rebarcalc", "fresh"}, Start::Restore},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(common::ReadCommandLine(c.arguments, "slantcalc").histories, c.histories)
        << c.arguments.join(u' ').toStdString();
  }
}

void Say(const char* what) {
  std::printf("child: %s\n", what);
  std::fflush(stdout);
}

// What the child does, by RECOVERY_CHILD: it starts as a program does, with the recovery folder
// of its parent's test (RECOVERY_PROGRAM, XDG_DATA_HOME).
TEST(RecoveryChild, DISABLED_Run) {
  const QByteArray mode = qgetenv("RECOVERY_CHILD");
  const QString program = QString::fromLocal8Bit(qgetenv("RECOVERY_PROGRAM"));
  if (mode == "lock-then-wait") {
    ui_test::Application();
    QDir().mkpath(common::RecoveryFolder(program));
    QLockFile lock(common::RecoveryFolder(program) + QStringLiteral("/lock"));
    ASSERT_TRUE(lock.tryLock(0));
    Say("locked");
    QTest::qWait(60000);  // until the parent kills it
    std::_Exit(1);
  }
  static int argc = 1;
  static char name[] = "slantcalc";
  static char* argv[] = {name, nullptr};
  // Like the programs: past the file-size limit a write fails instead of ending the process, and
  // a termination signal ends the event loop.
  common::Application application(argc, argv, QString());
  // Run until a signal ends it, the keeper's clock stands still: only the end writes the click.
  if (mode == "append-then-run") {
    RecoveryKeeper::SetClockForTests([] { return std::chrono::steady_clock::time_point(); });
  }
  std::optional<Window> window(std::in_place);
  std::optional<RecoveryKeeper> keeper(std::in_place, &window->widget, program, Start::Restore);
  if (mode == "restore-then-run") {
    window->widget.show();
    QCoreApplication::processEvents();  // the first slice
    Say("restoring");
    QTimer::singleShot(60000, [] { std::_Exit(1); });
    common::Application::exec();  // until the parent kills it
  }
  if (mode == "append-then-wait") {
    window->AppendResult(window->Memo1);
    Say("appended");
    QTest::qWait(60000);  // until the parent kills it
  } else if (mode == "append-then-run") {
    window->AppendResult(window->Memo1);
    Say("appended");
    QTimer::singleShot(60000, [] { std::_Exit(1); });
    const int status = common::Application::exec();
    Say("event loop ended");
    keeper.reset();
    std::_Exit(status);
  }
#ifndef _WIN32
  else {
    const bool killed = mode == "write-past-limit-killed";
    if (killed) std::signal(SIGXFSZ, SIG_DFL);
    const bool large = mode.startsWith("write-200k");
    ui_test::LimitFileSize(large ? 64 * 1024 : 2 * 1024);
    common::SetErrorBoxHookForTests([](const QString&, const QString& text) {
      Say(QString(text).replace(u'\n', QStringLiteral(" | ")).toUtf8().constData());
    });
    const std::string line(large ? 200 * 1024 : 5 * 1024, 'x');
    window->Memo1->AppendLine(line);
    if (!mode.endsWith("at-close")) {
      // Written at once rather than a second later; a failure is on its way to the box when the
      // write has ended, and reaches it with the next events.
      keeper->WriteNow();
      QCoreApplication::processEvents();
      window->Memo1->AppendLine(line);
      keeper->WriteNow();
      QCoreApplication::processEvents();
    }
  }
#endif
  keeper.reset();
  std::_Exit(0);
}

}  // namespace
