// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/batch/batch.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "common/history/history_warnings.h"

namespace common::batch {
namespace {

// The separator is fixed and is not taken from Separators; WriteLine puts it between every two
// fields of the results table.
constexpr char kTableSeparator = ';';
// Every table line ends with CR LF.
constexpr std::string_view kTableLineBreak = "\r\n";

// Only blanks and tabs are removed, never line breaks. The result is a view into the caller's
// text, so that text must outlive it.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A cell's text as the table's words are compared: Latin letters in capitals, Cyrillic ones in
// small letters, and a Cyrillic letter that looks like a Latin one as that Latin capital, so that
// «Плита» reads as «плита» and «А500С» as «A500C» whatever keyboard layout typed it.
std::string Folded(std::string_view text) {
  // The small Cyrillic letters а в е к м н о р с т у х, after their UTF-8 lead byte, and the Latin
  // capitals they look like.
  struct LookAlike {
    unsigned char lead;
    unsigned char trail;
    char latin;
  };
  static constexpr LookAlike kLookAlikes[] = {
      {0xD0, 0xB0, 'A'}, {0xD0, 0xB2, 'B'}, {0xD0, 0xB5, 'E'}, {0xD0, 0xBA, 'K'},
      {0xD0, 0xBC, 'M'}, {0xD0, 0xBD, 'H'}, {0xD0, 0xBE, 'O'}, {0xD1, 0x80, 'P'},
      {0xD1, 0x81, 'C'}, {0xD1, 0x82, 'T'}, {0xD1, 0x83, 'Y'}, {0xD1, 0x85, 'X'},
  };
  std::string folded;
  // A Cyrillic letter takes two bytes, so the loop reads D0/D1 lead bytes in pairs. Latin small
  // letters become capitals. For example, both "b25" and "в25" fold to "B25".
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= 'a' && c <= 'z') {
      folded += static_cast<char>(c - 'a' + 'A');
      continue;
    }
    unsigned char lead = static_cast<unsigned char>(c);
    // A lead byte that is the last byte of the text is copied as it is, rather than read past the
    // end.
    if ((lead != 0xD0 && lead != 0xD1) || i + 1 == text.size()) {
      folded += c;
      continue;
    }
    unsigned char trail = static_cast<unsigned char>(text[++i]);
    // Capitals: А..П are D0 90..9F (small D0 B0..BF), Р..Я D0 A0..AF (small D1 80..8F), Ё D0 81
    // (small D1 91).
    if (lead == 0xD0 && trail >= 0x90 && trail <= 0x9F) {
      trail += 0x20;
    } else if (lead == 0xD0 && trail >= 0xA0 && trail <= 0xAF) {
      lead = 0xD1;
      trail -= 0x20;
    } else if (lead == 0xD0 && trail == 0x81) {
      lead = 0xD1;
      trail = 0x91;
    }
    // This is looked up after the capital has been turned small, so both cases of a look-alike
    // letter reach the same Latin capital.
    const auto* lookAlike =
        std::find_if(std::begin(kLookAlikes), std::end(kLookAlikes),
                     [&](const LookAlike& l) { return l.lead == lead && l.trail == trail; });
    if (lookAlike != std::end(kLookAlikes)) {
      folded += lookAlike->latin;
    } else {
      // Any other Cyrillic letter stays as its small form, two bytes.
      folded += static_cast<char>(lead);
      folded += static_cast<char>(trail);
    }
  }
  return folded;
}

// The guillemets frame column names, cell texts and tab captions in the error messages.
std::string Quoted(std::string_view text) {
  return std::string("«").append(text).append("»");
}

// A text on one line, as a field or the fault stream (one line for each failed row) holds it: each
// line break (CR LF, CR or LF) is one blank.
std::string OneLine(std::string_view text) {
  std::string line;
  // In a CR LF pair the CR is skipped and the LF gives the blank, so "a\r\nb" becomes "a b"; a
  // lone CR or LF also gives one blank.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    line += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
  }
  return line;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The number printed at `at` of `line`, without its thousands separators: the form a spreadsheet
