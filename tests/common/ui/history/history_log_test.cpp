// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/history/history_log.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTextCursor>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/ui_fixture.h"

namespace {

using common::FileError;
using common::HistoryLog;
using ui_test::ReadBytes;
using ui_test::WriteBytes;

// The Windows-1251 bytes of a text written in UTF-8 below.
QByteArray Cp1251(const char* utf8) {
  QByteArray bytes;
  for (const QChar c : QString::fromUtf8(utf8)) {
    if (c.unicode() < 0x80) {
      bytes += static_cast<char>(c.unicode());
    } else if (c.unicode() >= 0x0410 && c.unicode() <= 0x044F) {
      bytes += static_cast<char>(0xC0 + c.unicode() - 0x0410);
    } else if (c.unicode() == 0x00A0) {
      bytes += '\xA0';
    } else {
      ADD_FAILURE() << "no byte for U+" << std::hex << int{c.unicode()} << " in this helper";
    }
  }
  return bytes;
}

std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const FileError& error) {
    return error.what();
  }
  return "";
}

class HistoryLogTest : public ui_test::UiTest {
 protected:
  void Load(HistoryLog& log, const QByteArray& bytes) {
    WriteBytes(PathOf("in.txt"), bytes);
    log.LoadFromFile(PathOf("in.txt"));
  }
  QByteArray Saved(const HistoryLog& log) {
    log.SaveToFile(PathOf("out.txt"));
    return ReadBytes(PathOf("out.txt"));
  }
  static int End(const HistoryLog& log) { return log.document()->characterCount() - 1; }
};

TEST_F(HistoryLogTest, AppendRuleInEveryStateOfTheText) {
  struct Case {
    const char* name;
    HistoryLog::Start start;
    const char* loaded;              // a file loaded first, or nullptr
    const char* typed;               // typed at the end first, or nullptr
    std::vector<const char*> lines;  // "" is Append empty line
    const char* expected;
  };
  const Case cases[] = {
      {"fresh rebarcalc log", HistoryLog::Start::Empty, nullptr, nullptr, {}, ""},
      {"fresh slantcalc log", HistoryLog::Start::OneEmptyLine, nullptr, nullptr, {}, "\r\n"},
      {"rebarcalc: one line and the empty line",
       HistoryLog::Start::Empty,
       nullptr,
       nullptr,
       {"L", ""},
       "L\r\n\r\n"},
      {"empty line into an empty log", HistoryLog::Start::Empty, nullptr, nullptr, {""}, "\r\n"},
      {"slantcalc: two lines and the empty line",
       HistoryLog::Start::OneEmptyLine,
       nullptr,
       nullptr,
       {"L1", "L2", ""},
       "\r\nL1\r\nL2\r\n\r\n"},
      {"two results in a row",
       HistoryLog::Start::Empty,
       nullptr,
       nullptr,
       {"A", "", "B", ""},
       "A\r\n\r\nB\r\n\r\n"},
      {"loaded file without a final break",
       HistoryLog::Start::Empty,
       "a\nb\rc",
       nullptr,
       {"L", "", "M", ""},
       "a\r\nb\r\nc\r\nL\r\nM\r\n\r\n"},
      {"user typed at the end", HistoryLog::Start::OneEmptyLine, nullptr, "x", {"L"}, "\r\nx\r\nL"},
      {"no-break space and Cyrillic kept",
       HistoryLog::Start::Empty,
       nullptr,
       nullptr,
       {"Q = 12\u00A0423,5 кг", ""},
       "Q = 12\u00A0423,5 кг\r\n\r\n"},
      {"characters the code page lacks become ?",
       HistoryLog::Start::Empty,
       nullptr,
       nullptr,
       {"α≤β \U0001F600"},
       "??? ?\r\n"},
  };
  for (const Case& c : cases) {
    HistoryLog log(nullptr, c.start);
    if (c.loaded) Load(log, c.loaded);
    if (c.typed) {
      log.moveCursor(QTextCursor::End);
      QTest::keyClicks(&log, QString::fromUtf8(c.typed));
    }
    for (const char* line : c.lines) {
      if (*line == '\0') {
        log.AppendEmptyLine();
      } else {
        log.AppendLine(line);
      }
    }
    EXPECT_EQ(log.Text().toStdString(), c.expected) << "case " << c.name;
    if (!c.lines.empty()) {
      EXPECT_EQ(log.textCursor().position(), End(log)) << "case " << c.name << ": caret";
    }
    EXPECT_EQ(Saved(log), Cp1251(c.expected)) << "case " << c.name << ": saved bytes";
  }
}

