// SPDX-License-Identifier: GPL-3.0-or-later
// A table of the steel schedule window (the bars by element, the steel schedule) as a model for a
// view. The texts are made as the view asks for them, so a new table costs the view nothing for
// the rows it does not show.
#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <memory>
#include <string>

#include "rebarcalc/steel_tables.h"

class QTableView;

namespace rebarcalc {

class SteelTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // `font` is the view's: totals and headings show in its bold.
  SteelTableModel(const QFont& font, QObject* parent);

  // Shows `table` in place of the last one.
  void SetTable(std::unique_ptr<const TextTable> table);
  const TextTable& Table() const { return *table_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  std::unique_ptr<const TextTable> table_;
  QFont bold_;
};

// A view of a table: rows as high as the font needs. Read-only: no header bars, no editing, no
// wrapping, for a table the model makes.
QTableView* MakeTableView(QWidget* parent, const char* name);
QTableView* MakeReadOnlyTableView(QWidget* parent, const char* name, QAbstractItemModel* model);

// Write the table, `note` under it, replacing `path` atomically; they throw FileError when they
// cannot. CSV (TableCsvBytes) with the numbers a spreadsheet reads: the user's decimal separator,
// no grouping. DXF (where the program is built with it) as the table's form with a drawing's
// numbers: the decimal comma of Russian drawings, no grouping.
void WriteTableCsv(const QString& path, const TextTable& table, const std::string& note = {});
#ifdef HAVE_DXF
void WriteTableDxf(const QString& path, const TextTable& table, const std::string& note = {});
#endif

// Joins the view's cells as the table joins them, and makes each column as wide as the widest of
// its texts in the heading, the first rows and the last (where the largest totals stand).
void ShowSpans(QTableView* view, const TextTable& table);

}  // namespace rebarcalc
