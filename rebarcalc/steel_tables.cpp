// SPDX-License-Identifier: GPL-3.0-or-later
#include "rebarcalc/steel_tables.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace rebarcalc {
namespace {

// The formatter's own rounding, read back as whole units; the separators are fixed here so that
// the digits can be read back whatever the user's are.
const common::Separators kPlain{".", ""};

// Multiplies up from 1, so zero (or a negative count) gives 1 and two decimals give 100.
long long Power10(int decimals) {
  long long power = 1;
  for (int i = 0; i < decimals; ++i) power *= 10;
  return power;
}

// Units of the last decimal as the number formatter prints them.
std::string UnitsText(long long units, int decimals, const common::Separators& separators) {
  // The units are divided back by the power of ten and handed to the formatter at the same count
  // of decimals they were rounded at, so 1234 units at two decimals print as 12,34 with a comma
  // separator.
  return common::FormatNumber(static_cast<double>(units) / static_cast<double>(Power10(decimals)),
                              0, decimals, separators);
}

// A class with no standard, which is a class typed by the user, is headed by its name alone.
std::string ClassHeading(const SteelClass& steelClass) {
  return steelClass.standard.empty() ? steelClass.name
                                     : steelClass.name + " " + steelClass.standard;
}

// A length or a diameter as the engineer wrote it: the shortest form, the decimal separator given.
std::string PlainNumber(double value, const common::Separators& separators) {
  // The first point of the shortest form is swapped for the given separator, so 12.5 becomes
  // «12,5»; a whole number has no point and is left as it is.
  std::string text = common::ShortestNumber(value);
  if (const std::size_t point = text.find('.'); point != std::string::npos) {
    text.replace(point, 1, separators.decimal);
  }
  return text;
}

}  // namespace

// The value is printed with a point and no grouping, and then every digit is read in turn with
// anything else skipped, so «12.35» at two decimals gives 1235; a leading minus makes the result
// negative.
long long PrintedUnits(double value, int decimals) {
  const std::string text = common::FormatNumber(value, 0, decimals, kPlain);
  long long units = 0;
  for (const char c : text) {
    if (c >= '0' && c <= '9') units = units * 10 + (c - '0');
  }
  return text.front() == '-' ? -units : units;
}

// Valid positions are grouped by element index and then laid out as one heading row, then for each
// element its mark row, its position rows and an «Итого» row.
BarsByElement::BarsByElement(const CheckedList& list)
    : elements_(list.elements), classes_(list.classes), totals_(list.elements.size(), 0) {
  std::vector<std::vector<const CheckedPosition*>> ofElement(elements_.size());
  for (const CheckedPosition& position : list.positions) {
    if (position.valid) ofElement[position.element].push_back(&position);
  }
  // At most one row per position, two per element (its mark and its total) and the heading row.
  rows_.reserve(list.positions.size() + 2 * elements_.size() + 1);
  items_.reserve(list.positions.size());
  rows_.push_back({Line::Kind::Element, -1});  // the heading
  for (std::size_t element = 0; element < ofElement.size(); ++element) {
    auto& positions = ofElement[element];
    // A stable sort keeps positions that share a number in the order of the list.
    std::stable_sort(positions.begin(), positions.end(),
                     [](const auto* a, const auto* b) { return a->number < b->number; });
    rows_.push_back({Line::Kind::Element, static_cast<int>(element)});
    for (const CheckedPosition* p : positions) {
      // A position row holds the index of its item, and items are appended in the order of the
      // rows.
      rows_.push_back({Line::Kind::Position, static_cast<int>(items_.size())});
      items_.push_back({p->number, p->steelClass, p->diameter, p->length, p->count,
                        p->runningMetres, p->metres, p->oneBar, p->allBars});
      // The total adds the mass as printed in hundredths, so two cells printed 1,25 and 2,50 add
      // up to 125 + 250 = 375, which prints as 3,75 and matches the cells above it.
      totals_[element] += PrintedUnits(p->allBars, 2);
    }
    rows_.push_back({Line::Kind::Total, static_cast<int>(element)});
  }
}