TEST_F(HistoryLogTest, ClearEmptiesEverythingAndSavesZeroBytes) {
  HistoryLog log(nullptr, HistoryLog::Start::OneEmptyLine);
  log.AppendLine("L");
  QTest::keyClicks(&log, "typed");
  log.Clear();
  EXPECT_EQ(log.Text(), "");
  EXPECT_EQ(log.textCursor().position(), 0);
  EXPECT_EQ(Saved(log), QByteArray());
}

// Clear and Open are steps of the box's undo history, in their order with appended lines and
// typing: a slip of the mouse loses nothing. Redo is Ctrl+Y and Ctrl+Shift+Z alike.
TEST_F(HistoryLogTest, ClearAndOpenAreUndoneAndRedoneInTheBoxsOrder) {
  const auto undo = [](HistoryLog& log) { QTest::keyClick(&log, Qt::Key_Z, Qt::ControlModifier); };
  const auto redoY = [](HistoryLog& log) { QTest::keyClick(&log, Qt::Key_Y, Qt::ControlModifier); };
  const auto redoShiftZ = [](HistoryLog& log) {
    QTest::keyClick(&log, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  };
  const QString before = "\r\nКласс бетона В20\r\n\r\n";

  {  // Clear, clicked twice
    HistoryLog log(nullptr, HistoryLog::Start::OneEmptyLine);
    log.AppendLine("Класс бетона В20");
    log.AppendEmptyLine();
    log.Clear();
    log.Clear();
    undo(log);
    EXPECT_EQ(log.Text(), before);
    redoY(log);
    EXPECT_EQ(log.Text(), "");
    undo(log);
    EXPECT_EQ(log.Text(), before);
    redoShiftZ(log);
    EXPECT_EQ(log.Text(), "");
  }
  {  // Open
    HistoryLog log(nullptr, HistoryLog::Start::OneEmptyLine);
    log.AppendLine("Класс бетона В20");
    log.AppendEmptyLine();
    Load(log, "b\r\n");
    undo(log);
    EXPECT_EQ(log.Text(), before);
    EXPECT_EQ(Saved(log), Cp1251("\r\nКласс бетона В20\r\n\r\n"));
    redoY(log);
    EXPECT_EQ(log.Text(), "b\r\n");
  }
  {  // a calculation after a Clear is undone first, in one step, then the Clear
    HistoryLog log;
    log.AppendLine("a");
    log.Clear();
    log.AppendLines({"c", "Внимание: d", ""});
    undo(log);
    EXPECT_EQ(log.Text(), "");
    undo(log);
    EXPECT_EQ(log.Text(), "a\r\n");
    redoY(log);
    EXPECT_EQ(log.Text(), "");
    redoShiftZ(log);
    EXPECT_EQ(log.Text(), "c\r\nВнимание: d\r\n\r\n");
  }
  {  // the last Clear or Open is undone; what came before it is not kept
    HistoryLog log;
    log.AppendLine("a");
    log.Clear();
    QTest::keyClicks(&log, "xy");
    Load(log, "b\r\n");
    undo(log);
    EXPECT_EQ(log.Text(), "xy");
    undo(log);
    EXPECT_EQ(log.Text(), "xy");
  }
}

// The context menu's own Undo and Redo entries do the same as the keys.
TEST_F(HistoryLogTest, ContextMenuUndoBringsBackAClearedLog) {
  HistoryLog log;
  log.AppendLine("a");
  log.Clear();
  const auto trigger = [&log](const char* name) {
    const std::unique_ptr<QMenu> menu(log.createStandardContextMenu());
    auto* action = menu->findChild<QAction*>(name);
    ASSERT_NE(action, nullptr) << name;
    ASSERT_TRUE(action->isEnabled()) << name;
    action->trigger();
  };
  trigger("edit-undo");
  EXPECT_EQ(log.Text(), "a\r\n");
  trigger("edit-redo");
  EXPECT_EQ(log.Text(), "");
}

TEST_F(HistoryLogTest, LoadNormalisesBreaksAndSaveWritesTheTextBackByteForByte) {
  struct Case {
    const char* name;
    QByteArray file;
    const char* text;  // UTF-8 of the log's text
    QByteArray saved;
  };
  const Case cases[] = {
      {"CR LF kept", "a\r\nb\r\n\r\n", "a\r\nb\r\n\r\n", "a\r\nb\r\n\r\n"},
      {"lone LF", "a\nb", "a\r\nb", "a\r\nb"},
      {"lone CR", "a\rb\r", "a\r\nb\r\n", "a\r\nb\r\n"},
      {"LF CR is two breaks", "a\n\rb", "a\r\n\r\nb", "a\r\n\r\nb"},
      {"CR CR LF is two breaks", "a\r\r\nb", "a\r\n\r\nb", "a\r\n\r\nb"},
      {"NUL ends the text", QByteArray("ab\r\nc\0d\r\n", 9), "ab\r\nc", "ab\r\nc"},
      {"NUL first", QByteArray("\0abc", 4), "", ""},
      {"UTF-8 byte-order mark is three characters", "\xEF\xBB\xBFx\r\n", "п»їx\r\n",
       "\xEF\xBB\xBFx\r\n"},
      {"no-break space",
       "1\xA0"
       "234,5\r\n",
       "1\u00A0234,5\r\n",
       "1\xA0"
       "234,5\r\n"},
      {"Cyrillic", "\xD5\xEE\xEC\xF3\xF2\xFB", "Хомуты", "\xD5\xEE\xEC\xF3\xF2\xFB"},
      {"empty file", "", "", ""},
  };
  for (const Case& c : cases) {
    HistoryLog log(nullptr, HistoryLog::Start::OneEmptyLine);
    log.AppendLine("old");
    Load(log, c.file);
    EXPECT_EQ(log.Text(), QString::fromUtf8(c.text)) << "case " << c.name;
    EXPECT_EQ(log.textCursor().position(), 0) << "case " << c.name << ": caret";
    EXPECT_EQ(Saved(log), c.saved) << "case " << c.name;
  }
}

TEST_F(HistoryLogTest, EveryByteValueRoundTrips) {
  QByteArray bytes;
  for (int byte = 1; byte < 0x100; ++byte) {
    if (byte != '\r' && byte != '\n') bytes += static_cast<char>(byte);
  }
  bytes += "\r\n";
  HistoryLog log;
  Load(log, bytes);
  const QString text = log.Text();
  ASSERT_EQ(text.size(), bytes.size());
  EXPECT_EQ(text.at(bytes.indexOf('\x98')), QChar(0x0098));
  EXPECT_EQ(text.at(bytes.indexOf('\xA0')), QChar(0x00A0));
  EXPECT_EQ(text.at(bytes.indexOf('\x88')), QChar(0x20AC));
  EXPECT_EQ(text.at(bytes.indexOf('\xB9')), QChar(0x2116));
  EXPECT_EQ(text.at(bytes.indexOf('\xC0')), QChar(0x0410));
  EXPECT_EQ(text.at(bytes.indexOf('\xFF')), QChar(0x044F));
  EXPECT_EQ(Saved(log), bytes);
}

TEST_F(HistoryLogTest, LoadingTheSameTextChangesNothing) {
  HistoryLog log;
  log.AppendLine("a");
  log.AppendEmptyLine();
  const int caret = log.textCursor().position();
  ASSERT_GT(caret, 0);
  Load(log, "a\r\n\r\n");
  EXPECT_EQ(log.textCursor().position(), caret);
  Load(log, "a\n\n");  // the same text once normalised
  EXPECT_EQ(log.textCursor().position(), caret);
  Load(log, "b\r\n");
  EXPECT_EQ(log.textCursor().position(), 0);
}

TEST_F(HistoryLogTest, FailedFileActionsKeepTheLogAndTheOldFile) {
#ifndef _WIN32
  // A write beyond the file size limit must fail with an error, not end the test program.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  const QString existing = PathOf("existing.txt");
  const QByteArray oldBytes = "old file\r\n";
  const QString missingFolder = PathOf("no such folder/x.txt");
  const QString folder = PathOf("folder");
  ASSERT_TRUE(QDir().mkpath(folder));
#ifdef _WIN32
  // Windows words the reason itself (and differently for a missing file and a missing folder).
  const std::string noSuchFile = "…";
#else
  const std::string noSuchFile = std::strerror(ENOENT);
#endif
  struct Case {
    const char* name;
    std::function<void(HistoryLog&)> action;
    std::string expected;  // the whole message, or its beginning when it ends in "…"
  };
  const Case cases[] = {
      {"open a missing file", [&](HistoryLog& log) { log.LoadFromFile(PathOf("missing.txt")); },
       "Cannot open file \"" + PathOf("missing.txt").toStdString() + "\". " + noSuchFile},
      {"open in a missing folder", [&](HistoryLog& log) { log.LoadFromFile(missingFolder); },
       "Cannot open file \"" + missingFolder.toStdString() + "\". " + noSuchFile},
      {"open a folder", [&](HistoryLog& log) { log.LoadFromFile(folder); },
       "Cannot open file \"" + folder.toStdString() + "\". …"},
      {"save into a missing folder", [&](HistoryLog& log) { log.SaveToFile(missingFolder); },
       "Cannot create file \"" + missingFolder.toStdString() + "\". …"},
      {"save over a folder", [&](HistoryLog& log) { log.SaveToFile(folder); },
       "Cannot create file \"" + folder.toStdString() + "\". …"},
#ifndef _WIN32  // Windows has no file-size limit to stand for a full disk
      {"save on a full disk",
       [&](HistoryLog& log) {
         rlimit old{};
         getrlimit(RLIMIT_FSIZE, &old);
         rlimit small = old;
         small.rlim_cur = 4;
         setrlimit(RLIMIT_FSIZE, &small);
         try {
           log.SaveToFile(existing);
         } catch (...) {
           setrlimit(RLIMIT_FSIZE, &old);
           throw;
         }
         setrlimit(RLIMIT_FSIZE, &old);
       },
       "Stream write error"},
#endif
  };
  for (const Case& c : cases) {
    WriteBytes(existing, oldBytes);
    HistoryLog log(nullptr, HistoryLog::Start::OneEmptyLine);
    log.AppendLine(std::string(100000, 'x'));
    log.AppendEmptyLine();
    const QString before = log.Text();

    const std::string message = MessageOf([&] { c.action(log); });
    const std::string ellipsis = "…";
    if (c.expected.ends_with(ellipsis)) {
      const std::string prefix = c.expected.substr(0, c.expected.size() - ellipsis.size());
      EXPECT_TRUE(message.starts_with(prefix)) << "case " << c.name << ": " << message;
      EXPECT_GT(message.size(), prefix.size()) << "case " << c.name << ": a reason";
      // The reason ends in a word, in whatever language the system speaks: no stop, no line break.
      EXPECT_TRUE(QString::fromStdString(message).back().isLetterOrNumber())
          << "case " << c.name << ": " << message;
    } else {
      EXPECT_EQ(message, c.expected) << "case " << c.name;
    }
    EXPECT_EQ(log.Text(), before) << "case " << c.name;
    EXPECT_EQ(ReadBytes(existing), oldBytes) << "case " << c.name;
    EXPECT_EQ(Files(), QStringList{"existing.txt"}) << "case " << c.name << ": files left";
  }
}

TEST_F(HistoryLogTest, AFileBeyondTheCapacityIsRefusedWithoutReadingIt) {
  struct Case {
    const char* name;
    QString path;
  };
  const QString huge = PathOf("huge.txt");
  {
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(HistoryLog::kCapacity + 1));  // sparse: nothing is written
  }
  const Case cases[] = {
      {"a file one byte too long", huge},
      {"an endless device", "/dev/zero"},
  };
  for (const Case& c : cases) {
    HistoryLog log;
    log.AppendLine("kept");
    EXPECT_EQ(MessageOf([&] { log.LoadFromFile(c.path); }), "Text exceeds memo capacity")
        << "case " << c.name;
    EXPECT_EQ(log.Text(), "kept\r\n") << "case " << c.name;
  }
}

