// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a table of cases as spreadsheets save it.
#include "common/batch/batch_csv.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Each row as «line: cell of a | cell of b», «-» for a column the header lacks.
std::string RowsOf(const std::string& bytes) {
  std::istringstream input(bytes);
  common::CsvReader reader(input);
  std::string rows;
  while (reader.NextRow()) {
    rows += std::to_string(reader.LineNumber()) + ":";
    for (const char* column : {"вкладка", "d"}) {
      const auto cell = reader.Cell(column);
      rows += " " + (cell ? std::string(*cell) : std::string("-"));
    }
    rows += "\n";
  }
  return rows;
}

TEST(CsvReader, ReadsTheTablesSpreadsheetsSave) {
  const struct {
    const char* name;
    std::string bytes;
    std::string rows;
  } kCases[] = {
      {"semicolons, LF", "вкладка;d\nУчасток;12,5\n", "2: Участок 12,5\n"},
      {"commas, CR LF, a quoted decimal comma", "вкладка,d\r\nУчасток,\"12,5\"\r\n",
       "2: Участок 12,5\n"},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBFвкладка;d\nУчасток;12\n", "2: Участок 12\n"},
      {"Windows-1251", "\xE2\xEA\xEB\xE0\xE4\xEA\xE0;d\r\n\xD3\xF7\xE0\xF1\xF2\xEE\xEA;12\r\n",
       "2: Участок 12\n"},
      {"Windows-1251 decided on the first Cyrillic line",
       "d;\xE2\xEA\xEB\xE0\xE4\xEA\xE0\n12;\xD3\n", "2: У 12\n"},
      {"names with blanks around them, a column missing", " вкладка ;x\nУчасток;1\n",
       "2: Участок -\n"},
      {"quotes doubled and a line break inside quotes: the next row keeps its line number",
       "вкладка;d\n\"a \"\"b\"\"\nc\";1\nУчасток;2\n", "2: a \"b\"\nc 1\n4: Участок 2\n"},
      {"blank rows skipped, a short row has empty cells", "вкладка;d\n\n;;\n ; \nУчасток\n",
       "5: Участок \n"},
      {"a header alone", "вкладка;d\n", ""},
  };
  for (const auto& c : kCases) EXPECT_EQ(RowsOf(c.bytes), c.rows) << "case " << c.name;
}

// With no header line the constructor itself throws, so no reader exists without columns.
TEST(CsvReader, EmptyInputHasNoHeader) {
  std::istringstream input("");
  EXPECT_THROW(common::CsvReader reader(input), std::runtime_error);
}

// A comma becomes a point only with a digit on each side. «,5», «5,» and «12, 5» stay as they are,
// while both commas in «1,234,5» change.
TEST(CsvReader, CommaBetweenDigitsIsTheDecimalPoint) {
  const struct {
    const char* cell;
    const char* text;
  } kCases[] = {
      {"12,5", "12.5"},   {"1,234,5", "1.234.5"}, {",5", ",5"},     {"5,", "5,"},
      {"12, 5", "12, 5"}, {"a,b", "a,b"},         {"12.5", "12.5"}, {"", ""},
  };
  for (const auto& c : kCases) EXPECT_EQ(common::WithDecimalPoints(c.cell), c.text) << c.cell;
}

// A field is quoted only when it holds the separator, a quote or a line break, and quotes inside
// it are doubled. With a semicolon separator, a comma stays bare.
TEST(CsvField, QuotesWhatASpreadsheetWouldSplit) {
  EXPECT_EQ(common::CsvField("12,5", ';'), "12,5");
  EXPECT_EQ(common::CsvField("a;b", ';'), "\"a;b\"");
  EXPECT_EQ(common::CsvField("a \"b\"", ';'), "\"a \"\"b\"\"\"");
  EXPECT_EQ(common::CsvField("a\nb", ';'), "\"a\nb\"");
}

}  // namespace
