// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/sheet.h"

namespace slantcalc {
namespace {

// The Rb case breaks out of the switch to the lookup after it, so every path returns a value.
std::optional<double> FindStrength(StrengthKind kind, double classNumber) {
  switch (kind) {
    case StrengthKind::Rbt:
      return FindRbt(classNumber);
    case StrengthKind::Rsw:
      return FindRsw(classNumber);
    case StrengthKind::Rb:
      break;
  }
  return FindRb(classNumber);
}

// MPa as the design code's tables print them: Rbt to hundredths, Rb to tenths, Rsw whole.
int MegapascalDecimals(StrengthKind kind) {
  return kind == StrengthKind::Rbt ? 2 : kind == StrengthKind::Rb ? 1 : 0;
}

}  // namespace

void StartSheet(common::CalculationTrace& trace, const char* tabCaption,
                const common::Separators& separators) {
  // Every tab's heading carries the same two lines: the method and the strength tables.
  trace.SetHeading(tabCaption,
                   {"Методика программы: упрощенная форма расчета по СНиП 2.03.01-84, кгс и см",
                    "Таблицы прочности: СНиП 2.03.01-84, кгс/см2"},
                   separators);
}

double ReadClass(common::CalculationTrace* trace, const char* caption, const char* prefix,
                 std::string_view text) {
  // The class is parsed whether or not there is a trace. Empty text prints as «не выбран».
  const double value = common::ReadNumber(text);
  if (trace) {
    trace->AddInput({caption, ": ",
                     text.empty() ? common::SheetText("не выбран") : common::SheetText(prefix),
                     text});
  }
  return value;
}

void AddStrength(common::CalculationTrace& trace, const char* symbol, StrengthKind kind,
                 const char* classLabel, std::string_view classText, double classNumber,
                 const char* missing, bool zeroWhenMissing) {
  // Without a table row, the symbol is defined as 0 only where `zeroWhenMissing`. Punching gets 0
  // for Rbt and Rsw this way, while StirrupShear leaves Rb undefined.
  const std::optional<double> strength = FindStrength(kind, classNumber);
  if (!strength) {
    trace.AddTableValue({symbol, " — ", missing});
    if (zeroWhenMissing) trace.Define(symbol, 0);
    return;
  }
  // Both figures come from the same row, since both lookups use the same kind and class.
  trace.AddTableValue(
      {symbol, " — ", classLabel, classText, ": ", *strength, " кгс/см2 (",
       common::SheetText::Printed(*FindMegapascals(kind, classNumber), MegapascalDecimals(kind)),
       " МПа)"});
  // The symbol is defined only after its line is written, so later steps can show its number.
  trace.Define(symbol, *strength);
}

}  // namespace slantcalc
