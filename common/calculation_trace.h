// The calculation sheet: how a result was found, recorded by the calculation itself while it
// computes, on the same code path that returns the history lines, so that the sheet can never
// disagree with the history. A calculation given no trace does none of this work.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "common/numbers.h"

namespace common {

class CalculationTrace {
 public:
  // The heading: the tab's caption and the line that names the method and its units.
  void SetHeading(std::string caption, std::string method);

  // «Исходные данные»: one line per input field, in the order of the tab.
  void AddInput(std::string line);
  // «Табличные значения»: strengths of the picked classes, catalogue rows.
  void AddTableValue(std::string line);

  // «Расчет»: a step is begun with its symbol and formula, in symbols and with the numbers put
  // in, and ended with its value and unit. A fault between the two is the step's own.
  void BeginStep(std::string formula);
  // As above, for a step that can fault on one value (a divisor, a logarithm's argument): a
  // division by zero or an invalid operation names it («s = 0: деление на ноль»).
  void BeginStep(std::string formula, std::string culprit);
  void EndStep(std::string_view valueAndUnit);

  // «Результат»: exactly the lines the calculation returns.
  void SetResult(std::vector<std::string> lines);
  // «Проверки норм»: one line per ceiling of the design codes, whether it binds or not.
  void AddCheck(std::string line);

  // Ends the sheet at the pending step (or after the last one): the cause, and the message the
  // error box shows.
  void SetFault(const std::exception& error);

  // Reads an input field's text as every calculation does and puts the field on the sheet: its
  // caption, the text as typed and the number it goes in as, told apart where the text does not
  // read cleanly. A number too large for a double is recorded and ends the calculation.
  double ReadInput(std::string_view caption, std::string_view text);

  // The finished sheet, UTF-8, one string per line.
  std::vector<std::string> Lines() const;

 private:
  std::string caption_;
  std::string method_;
  std::vector<std::string> inputs_;
  std::vector<std::string> tableValues_;
  std::vector<std::string> steps_;
  std::string pendingStep_;
  std::string pendingCulprit_;
  bool stepPending_ = false;
  std::vector<std::string> result_;
  bool hasResult_ = false;
  std::vector<std::string> checks_;
  std::vector<std::string> fault_;
};

// The message as the error box shows it: a full stop is added after a letter or a digit (after
// every character that sorts after the full stop), none after ".", " ", "\"", "," or ")".
std::string ErrorMessageText(std::string_view message);

// Reads an input field; with a trace the field also goes on the sheet.
inline double ReadInput(std::string_view caption, std::string_view text, CalculationTrace* trace) {
  return trace ? trace->ReadInput(caption, text) : ReadNumber(text);
}

// An intermediate value on the sheet: six significant digits, the decimal separator given, no
// grouping and no trailing zeros («67,7878», «2500»); beyond the fixed range a power of ten
// («1,5·10^20»).
std::string SheetNumber(long double value, const Separators& separators);

// Strength tables give kgf/cm2; the sheet shows MPa beside them.
inline constexpr double kMegapascalsPerKgfCm2 = 0.0981;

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
