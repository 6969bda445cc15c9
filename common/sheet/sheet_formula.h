// SPDX-License-Identifier: GPL-3.0-or-later
// A step's formula as the calculation sheet writes it («qsw = Rsw·A/s»): read once into tokens
// over the sheet's symbols, it gives the form with the numbers put in, its value from any values
// of its symbols (those printed, for a hand check), and, where the arithmetic faults, the operand
// that made it fail.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/numbers/extended.h"
#include "common/numbers/numbers.h"

namespace common {

struct FormulaToken {
  enum class Kind { Space, Symbol, Number, Operator, Function, Pi, Other };
  Kind kind;
  std::string text;  // as written in the formula
  int symbol = -1;   // Symbol: its index in the sheet's symbols
  long double number = 0;
};
using Formula = std::vector<FormulaToken>;

// A named value of the sheet: an input, a table value, or the value a step found.
struct SheetSymbol {
  std::string name;
  long double value = 0;
  std::string text;  // an input's or a table's number as printed; a step's is printed later
  int step = -1;     // the step that found it, or -1
  Formula formula;   // that step's formula
};

// Reads `text`, each symbol being the longest name of `symbols` that stands there on its own
// (a later definition of a name hides an earlier one). Besides names: numbers written with a full
// stop, «·», «/», «+», «-», brackets, sqrt, sin, exp, ln, pi, and max and min of two or more
// arguments separated by «,» or «;» («;» where the numbers put in may have decimal commas).
Formula ParseFormula(std::string_view text, const std::vector<SheetSymbol>& symbols);

// The formula in symbols as the sheet writes it: as declared, its literals with the decimal
// separator («0,25·Rbt·b»).
std::string FormulaInSymbols(const Formula& formula, const Separators& separators);

// The formula with the numbers put in: each symbol as `textOf` gives it, bracketed where it is
// negative or a power of ten and not alone in its brackets; literals with the decimal separator.
std::string FormulaWithNumbers(const Formula& formula,
                               const std::function<std::string(int)>& textOf,
                               const Separators& separators);

// The value of the formula in the extended format, the symbols taking the values of `valueOf`;
// a fault of its arithmetic is thrown as the calculation's own would be.
Ext EvaluateFormula(const Formula& formula, const std::function<long double(int)>& valueOf);

// Why the formula faults with the symbols' own values, naming the operation and the operand behind
// it («деление на ноль (s = 0)», «под корнем отрицательное число (qsw < 0: A = -0,57)»); "" where
// it does not fault.
std::string FormulaFault(const Formula& formula, const std::vector<SheetSymbol>& symbols);

}  // namespace common
