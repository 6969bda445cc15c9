// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/current_code_stirrups.h"

#include <cmath>

namespace slantcalc {
namespace {

using common::Ext;
using common::SheetText;
using common::Step;

// The code's factors: phi_b2 (8.57), the limits of Qb, phi_sw (8.58), phi_b1 of the strip (8.55),
// and the allowance for weak stirrups (Qb = 4 phi_b2 h0^2 qsw / C where qsw < 0.25 Rbt b). The
// steps' formulas write them as these are.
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

// The factors as the sheet's lines print them, with its decimal separator.
const SheetText kSheet05 = SheetText::Printed(static_cast<double>(kStepPerDepth), 1);
const SheetText kSheet15 = SheetText::Printed(static_cast<double>(kPhiB2), 1);
const SheetText kSheet025 = SheetText::Printed(static_cast<double>(kWeakStirrups), 2);
const SheetText kSheet03 = SheetText::Printed(static_cast<double>(kStripFactor), 1);

Ext Min(Ext a, Ext b) {
  return a.value() < b.value() ? a : b;
}
Ext Max(Ext a, Ext b) {
  return a.value() > b.value() ? a : b;
}

// The least sum over C, each of its terms a step of the section (none without a trace): the
// sheet's symbols are Rbt,СП, b, h0, qsw,СП and Qb,min, the last found by the caller.
LeastShearSum LeastSum(Ext rbt, Ext b, Ext h0, Ext qsw, Ext qbMin, CodeSection& section) {
  common::CalculationTrace* trace = section.trace();
  LeastShearSum sum;
  sum.qbMin = qbMin;
  sum.k = Step(trace, "K = 1.5·h0^2·min(Rbt,СП·b; 4·qsw,СП)", "кг·см (8.57)",
               [&] { return Ext(kPhiB2) * h0 * h0 * Min(rbt * b, Ext(kAllowanceFactor) * qsw); });
  sum.qswFactor = Step(trace, "B = 0.75·qsw,СП", "кг/см (8.58)", [&] { return Ext(kPhiSw) * qsw; });
  section.Add({"Qsw = B·min(C; 2·h0) (8.58)"});
  section.Add(
      {"C < h0 не рассматривается: в (8.58) C принимается не менее h0, а Qb = K/C с уменьшением "
       "C не убывает, так что сумма не меньше, чем при C = h0"});
  // Up to 2 h0 the sum is K/C + B C while K/C is above Qb,min, least at sqrt(K/B), and grows
  // beyond K/Qb,min; from 2 h0 on, Qsw is constant and Qb falls to Qb,min.
  sum.cm = Step(trace, "Cm = min(max(sqrt(K/B); h0); 2·h0; max(K/Qb,min; h0))", "см", [&] {
    const Ext twoH0 = Ext(2) * h0;
    return Min(Min(Max(common::Sqrt(sum.k / sum.qswFactor), h0), twoH0), Max(sum.k / qbMin, h0));
  });
  sum.atCm = Step(trace, "Q(Cm) = max(K/Cm; Qb,min) + B·Cm", "кг (8.56)",
                  [&] { return Max(sum.k / sum.cm, qbMin) + sum.qswFactor * sum.cm; });
  sum.beyondFrom = Step(trace, "Cb = max(2·h0; K/Qb,min)", "см",
                        [&] { return Max(Ext(2) * h0, sum.k / qbMin); });
  sum.beyond = Step(trace, "Q(Cb) = Qb,min + B·2·h0", "кг (8.56)",
                    [&] { return qbMin + sum.qswFactor * Ext(2) * h0; });
  sum.value =
      Step(trace, "Qbsw = min(Q(Cm); Q(Cb))", "кг", [&] { return Min(sum.atCm, sum.beyond); });
  sum.leastBeyond = sum.beyond.value() < sum.atCm.value();
  if (!trace) return sum;
  if (sum.leastBeyond) {
    section.Add({"Наименьшая по C сумма Qb + Qsw: Q(Cb), при C >= Cb = ",
                 SheetText::Printed(static_cast<double>((sum.beyondFrom / h0).value()), 2),
                 "·h0, где Qb = Qb,min"});
  } else {
    section.Add({"Наименьшая по C сумма Qb + Qsw: Q(Cm), при C = Cm"});
  }
  return sum;
}

// The code's check of a section with stirrups of intensity `qsw` (8.59) at step `s`, its steps on
// the sheet after those of qsw,СП, Qb,min and the strip 0.3·Rb,СП·b·h0 (8.55), which the caller
// finds.
struct StirrupsCodeCheck {
  bool stepTooLarge = false;  // s > 0.5 h0 or s > 30 cm (10.3.13): the stirrups do not count
  bool weak = false;          // qsw < 0.25 Rbt b: counted by the allowance
  // What sets the capacity where the stirrups count: the least sum over C, the step's limit
  // Rbt b h0^2 / s, or the strip.
  enum class Governs { LeastSum, Step, Strip } governs = Governs::LeastSum;
  LeastShearSum sum;
  double capacity = 0;
};

StirrupsCodeCheck CheckAtIntensity(Ext rbt, Ext s, Ext qsw, Ext b, Ext h0, Ext qbMin, Ext strip,
                                   CodeSection& section) {
  common::CalculationTrace* trace = section.trace();
  StirrupsCodeCheck check;
  const Ext stepLimit = Step(trace, "0.5·h0", "см", [&] { return Ext(kStepPerDepth) * h0; });
  check.stepTooLarge = s.value() > stepLimit.value() || s.value() > kLargestStep;
  if (check.stepTooLarge) {
    section.Add({"s > ", kSheet05, "·h0 или s > 30 см: хомуты не учитываются, Qsw = 0 (10.3.13)"});
  } else if (!(qsw.value() > 0)) {
    section.Add({"qsw,СП <= 0: Qsw = 0"});
  }
  if (check.stepTooLarge || !(qsw.value() > 0)) {
    check.capacity = common::StoredStep(trace, "Q,СП = min(Qb,min; 0.3·Rb,СП·b·h0)", "кг", 1,
                                        [&] { return Min(qbMin, strip); });
    return check;
  }
  section.Add({"s <= ", kSheet05, "·h0 и s <= 30 см: хомуты учитываются (10.3.13)"});
  const Ext weak =
      Step(trace, "0.25·Rbt,СП·b", "кг/см", [&] { return Ext(kWeakStirrups) * rbt * b; });
  check.weak = qsw.value() < weak.value();
  if (check.weak) {
    section.Add({"qsw,СП < ", kSheet025, "·Rbt,СП·b: хомуты учитываются с Qb = 4·", kSheet15,
                 "·h0^2·qsw,СП/C (п. 8.1.33)"});
    section.Add({"Прочтение п. 8.1.33: пределы (8.57) для Qb = 4·", kSheet15,
                 "·h0^2·qsw,СП/C взяты с полным Rbt,СП, Qb,min = ",
                 SheetText::Printed(static_cast<double>(kQbMinFactor), 1),
                 "·Rbt,СП·b·h0, как в тексте пункта; если и в пределах заменить Rbt·b на 4·qsw, "
                 "Qb,min и результат меньше"});
  } else {
    section.Add({"qsw,СП >= ", kSheet025, "·Rbt,СП·b: Qb = ", kSheet15, "·Rbt,СП·b·h0^2/C (8.57)"});
  }
  Step(trace, "Qb,max = 2.5·Rbt,СП·b·h0", "кг (8.57)",
       [&] { return Ext(kQbMaxFactor) * rbt * b * h0; });
  section.Add({"Qb = K/C в пределах Qb,min ... Qb,max (8.57); при C >= h0 Qb,max не достигается"});
  check.sum = LeastSum(rbt, b, h0, qsw, qbMin, section);
  const LeastShearSum& sum = check.sum;
  // sw,max = Rbt b h0^2 / Q: the step counts only for a force up to Rbt b h0^2 / s.
  const Ext stepForce =
      Step(trace, "Rbt,СП·b·h0^2/s", "кг (п. 8.1.33)", [&] { return rbt * b * h0 * h0 / s; });
  section.Add({"Хомуты учитываются при Q <= Rbt,СП·b·h0^2/s (sw,max = Rbt·b·h0^2/Q, п. 8.1.33)"});
  check.capacity = common::StoredStep(
      trace, "Q,СП = min(max(min(Qbsw; Rbt,СП·b·h0^2/s); Qb,min); 0.3·Rb,СП·b·h0)", "кг", 1,
      [&] { return Min(Max(Min(sum.value, stepForce), qbMin), strip); });
  const Ext counted = Max(Min(sum.value, stepForce), qbMin);
  if (strip.value() < counted.value()) {
    check.governs = StirrupsCodeCheck::Governs::Strip;
  } else if (stepForce.value() < sum.value.value()) {
    check.governs = StirrupsCodeCheck::Governs::Step;
  }
  return check;
}

Ext QbMinStep(common::CalculationTrace* trace, Ext rbt, Ext b, Ext h0) {
  return Step(trace, "Qb,min = 0.5·Rbt,СП·b·h0", "кг (8.57)",
              [&] { return Ext(kQbMinFactor) * rbt * b * h0; });
}

Ext StripStep(common::CalculationTrace* trace, Ext rb, Ext b, Ext h0) {
  return Step(trace, "0.3·Rb,СП·b·h0", "кг (8.55)",
              [&] { return Ext(kStripFactor) * rb * b * h0; });
}

// The check's capacity alone, for the selection's search.
double Capacity(Ext rbt, Ext rb, Ext rsw, Ext s, Ext area, Ext b, Ext h0) {
  CodeSection none(nullptr);
  return CheckAtIntensity(rbt, s, rsw * area / s, b, h0, QbMinStep(nullptr, rbt, b, h0),
                          StripStep(nullptr, rb, b, h0), none)
      .capacity;
}

struct Strengths {
  Ext rbt;
  Ext rb;
  std::optional<Ext> rsw;
  bool a300 = false;  // Rsw missing because the code has no such class
};

// Where Rsw is missing: the entry says that the code has no A300; a class not picked the method's
// own warning tells.
std::optional<std::string> WithoutRsw(CodeSection& section, const Strengths& strengths,
                                      std::string_view rebarMissing) {
  section.NotMade(rebarMissing);
  if (!strengths.a300) return std::nullopt;
  return CodeNotChecked(kA300NotInCode);
}

void AddAssumptions(CodeSection& section) {
  section.Add(
      {"Принято: phi_n = 1 (8.1.34); наименьшая по C сумма Qb + Qsw есть несущая "
       "способность при поперечной силе, постоянной по длине сечения, для распределенной "
       "нагрузки это в запас"});
}

// The allowance for weak stirrups, as the entry's line names it.
std::string Allowance(const common::Separators& separators) {
  return "qsw < " + common::FormatNumber(static_cast<double>(kWeakStirrups), 3, 2, separators) +
         "·Rbt·b, п. 8.1.33";
}

// What set the capacity of a check, as the entry's line ends: the stirrups not counted, the strip,
// the step's limit, or the least sum over C (where it lies, and the allowance if it was used).
std::string WhatGoverns(const StirrupsCodeCheck& check, Ext qsw, Ext h0,
                        const common::Separators& separators) {
  using Governs = StirrupsCodeCheck::Governs;
  if (check.stepTooLarge) return ", хомуты не учитываются (10.3.13)";
  if (!(qsw.value() > 0)) return "";
  if (check.governs == Governs::Strip) {
    return ", ограничено бетонной полосой: Q <= " +
           common::FormatNumber(static_cast<double>(kStripFactor), 3, 1, separators) +
           "·Rb,СП·b·h0 (8.55)";
  }
  if (check.governs == Governs::Step) {
    return ", ограничено шагом: хомуты учитываются при Q <= Rbt·b·h0^2/s (п. 8.1.33)";
  }
  const LeastShearSum& sum = check.sum;
  const Ext c = sum.leastBeyond ? sum.beyondFrom : sum.cm;
  std::string text = std::string(" (наименьшее по C, C ") + (sum.leastBeyond ? ">= " : "= ") +
                     common::FormatNumber(static_cast<double>((c / h0).value()), 3, 2, separators) +
                     "·h0";
  if (check.weak) text += "; " + Allowance(separators);
  return text + ")";
}

std::optional<std::string> CheckMode(CodeSection& section, const Strengths& strengths, Ext s,
                                     Ext area, Ext b, Ext h0, double method,
                                     const common::Separators& separators) {
  common::CalculationTrace* trace = section.trace();
  const Ext qsw =
      Step(trace, "qsw,СП = Rsw,СП·A/s", "кг/см (8.59)", [&] { return *strengths.rsw * area / s; });
  const Ext qbMin = QbMinStep(trace, strengths.rbt, b, h0);
  const Ext strip = StripStep(trace, strengths.rb, b, h0);
  const StirrupsCodeCheck check =
      CheckAtIntensity(strengths.rbt, s, qsw, b, h0, qbMin, strip, section);
  AddAssumptions(section);
  section.Compare({"Q = ", SheetText::Printed(method, 1), " кг"},
                  {"Q = ", SheetText::Printed(check.capacity, 1), " кг",
                   section.Ratio(check.capacity, method)});
  if (!CodeLessFavourable(check.capacity, method, 1, true)) return std::nullopt;
  return CodeWarning("наклонное сечение воспринимает " +
                     common::FormatNumber(check.capacity, 3, 1, separators) + " кг" +
                     WhatGoverns(check, qsw, h0, separators));
}

// The intensity at which the least sum carries `force`. The least sum grows with qsw, from
// Qb,min at 0 to at least 0.75 qsw h0: halve the interval that holds the force until the extended
// format can halve it no more.
Ext IntensityFor(Ext force, Ext rbt, Ext b, Ext h0, Ext qbMin) {
  CodeSection none(nullptr);
  long double low = 0;
  long double high = (force / (Ext(kPhiSw) * h0)).value();
  for (;;) {
    const long double middle = low + (high - low) / 2;
    if (middle <= low || middle >= high) break;
    const bool carries = LeastSum(rbt, b, h0, middle, qbMin, none).value.value() >= force.value();
    (carries ? high : low) = middle;
  }
  return high;
}

// The area the check itself confirms: the first 0.001 cm2 step that carries the force. The search
// leaves qsw within the last bits of the extended format, so one step either way settles it (and
// at magnitudes where 0.001 is below those bits, no step is taken at all).
double LeastArea(Ext force, Ext qsw, const Strengths& strengths, Ext s, Ext b, Ext h0) {
  const Ext rsw = *strengths.rsw;
  const auto carries = [&](long double area) {
    return Capacity(strengths.rbt, strengths.rb, rsw, s, area, b, h0) >= force.value();
  };
  long double area = RoundedUp(qsw * s / rsw, kAreaDecimals);
  if (!carries(area)) area += kAreaUnit;
  if (area >= kAreaUnit && carries(area - kAreaUnit)) area -= kAreaUnit;
  return RoundedUp(area, kAreaDecimals);
}

// The selection's area, once the step is allowed: the least that carries |Q|, checked at it and
// 0.001 cm2 below it.
std::optional<std::string> SelectArea(CodeSection& section, const Strengths& strengths, Ext s,
                                      Ext force, Ext b, Ext h0, Ext qbMin, Ext strip, double method,
                                      const common::Separators& separators,
                                      std::string_view rebarMissing) {
  common::CalculationTrace* trace = section.trace();
  const Ext qsw = IntensityFor(force, strengths.rbt, b, h0, qbMin);
  section.Add({"Подбор: наименьшая по C сумма Qb + Qsw равна |Q| при qsw = ",
               SheetText::Printed(static_cast<double>(qsw.value()), 2), " кг/см"});
  if (!strengths.rsw) return WithoutRsw(section, strengths, rebarMissing);
  const double area = LeastArea(force, qsw, strengths, s, b, h0);
  const SheetText areaText = SheetText::Printed(area, kAreaDecimals);
  if (trace) trace->Define("Asw,СП", area);
  section.Add({"Asw,СП = ", areaText, " см2: наименьшая площадь с округлением вверх до ",
               SheetText::Printed(static_cast<double>(kAreaUnit), kAreaDecimals),
               " см2, при которой Q,СП >= |Q|; все ветви хомутов на шаге s"});
  section.Add({"Проверка при Asw,СП = ", areaText, " см2:"});
  const Ext qswAtArea = Step(trace, "qsw,СП = Rsw,СП·Asw,СП/s", "кг/см (8.59)",
                             [&] { return *strengths.rsw * area / s; });
  const bool weak =
      CheckAtIntensity(strengths.rbt, s, qswAtArea, b, h0, qbMin, strip, section).weak;
  if (trace && area >= kAreaUnit) {
    const double below =
        Capacity(strengths.rbt, strengths.rb, *strengths.rsw, s, area - kAreaUnit, b, h0);
    section.Add({"При Asw,СП = ", SheetText::Printed(area - kAreaUnit, kAreaDecimals),
                 " см2: Q,СП = ", SheetText::Printed(below, 1), " кг < |Q|"});
  }
  AddAssumptions(section);
  section.Compare({"A = ", SheetText::Printed(method, kAreaDecimals), " см2"},
                  {"A = ", areaText, " см2", section.Ratio(area, method)});
  if (!CodeLessFavourable(area, method, kAreaDecimals, false)) return std::nullopt;
  std::string line = "площадь сечения хомутов (все ветви на шаге " +
                     common::ShortestNumber(static_cast<double>(s.value()), separators) + " см) " +
                     common::FormatNumber(area, 3, kAreaDecimals, separators) + " см2";
  if (weak) line += " (" + Allowance(separators) + ")";
  return CodeWarning(line);
}

// The least area, to three decimals, whose check carries |Q|; or why none is needed or none helps.
std::optional<std::string> SelectMode(CodeSection& section, const Strengths& strengths, Ext s,
                                      Ext given, Ext b, Ext h0, double method,
                                      const common::Separators& separators,
                                      std::string_view rebarMissing) {
  common::CalculationTrace* trace = section.trace();
  const SheetText methodArea = SheetText::Printed(method, kAreaDecimals);
  const Ext force = Step(trace, "|Q| = max(Q; -Q)", "кг", [&] { return std::fabs(given.value()); });
  const Ext qbMin = QbMinStep(trace, strengths.rbt, b, h0);
  if (!(force.value() > qbMin.value())) {
    section.Add(
        {"|Q| <= Qb,min: хомуты по расчету не требуются, только по конструктивным "
         "требованиям (10.3.13)"});
    section.Compare({"A = ", methodArea, " см2"}, {"хомуты по расчету не требуются"});
    return std::nullopt;
  }
  const Ext strip = StripStep(trace, strengths.rb, b, h0);
  if (force.value() > strip.value()) {
    section.Add(
        {"|Q| > ", kSheet03, "·Rb,СП·b·h0: условие (8.55) не выполнено, хомуты не помогут"});
    section.Compare({"A = ", methodArea, " см2"}, {"условие (8.55) не выполнено"});
    return CodeWarning(
        "не выполнено условие (8.55): сила больше " +
        common::FormatNumber(static_cast<double>(kStripFactor), 3, 1, separators) +
        "·Rb,СП·b·h0 = " + common::FormatNumber(common::Store(strip), 3, 1, separators) + " кг");
  }
  // sw,max = Rbt b h0^2 / Q: the largest step the stirrups count at for this force.
  const Ext swMax = Step(trace, "sw,max = Rbt,СП·b·h0^2/|Q|", "см (п. 8.1.33)",
                         [&] { return strengths.rbt * b * h0 * h0 / force; });
  const Ext stepLimit =
      Step(trace, "s,доп = min(0.5·h0; 30; sw,max)", "см (10.3.13, п. 8.1.33)",
           [&] { return Min(Min(Ext(kStepPerDepth) * h0, Ext(kLargestStep)), swMax); });
  if (s.value() > stepLimit.value()) {
    const double largestStep = RoundedDown(stepLimit, 1);
    section.Add({"s > s,доп: шаг больше допустимого, с округлением вниз допускается ",
                 SheetText::Printed(largestStep, 1), " см"});
    section.Compare({"A = ", methodArea, " см2"},
                    {"шаг больше допустимого ", SheetText::Printed(largestStep, 1), " см"});
    const bool swMaxGoverns = swMax.value() <= stepLimit.value();
    return CodeWarning(
        "шаг больше допустимого " + common::FormatNumber(largestStep, 3, 1, separators) + " см" +
        (swMaxGoverns
             ? " (sw,max = Rbt·b·h0^2/Q, п. 8.1.33)"
             : " (не более " +
                   common::FormatNumber(static_cast<double>(kStepPerDepth), 3, 1, separators) +
                   "·h0 и не более 30 см, 10.3.13)"));
  }
  section.Add({"s <= s,доп: шаг допустим"});
  return SelectArea(section, strengths, s, force, b, h0, qbMin, strip, method, separators,
                    rebarMissing);
}

}  // namespace

LeastShearSum LeastOverProjection(Ext rbt, Ext b, Ext h0, Ext qsw) {
  CodeSection none(nullptr);
  return LeastSum(rbt, b, h0, qsw, Ext(kQbMinFactor) * rbt * b * h0, none);
}

std::vector<std::string> StirrupsByCode(const StirrupTexts& texts, SectionMode mode,
                                        double methodResult, const common::Separators& separators,
                                        CodeLine codeLine, common::CalculationTrace* trace) {
  return CodeCheck(codeLine, trace, [&](CodeSection& section) -> std::optional<std::string> {
    const double concrete = common::ReadNumber(texts.concreteClass);
    const double rebar = common::ReadNumber(texts.rebarClass);
    const bool a300 = rebar == 300;
    const char* rebarMissing = a300 ? kRebarNotInCode : "класс арматуры не выбран";
    const char* noConcrete = "бетон: класс не выбран";
    const std::optional<Ext> rbt = section.AddStrength(
        "Rbt,СП", "бетон класса B", texts.concreteClass, CodeRbt(concrete), noConcrete);
    const std::optional<Ext> rb = section.AddStrength(
        "Rb,СП", "бетон класса B", texts.concreteClass, CodeRb(concrete), noConcrete);
    const std::optional<Ext> rsw = section.AddStrength(
        "Rsw,СП", "арматура класса A", texts.rebarClass, CodeRsw(rebar), rebarMissing);
    const Ext s = common::ReadNumber(texts.step);
    const Ext given = common::ReadNumber(texts.areaOrForce);
    const Ext b = common::ReadNumber(texts.width);
    const Ext h0 = common::ReadNumber(texts.h0);
    const bool check = mode == SectionMode::Check;
    if (!rbt || !rb) {
      section.NotMade("класс бетона не выбран");
      return std::nullopt;
    }
    const Strengths strengths{*rbt, *rb, rsw, a300};
    if (check && !rsw) return WithoutRsw(section, strengths, rebarMissing);
    if (!Positive(s) || !Positive(b) || !Positive(h0)) {
      section.NotMade("шаг, ширина и h0 должны быть больше нуля");
      return std::nullopt;
    }
    if (!std::isfinite(given.value()) || (check && given.value() < 0)) {
      section.NotMade(check ? "площадь должна быть не меньше нуля" : "сила вне предела чисел");
      return std::nullopt;
    }
    std::optional<std::string> line =
        check ? CheckMode(section, strengths, s, given, b, h0, methodResult, separators)
              : SelectMode(section, strengths, s, given, b, h0, methodResult, separators,
                           rebarMissing);
    AddShearNotChecked(section);
    if (!check) {
      section.Add({kNotChecked,
                   "хомуты, где по расчету они не нужны: по 10.3.13 в балках шаг не более ",
                   SheetText::Printed(0.75, 2),
                   "·h0 и не более 50 см, в сплошных плитах хомуты не требуются"});
    }
    return line;
  });
}

}  // namespace slantcalc