// of the same regional settings reads.
std::string PrintedNumberAt(std::string_view line, std::size_t at, const Separators& separators) {
  while (at < line.size() && line[at] == ' ') ++at;
  std::string number;
  for (std::string_view rest = line.substr(at); !rest.empty();) {
    const std::string_view& grouping = separators.thousands;
    // A thousands separator is dropped only after at least one character has been collected and
    // only when a digit follows it; otherwise it ends the number. With a blank for thousands and a
    // comma for the decimal point, "1 234,5 кН" gives "1234,5". The characters E and + are kept so
    // that exponents pass through.
    if (!grouping.empty() && rest.starts_with(grouping) && rest.size() > grouping.size() &&
        IsDigit(rest[grouping.size()]) && !number.empty()) {
      rest.remove_prefix(grouping.size());
    } else if (!separators.decimal.empty() && rest.starts_with(separators.decimal)) {
      number += separators.decimal;
      rest.remove_prefix(separators.decimal.size());
    } else if (IsDigit(rest.front()) || rest.front() == '-' || rest.front() == 'E' ||
               rest.front() == '+') {
      number += rest.front();
      rest.remove_prefix(1);
    } else {
      break;
    }
  }
  return number;
}

// Warning lines are skipped, and the first line containing column.line gives the number. With an
// empty `before`, a line counts only if it starts with a digit; otherwise the number follows the
// last occurrence of `before`. When no line matches, the result is the empty string.
std::string ResultNumber(const std::vector<std::string>& entry, const ResultColumn& column,
                         const Separators& separators) {
  const std::string_view before = column.before;
  for (const std::string& line : entry) {
    if (line.starts_with(kWarning) || line.find(column.line) == std::string::npos) continue;
    if (before.empty()) {
      if (!line.empty() && IsDigit(line.front())) return PrintedNumberAt(line, 0, separators);
    } else if (const std::size_t at = line.rfind(before); at != std::string::npos) {
      return PrintedNumberAt(line, at + before.size(), separators);
    }
  }
  return {};
}

// The number an input text goes into the calculation as, with the regional decimal separator.
std::string AsRead(const Row::Taken& cell, const Separators& separators) {
  // Text cells come back as they were taken. A number is read, printed again by ShortestNumber,
  // and its first point becomes the regional decimal separator.
  if (!cell.number) return cell.text;
  try {
    std::string number = ShortestNumber(ReadNumber(cell.text));
    if (const std::size_t point = number.find('.'); point != std::string::npos) {
      number.replace(point, 1, separators.decimal);
    }
    return number;
  } catch (const std::exception&) {
    return cell.text;  // too large to read: the row has failed on it
  }
}

// The results table: a line per row, the inputs as read, the results, the verdict, the warnings
// and the fault, in the columns of the program's every tab.
class ResultsTable {
 public:
  // Later input columns and later tabs are included only when `later` is set. Result names are
  // merged across the tabs in the order they first appear, so a name shared by two tabs gets one
  // column. The header is written at once, so even a run without rows leaves a table.
  ResultsTable(const Program& program, const Separators& separators,
               const std::function<void(std::string_view)>& write, bool later)
      : program_(program), separators_(separators), write_(write) {
    inputColumns_ = program.inputColumns;
    if (later) {
      inputColumns_.insert(inputColumns_.end(), program.laterInputColumns.begin(),
                           program.laterInputColumns.end());
    }
    for (const Tab& tab : program.tabs) {
      if (tab.later && !later) continue;
      for (const ResultColumn& column : tab.results) {
        const auto same = [&](const char* name) { return std::string_view(name) == column.name; };
        if (std::none_of(resultNames_.begin(), resultNames_.end(), same)) {
          resultNames_.push_back(column.name);
        }
      }
    }
    std::vector<std::string> header{"строка", kTabColumn};
    header.insert(header.end(), inputColumns_.begin(), inputColumns_.end());
    header.insert(header.end(), resultNames_.begin(), resultNames_.end());
    header.insert(header.end(), {"вывод", "внимание", "ошибка"});
    write_("\xEF\xBB\xBF");
    WriteLine(header);
  }

