// SPDX-License-Identifier: GPL-3.0-or-later
// The steel list file on arbitrary bytes, opened and saved as the steel schedule window does. For
// every file:
//   - it opens as a list of positions, or is refused with NotAPositionList and a message; nothing
//     else is thrown;
//   - a list it opens as, saved, opens again, and saved again gives the very bytes of its first
//     save: nothing typed, read or written shifts between a save and the next.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/history/history_log.h"
#include "rebarcalc/steel_list_file.h"

namespace {

QTemporaryDir* g_folder;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "steel list file: %s\n", what);
  std::abort();
}

// Saved as the window saves a list, and read back.
QByteArray Saved(const std::vector<rebarcalc::PositionText>& positions) {
  const QString path = g_folder->filePath(QStringLiteral("list.csv"));
  try {
    common::SaveRawText(QString::fromStdString(rebarcalc::PositionListText(positions)), path);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    Fail("a save failed");
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Fail("cannot read a saved list back");
  return file.readAll();
}

std::vector<rebarcalc::PositionText> Opened(const QByteArray& bytes) {
  return rebarcalc::ReadPositionList(std::string_view(bytes.constData(), bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_folder = new QTemporaryDir;
  if (!g_folder->isValid()) Fail("no temporary folder");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  std::vector<rebarcalc::PositionText> positions;
  try {
    positions = Opened(bytes);
  } catch (const rebarcalc::NotAPositionList& refused) {
    if (std::string_view(refused.what()).empty()) Fail("a file refused without a message");
    return 0;
  }
  const QByteArray first = Saved(positions);
  std::vector<rebarcalc::PositionText> reopened;
  try {
    reopened = Opened(first);
  } catch (const rebarcalc::NotAPositionList& refused) {
    std::fprintf(stderr, "%s\n", refused.what());
    Fail("a saved list does not open");
  }
  if (Saved(reopened) != first) Fail("a list opened and saved again differs from its first save");
  return 0;
}