std::string BarsByElement::Cell(int row, int column, const common::Separators& separators) const {
  if (row == 0) {
    static const char* const kHeading[] = {"Поз.", "Наименование", "Кол.", "Масса ед., кг",
                                           "Масса, кг"};
    return kHeading[column];
  }
  const Line& line = rows_[row];
  switch (line.kind) {
    case Line::Kind::Element:
      return column == 0 ? elements_[line.index] : std::string();
    case Line::Kind::Total:
      if (column == 0) return "Итого";
      return column == 4 ? UnitsText(totals_[line.index], 2, separators) : std::string();
    case Line::Kind::Position:
      break;
  }
  const Item& item = items_[line.index];
  switch (column) {
    case 0:
      return std::to_string(item.number);
    case 1:
      // For example, diameter 12, class «А500С» with no standard and length 1234 give «Ø12 А500С,
      // L = 1234»; a position of running metres ends in «, п.м.» in place of a length.
      return "Ø" + PlainNumber(item.diameter, separators) + " " +
             ClassHeading(classes_[item.steelClass]) +
             (item.runningMetres ? std::string(", п.м.")
                                 : ", L = " + PlainNumber(item.length, separators));
    case 2:
      return item.runningMetres ? common::FormatNumber(item.metres, 0, 1, separators)
                                : std::to_string(item.count);
    case 3:
      return common::FormatNumber(item.oneBar, 0, 2, separators);
    default:
      return common::FormatNumber(item.allBars, 0, 2, separators);
  }
}

// Row 0 is skipped; an element's row joins five cells from column 0, and a total row joins four,
// so its sum stands alone in column 4.
std::vector<CellSpan> BarsByElement::Spans() const {
  std::vector<CellSpan> spans;
  for (int row = 1; row < RowCount(); ++row) {
    if (rows_[row].kind == Line::Kind::Element) spans.push_back({row, 0, 1, 5});
    if (rows_[row].kind == Line::Kind::Total) spans.push_back({row, 0, 1, 4});
  }
  return spans;
}

// A position row holds numbers in every column but the name; a total row holds one only in column
// 4, and heading and element rows hold none.
bool BarsByElement::IsNumber(int row, int column) const {
  return row > 0 && column != 1 && rows_[row].kind != Line::Kind::Element &&
         (rows_[row].kind == Line::Kind::Position || column == 4);
}

bool BarsByElement::IsEmphasised(int row) const {
  return row > 0 && rows_[row].kind != Line::Kind::Position;
}

// Each class gets its diameters as columns in ascending order, then its «Итого» column with
// diameter 0, and the classes follow the order of the list's classes.
SteelSchedule::SteelSchedule(const CheckedList& list)
    : elements_(list.elements), classes_(list.classes) {
  // The diameters of every class, ascending, each with its column.
  std::vector<std::map<double, int>> columnOf(classes_.size());
  for (const CheckedPosition& position : list.positions) {
    // The map orders the diameters and keeps one entry for a repeated one; the 0 is replaced by
    // the column index below.
    if (position.valid) columnOf[position.steelClass].emplace(position.diameter, 0);
  }
  std::vector<int> totalColumnOf(classes_.size());
  for (std::size_t c = 0; c < classes_.size(); ++c) {
    // The column index is written back into the map so that each position can find its cell.
    for (auto& [diameter, column] : columnOf[c]) {
      column = static_cast<int>(columns_.size());
      columns_.push_back({static_cast<int>(c), diameter});
    }
    totalColumnOf[c] = static_cast<int>(columns_.size());
    columns_.push_back({static_cast<int>(c), 0});
  }

  // Each cell sums its positions exactly and is rounded once, as printed.
  const std::size_t width = columns_.size() + 1;
  // The sums are kept unrounded; `present` tells a cell with positions apart from one with none,
  // since a sum of zero is still printed.
  std::vector<long double> sums(elements_.size() * width, 0);
  std::vector<char> present(elements_.size() * width, 0);
  for (const CheckedPosition& position : list.positions) {
    if (!position.valid) continue;
    const std::size_t cell =
        position.element * width + columnOf[position.steelClass].at(position.diameter);
    sums[cell] += position.allBars;
    present[cell] = 1;
  }
  tenths_.assign((elements_.size() + 1) * width, -1);
  const std::size_t all = elements_.size() * width;  // the first cell of «Всего»
  // An empty cell (-1) counts as 0, so any addition, even of 0, makes a cell shown.
  const auto add = [this](std::size_t cell, long long tenths) {
    tenths_[cell] = std::max(tenths_[cell], 0LL) + tenths;
  };
  for (std::size_t element = 0; element < elements_.size(); ++element) {
    const std::size_t row = element * width;
    add(row + columns_.size(), 0);  // an element's «Всего» is always shown
    for (std::size_t column = 0; column < columns_.size(); ++column) {
      if (!present[row + column]) continue;
      // A cell is rounded once to tenths (sums 3,04 + 2,03 = 5,07 give 51), and that printed value
      // feeds the class's «Итого» and the row's «Всего».
      const long long tenths = PrintedUnits(static_cast<double>(sums[row + column]), 1);
      tenths_[row + column] = tenths;
      add(row + totalColumnOf[columns_[column].steelClass], tenths);
      add(row + columns_.size(), tenths);
    }
    // The «Всего» row adds the printed cells of each column, class totals and row total included;
    // only diameter columns are ever marked present, so no total is counted twice.
    for (std::size_t column = 0; column < width; ++column) {
      if (tenths_[row + column] >= 0) add(all + column, tenths_[row + column]);
    }
  }
  // The grand total is shown even for a list with no elements.
  add(all + columns_.size(), 0);
}

