// SPDX-License-Identifier: GPL-3.0-or-later
// A batch run: the cases of a CSV table, each computed by the calculation of the tab its row names
// and written out as the entry that tab's «Считать» appends, with a results table for the
// spreadsheet and one line on the fault stream for each row that fails.
#pragma once

#include <functional>
#include <initializer_list>
#include <istream>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/batch/batch_csv.h"
#include "common/numbers/numbers.h"
#include "common/sheet/calculation_trace.h"

namespace common::batch {

// The cells of one row as a tab's calculation takes them, and a record of what it took for the
// results table. A column the header lacks, or a cell the tab cannot take, throws
// std::runtime_error with the words the error box would show.
class Row {
 public:
  explicit Row(const CsvReader& reader) : reader_(reader) {}

  // An input field's text: the cell with its decimal commas as points; `empty` for an empty cell.
  std::string Number(const char* column, std::string_view empty = {});
  // A text as typed (a class the calculation reads itself), its blanks around it dropped; `empty`
  // for an empty cell.
  std::string Text(const char* column, std::string_view empty = {});
  // The item of a list of classes, or an empty text (nothing picked) for an empty cell. The cell
  // may carry the class's `letter`, a Latin capital («B25», «в25» for the item «25»); letters are
  // read in either case and in Latin or Cyrillic, so «А500С» is «A500C».
  std::string Pick(const char* column, char letter, std::span<const std::string_view> items);
  // The index of the cell's option, read in any case; 0, the window's own start, for an empty cell
  // or no column.
  int Choice(const char* column, std::initializer_list<std::string_view> options);

  struct Taken {
    const char* column;
    std::string text;
    bool number;
  };
  const std::vector<Taken>& TakenCells() const { return taken_; }

 private:
  std::string_view Required(const char* column) const;

  const CsvReader& reader_;
  std::vector<Taken> taken_;
};

// A number of the results table: the entry prints it after the last `before` of one of its lines
// (blanks between skipped); an empty `before` stands for the start of the first line that begins
// with a digit. Where `line` is not empty, only the lines that hold it are looked at.
struct ResultColumn {
  const char* name;
  const char* before;
  const char* line = "";
};

struct Tab {
  const char* caption;  // as on the tab, and in the column «вкладка»
  // `currentCode`: whether the entry gains the current code's line, for a tab that checks by it.
  std::function<std::vector<std::string>(Row& row, const Separators& separators, bool currentCode,
                                         CalculationTrace* trace)>
      entry;
  std::vector<ResultColumn> results;
  // A tab added after the results table's first columns: see Program::laterInputColumns.
  bool later = false;
};

struct Program {
  std::vector<Tab> tabs;
  // The input columns of every tab, in the order of the results table.
  std::vector<const char*> inputColumns;
  // The sentences of the entries that give a verdict.
  std::vector<const char*> verdicts;
  // The input columns only the later tabs read. The results table has them, and the later tabs'
  // results, only where the input table's header names one of them: a table of the earlier tabs
  // comes out column for column as it always did.
  std::vector<const char*> laterInputColumns = {};
};

struct Options {
  bool sheet = false;  // each case's calculation sheet after its entry
  // Whether the entries carry the current code's lines: as the program's kept switch is set, or
  // as the command line sets it for the run. A program without that check ignores it.
  bool currentCode = false;
};

struct Outputs {
  // One case's lines: its entry, and its sheet when asked for. UTF-8.
  std::function<void(const std::vector<std::string>& lines)> entry;
  // The results table in pieces, UTF-8 with its byte-order mark; none when not set.
  std::function<void(std::string_view text)> table;
  // «строка N, <tab>: <message>» for each row that fails.
  std::ostream& faults;
};

// Runs every row of `input`, streaming: one row is held at a time. True when every row
// succeeded. A table without a header line throws std::runtime_error.
bool Run(std::istream& input, const Program& program, const Separators& separators,
         const Options& options, const Outputs& outputs);

// The column that names a row's tab.
inline constexpr char kTabColumn[] = "вкладка";

}  // namespace common::batch
