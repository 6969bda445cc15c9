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

// A table as it is shown, printed and exported: its first HeaderRows() rows are its heading.
class TextTable {
 public:
  virtual ~TextTable() = default;
  virtual int RowCount() const = 0;
  virtual int ColumnCount() const = 0;
  virtual int HeaderRows() const = 0;
  // The text of a cell (UTF-8); empty for a cell another covers.
  virtual std::string Cell(int row, int column, const common::Separators& separators) const = 0;
  virtual std::vector<CellSpan> Spans() const = 0;
  // A cell that holds a number, set to the right.
  virtual bool IsNumber(int row, int column) const = 0;
  // A row of totals or an element's heading, which stands out.
  virtual bool IsEmphasised(int row) const = 0;
};

// A mass as printed, in whole units of the last printed decimal: the value rounded as the number
// formatter rounds it.
long long PrintedUnits(double value, int decimals);

// «Поз.», «Наименование», «Кол.», «Масса ед., кг», «Масса, кг»: for each element in order, a
// heading row with its mark, its positions by number, and «Итого», the sum of the printed masses.
class BarsByElement : public TextTable {
 public:
  explicit BarsByElement(const CheckedList& list);

  int RowCount() const override { return static_cast<int>(rows_.size()); }
  int ColumnCount() const override { return 5; }
  int HeaderRows() const override { return 1; }
  std::string Cell(int row, int column, const common::Separators& separators) const override;
  std::vector<CellSpan> Spans() const override;
  bool IsNumber(int row, int column) const override;
  bool IsEmphasised(int row) const override;

  // The element's total in hundredths of a kilogram.
  long long ElementTotal(int element) const { return totals_[element]; }

 private:
  struct Line {
    enum class Kind { Element, Position, Total } kind;
    int index;  // the element's, or the item's
  };
  struct Item {
    long long number;
    int steelClass;
    double diameter;
    double length;
    long long count;
    bool runningMetres;
    double metres;
    double oneBar;
    double allBars;
  };
  std::vector<std::string> elements_;
  std::vector<SteelClass> classes_;
  std::vector<Item> items_;  // the valid positions, in the order of the rows
  std::vector<long long> totals_;
  std::vector<Line> rows_;
};

// One row per element, in order of first appearance, then «Всего». Four heading rows:
// «Марка элемента», «Изделия арматурные», «Арматура класса», each class with its standard, each
// diameter of that class ascending and «Итого» of the class; «Всего» last. Masses in kg with one
// decimal; a cell is the sum of its positions rounded once.
class SteelSchedule : public TextTable {
 public:
  explicit SteelSchedule(const CheckedList& list);

  static constexpr int kHeaderRows = 4;
  int RowCount() const override { return kHeaderRows + static_cast<int>(elements_.size()) + 1; }
  int ColumnCount() const override { return static_cast<int>(columns_.size()) + 2; }
  int HeaderRows() const override { return kHeaderRows; }
  std::string Cell(int row, int column, const common::Separators& separators) const override;
  std::vector<CellSpan> Spans() const override;
  bool IsNumber(int row, int column) const override;
  bool IsEmphasised(int row) const override;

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
