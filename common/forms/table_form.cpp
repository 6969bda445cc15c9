// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/forms/table_form.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <utility>

namespace common {

// The sum of the column widths; 0 with no columns.
double TableForm::Width() const {
  return std::accumulate(columnWidths.begin(), columnWidths.end(), 0.0);
}

double TableForm::Height() const {
  return std::accumulate(rowHeights.begin(), rowHeights.end(), 0.0);
}

namespace {

// sums[i] is the total of the first i sizes, so sums has one entry more than sizes: widths 10 and
// 20 give 0, 10, 30. It is rebuilt only when its length is not sizes.size() + 1.
const std::vector<double>& RunningSums(const std::vector<double>& sizes,
                                       std::vector<double>& sums) {
  if (sums.size() != sizes.size() + 1) {
    sums.assign(1, 0);
    for (const double size : sizes) sums.push_back(sums.back() + size);
  }
  return sums;
}

}  // namespace

const std::vector<double>& TableForm::Lefts() const {
  return RunningSums(columnWidths, lefts_);
}

const std::vector<double>& TableForm::Tops() const {
  return RunningSums(rowHeights, tops_);
}

// column runs from 0 up to the column count, the last value giving the right edge; it is not
// range-checked.
double TableForm::Left(int column) const {
  return Lefts()[column];
}

double TableForm::Top(int row) const {
  return Tops()[row];
}

// A cell spanning columns 1 and 2 of widths 10, 20, 30 runs from 10 to 60, so it is 50 mm wide.
double TableForm::CellWidth(const FormCell& cell) const {
  return Left(cell.column + cell.columns) - Left(cell.column);
}

double TableForm::CellHeight(const FormCell& cell) const {
  return Top(cell.row + cell.rows) - Top(cell.row);
}

std::vector<GridLine> GridLines(const TableForm& form, int first, int end) {
  // Stretches by the line they lie on: horizontal ones by their y, vertical ones by their x.
  std::map<double, std::vector<std::pair<double, double>>> across;
  std::map<double, std::vector<std::pair<double, double>>> down;
  const int columns = static_cast<int>(form.columnWidths.size());
  const double origin = form.Top(first);
  // The cells stand row by row.
  const auto firstCell =
      std::lower_bound(form.cells.begin(), form.cells.end(), first,
                       [](const FormCell& cell, int row) { return cell.row < row; });
  // The lower_bound above needs cells sorted by row; the loop stops at the first cell starting at
  // row end or below.
  for (auto cell = firstCell; cell != form.cells.end() && cell->row < end; ++cell) {
    const int last = std::min(cell->row + cell->rows, end);
    const double left = form.Left(cell->column);
    const double right = form.Left(cell->column + cell->columns);
    const double top = form.Top(cell->row) - origin;
    const double bottom = form.Top(last) - origin;
    // Each cell gives its top and left edges, and gives its right edge only in the last column and
    // its bottom only where it reaches end. The other edges come from the neighbours' tops and
    // lefts.
    across[top].emplace_back(left, right);
    down[left].emplace_back(top, bottom);
    if (cell->column + cell->columns == columns) down[right].emplace_back(top, bottom);
    if (last == end) across[bottom].emplace_back(left, right);
  }
  // Stretches whose ends differ by less than this count as touching, since summed sizes may differ
  // in their last bits.
  constexpr double kTouching = 1e-9;
  std::vector<GridLine> lines;
  const auto join = [&](auto& stretches, bool horizontal) {
    for (auto& stretch : stretches) {
      // Named apart: a lambda cannot capture a structured binding on every compiler.
      const double at = stretch.first;
      auto& parts = stretch.second;
      std::sort(parts.begin(), parts.end());
      std::pair<double, double> run = parts.front();
      const auto emit = [&] {
        lines.push_back(horizontal ? GridLine{run.first, at, run.second, at}
                                   : GridLine{at, run.first, at, run.second});
      };
      // Sorted by start, the parts merge while each begins within the run: (0,10), (10,30) and
      // (40,50) give (0,30) and (40,50).
      for (const auto& part : parts) {
        if (part.first <= run.second + kTouching) {
          run.second = std::max(run.second, part.second);
        } else {
          emit();
          run = part;
        }
      }
      emit();
    }
  };
  join(across, true);
  join(down, false);
  return lines;
}

std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  // The part after the last break is pushed unconditionally, so an empty text gives one empty
  // line, and "a\n" gives "a" and "".
  lines.push_back(text.substr(start));
  return lines;
}

double EstimatedWidth(const std::string& line, double height) {
  std::size_t characters = 0;
  for (const char c : line) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;  // not a continuation
  }
  // Each code point counts one height: «Ø1» is three bytes but two characters, so 5 mm at 2.5 mm.
  return static_cast<double>(characters) * height;
}

std::vector<std::string> WrappedLines(const std::string& text, double width, double height) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  // The <= lets the word after the last blank be taken. A word wider than width stays whole on a
  // line of its own.
  while (start <= text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    const std::string longer = line.empty() ? word : line + ' ' + word;
    // At width 10 and height 2.5 a line holds 4 characters: "ab cd" reckons 12.5 mm, so "ab" is
    // closed and "cd" begins the next line.
    if (!line.empty() && EstimatedWidth(longer, height) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
    start = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace common
