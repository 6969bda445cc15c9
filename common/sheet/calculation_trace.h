// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation sheet: how a result was found, recorded by the calculation itself while it
// computes, on the same code path that returns the history lines, so that the sheet can never
// disagree with the history. A calculation given no trace does none of this work.
//
// A step is declared once, where it is computed: its symbol, its formula over the sheet's symbols,
// its unit and the computation (common::Step). The trace writes from that one declaration the
// formula in symbols, the formula with the numbers printed where each value was found, and the
// value, with as many digits as a hand check from the printed numbers needs.
#pragma once

#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/numbers/extended.h"
#include "common/numbers/numbers.h"
#include "common/sheet/sheet_formula.h"

namespace common {

// One piece of a sheet line: a text, a number (a double in full, a wider value with twelve
// significant digits), or a stored result as the history prints it. A calculation passes the
// pieces as they are; the sheet joins them only once a trace is there to take them.
class SheetText {
 public:
  SheetText(const char* text) : text_(text) {}         // NOLINT: implicit, so lines read naturally
  SheetText(std::string_view text) : text_(text) {}    // NOLINT
  SheetText(const std::string& text) : text_(text) {}  // NOLINT
  SheetText(long double number) : kind_(Kind::Number), number_(number) {}    // NOLINT
  SheetText(double number) : SheetText(static_cast<long double>(number)) {}  // NOLINT
  SheetText(int number) : SheetText(static_cast<long double>(number)) {}     // NOLINT
  SheetText(Ext number) : SheetText(number.value()) {}                       // NOLINT

  // A stored result formatted as the history line formats it: grouped, `decimals` digits.
  static SheetText Printed(double value, int decimals) {
    SheetText piece(static_cast<long double>(value));
    piece.kind_ = Kind::Printed;
    piece.decimals_ = decimals;
    return piece;
  }

  void AppendTo(std::string& line, const Separators& separators) const;

 private:
  enum class Kind { Text, Number, Printed };
  Kind kind_ = Kind::Text;
  std::string_view text_;
  long double number_ = 0;
  int decimals_ = 0;
};

using SheetLine = std::initializer_list<SheetText>;

class CalculationTrace {
 public:
  // The heading: the tab's caption, the lines that name the method, its units and its tables; and
  // the separators every number on the sheet is shown with.
  void SetHeading(std::string caption, std::vector<std::string> about,
                  const Separators& separators);

  // «Исходные данные». An input field read into a symbol: «s — шаг хомутов = 15 см», with the
  // text as typed where it reads otherwise («… = 15 см («15,5» читается как 15)»). A number too
  // large for a double is recorded and ends the calculation (EOverflow).
  NumberReading ReadInput(const char* symbol, const char* meaning, const char* unit,
                          std::string_view text);
  // An input the current mode does not use: «θ — угол: не используется».
  void AddUnusedInput(const char* symbol, const char* meaning);
  // Any other line of the inputs (a mode, a choice).
  void AddInput(SheetLine line);

  // «Табличные значения»: strengths of the picked classes, catalogue rows, factors.
  void AddTableValue(SheetLine line);
  // A symbol the steps may use, with its value printed in full (a table's strength, a factor).
  void Define(std::string symbol, double value);

  // «Расчет», or the section last begun: a step is begun with its definition («qsw = Rsw·A/s»,
  // or the formula alone where it is its own symbol, «h0^2·8·Rbt·b») and its unit (followed by
  // whatever names the value's source: a code's formula number, «кг (8.57)»), and ended with its
  // value; `historyDecimals` >= 0 marks a result stored for the history, which the sheet shows
  // beside the value with these decimals. A fault between the two is the step's own, with the
  // operand that made it fail.
  void BeginStep(std::string_view definition, std::string_view unit);
  void EndStep(long double value, int historyDecimals = -1);
  // Ends the pending step, if any, with the fault `error` as SetFault does, but the sheet goes on:
  // a check made beside the calculation that its own fault ends, not the calculation.
  void EndStepWithFault(const std::exception& error);

