// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/current_code.h"

#include <cmath>

#include "common/history/history_warnings.h"

namespace slantcalc {
namespace {

// Relative noise of a few operations in the extended format, far below any printed digit.
constexpr long double kRoundingNoise = 1e-15L;

// 10 to the power of decimals, in long double: 1 gives 10, 3 gives 1000.
long double Scale(int decimals) {
  return std::pow(10.0L, decimals);
}

}  // namespace

std::string CodeWarning(std::string_view text) {
  return std::string(common::kWarning).append("по ").append(kCurrentCode).append(" ").append(text);
}

std::string CodeNotChecked(std::string_view reason) {
  return CodeWarning(std::string("не проверено: ").append(reason));
}

// Compares the figures as the digits they print with, so figures that print the same are never
// called worse. With decimals = 1, 4319.96 and 4320.04 both become 43200, so neither is less
// favourable. With 4319.9 against 4320.0 (43199 < 43200) and lessIsWorse, the result is true.
bool CodeLessFavourable(double code, double method, int decimals, bool lessIsWorse) {
  const long double scale = Scale(decimals);
  const long double codeDigits = std::round(code * scale);
  const long double methodDigits = std::round(method * scale);
  return lessIsWorse ? codeDigits < methodDigits : codeDigits > methodDigits;
}

// The scaled value is shrunk by 1e-15 before the ceiling. An exact 3.86 that scales to
// 386.0000000000001 drops just below 386, so it stays 3.86, while a true 3.861 still becomes 3.87.
double RoundedUp(common::Ext value, int decimals) {
  const long double scale = Scale(decimals);
  return common::Store(std::ceil(value.value() * scale * (1 - kRoundingNoise)) / scale);
}

// The mirror of RoundedUp. A value that scales to 19.999999999999998 is raised past 20 before the
// floor, so it keeps 20 instead of falling to 19.
double RoundedDown(common::Ext value, int decimals) {
  const long double scale = Scale(decimals);
  return common::Store(std::floor(value.value() * scale * (1 + kRoundingNoise)) / scale);
}

// Without a trace no heading is written, and every later Add of this section does nothing.
CodeSection::CodeSection(common::CalculationTrace* trace) : trace_(trace) {
  if (!trace_) return;
  using common::SheetText;
  trace_->BeginSection(std::string("Проверка по ") + kCurrentCode);
  Add({"Текст СП: официальное издание 2019 г.; изменения, внесенные позже, не проверены"});
  Add({"Единицы: кг = кгс, 1 кгс = ", SheetText::Printed(9.81, 2), " Н; кгс/см2 = МПа / ",
       SheetText::Printed(kCodeMegapascalsPerKgfCm2, 4)});
  Add({"gamma_b1 = ", SheetText::Printed(1, 1),
       " (6.1.12 а: все нагрузки, включая кратковременные); случай одних постоянных и "
       "длительных нагрузок (Rb и Rbt с коэффициентом ",
       SheetText::Printed(0.9, 1), ") не проверяется"});
}

// Returns an empty string without a trace, so callers can build ratio and comparison text whether
// or not a sheet exists.
std::string CodeSection::Join(common::SheetLine line) const {
  return trace_ ? trace_->Join(line) : std::string();
}

// A missing strength writes its line (dropped without a trace) and returns nullopt. A found one
// returns the same unrounded KgfPerCm2 with or without a trace, so the check's arithmetic does not
// depend on the sheet.
std::optional<common::Ext> CodeSection::AddStrength(const char* symbol, const char* classLabel,
                                                    std::string_view classText,
                                                    const std::optional<CodeStrength>& strength,
                                                    const char* missing) {
  if (!strength) {
    Add({symbol, " — ", missing});
    return std::nullopt;
  }
  if (!trace_) return strength->KgfPerCm2();
  // The table's MPa go into the formula as the table prints them, the divisor as the code writes
  // it; the formula is read with the full stop, as every declared formula is.
  const common::Separators point{".", ""};
  const std::string definition =
      std::string(symbol)
          .append(" = ")
          .append(common::FormatNumber(static_cast<double>(strength->megapascals), 0,
                                       strength->decimals, point))
          .append("/")
          .append(
              common::FormatNumber(static_cast<double>(kCodeMegapascalsPerKgfCm2), 0, 4, point));
  // The step opens before the value is computed and closes with it. For B20 Rb the sheet reads
  // 11.5/0.0981, about 117.23 kgf/cm2.
  trace_->BeginStep(definition,
                    Join({"кгс/см2 (табл. ", strength->table, ", ", classLabel, classText, ")"}));
  const common::Ext value = strength->KgfPerCm2();
  trace_->EndStep(value.value());
  return value;
}

void CodeSection::NotMade(std::string_view reason) {
  Add({"Проверка не проводится: ", reason});
}

void CodeSection::AddConcreteNotChecked() {
  Add({kNotChecked,
       "бетон, кроме тяжелого: прочности бетона приняты по табл. 6.8 для тяжелого бетона"});
  Add({kNotChecked,
       "коэффициенты условий работы gamma_b3 (бетонирование в вертикальном положении) и "
       "gamma_b5 (попеременное замораживание и оттаивание), 6.1.12"});
}

void CodeSection::Compare(common::SheetLine method, common::SheetLine code) {
  if (!trace_) return;
  trace_->AddSectionLine({"По методике программы: ", trace_->Join(method), "; по ", kCurrentCode,
                          ": ", trace_->Join(code)});
}

// Empty when there is no trace, when the method's figure is not above zero (NaN included, through
// the negation), or when the quotient is not finite. Code 2640 against method 4320 prints 0.61 at
// two decimals.
std::string CodeSection::Ratio(double code, double method) const {
  if (!trace_ || !(method > 0) || !std::isfinite(code / method)) return "";
  return trace_->Join({" (", common::SheetText::Printed(code / method, 2), " от методики)"});
}

// Three clause lines in a fixed order, then the concrete lines of AddConcreteNotChecked.
void AddShearNotChecked(CodeSection& section) {
  using common::SheetText;
  section.Add({kNotChecked,
               "продольная сила: принято phi_n = 1, что верно для изгибаемых элементов без "
               "предварительного напряжения; при осевом растяжении phi_n < 1 и проверка не в "
               "запас (п. 8.1.34)"});
  section.Add({kNotChecked,
               "нагрузка в пределах наклонного сечения (q1, сосредоточенные силы на расстоянии "
               "a < 3·h0 от опоры, п. 8.1.33) и упрощенный расчет по (8.60)-(8.62)"});
  section.Add({kNotChecked, "наклонное сечение на действие момента (п. 8.1.35)"});
  section.AddConcreteNotChecked();
}

// Constructing the section writes its heading and its unit and gamma_b1 lines, then this single
// line.
void AddNoCodeCalculation(common::CalculationTrace& trace, const char* calculation) {
  CodeSection section(&trace);
  section.Add({"В ", kCurrentCode, " нет расчета ", calculation, ", проверка не проводится"});
}

}  // namespace slantcalc
