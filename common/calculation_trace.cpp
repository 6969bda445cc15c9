#include "common/calculation_trace.h"

#include <utility>

namespace common {
namespace {

// What went wrong in the step's arithmetic, in the engineer's words.
std::string CauseOf(const std::exception& error, const std::string& divisor) {
  if (dynamic_cast<const EZeroDivide*>(&error)) {
    return divisor.empty() ? "деление на ноль" : divisor + ": деление на ноль";
  }
  if (dynamic_cast<const EInvalidOp*>(&error)) {
    return divisor.empty() ? "недопустимая операция" : divisor + ": деление нуля на ноль";
  }
  if (dynamic_cast<const EOverflow*>(&error)) return "результат больше предела чисел";
  return error.what();
}

void AppendSection(std::vector<std::string>& lines, const char* title,
                   const std::vector<std::string>& items) {
  if (items.empty()) return;
  lines.emplace_back();
  lines.emplace_back(title);
  lines.insert(lines.end(), items.begin(), items.end());
}

}  // namespace

void CalculationTrace::SetHeading(std::string caption, std::string method) {
  caption_ = std::move(caption);
  method_ = std::move(method);
}

void CalculationTrace::AddInput(std::string line) {
  inputs_.push_back(std::move(line));
}

void CalculationTrace::AddTableValue(std::string line) {
  tableValues_.push_back(std::move(line));
}

void CalculationTrace::BeginStep(std::string formula) {
  BeginStep(std::move(formula), {});
}

void CalculationTrace::BeginStep(std::string formula, std::string divisor) {
  pendingStep_ = std::move(formula);
  pendingDivisor_ = std::move(divisor);
  stepPending_ = true;
}

void CalculationTrace::EndStep(std::string_view valueAndUnit) {
  steps_.push_back(pendingStep_.append(" = ").append(valueAndUnit));
  stepPending_ = false;
}

void CalculationTrace::SetResult(std::vector<std::string> lines) {
  result_ = std::move(lines);
  hasResult_ = true;
}

void CalculationTrace::AddCheck(std::string line) {
  checks_.push_back(std::move(line));
}

void CalculationTrace::SetFault(const std::exception& error) {
  if (stepPending_) {
    steps_.push_back(pendingStep_ + ": " + CauseOf(error, pendingDivisor_));
    stepPending_ = false;
  }
  fault_.assign(1, "Расчет прерван: " + ErrorMessageText(error.what()));
}

std::vector<std::string> CalculationTrace::Lines() const {
  std::vector<std::string> lines{caption_, method_};
  AppendSection(lines, "Исходные данные", inputs_);
  AppendSection(lines, "Табличные значения", tableValues_);
  AppendSection(lines, "Расчет", steps_);
  if (!fault_.empty()) {
    lines.emplace_back();
    lines.insert(lines.end(), fault_.begin(), fault_.end());
    return lines;
  }
  if (hasResult_) {
    lines.emplace_back();
    lines.emplace_back("Результат");
    lines.insert(lines.end(), result_.begin(), result_.end());
  }
  AppendSection(lines, "Проверки норм", checks_);
  return lines;
}

std::string ErrorMessageText(std::string_view message) {
  std::string text(message);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace common
