// SPDX-License-Identifier: GPL-3.0-or-later
// Broken files and failing disks against the history log: whatever happens, the log keeps its
// text and no file that was there is damaged or left half-written.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "common/ui/app/application.h"
#include "common/ui/history/history_log.h"
#ifndef _WIN32
#include "tests/support/file_size_limit.h"
#endif
#include "tests/support/ui_fixture.h"

namespace {

using common::FileError;
using common::HistoryLog;
using ui_test::ReadBytes;
using ui_test::WriteBytes;

std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const FileError& error) {
    return error.what();
  }
  return "";
}

// The line-break rule written out on its own: CR LF, then any other CR, then any other LF, each
// one break written as CR LF; nothing from the first NUL on.
QByteArray Normalised(const QByteArray& bytes) {
  QByteArray text;
  for (qsizetype i = 0; i < bytes.size() && bytes[i] != '\0'; ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text += bytes[i] == '\r' || bytes[i] == '\n' ? QByteArray("\r\n") : QByteArray(1, bytes[i]);
  }
  return text;
}

QByteArray RandomBytes(qsizetype size, unsigned seed, const QByteArray& alphabet) {
  std::mt19937 generator(seed);
  QByteArray bytes(size, '\0');
  for (char& byte : bytes) {
    const auto pick = generator();
    byte = alphabet.isEmpty() ? static_cast<char>(pick & 0xFF)
                              : alphabet[static_cast<qsizetype>(pick % alphabet.size())];
  }
  return bytes;
}

class HistoryFileFaultsTest : public ui_test::UiTest {};

TEST_F(HistoryFileFaultsTest, RandomBinaryFilesLoadAsTheirNormalisedBytesAndStayIntact) {
  QByteArray noNul;
  for (int byte = 1; byte < 0x100; ++byte) noNul += static_cast<char>(byte);
  struct Case {
    const char* name;
    qsizetype size;
    unsigned seed;
    QByteArray alphabet;  // empty: every byte value
  };
  const Case cases[] = {
      {"one kibibyte of any bytes", 1024, 1, {}},
      {"a mebibyte of any bytes", 1 << 20, 2, {}},
      {"a mebibyte without NUL", 1 << 20, 3, noNul},
      {"breaks of every kind", 64 * 1024, 4, QByteArray("\r\n\r\na\xFF", 6)},
  };
  for (const Case& c : cases) {
    const QByteArray bytes = RandomBytes(c.size, c.seed, c.alphabet);
    const QString path = PathOf("random.bin");
    WriteBytes(path, bytes);
    HistoryLog log(nullptr, HistoryLog::Start::OneEmptyLine);
    log.AppendLine("old");

    ASSERT_EQ(MessageOf([&] { log.LoadFromFile(path); }), "") << "case " << c.name;
    const QString text = log.Text();
    EXPECT_FALSE(text.contains(QChar(u'\0'))) << "case " << c.name;
    EXPECT_EQ(text.count(u'\r'), text.count(QStringLiteral("\r\n"))) << "case " << c.name;
    EXPECT_EQ(text.count(u'\n'), text.count(QStringLiteral("\r\n"))) << "case " << c.name;
    log.SaveToFile(PathOf("saved.txt"));
    EXPECT_EQ(ReadBytes(PathOf("saved.txt")), Normalised(bytes)) << "case " << c.name;
    EXPECT_EQ(ReadBytes(path), bytes) << "case " << c.name << ": the loaded file changed";
  }
}

TEST_F(HistoryFileFaultsTest, BreaksThatGrowPastTheCapacityAreRefusedAndTheLogKept) {
  // Under the capacity as bytes, over it once every lone LF becomes CR LF.
  const QString path = PathOf("breaks.txt");
  const QByteArray bytes(HistoryLog::kCapacity / 2 + 1, '\n');
  WriteBytes(path, bytes);
  HistoryLog log;
  log.AppendLine("kept");

  EXPECT_EQ(MessageOf([&] { log.LoadFromFile(path); }), "Text exceeds memo capacity");
  EXPECT_EQ(log.Text(), "kept\r\n");
  EXPECT_EQ(QFileInfo(path).size(), bytes.size());
}

#ifndef _WIN32
// A disk that fills up half-way through a save, shown by a file-size limit, in a child process
// that starts as the programs do. By default the system ends a process that writes past the limit;
// the programs must instead report "Stream write error" and go on with every history and every
// file as they were.
struct WriteFault {
  const char* name;
  std::optional<QByteArray> existing;  // the file before the save, or none
  int bytes;                           // the history's size
  rlim_t limit;
};

// Exit codes: 0 all well, 2 wrong message, 3 log changed, 4 file changed, 5 a file left behind.
int SaveBeyondTheFileSizeLimit(const QString& path, const WriteFault& fault) {
  static int argc = 1;
  static char name[] = "slantcalc";
  static char* argv[] = {name, nullptr};
  common::Application application(argc, argv, QString());
  HistoryLog log(nullptr, HistoryLog::Start::OneEmptyLine);
  log.AppendLine(std::string(fault.bytes, 'x'));
  const QString before = log.Text();

  ui_test::LimitFileSize(fault.limit);
  const std::string message = MessageOf([&] { log.SaveToFile(path); });

  const QStringList left = QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden);
  const QStringList expectedLeft =
      fault.existing ? QStringList{QFileInfo(path).fileName()} : QStringList{};
  if (message != "Stream write error") return 2;
  if (log.Text() != before) return 3;
  if (fault.existing ? ReadBytes(path) != *fault.existing : QFileInfo::exists(path)) return 4;
  if (left != expectedLeft) return 5;
  return 0;
}
#endif

TEST(HistoryWriteFault, AWriteThatFailsHalfWayIsReportedAndChangesNothing) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no file-size limit to make a write fail half-way";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Short writes, smaller than any buffer, and long ones.
  const WriteFault faults[] = {
      {"5 kB under 2 kB, a new file", std::nullopt, 5 * 1024, 2 * 1024},
      {"5 kB under 2 kB, an existing file", QByteArray("old file\r\n"), 5 * 1024, 2 * 1024},
      {"5 kB under 2 kB, an existing empty file", QByteArray(), 5 * 1024, 2 * 1024},
      {"200 kB under 64 kB, a new file", std::nullopt, 200 * 1024, 64 * 1024},
      {"200 kB under 64 kB, an existing file", QByteArray("old file\r\n"), 200 * 1024, 64 * 1024},
  };
  for (const WriteFault& fault : faults) {
    // The child starts afresh in its own folder, checks everything itself and answers with its
    // exit code; a signal means the write ended the process.
    const auto child = [&fault] {
      int code = 1;
      {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("history.txt"));
        if (fault.existing) WriteBytes(path, *fault.existing);
        code = SaveBeyondTheFileSizeLimit(path, fault);
      }
      std::exit(code);
    };
    EXPECT_EXIT(child(), testing::ExitedWithCode(0), "") << "case " << fault.name;
  }
#endif
}

}  // namespace
