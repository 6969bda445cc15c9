// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of cases the programs read and write in a batch run: CSV as a spreadsheet saves it.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// Reads a CSV table row by row, holding one row at a time. The first line is the header, whose
// names the cells are found by (blanks around a name do not count). The field separator is the
// first «;» or «,» of the header. The bytes are UTF-8 (a byte-order mark is skipped) or, where the
// first line with a non-ASCII byte is not valid UTF-8, Windows-1251; cells come out as UTF-8.
// A quoted field may hold separators, doubled quotes and line breaks.
class CsvReader {
 public:
  // Reads the header; an empty input has none and throws std::runtime_error.
  explicit CsvReader(std::istream& input);

  // Moves to the next row that has a non-blank cell; false at the end of the input.
  bool NextRow();
  // The line of the input the current row begins on (the header is line 1).
  std::size_t LineNumber() const { return rowLine_; }
  // The current row's cell under `column`, or nothing when the header has no such column. A row
  // shorter than the header has empty cells at its end.
  std::optional<std::string_view> Cell(std::string_view column) const;

 private:
  // Reads one record (several lines where a quoted field holds line breaks) into `fields`.
  bool ReadRecord(std::vector<std::string>& fields);
  bool ReadLine(std::string& line);

  std::istream& input_;
  std::optional<std::string> pendingLine_;  // the header line, read before it is split
  enum class Encoding { Undecided, Utf8, Windows1251 } encoding_ = Encoding::Undecided;
  char separator_ = ';';
  std::size_t linesRead_ = 0;
  std::size_t rowLine_ = 1;
  std::vector<std::string> header_;
  std::vector<std::string> row_;
};

// A spreadsheet's decimal comma: every comma with a digit on both sides becomes «.»
// («12,5» is 12.5); every other character stays.
std::string WithDecimalPoints(std::string_view cell);

// A field of a written table: as it is, or quoted (quotes doubled) where it holds `separator`, a
// quote or a line break.
std::string CsvField(std::string_view text, char separator);

}  // namespace common
