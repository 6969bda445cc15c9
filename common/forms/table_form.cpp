// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/forms/table_form.h"

#include <numeric>

namespace common {

double TableForm::Width() const {
  return std::accumulate(columnWidths.begin(), columnWidths.end(), 0.0);
}

double TableForm::Height() const {
  return std::accumulate(rowHeights.begin(), rowHeights.end(), 0.0);
}

double TableForm::Left(int column) const {
  return std::accumulate(columnWidths.begin(), columnWidths.begin() + column, 0.0);
}

double TableForm::Top(int row) const {
  return std::accumulate(rowHeights.begin(), rowHeights.begin() + row, 0.0);
}

double TableForm::CellWidth(const FormCell& cell) const {
  return Left(cell.column + cell.columns) - Left(cell.column);
}

double TableForm::CellHeight(const FormCell& cell) const {
  return Top(cell.row + cell.rows) - Top(cell.row);
}

std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

double EstimatedWidth(const std::string& line, double height) {
  std::size_t characters = 0;
  for (const char c : line) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;  // not a continuation
  }
  return static_cast<double>(characters) * height;
}

std::vector<std::string> WrappedLines(const std::string& text, double width, double height) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    const std::string longer = line.empty() ? word : line + ' ' + word;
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