// A long file is read a megabyte at a time; what the log takes must not depend on where the
// parts end. A file exactly as long as the log's capacity, all its breaks CR LF, is taken whole,
// though one of its breaks has its CR at the end of the first megabyte and its LF at the start of
// the second; one lone CR more (two characters in the log) is one too many; and a NUL in a later
// part still ends the text.
TEST_F(HistoryLogTest, ALongFileIsReadInPartsAsItWouldBeWhole) {
  constexpr qsizetype kMegabyte = 1 << 20;
  struct Case {
    const char* name;
    QByteArray tail;         // after the straddling break, up to the capacity
    qsizetype expectedSize;  // -1: refused
  };
  const qsizetype rest = HistoryLog::kCapacity - kMegabyte - 1;
  const Case cases[] = {
      {"exactly the capacity", QByteArray(rest, 'a'), HistoryLog::kCapacity},
      {"a lone CR too many", QByteArray(rest - 1, 'a') + "\r", -1},
      {"a NUL in the third megabyte",
       QByteArray(kMegabyte + 9, 'a') + '\0' + QByteArray(rest - kMegabyte - 10, 'b'),
       2 * kMegabyte + 10},
  };
  const QString path = PathOf("long.txt");
  for (const Case& c : cases) {
    const QByteArray bytes = QByteArray(kMegabyte - 1, 'a') + "\r\n" + c.tail;
    ASSERT_EQ(bytes.size(), HistoryLog::kCapacity) << "case " << c.name;
    WriteBytes(path, bytes);
    if (c.expectedSize < 0) {
      EXPECT_EQ(MessageOf([&] { common::ReadHistoryFile(path); }), "Text exceeds memo capacity")
          << "case " << c.name;
      continue;
    }
    const QByteArray read = common::ReadHistoryFile(path);
    EXPECT_EQ(read.size(), c.expectedSize) << "case " << c.name;
    EXPECT_EQ(read.sliced(kMegabyte - 2, 4), "a\r\na") << "case " << c.name;
    EXPECT_EQ(read.back(), 'a') << "case " << c.name;
  }
}

