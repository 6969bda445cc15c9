// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of a calculation's sheet that hold for every calculation: the sheet's result is what the
// calculation returned (or its fault is the one the caller gets), under both separator pairs, and
// every line can be saved in Windows-1251.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/numbers/cp1251.h"
#include "common/sheet/calculation_trace.h"
#include "tests/support/calculation_test_support.h"
#include "tests/support/sheet_expression.h"

namespace test_support {

using SheetLines = std::vector<std::string>;

// A row of a sheet table. `calculate` runs the calculation and returns the lines its entry adds to
// the history. `shown` are whole lines of the sheet under the comma and no-break space pair: the
// inputs, the table values, every step of a worked example, or the faulting step and the fault.
struct SheetCase {
  const char* name;
  std::function<SheetLines(const common::Separators&, common::CalculationTrace*)> calculate;
  SheetLines shown;
};

// The lines of the sheet's «Результат» section, or nothing where the sheet has none.
inline SheetLines ResultSection(const SheetLines& sheet) {
  const auto heading = std::find(sheet.begin(), sheet.end(), "Результат");
  if (heading == sheet.end()) return {};
  auto end = std::find_if(heading, sheet.end(), [](const std::string& line) {
    return line == "Проверки норм" || line == "Проверка по СП 63.13330.2018";
  });
  if (end != sheet.end()) --end;  // the empty line before the next section
  return {heading + 1, end};
}

// Whether each character of a UTF-8 line has a byte in Windows-1251.
inline bool Cp1251Holds(const std::string& line) {
  for (std::size_t i = 0; i < line.size();) {
    const unsigned char lead = static_cast<unsigned char>(line[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (length == 4 || i + length > line.size()) return false;
    char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : lead & 0x0F;
    for (int k = 1; k < length; ++k) code = code << 6 | (line[i + k] & 0x3F);
    if (!common::cp1251::Holds(static_cast<char16_t>(code))) return false;
    i += length;
  }
  return true;
}

// The lines of a section of the sheet, up to the empty line that ends it.
inline SheetLines Section(const SheetLines& sheet, const std::string& title) {
  const auto heading = std::find(sheet.begin(), sheet.end(), title);
  if (heading == sheet.end()) return {};
  return {heading + 1, std::find(heading, sheet.end(), "")};
}

inline std::vector<std::string> SplitAt(std::string_view line, std::string_view separator) {
  std::vector<std::string> parts;
  for (std::size_t at; (at = line.find(separator)) != std::string_view::npos;) {
    parts.emplace_back(line.substr(0, at));
    line.remove_prefix(at + separator.size());
  }
  parts.emplace_back(line);
  return parts;
}

// The sections that hold declared steps: «Расчет», every line of which is one, and the current
// code's check, where steps stand among lines of text.
inline constexpr char kCalculationSection[] = "Расчет";
inline constexpr char kCodeSection[] = "Проверка по СП 63.13330.2018";

// A step among lines of text: its symbol or formula without blanks, then at least its formula
// with the numbers and its value, each after « = ».
inline bool IsStepLine(std::string_view line) {
  const std::vector<std::string> parts = SplitAt(line, " = ");
  return parts.size() >= 3 && parts.front().find(' ') == std::string::npos;
}

// Every step of the sheet, in order.
inline SheetLines StepLines(const SheetLines& sheet) {
  SheetLines steps = Section(sheet, kCalculationSection);
  for (const std::string& line : Section(sheet, kCodeSection)) {
    if (IsStepLine(line)) steps.push_back(line);
  }
  return steps;
}

// A hand check of every finished step: the formula with the numbers put in, worked out from the
// printed numbers alone, rounds to the printed value; a value stored for the history rounds to the
// history's figure beside it.
inline void CheckStepsByHand(const SheetLines& sheet, const common::Separators& separators) {
  const std::string& decimal = separators.decimal;
  for (const std::string& line : StepLines(sheet)) {
    SCOPED_TRACE(line);
    const std::vector<std::string> parts = SplitAt(line, " = ");
    ASSERT_GE(parts.size(), 2u);
    // A step that faulted ends with its cause after «: ».
    if (parts.size() < 3 || line.find(": ") != std::string::npos) continue;
    std::string last = parts.back();
    std::string history;
    constexpr std::string_view kHistory = " (в истории ";
    if (const std::size_t note = last.find(kHistory); note != std::string::npos) {
      history = last.substr(note + kHistory.size(), last.size() - note - kHistory.size() - 1);
      last.erase(note);
    }
    const std::string printed = last.substr(0, last.find(' '));
    if (printed == "INF" || printed == "-INF") continue;
    const long double value = SheetExpression(printed, decimal).Value();
    const long double unit = LastDigitUnit(printed, decimal);
    const long double recomputed = SheetExpression(parts[parts.size() - 2], decimal).Value();
    EXPECT_LE(std::fabs(recomputed - value), unit / 2 * (1 + 1e-9L) + std::fabs(value) * 1e-15L)
        << "worked out: " << static_cast<double>(recomputed);
    if (history.empty()) continue;
    std::string ungrouped;
    for (const std::string& piece : SplitAt(history, separators.thousands)) ungrouped += piece;
    // Beyond its fixed range the history writes a power of ten as «E162».
    if (const std::size_t e = ungrouped.find('E'); e != std::string::npos) {
      ungrouped.replace(e, 1, "·10^");
    }
    const long double figure = SheetExpression(ungrouped, decimal).Value();
    // Both round the same value: the one with fewer digits gives the tolerance (beyond its fixed
    // range the history may print more digits than the sheet).
    EXPECT_LE(std::fabs(value - figure),
              std::max(LastDigitUnit(ungrouped, decimal), unit) / 2 * (1 + 1e-9L));
  }
}

// The names of a text: Latin letters, then Latin letters, digits and «_», and the subscripts the
// design code writes after a comma («Qb,min», «Rbt,СП», «Qb,2h0»), in Latin or Cyrillic letters and
// digits. The bytes are classed by hand: under a single-byte locale std::isalnum takes the bytes of
// «·» or a Cyrillic letter for letters.
inline std::vector<std::string> NamesIn(std::string_view text) {
  std::vector<std::string> names;
  const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  const auto nameChar = [&](char c) { return letter(c) || (c >= '0' && c <= '9') || c == '_'; };
  // The length of the letter or digit at `at`: a Cyrillic letter is two bytes in UTF-8.
  const auto subscriptChar = [&](std::size_t at) -> std::size_t {
    if (at >= text.size()) return 0;
    if (nameChar(text[at])) return 1;
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    return (lead == 0xD0 || lead == 0xD1) && at + 1 < text.size() ? 2 : 0;
  };
  for (std::size_t i = 0; i < text.size();) {
    const bool start = letter(text[i]) && (i == 0 || !nameChar(text[i - 1]));
    if (!start) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && nameChar(text[end])) ++end;
    while (end < text.size() && text[end] == ',' && subscriptChar(end + 1)) {
      ++end;
      while (const std::size_t length = subscriptChar(end)) end += length;
    }
    names.emplace_back(text.substr(i, end - i));
    i = end;
  }
  return names;
}

// Every name a step's formula uses is defined above it: by an input («s — шаг хомутов = 15 см»),
// a table value («Rbt — …», «psi = 0,75», «k1 = 2,5 …, k2 = 1,5 …», «q — масса 1 м»), a line of the
// code's section that gives a value («Asw,СП = 0,379 см2: …») or an earlier step.
inline void CheckSymbolsDefined(const SheetLines& sheet) {
  std::set<std::string> defined;
  const auto define = [&](std::string_view line) {
    for (std::string_view mark : {" — ", " = "}) {
      for (std::size_t at = line.find(mark); at != std::string_view::npos;
           at = line.find(mark, at + 1)) {
        const std::vector<std::string> before = NamesIn(line.substr(0, at));
        if (!before.empty()) defined.insert(before.back());
      }
    }
  };
  const auto step = [&](const std::string& line) {
    // A step named by a name of its own defines it («qsw = …»); one named by its formula
    // («8·Rbt·b = …») uses the names in it. The names it uses stand before its value (after which
    // come its unit and what it refers to).
    const std::vector<std::string> parts = SplitAt(line, " = ");
    const std::vector<std::string> own = NamesIn(parts.front());
    if (own.size() == 1 && own.front() == parts.front()) defined.insert(parts.front());
    for (std::size_t part = 0; part + 1 < std::max<std::size_t>(parts.size(), 2); ++part) {
      for (const std::string& name : NamesIn(parts[part])) {
        if (name == "sqrt" || name == "sin" || name == "exp" || name == "ln" || name == "max" ||
            name == "min" || name == "pi") {
          continue;
        }
        EXPECT_TRUE(defined.count(name)) << "«" << name << "» undefined in «" << line << "»";
      }
    }
  };
  for (const std::string& line : Section(sheet, "Исходные данные")) define(line);
  for (const std::string& line : Section(sheet, "Табличные значения")) define(line);
  for (const std::string& line : Section(sheet, kCalculationSection)) step(line);
  for (const std::string& line : Section(sheet, kCodeSection)) {
    if (IsStepLine(line)) {
      step(line);
    } else {
      define(line);
    }
  }
}

// Each text made unclean in turn (a blank after it, read as the same number): the entry names that
// text and no other, after the entry's line, and the sheet's result is that entry. `entry` calls
// the function the window calls, with the texts in the order the calculation reads them.
inline void CheckEachTextNamed(const std::vector<std::string>& clean,
                               const std::function<SheetLines(const std::vector<std::string>&,
                                                              common::CalculationTrace*)>& entry) {
  for (std::size_t field = 0; field < clean.size(); ++field) {
    std::vector<std::string> texts = clean;
    texts[field] += " ";
    SCOPED_TRACE("text «" + texts[field] + "»");
    common::CalculationTrace trace;
    const SheetLines lines = entry(texts, &trace);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "Внимание: «" + texts[field] + "» прочитано как " + clean[field]);
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(ResultSection(trace.Lines()), lines);
  }
}

// The sheet's parts in the one order of every tab: the heading, «Исходные данные», «Табличные
// значения», «Расчет», «Результат», «Проверки норм», the current code's check; a finished
// calculation has its steps and its result, a faulted one neither result nor checks and ends with
// the fault. A current code that has no such calculation says so and shows no step of the method.
inline void CheckSectionOrder(const SheetLines& sheet, bool faulted) {
  const std::vector<std::string> order = {"Исходные данные",   "Табличные значения",
                                          kCalculationSection, "Результат",
                                          "Проверки норм",     kCodeSection};
  // A part begins after an empty line; a result's own empty lines stand among its lines.
  std::vector<std::string> titles;
  for (std::size_t i = 1; i < sheet.size(); ++i) {
    if (sheet[i - 1].empty() && std::find(order.begin(), order.end(), sheet[i]) != order.end())
      titles.push_back(sheet[i]);
  }
  if (faulted) {
    ASSERT_GE(sheet.size(), 2u);
    EXPECT_EQ(sheet[sheet.size() - 2], "");
    EXPECT_EQ(sheet.back().rfind("Расчет прерван: ", 0), 0u) << sheet.back();
  }
  std::size_t next = 0;
  for (const std::string& title : titles) {
    const auto at =
        std::find(order.begin() + static_cast<std::ptrdiff_t>(next), order.end(), title);
    ASSERT_NE(at, order.end()) << "«" << title << "» out of place";
    next = static_cast<std::size_t>(at - order.begin()) + 1;
  }
  const auto has = [&](const char* title) {
    return std::find(titles.begin(), titles.end(), title) != titles.end();
  };
  EXPECT_TRUE(has("Исходные данные"));
  if (faulted) {
    EXPECT_FALSE(has("Результат"));
    EXPECT_FALSE(has("Проверки норм"));
  } else {
    EXPECT_TRUE(has(kCalculationSection));
    EXPECT_TRUE(has("Результат"));
  }
  const SheetLines code = Section(sheet, kCodeSection);
  const bool noCodeCalculation = std::any_of(code.begin(), code.end(), [](const std::string& l) {
    return l.rfind("В СП 63.13330.2018 нет расчета ", 0) == 0;
  });
  if (!noCodeCalculation) return;
  for (const std::string& line : code) EXPECT_FALSE(IsStepLine(line)) << line;
}

inline void CheckSheet(const SheetCase& c) {
  SCOPED_TRACE(c.name);
  for (const common::Separators* separators : {&kDot, &kComma}) {
    common::CalculationTrace trace;
    SheetLines returned;
    const std::string fault = FaultOf([&] { returned = c.calculate(*separators, &trace); });
    // With or without a trace, the same lines or the same fault.
    SheetLines untraced;
    EXPECT_EQ(FaultOf([&] { untraced = c.calculate(*separators, nullptr); }), fault);
    EXPECT_EQ(returned, untraced);

    const SheetLines sheet = trace.Lines();
    ASSERT_GE(sheet.size(), 2u);
    if (fault.empty()) {
      EXPECT_EQ(ResultSection(sheet), returned) << "separators «" << separators->decimal << "»";
    } else {
      EXPECT_EQ(sheet.back().rfind("Расчет прерван: ", 0), 0u) << sheet.back();
      EXPECT_EQ(ResultSection(sheet), SheetLines{});
    }
    for (const std::string& line : sheet) EXPECT_TRUE(Cp1251Holds(line)) << line;
    CheckSectionOrder(sheet, !fault.empty());
    CheckStepsByHand(sheet, *separators);
    CheckSymbolsDefined(sheet);
    if (separators != &kComma) continue;
    for (const std::string& line : c.shown) {
      EXPECT_TRUE(std::find(sheet.begin(), sheet.end(), line) != sheet.end())
          << "missing «" << line << "» in\n"
          << [&] {
               std::string all;
               for (const std::string& l : sheet) all += l + "\n";
               return all;
             }();
    }
  }
}

}  // namespace test_support
