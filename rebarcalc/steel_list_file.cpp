// SPDX-License-Identifier: GPL-3.0-or-later
#include "rebarcalc/steel_list_file.h"

#include <algorithm>
#include <array>

#include "common/numbers/cp1251.h"

namespace rebarcalc {
namespace {

const std::array<std::string, kPositionFieldCount> kHeading = {
    "Элемент", "Поз.", "Класс", "Диаметр, мм", "Длина, мм", "Кол., шт"};
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void AppendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Whether every byte is part of a well-formed UTF-8 character.
bool IsUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const int more = lead < 0x80         ? 0
                     : (lead >> 5) == 6  ? 1
                     : (lead >> 4) == 14 ? 2
                     : (lead >> 3) == 30 ? 3
                                         : -1;
    if (more < 0 || i + more >= bytes.size()) return false;
    char32_t c = more == 0 ? lead : lead & (0x3F >> more);
    for (int k = 1; k <= more; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      c = (c << 6) | (next & 0x3F);
    }
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (c < kLeast[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += more + 1;
  }
  return true;
}

// The file's text in UTF-8: after a byte-order mark, or where every byte is well-formed UTF-8,
// as it is; otherwise each byte a Windows-1251 character.
std::string FileText(std::string_view bytes) {
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    return std::string(bytes.substr(kByteOrderMark.size()));
  }
  if (IsUtf8(bytes)) return std::string(bytes);
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const char byte : bytes) {
    AppendUtf8(text, common::cp1251::ToUnicode(static_cast<unsigned char>(byte)));
  }
  return text;
}

using Row = std::vector<std::string>;

// Splits text into rows of fields at `separator` and at CR LF, lone CR or lone LF. A field in
// double quotes may hold the separator, a line break (which becomes a blank) and "" for a quote.
std::vector<Row> SplitRows(std::string_view text, char separator) {
  std::vector<Row> rows;
  Row row;
  std::string field;
  bool quoted = false;
  bool rowStarted = false;
  const auto endRow = [&] {
    if (rowStarted) {
      row.push_back(std::move(field));
      rows.push_back(std::move(row));
    }
    row.clear();
    field.clear();
    rowStarted = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else if (c == '\r' || c == '\n') {
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        field += ' ';
      } else {
        field += c;
      }
      continue;
    }
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      endRow();
      continue;
    }
    rowStarted = true;
    if (c == separator) {
      row.push_back(std::move(field));
      field.clear();
    } else if (c == '"' && field.empty()) {
      quoted = true;
    } else {
      field += c;
    }
  }
  endRow();
  return rows;
}

bool IsBlank(const std::string& field) {
  return field.find_first_not_of(" \t") == std::string::npos;
}

std::string Trimmed(const std::string& field) {
  if (IsBlank(field)) return {};
  return field.substr(field.find_first_not_of(" \t"),
                      field.find_last_not_of(" \t") - field.find_first_not_of(" \t") + 1);
}

bool IsHeading(const Row& row) {
  if (row.size() != kHeading.size()) return false;
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (Trimmed(row[i]) != kHeading[i]) return false;
  }
  return true;
}

// A row of too many fields keeps the rest in its last cell, so that nothing read is lost.
PositionText PositionOf(const Row& row) {
  PositionText position;
  for (std::size_t i = 0; i < row.size(); ++i) {
    const std::size_t cell = std::min<std::size_t>(i, kPositionFieldCount - 1);
    if (i > cell) position.cells[cell] += ';';
    position.cells[cell] += row[i];
  }
  return position;
}

std::vector<PositionText> PositionsOf(const std::vector<Row>& rows, std::size_t first) {
  std::vector<PositionText> positions;
  positions.reserve(rows.size());
  for (std::size_t i = first; i < rows.size(); ++i) {
    // A row of empty fields, which spreadsheets write under a table, holds nothing.
    if (std::all_of(rows[i].begin(), rows[i].end(), IsBlank)) continue;
    positions.push_back(PositionOf(rows[i]));
  }
  return positions;
}

std::string CsvField(const std::string& field, char separator) {
  if (field.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string::npos) {
    return field;
  }
  std::string quoted = "\"";
  for (const char c : field) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + '"';
}

template <typename Fields>
void AppendRow(std::string& text, const Fields& fields, char separator) {
  bool first = true;
  for (const auto& field : fields) {
    if (!first) text += separator;
    first = false;
    text += CsvField(field, separator);
  }
  text += "\r\n";
}

}  // namespace

std::string PositionListText(const std::vector<PositionText>& positions) {
  std::string text;
  AppendRow(text, kHeading, ';');
  for (const PositionText& position : positions) AppendRow(text, position.cells, ';');
  return text;
}

std::vector<PositionText> ReadPositionList(std::string_view bytes) {
  if (bytes.find('\0') != std::string_view::npos) {
    throw NotAPositionList("Файл не является списком позиций: в нем двоичные данные");
  }
  const std::vector<Row> rows = SplitRows(FileText(bytes), ';');
  if (rows.empty()) throw NotAPositionList("Файл пуст: в нем нет списка позиций");
  if (!IsHeading(rows.front())) {
    throw NotAPositionList(
        "Файл не является списком позиций: его первая строка не «Элемент;Поз.;Класс;Диаметр, "
        "мм;Длина, мм;Кол., шт»");
  }
  return PositionsOf(rows, 1);
}

std::string PositionRowsText(const std::vector<PositionText>& positions) {
  std::string text;
  for (const PositionText& position : positions) AppendRow(text, position.cells, '\t');
  return text;
}

std::vector<PositionText> ReadPositionRows(std::string_view text) {
  const std::vector<Row> rows = SplitRows(text, '\t');
  return PositionsOf(rows, !rows.empty() && IsHeading(rows.front()) ? 1 : 0);
}

std::string TableCsvBytes(const TextTable& table, const common::Separators& separators) {
  std::string text(kByteOrderMark);
  std::vector<std::string> fields(table.ColumnCount());
  for (int row = 0; row < table.RowCount(); ++row) {
    for (int column = 0; column < table.ColumnCount(); ++column) {
      fields[column] = table.Cell(row, column, separators);
    }
    AppendRow(text, fields, ';');
  }
  return text;
}

}  // namespace rebarcalc
