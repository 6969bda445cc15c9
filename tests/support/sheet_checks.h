// Checks of a calculation's sheet that hold for every calculation: the sheet's result is what the
// calculation returned (or its fault is the one the caller gets), under both separator pairs, and
// every line can be saved in Windows-1251.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/calculation_trace.h"
#include "common/cp1251.h"
#include "tests/support/calculation_test_support.h"

namespace test_support {

using SheetLines = std::vector<std::string>;

// A row of a sheet table. `calculate` runs the calculation and returns the lines its entry adds to
// the history. `shown` are whole lines of the sheet under the comma and no-break space pair: the
// inputs, the table values and the main steps of the example, or the faulting step and the fault.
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
