// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/sheet/calculation_trace.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/sheet/sheet_number.h"

namespace common {
namespace {

// The fewest and most significant digits of a step's value.
constexpr int kLeastDigits = 6;
constexpr int kMostDigits = 12;

// What went wrong in a step's arithmetic where its formula could not name the operand.
std::string CauseOf(const std::exception& error) {
  if (dynamic_cast<const EZeroDivide*>(&error)) return "деление на ноль";
  if (dynamic_cast<const EInvalidOp*>(&error)) return "недопустимая операция";
  if (dynamic_cast<const EOverflow*>(&error)) return "результат больше предела чисел";
  return error.what();
}

// An empty line sets each part of the sheet off from what comes before it, if anything does.
void BeginPart(std::vector<std::string>& lines) {
  if (!lines.empty()) lines.emplace_back();
}

void AppendSection(std::vector<std::string>& lines, const std::string& title,
                   const std::vector<std::string>& items) {
  if (items.empty()) return;
  BeginPart(lines);
  lines.push_back(title);
  lines.insert(lines.end(), items.begin(), items.end());
}

// The grouped history figure without its group separators, to tell whether it says more.
std::string Ungrouped(std::string text, const Separators& separators) {
  if (separators.thousands.empty()) return text;
  for (std::size_t at; (at = text.find(separators.thousands)) != std::string::npos;) {
    text.erase(at, separators.thousands.size());
  }
  return text;
}

}  // namespace

void SheetText::AppendTo(std::string& line, const Separators& separators) const {
  switch (kind_) {
    case Kind::Text:
      line.append(text_);
      return;
    case Kind::Number: {
      const double asDouble = static_cast<double>(number_);
      line.append(asDouble == number_ ? FormatFullNumber(asDouble, separators).text
                                      : FormatSheetNumber(number_, kMostDigits, separators).text);
      return;
    }
    case Kind::Printed:
      line.append(FormatNumber(static_cast<double>(number_), 0, decimals_, separators));
      return;
  }
}

std::string CalculationTrace::Join(SheetLine pieces) const {
  std::string line;
  for (const SheetText& piece : pieces) piece.AppendTo(line, separators_);
  return line;
}

void CalculationTrace::SetHeading(std::string caption, std::vector<std::string> about,
                                  const Separators& separators) {
  caption_ = std::move(caption);
  about_ = std::move(about);
  separators_ = separators;
}

void CalculationTrace::AddSymbol(std::string name, long double value, std::string text, int step) {
  symbols_.push_back({std::move(name), value, std::move(text), step, {}});
}

NumberReading CalculationTrace::ReadInput(const char* symbol, const char* meaning, const char* unit,
                                          std::string_view text) {
  std::string line = std::string(symbol).append(" — ").append(meaning);
  try {
    const NumberReading reading = ScanNumber(text);
    const std::string number = FormatFullNumber(reading.value, separators_).text;
    line.append(" = ").append(number);
    if (*unit) line.append(" ").append(unit);
    if (!reading.clean)
      line.append(" («").append(text).append("» читается как ").append(number).append(")");
    inputs_.push_back(std::move(line));
    AddSymbol(symbol, reading.value, number);
    return reading;
  } catch (const EOverflow&) {
    inputs_.push_back(line.append(": «").append(text).append("» — число больше предела чисел"));
    throw;
  }
}

void CalculationTrace::AddUnusedInput(const char* symbol, const char* meaning) {
  inputs_.push_back(std::string(symbol).append(" — ").append(meaning).append(": не используется"));
}

void CalculationTrace::AddInput(SheetLine line) {
  inputs_.push_back(Join(line));
}

void CalculationTrace::AddTableValue(SheetLine line) {
  tableValues_.push_back(Join(line));
}

void CalculationTrace::Define(std::string symbol, double value) {
  AddSymbol(std::move(symbol), value, FormatFullNumber(value, separators_).text);
}

void CalculationTrace::BeginStep(std::string_view definition, std::string_view unit) {
  Step step;
  const std::size_t equals = definition.find(" = ");
  step.symbol = std::string(definition.substr(0, equals));
  step.formulaText =
      std::string(equals == std::string_view::npos ? definition : definition.substr(equals + 3));
  step.formula = ParseFormula(step.formulaText, symbols_);
  step.unit = std::string(unit);
  step.cause = FormulaFault(step.formula, symbols_);
  sections_.back().entries.push_back({static_cast<int>(steps_.size()), {}});
  steps_.push_back(std::move(step));
  stepPending_ = true;
  stepDigitsFound_ = false;
}

void CalculationTrace::EndStep(long double value, int historyDecimals) {
  Step& step = steps_.back();
  step.value = value;
  step.historyDecimals = historyDecimals;
  step.defines = static_cast<int>(symbols_.size());
  AddSymbol(step.symbol, value, {}, static_cast<int>(steps_.size() - 1));
  symbols_.back().formula = step.formula;
  stepPending_ = false;
  stepDigitsFound_ = false;
}

void CalculationTrace::BeginSection(std::string title) {
  sections_.push_back({std::move(title), {}});
}

void CalculationTrace::AddSectionLine(SheetLine line) {
  sections_.back().entries.push_back({-1, Join(line)});
}

void CalculationTrace::SetResult(std::vector<std::string> lines) {
  result_ = std::move(lines);
}

void CalculationTrace::AddCheck(SheetLine line) {
  checks_.push_back(Join(line));
}

void CalculationTrace::EndStepWithFault(const std::exception& error) {
  if (!stepPending_) return;
  Step& step = steps_.back();
  step.faulted = true;
  if (step.cause.empty()) step.cause = CauseOf(error);
  stepPending_ = false;
  stepDigitsFound_ = false;
}

void CalculationTrace::SetFault(const std::exception& error) {
  EndStepWithFault(error);
  fault_ = "Расчет прерван: " + ErrorMessageText(error.what());
}

std::string CalculationTrace::WithNumbers(std::string_view formula) const {
  const std::vector<int>& digits = StepDigits();
  return FormulaWithNumbers(
      ParseFormula(formula, symbols_), [&](int symbol) { return SymbolText(symbol, digits); },
      separators_);
}

std::string CalculationTrace::SymbolText(int symbol, const std::vector<int>& digits) const {
  const SheetSymbol& s = symbols_[symbol];
  if (s.step < 0) return s.text;
  return FormatSheetNumber(s.value, digits[s.step], separators_).text;
}

const std::vector<int>& CalculationTrace::StepDigits() const {
  if (!stepDigitsFound_) {
    stepDigits_ = FindStepDigits();
    stepDigitsFound_ = true;
  }
  return stepDigits_;
}

// The digits of each step's value: the fewest, from six, at which the formula, worked from the
// printed numbers of its operands, rounds to the printed value. Where no number of digits of the
// value helps, the operands found by earlier steps are asked for one more digit than they show,
// and the digits are found again from the first of them on: each value shows what it needs, not
// what a later step's shortfall made it show.
std::vector<int> CalculationTrace::FindStepDigits() const {
  std::vector<int> asked(steps_.size(), kLeastDigits);  // by the steps that use it
  std::vector<int> digits(steps_.size(), kLeastDigits);
  std::vector<long double> printed(steps_.size());  // the value as its digits print it
  const auto printedValue = [&](int symbol) {
    const SheetSymbol& s = symbols_[symbol];
    return s.step < 0 ? s.value : printed[s.step];
  };
  for (std::size_t from = 0; from < steps_.size();) {
    std::size_t again = steps_.size();
    for (std::size_t i = from; i < steps_.size(); ++i) {
      const Step& step = steps_[i];
      if (step.faulted || step.defines < 0) continue;
      int& own = digits[i];
      own = asked[i];
      // A value stored for the history shows at least the history's digits.
      const auto showsHistory = [&](const SheetNumber& shown) {
        if (step.historyDecimals < 0 || !std::isfinite(step.value)) return true;
        const long double historyUnit = std::pow(10.0L, -step.historyDecimals);
        return shown.unit <= historyUnit * (1 + 1e-9L);
      };
      long double recomputed = 0;
      try {
        recomputed = EvaluateFormula(step.formula, printedValue).value();
      } catch (const std::exception&) {
        // An operand printed as rounded makes a fault the value did not: leave it.
        printed[i] = FormatSheetNumber(step.value, own, separators_).printed;
        continue;
      }
      SheetNumber shown = FormatSheetNumber(step.value, own, separators_);
      while (own < kMostDigits && !(RoundsTo(recomputed, shown) && showsHistory(shown))) {
        shown = FormatSheetNumber(step.value, ++own, separators_);
      }
      printed[i] = shown.printed;
      if (RoundsTo(recomputed, shown)) continue;
      for (const FormulaToken& token : step.formula) {
        if (token.kind != FormulaToken::Kind::Symbol) continue;
        const int operandStep = symbols_[token.symbol].step;
        if (operandStep >= 0 && digits[operandStep] < kMostDigits) {
          asked[operandStep] = digits[operandStep] + 1;
          again = std::min(again, static_cast<std::size_t>(operandStep));
        }
      }
    }
    from = again;
  }
  return digits;
}

std::string CalculationTrace::StepLine(const Step& step, const std::vector<int>& digits) const {
  // A step named by its formula («0.25·Rbt·b») shows it as it shows the formula.
  const bool ownSymbol = step.formulaText != step.symbol;
  const std::string symbols = FormulaInSymbols(step.formula, separators_);
  std::string line = ownSymbol ? step.symbol : symbols;
  if (ownSymbol) line.append(" = ").append(symbols);
  const std::string numbers = FormulaWithNumbers(
      step.formula, [&](int symbol) { return SymbolText(symbol, digits); }, separators_);
  if (numbers != symbols) line.append(" = ").append(numbers);
  if (step.faulted || step.defines < 0) {
    return step.cause.empty() ? line : line.append(": ").append(step.cause);
  }
  const int own = static_cast<int>(&step - steps_.data());
  line.append(" = ").append(FormatSheetNumber(step.value, digits[own], separators_).text);
  if (!step.unit.empty()) line.append(" ").append(step.unit);
  if (step.historyDecimals >= 0) {
    const std::string history =
        FormatNumber(static_cast<double>(step.value), 0, step.historyDecimals, separators_);
    if (Ungrouped(history, separators_) !=
        FormatSheetNumber(step.value, digits[own], separators_).text) {
      line.append(" (в истории ").append(history).append(")");
    }
  }
  return line;
}

std::vector<std::string> CalculationTrace::Lines() const {
  std::vector<std::string> lines;
  if (!caption_.empty()) {
    lines.push_back(caption_);
    lines.insert(lines.end(), about_.begin(), about_.end());
  }
  AppendSection(lines, "Исходные данные", inputs_);
  AppendSection(lines, "Табличные значения", tableValues_);
  const std::vector<int>& digits = StepDigits();
  const auto sectionLines = [&](const Section& section) {
    std::vector<std::string> items;
    for (const Entry& entry : section.entries) {
      items.push_back(entry.step >= 0 ? StepLine(steps_[entry.step], digits) : entry.line);
    }
    return items;
  };
  AppendSection(lines, sections_.front().title, sectionLines(sections_.front()));
  if (!fault_.empty()) {
    for (std::size_t i = 1; i < sections_.size(); ++i) {
      AppendSection(lines, sections_[i].title, sectionLines(sections_[i]));
    }
    BeginPart(lines);
    lines.push_back(fault_);
    return lines;
  }
  AppendSection(lines, "Результат", result_);
  AppendSection(lines, "Проверки норм", checks_);
  for (std::size_t i = 1; i < sections_.size(); ++i) {
    AppendSection(lines, sections_[i].title, sectionLines(sections_[i]));
  }
  return lines;
}

std::string ErrorMessageText(std::string_view message) {
  std::string text(message);
  // Everything that sorts after the full stop (letters, digits, every byte of a Cyrillic letter)
  // gets one; ".", " ", "\"", "," and ")" all sort before it and so end the message as they are.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace common
