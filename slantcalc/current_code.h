// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a result by the current code, SP 63.13330.2018, made beside the method's. The
// method's lines stay as they are; where the code is the less favourable, or where it cannot be
// checked at all, the entry gains one warning line (when the engineer wants it) that says which of
// the code's conditions set its figure; the sheet always gains the code's section, with what the
// check leaves out.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/numbers/extended.h"
#include "common/numbers/numbers.h"
#include "common/sheet/calculation_trace.h"
#include "slantcalc/code_strengths.h"

namespace slantcalc {

inline constexpr char kCurrentCode[] = "СП 63.13330.2018";

// Whether an entry gains the current code's line: a preference of the window, off for an archived
// calculation to be reproduced line for line.
enum class CodeLine { Off, On };

// «Внимание: по СП 63.13330.2018 » followed by `text`.
std::string CodeWarning(std::string_view text);

// The entry's line where the check cannot be made on inputs the method takes: «Внимание: по СП
// 63.13330.2018 не проверено: `reason`», so that it is never read as agreement.
std::string CodeNotChecked(std::string_view reason);

// Whether the code's figure, printed with `decimals`, tells the engineer less than the method's:
// below it where `lessIsWorse`, above it otherwise. Figures that print the same tell the same.
bool CodeLessFavourable(double code, double method, int decimals, bool lessIsWorse);

// A length or an area the check can take: above zero and within the range of numbers.
inline bool Positive(common::Ext x) {
  return x.value() > 0 && std::isfinite(x.value());
}

// Rounded up (an area to provide) or down (a step allowed) to `decimals`, the last bits of noise
// of the extended arithmetic left aside: an exact 3.86 is not made 3.87.
double RoundedUp(common::Ext value, int decimals);
double RoundedDown(common::Ext value, int decimals);

// The section «Проверка по СП 63.13330.2018» of a sheet, begun on construction. Its steps are
// the sheet's own (common::Step on trace()), each symbol named apart from the method's symbols of
// another value («Rbt,СП» beside the method's Rbt); its other lines are added here. Without a
// trace it does nothing.
class CodeSection {
 public:
  explicit CodeSection(common::CalculationTrace* trace);
  common::CalculationTrace* trace() const { return trace_; }

  void Add(common::SheetLine line) {
    if (trace_) trace_->AddSectionLine(line);
  }
  // A line of pieces as the sheet shows it; empty without a trace.
  std::string Join(common::SheetLine line) const;
  // A strength of the code's table in kgf/cm2 as a step from the table's MPa,
  // «Rbt,СП = 0,90/0,0981 = 9,17431 кгс/см2 (табл. 6.8, бетон класса B20)»; or, where the table
  // has none, the line «Rbt,СП — `missing`» and nothing.
  std::optional<common::Ext> AddStrength(const char* symbol, const char* classLabel,
                                         std::string_view classText,
                                         const std::optional<CodeStrength>& strength,
                                         const char* missing);
  void NotMade(std::string_view reason);
  // What the check leaves out, each a line «Не проверяется: …» with its clause: for every tab,
  // the concrete's kind and the factors of 6.1.12 it does not take.
  void AddConcreteNotChecked();
  // «По методике программы: …; по СП 63.13330.2018: …».
  void Compare(common::SheetLine method, common::SheetLine code);
  // The ratio of the code's figure to the method's, «(0,61 от методики)», or nothing.
  std::string Ratio(double code, double method) const;

 private:
  common::CalculationTrace* trace_;
};

// Makes a check by the current code: `check` (CodeSection&) writes its section and returns the
// entry's line, if any, which the entry gains where the switch is on. A fault of the check's
// arithmetic ends the check, never the calculation: the section shows the step it faulted at, the
// entry gains no line. With the switch off and no sheet, nothing is done at all.
template <class Check>
std::vector<std::string> CodeCheck(CodeLine codeLine, common::CalculationTrace* trace,
                                   Check&& check) {
  if (codeLine == CodeLine::Off && !trace) return {};
  CodeSection section(trace);
  std::optional<std::string> line;
  try {
    line = check(section);
  } catch (const common::FloatingPointError& error) {
    line.reset();
    if (trace) trace->EndStepWithFault(error);
    section.Add({"Проверка прервана: числа вне предела вычислений"});
  }
  if (codeLine == CodeLine::Off || !line) return {};
  return {std::move(*line)};
}

// The sheet's section of a calculation the code does not contain.
void AddNoCodeCalculation(common::CalculationTrace& trace, const char* calculation);

// What an A300 check says: the code has no such class (the sheet's line, and the entry's).
inline constexpr char kRebarNotInCode[] =
    "арматура класса А300: в СП 63.13330.2018 такого класса нет (табл. 6.15)";
inline constexpr char kA300NotInCode[] = "класса А300 в СП 63.13330.2018 нет";

// The sheet's opening of a line on what the check leaves out.
inline constexpr char kNotChecked[] = "Не проверяется: ";

// What the checks of inclined sections (with stirrups and without) leave out of 8.1.31-8.1.35.
void AddShearNotChecked(CodeSection& section);

}  // namespace slantcalc
