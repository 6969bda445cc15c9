// SPDX-License-Identifier: GPL-3.0-or-later
#include "rebarcalc/anchorage_table.h"

#include "common/numbers/numbers.h"

namespace rebarcalc {

// These three lines become heading rows 0 to 2 and are built from the texts as typed.
AnchorageTable::AnchorageTable(const AnchorageInputs& conditions)
    : conditions_{
          std::string("Бетон ")
              .append(conditions.concreteClass)
              .append(", gamma_b1 = ")
              .append(conditions.gammaB1)
              .append("; арматура ")
              .append(conditions.barClass),
          std::string(conditions.force == BarForce::Tension ? "Растяжение" : "Сжатие")
              .append("; As,cal/As,ef = ")
              .append(conditions.areaRatio),
          std::string("Стыкуемых в одном сечении ").append(conditions.lappedShare).append(" %")} {
  const std::vector<double> diameters = DiametersOfClass(conditions.barClass);
  // With an unknown class no diameter is computed, so this call is what throws. A bad concrete or
  // γb1 is reported before the class.
  if (diameters.empty()) ComputeAnchorage(conditions);  // refuses the class with its message
  for (const double d : diameters) {
    AnchorageInputs bar = conditions;
    // bar.diameter views this string, which stays alive through the ComputeAnchorage call below.
    const std::string text = common::ShortestNumber(d);
    bar.diameter = text;
    const AnchorageLengths lengths = ComputeAnchorage(bar);
    rows_.push_back({d, lengths.anchorage.drawing, lengths.lap.drawing});
  }
}

std::string AnchorageTable::Cell(int row, int column, const common::Separators&) const {
  // Rows 0 to 2 carry a condition line in column 0 only. Row 3 holds the headings, and data rows
  // start at kHeaderRows.
  if (row < kHeaderRows - 1) return column == 0 ? conditions_[row] : std::string();
  if (row == kHeaderRows - 1) {
    static const char* const kHeading[] = {"Ø, мм", "lan, мм", "l_l, мм"};
    return kHeading[column];
  }
  const Row& bar = rows_[row - kHeaderRows];
  const double value = column == 0 ? bar.diameter : column == 1 ? bar.anchorage : bar.lap;
  return common::ShortestNumber(value);
}

// There is one span per condition row, starting at column 0, as in Cell.
std::vector<CellSpan> AnchorageTable::Spans() const {
  return {{0, 0, 1, 3}, {1, 0, 1, 3}, {2, 0, 1, 3}};
}

// Only the data rows below the four headings hold numbers.
bool AnchorageTable::IsNumber(int row, int) const {
  return row >= kHeaderRows;
}

}  // namespace rebarcalc
