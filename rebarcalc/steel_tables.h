// SPDX-License-Identifier: GPL-3.0-or-later
// The two tables of a drawing's steel, made from its list of positions: the bars of
// every element («Спецификация») and the steel schedule («Ведомость расхода стали»).
//
// A table holds numbers, not texts: a cell's text is made when it is asked for, so that a view
// shows a list of thousands of positions without formatting what it does not show. Every mass
// is rounded once, where its cell prints it; a total is the sum of the printed cells above it, so
// that the printed table adds up.
#pragma once

#include <string>
#include <vector>

#include "common/numbers/numbers.h"
#include "rebarcalc/steel_positions.h"

namespace rebarcalc {

// A cell that covers `rows` × `columns` cells from (row, column); the text is the first cell's.
struct CellSpan {
  int row;
  int column;
  int rows;
  int columns;
  bool operator==(const CellSpan&) const = default;
};

// A table as it is shown, printed and exported: its first HeaderRows() rows are its heading. Its
// form gives the size of every column and row on paper, in millimetres at 1:1.
class TextTable {
 public:
  virtual ~TextTable() = default;
  virtual int RowCount() const = 0;
  virtual int ColumnCount() const = 0;
  virtual int HeaderRows() const = 0;
  // The text of a cell (UTF-8); empty for a cell another covers. A heading's text may break into
  // lines at "\n".
  virtual std::string Cell(int row, int column, const common::Separators& separators) const = 0;
  virtual std::vector<CellSpan> Spans() const = 0;
  // A cell that holds a number, set to the right.
  virtual bool IsNumber(int row, int column) const = 0;
  // A row of totals or an element's heading, which stands out.
  virtual bool IsEmphasised(int row) const = 0;
  // The title printed above the table.
  virtual std::string Title() const = 0;
  virtual double ColumnWidth(int column) const = 0;
  virtual double RowHeight(int row) const = 0;
};

// The bars of each element («Спецификация»): «Поз.», «Обозначение» (the standard of the bar's
// class), «Наименование» («Ø12 А500С, L = 1234»), «Кол.», «Масса ед., кг», «Примечание»; for each
// element in order a heading row with its mark, then its positions by number.
class BarsByElement : public TextTable {
 public:
  explicit BarsByElement(const CheckedList& list);

  int RowCount() const override { return static_cast<int>(rows_.size()); }
  int ColumnCount() const override { return 6; }
  int HeaderRows() const override { return 1; }
  std::string Cell(int row, int column, const common::Separators& separators) const override;
  std::vector<CellSpan> Spans() const override { return {}; }
  bool IsNumber(int row, int column) const override;
  bool IsEmphasised(int row) const override;
  std::string Title() const override { return "Спецификация"; }
  double ColumnWidth(int column) const override;
  double RowHeight(int row) const override { return row == 0 ? 15 : 8; }

 private:
  struct Line {
    bool element;
    int index;  // the element's, or the position's in the checked list
  };
  std::vector<std::string> elements_;
  std::vector<SteelClass> classes_;
  std::vector<CheckedPosition> positions_;  // the valid ones, in the order of the rows
  std::vector<Line> rows_;
};

// The steel schedule: one row per element in natural order, then «Всего». Five heading rows:
// «Марка элемента», «Изделия арматурные», «Арматура класса», the classes, their standards, and
// each diameter of a class ascending with «Итого» of the class; «Всего» last. Masses in kg with
// one decimal; a cell is the sum of its positions' masses rounded once, the totals the sums of the
// printed cells.
class SteelSchedule : public TextTable {
 public:
  explicit SteelSchedule(const CheckedList& list);

  static constexpr int kHeaderRows = 5;
  int RowCount() const override { return kHeaderRows + static_cast<int>(elements_.size()) + 1; }
  int ColumnCount() const override { return static_cast<int>(columns_.size()) + 2; }
  int HeaderRows() const override { return kHeaderRows; }
  std::string Cell(int row, int column, const common::Separators& separators) const override;
  std::vector<CellSpan> Spans() const override;
  bool IsNumber(int row, int column) const override;
  bool IsEmphasised(int row) const override;
  std::string Title() const override { return "Ведомость расхода стали, кг"; }
  double ColumnWidth(int column) const override { return column == 0 ? 20 : 15; }
  double RowHeight(int) const override { return 8; }

  // A body cell in tenths of a kilogram (rows and columns counted without the heading and the
  // mark); -1 for an empty cell.
  long long Tenths(int element, int massColumn) const;

 private:
  struct Column {
    int steelClass;
    double diameter;  // 0 for the class's «Итого»
  };
  std::vector<std::string> elements_;
  std::vector<SteelClass> classes_;
  std::vector<Column> columns_;
  // (elements + 1) × (columns + 1): the cells of every element, then those of «Всего»; the last
  // column is the row's «Всего». -1 where the element has no steel of the column.
  std::vector<long long> tenths_;
};

}  // namespace rebarcalc
