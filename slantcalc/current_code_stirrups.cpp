// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/current_code_stirrups.h"

#include <cmath>

namespace slantcalc {
namespace {

using common::Ext;
using common::SheetText;

// The code's factors: phi_b2 (8.57), the limits of Qb, phi_sw (8.58), phi_b1 of the strip (8.55),
// and the allowance for weak stirrups (Qb = 4 phi_b2 h0^2 qsw / C where qsw < 0.25 Rbt b).
constexpr long double kPhiB2 = 1.5L;
constexpr long double kQbMinFactor = 0.5L;
constexpr long double kQbMaxFactor = 2.5L;
constexpr long double kPhiSw = 0.75L;
constexpr long double kStripFactor = 0.3L;
constexpr long double kWeakStirrups = 0.25L;
constexpr long double kAllowanceFactor = 4;
// 10.3.13: stirrups that count are spaced at most 0.5 h0 and at most 30 cm.
constexpr long double kStepPerDepth = 0.5L;
constexpr long double kLargestStep = 30;
// The selection rounds the area up to this many decimals, as the method prints it.
constexpr int kAreaDecimals = 3;
constexpr long double kAreaUnit = 0.001L;

Ext Min(Ext a, Ext b) {
  return a.value() < b.value() ? a : b;
}
Ext Max(Ext a, Ext b) {
  return a.value() > b.value() ? a : b;
}

bool StepTooLarge(Ext s, Ext h0) {
  return s.value() > (Ext(kStepPerDepth) * h0).value() || s.value() > kLargestStep;
}

}  // namespace

LeastShearSum LeastOverProjection(Ext rbt, Ext b, Ext h0, Ext qsw) {
  LeastShearSum sum;
  sum.k = Ext(kPhiB2) * h0 * h0 * Min(rbt * b, Ext(kAllowanceFactor) * qsw);
  sum.qbMin = Ext(kQbMinFactor) * rbt * b * h0;
  sum.qswFactor = Ext(kPhiSw) * qsw;
  const Ext twoH0 = Ext(2) * h0;
  // Up to 2 h0 the sum is K/C + 0.75 qsw C while K/C is above Qb,min, least at sqrt(K/0.75 qsw),
  // and grows beyond K/Qb,min; from 2 h0 on, Qsw is constant and Qb falls to Qb,min.
  const Ext concreteEnds = sum.k / sum.qbMin;
  sum.cm = Min(Min(Max(common::Sqrt(sum.k / sum.qswFactor), h0), twoH0), Max(concreteEnds, h0));
  sum.atCm = Max(sum.k / sum.cm, sum.qbMin) + sum.qswFactor * sum.cm;
  sum.beyondFrom = Max(twoH0, concreteEnds);
  sum.beyond = sum.qbMin + sum.qswFactor * twoH0;
  sum.leastBeyond = sum.beyond.value() < sum.atCm.value();
  sum.value = sum.leastBeyond ? sum.beyond : sum.atCm;
  return sum;
}

StirrupsCodeCheck CheckStirrupsByCode(Ext rbt, Ext rb, Ext rsw, Ext s, Ext area, Ext b, Ext h0) {
  StirrupsCodeCheck check;
  check.qsw = rsw * area / s;
  check.qbMin = Ext(kQbMinFactor) * rbt * b * h0;
  check.stepForce = rbt * b * h0 * h0 / s;
  check.strip = Ext(kStripFactor) * rb * b * h0;
  check.allowance = check.qsw.value() < (Ext(kWeakStirrups) * rbt * b).value();
  check.stepTooLarge = StepTooLarge(s, h0);
  Ext carried = check.qbMin;
  if (!check.stepTooLarge && check.qsw.value() > 0) {
    check.sum = LeastOverProjection(rbt, b, h0, check.qsw);
    carried = Max(Min(check.sum->value, check.stepForce), check.qbMin);
  }
  check.capacity = common::Store(Min(carried, check.strip));
  return check;
}

StirrupsCodeSelection SelectStirrupsByCode(Ext rbt, Ext rb, Ext rsw, Ext s, Ext force, Ext b,
                                           Ext h0) {
  StirrupsCodeSelection selection;
  selection.force = std::fabs(force.value());
  selection.qbMin = Ext(kQbMinFactor) * rbt * b * h0;
  selection.strip = Ext(kStripFactor) * rb * b * h0;
  using Outcome = StirrupsCodeSelection::Outcome;
  if (!(selection.force.value() > selection.qbMin.value())) return selection;
  if (selection.force.value() > selection.strip.value()) {
    selection.outcome = Outcome::StripExceeded;
    return selection;
  }
  selection.stepLimit =
      Min(Min(Ext(kStepPerDepth) * h0, Ext(kLargestStep)), rbt * b * h0 * h0 / selection.force);
  if (s.value() > selection.stepLimit.value()) {
    selection.outcome = Outcome::StepTooLarge;
    selection.largestStep = RoundedDown(selection.stepLimit, 1);
    return selection;
  }
  selection.outcome = Outcome::Area;
  // The least sum grows with qsw, from Qb,min at 0 to at least 0.75 qsw h0: halve the interval
  // that holds |Q| until the extended format can halve it no more.
  long double low = 0;
  long double high = (selection.force / (Ext(kPhiSw) * h0)).value();
  for (;;) {
    const long double middle = low + (high - low) / 2;
    if (middle <= low || middle >= high) break;
    const bool carries =
        LeastOverProjection(rbt, b, h0, middle).value.value() >= selection.force.value();
    (carries ? high : low) = middle;
  }
  selection.qsw = high;
  if (!(rsw.value() > 0)) return selection;
  // The area the check itself confirms: the first 0.001 cm2 step that carries |Q|. The search
  // leaves qsw within the last bits of the extended format, so one step either way settles it
  // (and at magnitudes where 0.001 is below those bits, no step is taken at all).
  const auto carries = [&](long double area) {
    return CheckStirrupsByCode(rbt, rb, rsw, s, area, b, h0).capacity >= selection.force.value();
  };
  long double area = RoundedUp(selection.qsw * s / rsw, kAreaDecimals);
  if (!carries(area)) area += kAreaUnit;
  if (area >= kAreaUnit && carries(area - kAreaUnit)) area -= kAreaUnit;
  selection.area = RoundedUp(area, kAreaDecimals);
  selection.atArea = CheckStirrupsByCode(rbt, rb, rsw, s, selection.area, b, h0);
  if (selection.area >= kAreaUnit) {
    selection.belowArea = CheckStirrupsByCode(rbt, rb, rsw, s, selection.area - kAreaUnit, b, h0);
  }
  return selection;
}

namespace {

using Outcome = StirrupsCodeSelection::Outcome;

struct Strengths {
  Ext rbt;
  Ext rb;
  std::optional<Ext> rsw;
};

// The factors as the sheet prints them, with its decimal separator.
const SheetText kSheet025 = SheetText::Printed(kWeakStirrups, 2);
const SheetText kSheet15 = SheetText::Printed(kPhiB2, 1);
const SheetText kSheet05 = SheetText::Printed(kQbMinFactor, 1);
const SheetText kSheet25 = SheetText::Printed(kQbMaxFactor, 1);
const SheetText kSheet075 = SheetText::Printed(kPhiSw, 2);
const SheetText kSheet03 = SheetText::Printed(kStripFactor, 1);

// The check's sheet lines, step by step.
void AddLeastSum(CodeSection& section, const StirrupsCodeCheck& check, Ext rbt, Ext b, Ext h0) {
  const LeastShearSum& sum = *check.sum;
  if (check.allowance) {
    section.Add({"qsw = ", check.qsw, " < ", kSheet025, "·Rbt·b = ", Ext(kWeakStirrups) * rbt * b,
                 " кг/см: хомуты учитываются с Qb = 4·", kSheet15, "·h0^2·qsw/C (п. 8.1.33)"});
    section.Add({"K = 4·", kSheet15, "·h0^2·qsw = 4·", kSheet15, "·", h0, "^2·", check.qsw, " = ",
                 sum.k, " кг·см (8.57)"});
  } else {
    section.Add({"qsw = ", check.qsw, " >= ", kSheet025, "·Rbt·b = ", Ext(kWeakStirrups) * rbt * b,
                 " кг/см"});
    section.Add({"K = ", kSheet15, "·Rbt·b·h0^2 = ", kSheet15, "·", rbt, "·", b, "·", h0,
                 "^2 = ", sum.k, " кг·см (8.57)"});
  }
  section.Add({"Qb = K/C, не менее Qb,min = ", kSheet05, "·Rbt·b·h0 = ", kSheet05, "·", rbt, "·", b,
               "·", h0, " = ", sum.qbMin, " кг и не более ", kSheet25,
               "·Rbt·b·h0 = ", Ext(kQbMaxFactor) * rbt * b * h0, " кг (8.57)"});
  section.Add({"Qsw = ", kSheet075, "·qsw·min(C; 2·h0), ", kSheet075, "·qsw = ", sum.qswFactor,
               " кг/см (8.58)"});
  section.Add({"Cm = min(max(sqrt(K/(", kSheet075,
               "·qsw)); h0); 2·h0; max(K/Qb,min; h0)) = ", sum.cm, " см"});
  section.Add(
      {"C = Cm: Qb + Qsw = max(K/Cm; Qb,min) + ", kSheet075, "·qsw·Cm = ", sum.atCm, " кг (8.56)"});
  section.Add({"C >= max(2·h0; K/Qb,min) = ", sum.beyondFrom, " см (", sum.beyondFrom / h0,
               "·h0): Qb + Qsw = Qb,min + ", kSheet075, "·qsw·2·h0 = ", sum.beyond, " кг (8.56)"});
  if (sum.leastBeyond) {
    section.Add({"Наименьшая сумма по C: ", sum.value, " кг при C >= ", sum.beyondFrom, " см"});
  } else {
    section.Add({"Наименьшая сумма по C: ", sum.value, " кг при C = ", sum.cm, " см"});
  }
  section.Add(
      {"Хомуты учитываются при Q <= Rbt·b·h0^2/s = ", check.stepForce, " кг (sw,max, п. 8.1.33)"});
}

void AddCheck(CodeSection& section, const StirrupsCodeCheck& check, Ext rbt, Ext rb, Ext s, Ext b,
              Ext h0) {
  section.Add({"qsw = Rsw·A/s = ", check.qsw, " кг/см (8.59)"});
  if (check.stepTooLarge) {
    section.Add({"s = ", s, " см больше ", kSheet05, "·h0 = ", Ext(kStepPerDepth) * h0,
                 " см или 30 см: хомуты не учитываются, Qsw = 0 (10.3.13)"});
  } else if (!check.sum) {
    section.Add({"qsw не больше 0: Qsw = 0"});
  } else {
    AddLeastSum(section, check, rbt, b, h0);
  }
  if (!check.sum) {
    section.Add({"Qb,min = ", kSheet05, "·Rbt·b·h0 = ", kSheet05, "·", rbt, "·", b, "·", h0, " = ",
                 check.qbMin, " кг при C >= 3·h0 (8.57)"});
  }
  section.Add({"Бетонная полоса: ", kSheet03, "·Rb·b·h0 = ", kSheet03, "·", rb, "·", b, "·", h0,
               " = ", check.strip, " кг (8.55)"});
  section.Add({"Q = ", SheetText::Printed(check.capacity, 1), " кг"});
}

void AddAssumptions(CodeSection& section) {
  section.Add(
      {"Принято: phi_n = 1 (8.1.34); наименьшая по C сумма Qb + Qsw есть несущая "
       "способность при поперечной силе, постоянной по длине сечения, для распределенной "
       "нагрузки это в запас"});
}

std::optional<std::string> CheckMode(CodeSection& section, const Strengths& strengths, Ext s,
                                     Ext area, Ext b, Ext h0, double method,
                                     const common::Separators& separators) {
  const StirrupsCodeCheck check =
      CheckStirrupsByCode(strengths.rbt, strengths.rb, *strengths.rsw, s, area, b, h0);
  AddCheck(section, check, strengths.rbt, strengths.rb, s, b, h0);
  AddAssumptions(section);
  section.Compare({"Q = ", SheetText::Printed(method, 1), " кг"},
                  {"Q = ", SheetText::Printed(check.capacity, 1), " кг",
                   section.Ratio(check.capacity, method)});
  if (!CodeLessFavourable(check.capacity, method, 1, true)) return std::nullopt;
  std::string line = CodeWarning("наклонное сечение воспринимает " +
                                 common::FormatNumber(check.capacity, 3, 1, separators) + " кг");
  if (check.stepTooLarge) line += ", хомуты не учитываются (10.3.13)";
  return line;
}

std::optional<std::string> SelectMode(CodeSection& section, const Strengths& strengths, Ext s,
                                      Ext force, Ext b, Ext h0, double method,
                                      const common::Separators& separators,
                                      std::string_view rebarMissing) {
  const StirrupsCodeSelection selection =
      SelectStirrupsByCode(strengths.rbt, strengths.rb, strengths.rsw.value_or(0), s, force, b, h0);
  const SheetText methodArea = SheetText::Printed(method, kAreaDecimals);
  section.Add({"|Q| = ", selection.force, " кг; Qb,min = ", kSheet05, "·Rbt·b·h0 = ", kSheet05, "·",
               strengths.rbt, "·", b, "·", h0, " = ", selection.qbMin, " кг (8.57)"});
  switch (selection.outcome) {
    case Outcome::NotNeeded:
      section.Add(
          {"|Q| <= Qb,min: хомуты по расчету не требуются, только по конструктивным "
           "требованиям (10.3.13)"});
      section.Compare({"A = ", methodArea, " см2"}, {"хомуты по расчету не требуются"});
      return std::nullopt;
    case Outcome::StripExceeded: {
      section.Add({"|Q| > ", kSheet03, "·Rb·b·h0 = ", kSheet03, "·", strengths.rb, "·", b, "·", h0,
                   " = ", selection.strip, " кг: условие (8.55) не выполнено, хомуты не помогут"});
      const double strip = common::Store(selection.strip);
      section.Compare({"A = ", methodArea, " см2"}, {"условие (8.55) не выполнено"});
      return CodeWarning("не выполнено условие (8.55): сила больше 0.3·Rb·b·h0 = " +
                         common::FormatNumber(strip, 3, 1, separators) + " кг");
    }
    case Outcome::StepTooLarge:
      section.Add({"Наибольший шаг: min(", kSheet05,
                   "·h0; 30 см; Rbt·b·h0^2/|Q|) = ", selection.stepLimit, " см < s = ", s,
                   " см (10.3.13, sw,max п. 8.1.33); допускается ",
                   SheetText::Printed(selection.largestStep, 1), " см"});
      section.Compare(
          {"A = ", methodArea, " см2"},
          {"шаг больше допустимого ", SheetText::Printed(selection.largestStep, 1), " см"});
      return CodeWarning("шаг больше допустимого " +
                         common::FormatNumber(selection.largestStep, 3, 1, separators) + " см");
    case Outcome::Area:
      break;
  }
  section.Add({"Наибольший шаг: min(", kSheet05,
               "·h0; 30 см; Rbt·b·h0^2/|Q|) = ", selection.stepLimit, " см >= s = ", s, " см"});
  section.Add(
      {"qsw, при которой наименьшая по C сумма Qb + Qsw равна |Q| = ", selection.qsw, " кг/см"});
  if (!strengths.rsw) {
    section.NotMade(rebarMissing);
    return std::nullopt;
  }
  section.Add({"A = qsw·s/Rsw = ", selection.qsw, "·", s, "/", *strengths.rsw, " = ",
               selection.qsw * s / *strengths.rsw, " см2, с округлением вверх ",
               SheetText::Printed(selection.area, kAreaDecimals), " см2"});
  section.Add({"Проверка при A = ", SheetText::Printed(selection.area, kAreaDecimals), " см2:"});
  AddCheck(section, *selection.atArea, strengths.rbt, strengths.rb, s, b, h0);
  if (selection.belowArea) {
    section.Add({"При A = ", SheetText::Printed(selection.area - 0.001, kAreaDecimals),
                 " см2: Q = ", SheetText::Printed(selection.belowArea->capacity, 1), " кг < |Q|"});
  }
  AddAssumptions(section);
  section.Compare({"A = ", methodArea, " см2"},
                  {"A = ", SheetText::Printed(selection.area, kAreaDecimals), " см2",
                   section.Ratio(selection.area, method)});
  if (!CodeLessFavourable(selection.area, method, kAreaDecimals, false)) return std::nullopt;
  return CodeWarning("площадь сечения хомутов " +
                     common::FormatNumber(selection.area, 3, kAreaDecimals, separators) + " см2");
}

}  // namespace

std::vector<std::string> StirrupsByCode(const StirrupTexts& texts, SectionMode mode,
                                        double methodResult, const common::Separators& separators,
                                        CodeLine codeLine, common::CalculationTrace* trace) {
  if (codeLine == CodeLine::Off && !trace) return {};
  CodeSection section(trace);
  std::optional<std::string> line;
  try {
    const double concrete = common::ReadNumber(texts.concreteClass);
    const double rebar = common::ReadNumber(texts.rebarClass);
    const std::optional<CodeStrength> rbt = CodeRbt(concrete);
    const std::optional<CodeStrength> rb = CodeRb(concrete);
    const std::optional<CodeStrength> rsw = CodeRsw(rebar);
    const char* rebarMissing = rebar == 300 ? kRebarNotInCode : "класс арматуры не выбран";
    section.AddStrength("Rbt", "бетон класса B", texts.concreteClass, rbt,
                        "бетон: класс не выбран");
    section.AddStrength("Rb", "бетон класса B", texts.concreteClass, rb, "бетон: класс не выбран");
    section.AddStrength("Rsw", "арматура класса A", texts.rebarClass, rsw, rebarMissing);
    const Ext s = common::ReadNumber(texts.step);
    const Ext given = common::ReadNumber(texts.areaOrForce);
    const Ext b = common::ReadNumber(texts.width);
    const Ext h0 = common::ReadNumber(texts.h0);
    const bool check = mode == SectionMode::Check;
    const auto positive = [](Ext x) { return x.value() > 0 && std::isfinite(x.value()); };
    if (!rbt || !rb) {
      section.NotMade("класс бетона не выбран");
    } else if (check && !rsw) {
      section.NotMade(rebarMissing);
    } else if (!positive(s) || !positive(b) || !positive(h0)) {
      section.NotMade("шаг, ширина и h0 должны быть больше нуля");
    } else if (!std::isfinite(given.value()) || (check && given.value() < 0)) {
      section.NotMade(check ? "площадь должна быть не меньше нуля" : "сила вне предела чисел");
    } else {
      const Strengths strengths{rbt->KgfPerCm2(), rb->KgfPerCm2(),
                                rsw ? std::optional<Ext>(rsw->KgfPerCm2()) : std::nullopt};
      line = check ? CheckMode(section, strengths, s, given, b, h0, methodResult, separators)
                   : SelectMode(section, strengths, s, given, b, h0, methodResult, separators,
                                rebarMissing);
    }
  } catch (const common::FloatingPointError&) {
    line.reset();
    section.NotMade("числа вне предела вычислений");
  }
  section.Finish();
  return CodeLines(codeLine, std::move(line));
}

}  // namespace slantcalc
