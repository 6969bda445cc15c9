/*
 * Builds a calculation sheet as lists of finished lines: each Add, BeginStep or EndStep call joins
 * its pieces at once with the separators SetHeading stored, so lines added before SetHeading use
 * the default separators. BeginStep holds a step open until EndStep closes it with its value or
 * SetFault closes it with the cause. Lines puts the sections together in a fixed order and cuts
 * the sheet short after the steps when a fault was set.
 */
#include "common/calculation_trace.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace common {
namespace {

// What went wrong in the step's arithmetic, in the engineer's words, after the value that caused it
// where the step names one (the divisor of a quotient, the argument of a logarithm).
std::string CauseOf(const std::exception& error, const std::string& culprit) {
  // Overflow takes no culprit, since the result rather than that one value is too large; any other
  // kind of exception shows its own message unchanged.
  const std::string prefix = culprit.empty() ? "" : culprit + ": ";
  if (dynamic_cast<const EZeroDivide*>(&error)) return prefix + "деление на ноль";
  if (dynamic_cast<const EInvalidOp*>(&error)) return prefix + "недопустимая операция";
  if (dynamic_cast<const EOverflow*>(&error)) return "результат больше предела чисел";
  return error.what();
}

// An empty line sets each part of the sheet off from what comes before it, if anything does.
void BeginPart(std::vector<std::string>& lines) {
  // A sheet with no heading therefore starts directly with its first section title, with no empty
  // line above it.
  if (!lines.empty()) lines.emplace_back();
}

void AppendSection(std::vector<std::string>& lines, const char* title,
                   const std::vector<std::string>& items) {
  // An empty section leaves neither its title nor an empty line.
  if (items.empty()) return;
  BeginPart(lines);
  lines.emplace_back(title);
  lines.insert(lines.end(), items.begin(), items.end());
}

}  // namespace

void SheetText::AppendTo(std::string& line, const Separators& separators) const {
  switch (kind_) {
    case Kind::Text:
      // A text piece holds only a view, so the text it points to must still be alive when the line
      // is joined.
      line.append(text_);
      return;
    case Kind::Number:
      line.append(SheetNumber(number_, separators));
      return;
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

void CalculationTrace::SetHeading(std::string caption, std::string method,
                                  const Separators& separators) {
  caption_ = std::move(caption);
  method_ = std::move(method);
  separators_ = separators;
}

void CalculationTrace::AddInput(SheetLine line) {
  inputs_.push_back(Join(line));
}

void CalculationTrace::AddTableValue(SheetLine line) {
  tableValues_.push_back(Join(line));
}

void CalculationTrace::BeginStep(SheetLine formula) {
  BeginStep(formula, {});
}

void CalculationTrace::BeginStep(SheetLine formula, SheetLine culprit) {
  // A second BeginStep before EndStep replaces the pending step, and the first one never reaches
  // the sheet.
  pendingStep_ = Join(formula);
  pendingCulprit_ = Join(culprit);
  stepPending_ = true;
}

void CalculationTrace::EndStep(SheetLine valueAndUnit) {
  steps_.push_back(pendingStep_.append(" = ").append(Join(valueAndUnit)));
  stepPending_ = false;
}

void CalculationTrace::SetResult(std::vector<std::string> lines) {
  result_ = std::move(lines);
}

void CalculationTrace::AddCheck(SheetLine line) {
  checks_.push_back(Join(line));
}

void CalculationTrace::AddPart(std::string heading, std::vector<std::string> lines) {
  parts_.emplace_back(std::move(heading), std::move(lines));
}

void CalculationTrace::SetFault(const std::exception& error) {
  // Only a pending step takes the cause, as in «… : s = 0: деление на ноль». A fault between steps
  // adds no step line, only the closing message.
  if (stepPending_) {
    steps_.push_back(pendingStep_ + ": " + CauseOf(error, pendingCulprit_));
    stepPending_ = false;
  }
  fault_ = "Расчет прерван: " + ErrorMessageText(error.what());
}

std::vector<std::string> CalculationTrace::Lines() const {
  std::vector<std::string> lines;
  // A fault before the calculation began (a choice the tab still needs) leaves no heading.
  if (!caption_.empty()) lines = {caption_, method_};
  AppendSection(lines, "Исходные данные", inputs_);
  AppendSection(lines, "Табличные значения", tableValues_);
  AppendSection(lines, "Расчет", steps_);
  // Once a fault is set, any result, checks and parts recorded earlier are left out of the sheet.
  if (!fault_.empty()) {
    BeginPart(lines);
    lines.push_back(fault_);
    return lines;
  }
  AppendSection(lines, "Результат", result_);
  AppendSection(lines, "Проверки норм", checks_);
  for (const auto& [heading, partLines] : parts_) {
    AppendSection(lines, heading.c_str(), partLines);
  }
  return lines;
}

double CalculationTrace::ReadInput(std::string_view caption, std::string_view text) {
  std::string line = std::string(caption).append(": «").append(text).append("»");
  try {
    const NumberReading reading = ScanNumber(text);
    // The field's line is recorded only when the text reads or when it overflows. Any other
    // exception from ScanNumber leaves no line for the field.
    line.append(reading.clean ? " = " : " читается как ").append(ShortestNumber(reading.value));
    inputs_.push_back(std::move(line));
    return reading.value;
  } catch (const EOverflow&) {
    inputs_.push_back(line.append(": число больше предела чисел"));
    throw;
  }
}

std::string SheetNumber(long double value, const Separators& separators) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                     std::chars_format::scientific, 5);
  const std::string_view text(buffer, written.ptr - buffer);  // [-]d.ddddde[+-]xx
  const bool negative = text.front() == '-';
  const std::string_view mantissa = text.substr(negative, 7);
  std::string digits{mantissa[0]};
  digits.append(mantissa.substr(2));
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  int exponent = 0;
  const std::string_view exponentText = text.substr(text.find('e') + 1);
  std::from_chars(exponentText.data() + (exponentText.front() == '+'),
                  exponentText.data() + exponentText.size(), exponent);

  std::string result = negative ? "-" : "";
  // Outside 1e-5 up to but not including 1e15, a power of ten is used: 1.5e20 with a decimal comma
  // gives «1,5·10^20».
  if (exponent < -5 || exponent >= 15) {
    result += digits[0];
    if (digits.size() > 1) result.append(separators.decimal).append(digits, 1);
    return result.append("·10^").append(std::to_string(exponent));
  }
  // For 67.7878, exponent 1 gives two integer digits and «67,7878». For 2500, exponent 3 gives
  // four integer digits from «25», padded to «2500». For 0.00012, exponent −4 gives −3, so the
  // result is «0,» plus three zeros plus «12».
  const int integerDigits = exponent + 1;
  if (integerDigits <= 0) {
    result.append("0").append(separators.decimal).append(-integerDigits, '0').append(digits);
  } else if (integerDigits >= static_cast<int>(digits.size())) {
    result.append(digits).append(integerDigits - digits.size(), '0');
  } else {
    result.append(digits, 0, integerDigits)
        .append(separators.decimal)
        .append(digits, integerDigits);
  }
  return result;
}

std::string ErrorMessageText(std::string_view message) {
  std::string text(message);
  // Everything that sorts after the full stop (letters, digits, every byte of a Cyrillic letter)
  // gets one; ".", " ", "\"", "," and ")" all sort before it and so end the message as they are.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace common
