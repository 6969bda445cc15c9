// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a result by the current code, SP 63.13330.2018, made beside the method's. The
// method's lines stay as they are; where the code is the less favourable the entry gains one
// warning line (when the engineer wants it), and the sheet always gains the code's section.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/calculation_trace.h"
#include "common/extended.h"
#include "common/numbers.h"
#include "slantcalc/code_strengths.h"

namespace slantcalc {

inline constexpr char kCurrentCode[] = "СП 63.13330.2018";

// Whether an entry gains the current code's line: a preference of the window, off for an archived
// calculation to be reproduced line for line.
enum class CodeLine { Off, On };

// «Внимание: по СП 63.13330.2018 » followed by `text`.
std::string CodeWarning(std::string_view text);

// The entry's line, or none where the switch is off or there is nothing to say.
std::vector<std::string> CodeLines(CodeLine codeLine, std::optional<std::string> line);

// Whether the code's figure, printed with `decimals`, tells the engineer less than the method's:
// below it where `lessIsWorse`, above it otherwise. Figures that print the same tell the same.
bool CodeLessFavourable(double code, double method, int decimals, bool lessIsWorse);

// Rounded up (an area to provide) or down (a step allowed) to `decimals`, the last bits of noise
// of the extended arithmetic left aside: an exact 3.86 is not made 3.87.
double RoundedUp(common::Ext value, int decimals);
double RoundedDown(common::Ext value, int decimals);

// Why a check cannot be made: its input is no design input (a length not positive), or the
// numbers go beyond the range of the arithmetic.
struct CodeCheckNotMade {
  std::string reason;
};

// The section «Проверка по СП 63.13330.2018» of a sheet, collected while the check is made and
// put on the sheet by Finish. Without a trace it does nothing.
class CodeSection {
 public:
  explicit CodeSection(common::CalculationTrace* trace);
  bool Shown() const { return trace_ != nullptr; }

  void Add(common::SheetLine line);
  // A line of pieces as the sheet shows it; empty without a trace.
  std::string Join(common::SheetLine line) const;
  // «Rbt, бетон класса B20 (табл. 6.8) = 0,90 МПа = 9,17431 кгс/см2», or `missing`.
  void AddStrength(const char* symbol, const char* classLabel, std::string_view classText,
                   const std::optional<CodeStrength>& strength, const char* missing);
  void NotMade(std::string_view reason);
  // «По методике программы: …; по СП 63.13330.2018: …».
  void Compare(common::SheetLine method, common::SheetLine code);
  // The ratio of the code's figure to the method's, «(0,61 от методики)», or nothing.
  std::string Ratio(double code, double method) const;
  void Finish();

 private:
  common::CalculationTrace* trace_;
  std::vector<std::string> lines_;
};

// The sheet's section of a calculation the code does not contain.
void AddNoCodeCalculation(common::CalculationTrace& trace, const char* calculation);

// What an A300 check says: the code has no such class.
inline constexpr char kRebarNotInCode[] =
    "арматура класса А300: в СП 63.13330.2018 такого класса нет (табл. 6.15)";

}  // namespace slantcalc