  // Begins a section of steps and lines of its own after the standard ones («Проверка по …»),
  // in the order begun.
  void BeginSection(std::string title);
  // A line of the section last begun.
  void AddSectionLine(SheetLine line);

  // «Результат»: exactly the lines the calculation returns.
  void SetResult(std::vector<std::string> lines);
  // «Проверки норм»: one line per ceiling of the design codes or condition of the method.
  void AddCheck(SheetLine line);

  // Ends the sheet at the pending step (or after the last one): the cause, and the message the
  // error box shows.
  void SetFault(const std::exception& error);

  // The finished sheet, UTF-8, one string per line, its parts set off by empty lines.
  std::vector<std::string> Lines() const;

  // A line of pieces as the sheet shows it.
  std::string Join(SheetLine pieces) const;
  // A formula over the sheet's symbols with their numbers put in, as a step would show it.
  std::string WithNumbers(std::string_view formula) const;
  const Separators& separators() const { return separators_; }

 private:
  struct Step {
    std::string symbol;
    std::string formulaText;
    Formula formula;
    std::string unit;
    long double value = 0;
    int historyDecimals = -1;
    int defines = -1;  // its index among the symbols, once it has a value
    std::string cause;
    bool faulted = false;
  };
  struct Entry {
    int step = -1;
    std::string line;
  };
  struct Section {
    std::string title;
    std::vector<Entry> entries;
  };

  void AddSymbol(std::string name, long double value, std::string text, int step = -1);
  // The digits of every step's value, found once for the steps there are.
  const std::vector<int>& StepDigits() const;
  std::vector<int> FindStepDigits() const;
  std::string StepLine(const Step& step, const std::vector<int>& digits) const;
  std::string SymbolText(int symbol, const std::vector<int>& digits) const;

  std::string caption_;
  std::vector<std::string> about_;
  Separators separators_;
  std::vector<std::string> inputs_;
  std::vector<std::string> tableValues_;
  std::vector<SheetSymbol> symbols_;
  std::vector<Step> steps_;
  mutable std::vector<int> stepDigits_;
  mutable bool stepDigitsFound_ = false;
  std::vector<Section> sections_{{"Расчет", {}}};
  bool stepPending_ = false;
  std::vector<std::string> result_;
  std::vector<std::string> checks_;
  std::string fault_;
};

// The message as the error box shows it: a full stop is added after a letter or a digit (after
// every character that sorts after the full stop), none after ".", " ", "\"", "," or ")".
std::string ErrorMessageText(std::string_view message);

// Reads an input field into a symbol; with a trace the field also goes on the sheet. The texts
// stay plain pointers until a trace needs them, so that nothing is measured without one.
inline FieldText ReadInput(CalculationTrace* trace, const char* symbol, const char* meaning,
                           const char* unit, std::string_view text) {
  const NumberReading reading =
      trace ? trace->ReadInput(symbol, meaning, unit, text) : ScanNumber(text);
  return {text, reading.value, reading.clean};
}

// A step of the calculation: `compute` gives the value; with a trace the step also goes on the
// sheet, from `definition` and `unit`, as CalculationTrace::BeginStep describes.
template <class Compute>
Ext Step(CalculationTrace* trace, const char* definition, const char* unit, Compute&& compute) {
  if (!trace) return compute();
  trace->BeginStep(definition, unit);
  const Ext value = compute();
  trace->EndStep(value.value());
  return value;
}

// A step whose value is stored (rounded to double) for the history, which prints it with
// `historyDecimals` decimals.
template <class Compute>
double StoredStep(CalculationTrace* trace, const char* definition, const char* unit,
                  int historyDecimals, Compute&& compute) {
  if (!trace) return Store(compute());
  trace->BeginStep(definition, unit);
  const double value = Store(compute());
  trace->EndStep(value, historyDecimals);
  return value;
}

// Runs a calculation's body; with a trace, a fault is recorded on the sheet before it goes on
// to the caller unchanged.
template <class Body>
auto Traced(CalculationTrace* trace, Body&& body) -> decltype(body()) {
  try {
    return body();
  } catch (const std::exception& error) {
    if (trace) trace->SetFault(error);
    throw;
  }
}

}  // namespace common
