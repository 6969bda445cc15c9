// SPDX-License-Identifier: GPL-3.0-or-later
// The list of positions as a file, and the tables as files for spreadsheets.
//
// A list is CSV: «;» between fields, a heading row, CR LF, Windows-1251 like the history files.
// Its first form has six columns; «Примечание» and «п.м.» follow where a position has them, and a
// list without them is saved in the first form.
// A list saved by a spreadsheet in UTF-8, with or without a byte-order mark, reads too. A row of
// too few or too many fields is kept, never dropped: its missing cells stay empty and any extra
// fields stay in its last cell, so the list marks the row until it is mended.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/numbers/numbers.h"
#include "rebarcalc/steel_positions.h"
#include "rebarcalc/steel_tables.h"

namespace rebarcalc {

// A file that is no list of positions; what() is the error box's message.
class NotAPositionList : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file's text, the heading row first, CR LF after every row; UTF-8, which the file holds in
// Windows-1251 as a history file holds its text.
std::string PositionListText(const std::vector<PositionText>& positions);

// The positions of a file's bytes. Throws NotAPositionList for an empty or binary file and for
// one whose first row is not the heading.
std::vector<PositionText> ReadPositionList(std::string_view bytes);

// Rows of tab-separated cells, as the clipboard carries spreadsheet rows (UTF-8, CR LF between
// rows). A pasted row fills the cells in the list's order, as a row of a file does.
std::string PositionRowsText(const std::vector<PositionText>& positions);
std::vector<PositionText> ReadPositionRows(std::string_view text);

// A table for a spreadsheet: UTF-8 with a byte-order mark (which spreadsheets take as UTF-8, and
// «Ø» is no Windows-1251 character), «;» between cells, CR LF. A covered cell is empty. A note
// (of positions left out) is the last row.
std::string TableCsvBytes(const TextTable& table, const common::Separators& separators,
                          const std::string& note = {});

}  // namespace rebarcalc