// The cells are stored row by row with width columns + 1; an element equal to the number of
// elements reads the «Всего» row.
long long SteelSchedule::Tenths(int element, int massColumn) const {
  return tenths_[element * (columns_.size() + 1) + massColumn];
}

std::string SteelSchedule::Cell(int row, int column, const common::Separators& separators) const {
  const int last = ColumnCount() - 1;
  if (row < kHeaderRows) {
    if (column == 0) return row == 0 ? "Марка элемента" : std::string();
    if (column == last) return row == 0 ? "Всего" : std::string();
    const Column& heading = columns_[column - 1];
    // A class's columns were pushed one after another, so a class's name goes in the first of its
    // columns, where that column's class differs from the one before.
    const bool firstOfClass = column == 1 || columns_[column - 2].steelClass != heading.steelClass;
    switch (row) {
      case 0:
        return column == 1 ? "Изделия арматурные" : std::string();
      case 1:
        return column == 1 ? "Арматура класса" : std::string();
      case 2:
        return firstOfClass ? ClassHeading(classes_[heading.steelClass]) : std::string();
      default:
        return heading.diameter == 0 ? "Итого" : "Ø" + PlainNumber(heading.diameter, separators);
    }
  }
  // The row after the last element is «Всего».
  const int element = row - kHeaderRows;
  if (column == 0) {
    return element < static_cast<int>(elements_.size()) ? elements_[element] : "Всего";
  }
  const long long tenths = Tenths(element, column - 1);
  return tenths < 0 ? std::string() : UnitsText(tenths, 1, separators);
}

// The mark column and the «Всего» column run through all the heading rows; each class heading
// spans its run of adjacent columns.
std::vector<CellSpan> SteelSchedule::Spans() const {
  const int massColumns = static_cast<int>(columns_.size());
  std::vector<CellSpan> spans = {{0, 0, kHeaderRows, 1}, {0, massColumns + 1, kHeaderRows, 1}};
  // With a single mass column, the caption rows need no span.
  if (massColumns > 1) {
    spans.push_back({0, 1, 1, massColumns});
    spans.push_back({1, 1, 1, massColumns});
  }
  for (int first = 0; first < massColumns;) {
    int end = first;
    while (end < massColumns && columns_[end].steelClass == columns_[first].steelClass) ++end;
    spans.push_back({2, first + 1, 1, end - first});
    first = end;
  }
  return spans;
}

bool SteelSchedule::IsNumber(int row, int column) const {
  return row >= kHeaderRows && column > 0;
}

// Only the last row, «Всего», stands out.
bool SteelSchedule::IsEmphasised(int row) const {
  return row == RowCount() - 1;
}

}  // namespace rebarcalc
