// SPDX-License-Identifier: GPL-3.0-or-later
// A kept history read a part at a time, with arbitrary bytes placed across the boundaries of its
// parts: the megabytes the file is read in, and the parts a history comes into its box in at a
// start. The first byte picks the boundary (the first or the second of the restore's parts, the
// first or the second megabyte of the file), the next two how far before it the bytes begin; lines
// of plain text fill the file up to them. For every file:
//   - the bytes read are the file's up to its first NUL, whatever part a NUL, a CR or an LF falls
//     in;
//   - the text, and the text that comes into a box part by part, is the file's with CR LF, lone CR
//     and lone LF each one CR LF, each byte a Windows-1251 character: a CR LF split by a boundary
//     is still one break.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "common/numbers/cp1251.h"
#include "common/ui/history/history_log.h"
#include "common/ui/history/history_restore.h"
#include "fuzz/offscreen_application.h"

namespace {

QTemporaryDir* g_folder;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "history read in parts: %s\n", what);
  std::abort();
}

void Expect(bool condition, const char* what) {
  if (!condition) Fail(what);
}

// The boundaries: two of the restore's 32 kB parts, two of the reader's megabytes.
constexpr qsizetype kBoundaries[] = {32 * 1024, 64 * 1024, 1 << 20, 2 << 20};
constexpr qsizetype kLargestRestored = 64 * 1024;  // beyond, the box's layout would slow the run

// The text of a file's bytes by the rule written out on its own.
QString TextOf(const QByteArray& bytes) {
  QString text;
  for (qsizetype i = 0; i < bytes.size() && bytes[i] != '\0'; ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    if (bytes[i] == '\r' || bytes[i] == '\n') {
      text += QStringLiteral("\r\n");
    } else {
      text += QChar(common::cp1251::ToUnicode(static_cast<unsigned char>(bytes[i])));
    }
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  g_folder = fuzz_support::StartOffscreenApplication(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const qsizetype boundary = kBoundaries[data[0] % std::size(kBoundaries)];
  const qsizetype before = (data[1] | data[2] << 8) % 4096;
  const QByteArray tail(reinterpret_cast<const char*>(data) + 3, static_cast<qsizetype>(size - 3));
  QByteArray bytes;
  const QByteArray line = "Q = 12 423,5 kg\r\n";
  bytes.reserve(boundary + tail.size());
  while (bytes.size() < boundary - before) bytes += line;
  bytes.truncate(boundary - before);
  bytes += tail;

  const QString path = g_folder->filePath(QStringLiteral("history.txt"));
  {
    QFile file(path);
    Expect(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the input");
    Expect(file.write(bytes) == bytes.size(), "cannot write the input");
  }
  const qsizetype nul = bytes.indexOf('\0');
  const QByteArray expectedBytes = nul >= 0 ? bytes.first(nul) : bytes;
  const QString expectedText = TextOf(bytes);
  try {
    Expect(common::ReadHistoryFile(path) == expectedBytes, "bytes other than the file's");
    Expect(common::ReadHistoryText(path) == expectedText, "a text other than the file's");
    if (bytes.size() <= kLargestRestored) {
      common::HistoryLog log;
      bool done = false;
      common::HistoryRestore restore(
          nullptr, [&done](common::HistoryLog&, const common::FileError* failure) {
            Expect(failure == nullptr, "a restore failed");
            done = true;
          });
      restore.Add(log, path);
      log.MakeWhole();
      Expect(done, "a restore not done");
      Expect(log.Text() == expectedText, "a restored text other than the file's");
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    Fail("a file action failed");
  }
  return 0;
}
