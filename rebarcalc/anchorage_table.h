// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing's table of anchorage and lap lengths: for one concrete, one class and one set of
// conditions, lan and l_l of every diameter of the catalogue the class covers, as the single
// calculation gives them for the drawing (rounded up to 5 mm).
#pragma once

#include <string>
#include <vector>

#include "rebarcalc/anchorage.h"
#include "rebarcalc/steel_tables.h"

namespace rebarcalc {

// Four heading rows: the conditions across the table in three lines short enough not to widen
// the columns (the concrete and the class, the force and As,cal/As,ef, the share lapped), then
// «Ø, мм», «lan, мм», «l_l, мм»; a row per diameter, ascending. The inputs' diameter is not used;
// any other input outside its range throws common::InputError as the single calculation does.
class AnchorageTable : public TextTable {
 public:
  explicit AnchorageTable(const AnchorageInputs& conditions);

  static constexpr int kHeaderRows = 4;
  int RowCount() const override { return kHeaderRows + static_cast<int>(rows_.size()); }
  int ColumnCount() const override { return 3; }
  int HeaderRows() const override { return kHeaderRows; }
  std::string Cell(int row, int column, const common::Separators& separators) const override;
  std::vector<CellSpan> Spans() const override;
  bool IsNumber(int row, int column) const override;
  bool IsEmphasised(int) const override { return false; }
  std::string Title() const override { return "Длины анкеровки и нахлестки"; }
  // On the drawing, mm: the conditions' lines fit across the three columns.
  double ColumnWidth(int column) const override { return column == 0 ? 20 : 30; }
  double RowHeight(int) const override { return 8; }

  struct Row {
    double diameter;
    double anchorage;
    double lap;
  };
  const std::vector<Row>& Rows() const { return rows_; }

 private:
  std::vector<std::string> conditions_;
  std::vector<Row> rows_;
};

}  // namespace rebarcalc
