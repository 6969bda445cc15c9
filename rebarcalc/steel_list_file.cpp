// SPDX-License-Identifier: GPL-3.0-or-later
#include "rebarcalc/steel_list_file.h"

#include <algorithm>
#include <array>

#include "common/numbers/cp1251.h"

namespace rebarcalc {
namespace {

const std::array<std::string, kPositionFieldCount> kHeading = {
    "Элемент", "Поз.", "Класс", "Диаметр, мм", "Длина, мм", "Кол., шт", "Примечание", "п.м."};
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

// The number of cells a heading row names: the first form's six or all of them; 0 for a row that
// is no heading.
std::size_t HeadingWidth(const Row& row) {
  if (row.size() != kClassicFieldCount && row.size() != kHeading.size()) return 0;
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (Trimmed(row[i]) != kHeading[i]) return 0;
  }
  return row.size();
}

// A row of too many fields keeps the rest in its last cell, so that nothing read is lost.
PositionText PositionOf(const Row& row, std::size_t width) {
  PositionText position;
  for (std::size_t i = 0; i < row.size(); ++i) {
    const std::size_t cell = std::min<std::size_t>(i, width - 1);
    if (i > cell) position.cells[cell] += ';';
    position.cells[cell] += row[i];
  }
  return position;
}

// The cells a list needs: the first form's six while no position has a note or running metres,
// so that such a list is saved as it always was.
std::size_t WidthOf(const std::vector<PositionText>& positions) {
  for (const PositionText& position : positions) {
    for (std::size_t i = kClassicFieldCount; i < position.cells.size(); ++i) {
      if (!position.cells[i].empty()) return kPositionFieldCount;
    }
  }
  return kClassicFieldCount;
}

std::vector<PositionText> PositionsOf(const std::vector<Row>& rows, std::size_t first,
                                      std::size_t width) {
  std::vector<PositionText> positions;
  positions.reserve(rows.size());
  for (std::size_t i = first; i < rows.size(); ++i) {
    // A row of empty fields, which spreadsheets write under a table, holds nothing.
    if (std::all_of(rows[i].begin(), rows[i].end(), IsBlank)) continue;
    positions.push_back(PositionOf(rows[i], width));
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

void AppendRow(std::string& text, const std::string* fields, std::size_t count, char separator) {
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) text += separator;
    text += CsvField(fields[i], separator);
  }
  text += "\r\n";
}

void AppendRow(std::string& text, const std::vector<std::string>& fields, char separator) {
  AppendRow(text, fields.data(), fields.size(), separator);
}

}  // namespace

std::string PositionListText(const std::vector<PositionText>& positions) {
  const std::size_t width = WidthOf(positions);
  std::string text;
  AppendRow(text, kHeading.data(), width, ';');
  for (const PositionText& position : positions) {
    AppendRow(text, position.cells.data(), width, ';');
  }
  return text;
}

std::vector<PositionText> ReadPositionList(std::string_view bytes) {
  if (bytes.find('\0') != std::string_view::npos) {
    throw NotAPositionList("Файл не является списком позиций: в нем двоичные данные");
  }
  const std::vector<Row> rows = SplitRows(FileText(bytes), ';');
  if (rows.empty()) throw NotAPositionList("Файл пуст: в нем нет списка позиций");
  const std::size_t width = HeadingWidth(rows.front());
  if (width == 0) {
    throw NotAPositionList(
        "Файл не является списком позиций: его первая строка не «Элемент;Поз.;Класс;Диаметр, "
        "мм;Длина, мм;Кол., шт»");
  }
  return PositionsOf(rows, 1, width);
}

std::string PositionRowsText(const std::vector<PositionText>& positions) {
  const std::size_t width = WidthOf(positions);
  std::string text;
  for (const PositionText& position : positions) {
    AppendRow(text, position.cells.data(), width, '\t');
  }
  return text;
}

std::vector<PositionText> ReadPositionRows(std::string_view text) {
  const std::vector<Row> rows = SplitRows(text, '\t');
  const std::size_t heading = rows.empty() ? 0 : HeadingWidth(rows.front());
  return PositionsOf(rows, heading > 0 ? 1 : 0, heading > 0 ? heading : kPositionFieldCount);
}

std::string TableCsvBytes(const TextTable& table, const common::Separators& separators,
                          const std::string& note) {
  std::string text(kByteOrderMark);
  std::vector<std::string> fields(table.ColumnCount());
  for (int row = 0; row < table.RowCount(); ++row) {
    for (int column = 0; column < table.ColumnCount(); ++column) {
      fields[column] = table.Cell(row, column, separators);
      // A heading broken into lines for paper is one line in a spreadsheet.
      std::replace(fields[column].begin(), fields[column].end(), '\n', ' ');
    }
    AppendRow(text, fields, ';');
  }
  if (!note.empty()) AppendRow(text, std::vector<std::string>{note}, ';');
  return text;
}

}  // namespace rebarcalc
