// SPDX-License-Identifier: GPL-3.0-or-later
// A table drawn as a drawing's form: columns and rows of set sizes in millimetres at 1:1, the
// texts of its cells, its title above and a note under it. Paper and DXF draw the same form.
#pragma once

#include <string>
#include <vector>

namespace common {

struct FormCell {
  enum class Align { Left, Centre, Right };
  int row;
  int column;
  int rows;
  int columns;
  std::string text;  // UTF-8; "\n" breaks a heading into lines
  Align align;
};

struct TableForm {
  // Heights of capital letters, mm: the cells' texts and the title's.
  static constexpr double kTextHeight = 2.5;
  static constexpr double kTitleHeight = 3.5;
  // The free space between a cell's lines and its text, mm.
  static constexpr double kPadding = 1;

  std::string title;
  std::vector<double> columnWidths;  // mm
  std::vector<double> rowHeights;    // mm
  int headerRows = 0;                // repeated at the top of every page
  std::vector<FormCell> cells;       // every cell no other covers, the empty ones too, row by row
  std::string note;                  // under the table; empty for none

  double Width() const;
  double Height() const;
  // The left edge of a column and the top of a row, from the table's top left.
  double Left(int column) const;
  double Top(int row) const;
  double CellWidth(const FormCell& cell) const;
  double CellHeight(const FormCell& cell) const;

 private:
  // The running sums of the sizes, made at the first question after the sizes are set.
  const std::vector<double>& Lefts() const;
  const std::vector<double>& Tops() const;
  mutable std::vector<double> lefts_;
  mutable std::vector<double> tops_;
};

// A straight line of the grid, mm, y downwards from the top of the first row drawn.
struct GridLine {
  double x1, y1, x2, y2;
};

// The grid of the rows [first, end): every cell's edges, each stretch of a line drawn once as
// part of the longest line it lies on. A cell that runs on below `end` is cut there.
std::vector<GridLine> GridLines(const TableForm& form, int first, int end);

// The lines of a cell's text.
std::vector<std::string> TextLines(const std::string& text);

// A line's width at `height` as a drawing program's upright sans-serif draws it at most: no
// character is wider than its height.
double EstimatedWidth(const std::string& line, double height);

// The note's lines, each within `width` mm at `height` as EstimatedWidth reckons, broken at blanks.
std::vector<std::string> WrappedLines(const std::string& text, double width, double height);

}  // namespace common
