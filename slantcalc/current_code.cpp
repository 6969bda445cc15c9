// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/current_code.h"

#include <cmath>

#include "common/history_warnings.h"

namespace slantcalc {
namespace {

// Relative noise of a few operations in the extended format, far below any printed digit.
constexpr long double kRoundingNoise = 1e-15L;

long double Scale(int decimals) {
  return std::pow(10.0L, decimals);
}

}  // namespace

std::string CodeWarning(std::string_view text) {
  return std::string(common::kWarning).append("по ").append(kCurrentCode).append(" ").append(text);
}

std::vector<std::string> CodeLines(CodeLine codeLine, std::optional<std::string> line) {
  if (codeLine == CodeLine::Off || !line) return {};
  return {std::move(*line)};
}

bool CodeLessFavourable(double code, double method, int decimals, bool lessIsWorse) {
  const long double scale = Scale(decimals);
  const long double codeDigits = std::round(code * scale);
  const long double methodDigits = std::round(method * scale);
  return lessIsWorse ? codeDigits < methodDigits : codeDigits > methodDigits;
}

double RoundedUp(common::Ext value, int decimals) {
  const long double scale = Scale(decimals);
  return common::Store(std::ceil(value.value() * scale * (1 - kRoundingNoise)) / scale);
}

double RoundedDown(common::Ext value, int decimals) {
  const long double scale = Scale(decimals);
  return common::Store(std::floor(value.value() * scale * (1 + kRoundingNoise)) / scale);
}

CodeSection::CodeSection(common::CalculationTrace* trace) : trace_(trace) {
  if (!trace_) return;
  using common::SheetText;
  Add({"Текст СП: официальное издание 2019 г.; изменения, внесенные позже, не проверены"});
  Add({"Единицы: кг = кгс, 1 кгс = ", SheetText::Printed(9.81, 2), " Н; кгс/см2 = МПа / ",
       SheetText::Printed(0.0981, 4)});
  Add({"gamma_b1 = ", SheetText::Printed(1, 1),
       " (6.1.12 а: все нагрузки, включая кратковременные); случай одних постоянных и "
       "длительных нагрузок (Rb и Rbt с коэффициентом ",
       SheetText::Printed(0.9, 1), ") не проверяется"});
}

void CodeSection::Add(common::SheetLine line) {
  if (trace_) lines_.push_back(trace_->Join(line));
}

std::string CodeSection::Join(common::SheetLine line) const {
  return trace_ ? trace_->Join(line) : std::string();
}

void CodeSection::AddStrength(const char* symbol, const char* classLabel,
                              std::string_view classText,
                              const std::optional<CodeStrength>& strength, const char* missing) {
  if (!trace_) return;
  if (!strength) {
    Add({symbol, ", ", missing});
    return;
  }
  Add({symbol, ", ", classLabel, classText, " (табл. ", strength->table, ") = ",
       common::SheetText::Printed(static_cast<double>(strength->megapascals), strength->decimals),
       " МПа = ", strength->KgfPerCm2(), " кгс/см2"});
}

void CodeSection::NotMade(std::string_view reason) {
  Add({"Проверка не проводится: ", reason});
}

void CodeSection::Compare(common::SheetLine method, common::SheetLine code) {
  if (!trace_) return;
  lines_.push_back("По методике программы: " + trace_->Join(method) + "; по " + kCurrentCode +
                   ": " + trace_->Join(code));
}

std::string CodeSection::Ratio(double code, double method) const {
  if (!trace_ || !(method > 0) || !std::isfinite(code / method)) return "";
  return trace_->Join({" (", common::SheetText::Printed(code / method, 2), " от методики)"});
}

void AddNoCodeCalculation(common::CalculationTrace& trace, const char* calculation) {
  trace.AddPart(std::string("Проверка по ") + kCurrentCode,
                {std::string("В ") + kCurrentCode + " нет расчета " + calculation +
                 ", проверка не проводится"});
}

void CodeSection::Finish() {
  if (trace_) trace_->AddPart(std::string("Проверка по ") + kCurrentCode, std::move(lines_));
}

}  // namespace slantcalc
