// SPDX-License-Identifier: GPL-3.0-or-later
// The history loader on arbitrary file bytes, through a real log on the offscreen platform. For
// every file:
//   - loading never fails or crashes (the file is far below the capacity);
//   - the log's text has no NUL and only CR LF line breaks;
//   - saved again, the bytes are the file's own with CR LF, lone CR and lone LF each written as
//     CR LF and nothing from the first NUL on; so a CR LF-only, NUL-free file comes back byte for
//     byte;
//   - the file that was loaded is left as it was.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "common/ui/history/history_log.h"
#include "fuzz/offscreen_application.h"

namespace {

QTemporaryDir* g_folder;
common::HistoryLog* g_log;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "history load: %s\n", what);
  std::abort();
}

void Expect(bool condition, const char* what) {
  if (!condition) Fail(what);
}

// The line-break rule written out on its own: CR LF, then any other CR, then any other LF, each
// one break; the text box ends its text at the first NUL.
QByteArray Normalised(const QByteArray& bytes) {
  QByteArray text;
  for (qsizetype i = 0; i < bytes.size() && bytes[i] != '\0'; ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text += bytes[i] == '\r' || bytes[i] == '\n' ? QByteArray("\r\n") : QByteArray(1, bytes[i]);
  }
  return text;
}

bool OnlyCrLfBreaks(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'\0') return false;
    if (text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n')) return false;
    if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r')) return false;
  }
  return true;
}

QByteArray ReadBack(const QString& path) {
  QFile file(path);
  Expect(file.open(QIODevice::ReadOnly), "cannot read a file back");
  return file.readAll();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  g_folder = fuzz_support::StartOffscreenApplication(argc, argv);
  g_log = new common::HistoryLog;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString loaded = g_folder->filePath(QStringLiteral("loaded.txt"));
  const QString saved = g_folder->filePath(QStringLiteral("saved.txt"));
  {
    QFile file(loaded);
    Expect(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the input");
    Expect(file.write(bytes) == bytes.size(), "cannot write the input");
  }
  try {
    g_log->LoadFromFile(loaded);
    Expect(OnlyCrLfBreaks(g_log->Text()), "a NUL or a break other than CR LF in the text");
    g_log->SaveToFile(saved);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    Fail("a file action failed");
  }
  const QByteArray expected = Normalised(bytes);
  Expect(ReadBack(saved) == expected, "saved bytes differ from the normalised file");
  Expect(ReadBack(loaded) == bytes, "loading changed the file");
  return 0;
}