  void Add(std::size_t line, std::string_view tabCaption, const Tab* tab, const Row& row,
           const std::vector<std::string>& entry, std::string_view fault) {
    std::vector<std::string> fields{std::to_string(line), std::string(tabCaption)};
    for (const char* column : inputColumns_) {
      const auto& taken = row.TakenCells();
      const auto cell = std::find_if(taken.begin(), taken.end(), [&](const Row::Taken& t) {
        return std::string_view(t.column) == column;
      });
      fields.push_back(cell == taken.end() ? std::string() : AsRead(*cell, separators_));
    }
    for (const char* name : resultNames_) {
      std::string value;
      if (tab != nullptr && fault.empty()) {
        for (const ResultColumn& column : tab->results) {
          if (std::string_view(column.name) == name)
            value = ResultNumber(entry, column, separators_);
        }
      }
      fields.push_back(std::move(value));
    }
    std::string verdict;
    std::string warnings;
    for (const std::string& entryLine : entry) {
      for (const char* sentence : program_.verdicts) {
        // Later matches overwrite earlier ones: the verdict comes from the last entry line that
        // holds one, and within that line from the last matching sentence in the program's list.
        if (entryLine.find(sentence) != std::string::npos) verdict = sentence;
      }
      if (entryLine.starts_with(kWarning)) {
        if (!warnings.empty()) warnings += '\n';
        warnings += entryLine;
      }
    }
    fields.insert(fields.end(), {verdict, warnings, std::string(fault)});
    WriteLine(fields);
  }

 private:
  void WriteLine(const std::vector<std::string>& fields) {
    std::string line;
    for (const std::string& field : fields) {
      // The address check puts a separator after the first field even when that field is empty.
      if (!line.empty() || &field != &fields.front()) line += kTableSeparator;
      line += CsvField(field, kTableSeparator);
    }
    line += kTableLineBreak;
    write_(line);
  }

  // These are references: the program, the separators and the write function must all outlive the
  // table, as they do inside Run.
  const Program& program_;
  const Separators& separators_;
  const std::function<void(std::string_view)>& write_;
  std::vector<const char*> inputColumns_;
  std::vector<const char*> resultNames_;
};

}  // namespace

// A column missing from the table throws an error; a column that is present but empty gives an
// empty view.
std::string_view Row::Required(const char* column) const {
  const std::optional<std::string_view> cell = reader_.Cell(column);
  if (!cell) throw std::runtime_error("Нет столбца " + Quoted(column));
  return *cell;
}

std::string Row::Number(const char* column, std::string_view empty) {
  // A non-empty cell is not trimmed here. Its line breaks become blanks and then WithDecimalPoints
  // is applied. The default text used for an empty cell is also recorded as a number.
  const std::string_view cell = Required(column);
  // An input field holds one line: a quoted cell's line breaks are blanks in it.
  std::string text = cell.empty() ? std::string(empty) : WithDecimalPoints(OneLine(cell));
  taken_.push_back({column, text, true});
  return text;
}

std::string Row::Text(const char* column, std::string_view empty) {
  // The cell is trimmed, and an empty cell takes the default.
  const std::string_view cell = Trimmed(Required(column));
  std::string text(cell.empty() ? empty : cell);
  taken_.push_back({column, text, false});
  return text;
}

// With letter 'B' and an item "25", the cells "в25", "B25" and "25" all fold to 25 and pick that
// item; a matched item is returned in the list's spelling.
std::string Row::Pick(const char* column, char letter, std::span<const std::string_view> items) {
  const std::string_view cell = Trimmed(Required(column));
  std::string folded = Folded(cell);
  if (!folded.empty() && folded.front() == letter) {
    folded = Trimmed(std::string_view(folded).substr(1));
  }
  const auto match = std::find_if(items.begin(), items.end(),
                                  [&](std::string_view item) { return Folded(item) == folded; });
  // An empty cell is accepted and gives an empty pick.
  if (cell.empty() || match != items.end()) {
    const std::string picked = cell.empty() ? std::string() : std::string(*match);
    taken_.push_back({column, picked, false});
    return picked;
  }
  // The cell is recorded as typed before the error is thrown, so the results table still shows it.
  taken_.push_back({column, std::string(cell), false});
  std::string list;
  for (const std::string_view item : items) list.append(list.empty() ? "" : ", ").append(item);
  throw std::runtime_error(
      Quoted(cell).append(" нет в списке ").append(Quoted(column)).append(": ").append(list));
}

