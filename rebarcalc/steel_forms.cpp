// SPDX-License-Identifier: GPL-3.0-or-later
#include "rebarcalc/steel_forms.h"

#include <vector>

namespace rebarcalc {

// Cells are emitted row by row, left to right. Any cell covered by a joined cell is skipped, so
// each joined cell appears once, carrying its own row and column span.
common::TableForm FormOf(const TextTable& table, const common::Separators& separators,
                         const std::string& note) {
  common::TableForm form;
  form.title = table.Title();
  form.note = note;
  form.headerRows = table.HeaderRows();
  const int rows = table.RowCount();
  const int columns = table.ColumnCount();
  for (int column = 0; column < columns; ++column) {
    form.columnWidths.push_back(table.ColumnWidth(column));
  }
  form.rowHeights.reserve(rows);
  for (int row = 0; row < rows; ++row) form.rowHeights.push_back(table.RowHeight(row));

  // Where a joined cell lies, and which cells it covers.
  std::vector<CellSpan> spanAt(static_cast<std::size_t>(rows) * columns, CellSpan{0, 0, 1, 1});
  // covered marks every cell inside a span except its top-left one, which holds the span itself.
  // Both vectors are indexed as row × columns + column; for example, row 2, column 3 of a 5-column
  // table is index 13.
  std::vector<char> covered(spanAt.size(), 0);
  for (const CellSpan& span : table.Spans()) {
    // If two spans start at the same cell, the later one overwrites the earlier.
    spanAt[static_cast<std::size_t>(span.row) * columns + span.column] = span;
    for (int r = span.row; r < span.row + span.rows; ++r) {
      for (int c = span.column; c < span.column + span.columns; ++c) {
        if (r != span.row || c != span.column)
          covered[static_cast<std::size_t>(r) * columns + c] = 1;
      }
    }
  }
  form.cells.reserve(spanAt.size());
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const std::size_t index = static_cast<std::size_t>(row) * columns + column;
      if (covered[index]) continue;
      const CellSpan& span = spanAt[index];
      // Header rows are centred whatever they hold. Below them, a cell the table reports as a
      // number goes to the right and anything else to the left.
      const auto align = row < form.headerRows         ? common::FormCell::Align::Centre
                         : table.IsNumber(row, column) ? common::FormCell::Align::Right
                                                       : common::FormCell::Align::Left;
      // A cell that starts no span keeps the default one-row by one-column span from spanAt.
      form.cells.push_back(
          {row, column, span.rows, span.columns, table.Cell(row, column, separators), align});
    }
  }
  return form;
}

}  // namespace rebarcalc
