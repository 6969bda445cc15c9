// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/batch/batch_csv.h"

#include <algorithm>
#include <stdexcept>

#include "common/numbers/cp1251.h"

namespace common {
namespace {

// The UTF-8 byte-order mark. ReadLine drops it only from the first line, and its presence settles
// the encoding as UTF-8.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Well-formed UTF-8: no stray continuation byte, no overlong form, no surrogate, nothing above
// U+10FFFF. Windows-1251 Cyrillic text almost never passes.
bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length;
    char32_t code;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, code = lead & 0x07;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // The smallest code each length may carry, so a three-byte form of a one-byte character is
    // refused. For two bytes, the lead's range already ensures this.
    const char32_t least = length == 3 ? 0x800 : length == 4 ? 0x10000 : 0;
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

// The code page has only characters of the Basic Multilingual Plane.
std::string Windows1251ToUtf8(std::string_view bytes) {
  std::string text;
  // Cyrillic letters take two bytes each, so this is only a guess for the common case; characters
  // needing three bytes grow the string past it.
  text.reserve(bytes.size() * 2);
  for (const char byte : bytes) {
    const char16_t unit = cp1251::ToUnicode(static_cast<unsigned char>(byte));
    if (unit < 0x80) {
      text += static_cast<char>(unit);
    } else if (unit < 0x800) {
      text += static_cast<char>(0xC0 | (unit >> 6));
      text += static_cast<char>(0x80 | (unit & 0x3F));
    } else {
      text += static_cast<char>(0xE0 | (unit >> 12));
      text += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (unit & 0x3F));
    }
  }
  return text;
}

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

CsvReader::CsvReader(std::istream& input) : input_(input) {
  std::string line;
  if (!ReadLine(line)) throw std::runtime_error("Нет строки заголовка");
  // The separator is taken from the header before its fields are split.
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') quoted = !quoted;
    if (!quoted && (c == ';' || c == ',')) {
      separator_ = c;
      break;
    }
  }
  // The header line is split again as a record, from the line already read.
  pendingLine_ = std::move(line);
  ReadRecord(header_);
  for (std::string& name : header_) name = std::string(Trimmed(name));
}

bool CsvReader::ReadLine(std::string& line) {
  if (pendingLine_) {
    line = std::move(*pendingLine_);
    pendingLine_.reset();
    return true;
  }
  if (!std::getline(input_, line)) return false;
  ++linesRead_;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (linesRead_ == 1 && line.starts_with(kByteOrderMark)) {
    line.erase(0, kByteOrderMark.size());
    encoding_ = Encoding::Utf8;
  }
  // The first line with a non-ASCII byte fixes the encoding for the rest of the input, and later
  // lines are read in it whatever they hold.
  if (encoding_ == Encoding::Undecided && !IsAscii(line)) {
    encoding_ = IsUtf8(line) ? Encoding::Utf8 : Encoding::Windows1251;
  }
  if (encoding_ == Encoding::Windows1251) line = Windows1251ToUtf8(line);
  return true;
}

bool CsvReader::ReadRecord(std::vector<std::string>& fields) {
  std::string line;
  if (!ReadLine(line)) return false;
  // The number of the record's first line is kept here; continuation lines read below advance
  // linesRead_ but not this.
  rowLine_ = linesRead_;
  // A record starts with one empty field, so an empty line yields one empty cell and n separators
  // yield n+1 cells.
  fields.assign(1, std::string());
  bool quoted = false;
  for (;;) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      const char c = line[i];
      if (quoted) {
        if (c != '"') {
          fields.back() += c;
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
          fields.back() += '"';
          ++i;
        } else {
          quoted = false;
        }
      } else if (c == '"') {
        // A quote opens quoting wherever it stands, even mid-field: «ab"c;d"» is the single field
        // «abc;d».
        quoted = true;
      } else if (c == separator_) {
        fields.emplace_back();
      } else {
        fields.back() += c;
      }
    }
    // A line break inside quotes belongs to the field; a file that ends inside quotes ends it.
    if (!quoted || !ReadLine(line)) return true;
    // Lines joined inside quotes meet at «\n» only, because ReadLine has already dropped each
    // «\r».
    fields.back() += '\n';
  }
}

bool CsvReader::NextRow() {
  // A row made only of separators, spaces and tabs is skipped, since no cell has text once
  // trimmed.
  while (ReadRecord(row_)) {
    if (std::any_of(row_.begin(), row_.end(),
                    [](const std::string& cell) { return !Trimmed(cell).empty(); })) {
      return true;
    }
  }
  return false;
}

std::optional<std::string_view> CsvReader::Cell(std::string_view column) const {
  // With a duplicated header name, the first column wins. The view points into row_ and holds only
  // until the next NextRow.
  const auto named = std::find(header_.begin(), header_.end(), column);
  if (named == header_.end()) return std::nullopt;
  const auto index = static_cast<std::size_t>(named - header_.begin());
  if (index >= row_.size()) return std::string_view();
  return std::string_view(row_[index]);
}

std::string WithDecimalPoints(std::string_view cell) {
  std::string text(cell);
  // The first and last characters never change, since each needs a neighbour on both sides: «,5»
  // and «5,» stay as they are, while «1,2,3» becomes «1.2.3».
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] == ',' && IsDigit(text[i - 1]) && IsDigit(text[i + 1])) text[i] = '.';
  }
  return text;
}

std::string CsvField(std::string_view text, char separator) {
  // With separator «;», «12,5» is written as it is, and «a"b» becomes «"a""b"».
  if (text.find_first_of(std::string{separator, '"', '\n', '\r'}) == std::string_view::npos) {
    return std::string(text);
  }
  std::string field = "\"";
  for (const char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  return field += '"';
}

}  // namespace common