int Row::Choice(const char* column, std::initializer_list<std::string_view> options) {
  // Unlike Required, a missing column is no error here: a missing or empty cell takes the first
  // option, index 0.
  const std::string_view cell = Trimmed(reader_.Cell(column).value_or(std::string_view()));
  const std::string folded = Folded(cell.empty() ? *options.begin() : cell);
  const auto found = std::find_if(options.begin(), options.end(), [&](std::string_view option) {
    return Folded(option) == folded;
  });
  taken_.push_back({column, std::string(found != options.end() ? *found : cell), false});
  if (found != options.end()) return static_cast<int>(found - options.begin());
  std::string list;
  for (const std::string_view option : options) {
    list.append(list.empty() ? "" : " или ").append(Quoted(option));
  }
  throw std::runtime_error(std::string("В столбце ")
                               .append(Quoted(column))
                               .append(" ")
                               .append(Quoted(cell))
                               .append(", ожидается ")
                               .append(list));
}

bool Run(std::istream& input, const Program& program, const Separators& separators,
         const Options& options, const Outputs& outputs) {
  CsvReader reader(input);
  std::optional<ResultsTable> table;
  // Whether to include the later columns is decided once, from whether the table has any of them,
  // before any row is read.
  const bool later =
      std::any_of(program.laterInputColumns.begin(), program.laterInputColumns.end(),
                  [&](const char* column) { return reader.Cell(column).has_value(); });
  if (outputs.table) table.emplace(program, separators, outputs.table, later);
  bool allSucceeded = true;
  while (reader.NextRow()) {
    Row row(reader);
    // The caption is read before the try, so the fault line and the table row can name the tab
    // even when the row fails.
    const std::string_view caption = Trimmed(reader.Cell(kTabColumn).value_or(std::string_view()));
    const Tab* tab = nullptr;
    std::vector<std::string> entry;
    std::vector<std::string> lines;
    std::string fault;
    try {
      // A missing tab column fails every row, each with its own fault line, rather than ending the
      // run.
      if (!reader.Cell(kTabColumn)) throw std::runtime_error("Нет столбца " + Quoted(kTabColumn));
      const auto named = std::find_if(program.tabs.begin(), program.tabs.end(),
                                      [&](const Tab& t) { return caption == t.caption; });
      if (named == program.tabs.end()) throw std::runtime_error("Нет вкладки " + Quoted(caption));
      tab = &*named;
      // A trace exists only when the sheet is asked for. The sheet's lines and one empty line
      // follow the entry in `lines`, while the table sees only the entry.
      std::optional<CalculationTrace> trace;
      if (options.sheet) trace.emplace();
      entry = tab->entry(row, separators, options.currentCode, trace ? &*trace : nullptr);
      lines = entry;
      if (trace) {
        const std::vector<std::string> sheet = trace->Lines();
        lines.insert(lines.end(), sheet.begin(), sheet.end());
        lines.emplace_back();
      }
    } catch (const std::exception& error) {
      // The entry is cleared, so the table row gets no results, verdict or warnings. The fault
      // line reads "строка N, caption: fault", each part on one line.
      fault = ErrorMessageText(error.what());
      entry.clear();
      allSucceeded = false;
      outputs.faults << "строка " << reader.LineNumber();
      if (!caption.empty()) outputs.faults << ", " << OneLine(caption);
      outputs.faults << ": " << OneLine(fault) << '\n';
    }
    // A failed write ends the run; it is no fault of the row.
    if (fault.empty()) outputs.entry(lines);
    // Every row, whether it failed or not, gets a table line with its line number.
    if (table) table->Add(reader.LineNumber(), caption, tab, row, entry, fault);
  }
  // Only a read error throws. Otherwise the result is false if any row failed.
  if (input.bad()) throw std::runtime_error("Ошибка чтения таблицы");
  return allSucceeded;
}

}  // namespace common::batch