TEST_F(HistoryLogTest, CopyPutsTheRawSelectionOnTheClipboard) {
  struct Case {
    const char* name;
    int from, to;  // selection; from == to selects nothing
    const char* clipboard;
  };
  // Text: "1\u00A0234,5" CR LF "Б" CR LF
  const Case cases[] = {
      {"no selection leaves the clipboard", 3, 3, "before"},
      {"within a line, no-break space kept", 0, 4, "1\u00A023"},
      {"across a line break", 4, 9, "4,5\r\nБ"},
      {"everything", 0, 10, "1\u00A0234,5\r\nБ\r\n"},
  };
  for (const Case& c : cases) {
    HistoryLog log;
    log.AppendLine("1\u00A0234,5");
    log.AppendLine("Б");
    QGuiApplication::clipboard()->setText("before");
    QTextCursor cursor = log.textCursor();
    cursor.setPosition(c.from);
    cursor.setPosition(c.to, QTextCursor::KeepAnchor);
    log.setTextCursor(cursor);
    log.CopySelection();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(c.clipboard))
        << "case " << c.name;
  }
}

TEST_F(HistoryLogTest, PasteInsertsTheClipboardTextAtTheCaret) {
  struct Case {
    const char* name;
    const char* clipboard;  // nullptr: the clipboard holds no text
    int from, to;           // caret, or a selection to replace
    const char* expected;
  };
  // Text before: "AB" CR LF
  const Case cases[] = {
      {"at the caret", "x", 1, 1, "AxB\r\n"},
      {"replacing the selection", "x", 0, 2, "x\r\n"},
      {"right after a calculation", "x", 3, 3, "AB\r\nx"},
      {"breaks of any kind", "1\n2\r3\r\n4", 2, 2, "AB1\r\n2\r\n3\r\n4\r\n"},
      {"characters the code page lacks", "ω\u2028Ж", 0, 0, "?\r\nЖAB\r\n"},
      {"no text on the clipboard", nullptr, 0, 2, "AB\r\n"},
      {"an empty text on the clipboard", "", 0, 2, "AB\r\n"},
  };
  for (const Case& c : cases) {
    HistoryLog log;
    log.AppendLine("AB");
    auto* data = new QMimeData;
    if (c.clipboard) data->setText(QString::fromUtf8(c.clipboard));
    QGuiApplication::clipboard()->setMimeData(data);
    QTextCursor cursor = log.textCursor();
    cursor.setPosition(c.from);
    cursor.setPosition(c.to, QTextCursor::KeepAnchor);
    log.setTextCursor(cursor);
    log.PasteClipboard();
    EXPECT_EQ(log.Text().toStdString(), c.expected) << "case " << c.name;
  }
}

// Key presses as a keyboard layout sends them: the key and the character it types.
void Type(HistoryLog& log, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  for (const QChar c : text) {
    const int key = c == u'\r' ? Qt::Key_Return : Qt::Key_unknown;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(c));
    QCoreApplication::sendEvent(&log, &press);
  }
}

TEST_F(HistoryLogTest, TypedTextStaysInTheCodePage) {
  HistoryLog log;
  Type(log, QString::fromUtf8("aω"));
  Type(log, "\r", Qt::ShiftModifier);  // a line separator inside the block, were it not mended
  Type(log, QString::fromUtf8("ё\u00A0"));
  EXPECT_EQ(log.Text().toStdString(), "a?\r\nё\u00A0");
}

}  // namespace
