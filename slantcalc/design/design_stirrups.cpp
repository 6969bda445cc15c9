// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/design/design_stirrups.h"

#include <cmath>

#include "common/bars/catalogue.h"
#include "slantcalc/design/design_section.h"

namespace slantcalc {
namespace {

using common::Ext;
using common::SheetText;
using common::Step;

// The diameters a selection tries, mm; its steps are whole centimetres from 50 mm up.
constexpr double kSelectionDiameters[] = {6, 8, 10, 12, 14, 16};
// Steps are counted in this unit; it and the 50 mm below become lengths of the system through
// u.perMm.
constexpr long double kStepUnitMm = 10;
// The fallback report checks Ф16 at exactly this step when no diameter passes.
constexpr long double kLeastStepMm = 50;
// 10.3.13: at most 0.5·h0 and 300 mm.
constexpr long double kLargestStepMm = 300;

// One stirrup arrangement as Check and the selection see it; asw is legs times one bar's area, set
// in the check branch or once per tried diameter.
struct Stirrups {
  int legs;
  double diameter;  // mm
  Ext asw;          // n·As in the system's area
};

std::string LengthText(const UnitSystem& u, Ext value, const common::Separators& sep) {
  return Printed(common::Store(value), u.lengthDecimals, sep) + " " + u.length;
}

// The check of `stirrups` at `step` (in the system's length); with a trace its steps and the
// search over C go on the sheet.
StirrupCheck Check(const DesignSection& s, Ext rsw, const Stirrups& stirrups, Ext step,
                   common::CalculationTrace* trace) {
  // s.units is dereferenced, so the section must come with its unit system set.
  const UnitSystem& u = *s.units;
  StirrupCheck check;
  // The units the sheet writes beside the steps; no text is made without a sheet.
  const auto unit = [&](const char* of, const char* clause) {
    // The selection calls Check many times with no trace; empty strings then keep those calls from
    // building unit texts that nothing prints.
    return trace ? std::string(of) + " " + clause : std::string();
  };
  const std::string perLength = trace ? std::string(u.force) + "/" + u.length : std::string();
  const std::string qswUnit = unit(perLength.c_str(), "(8.59)");
  const std::string maxUnit = unit(u.length, "(8.1.33)");
  const std::string halfUnit = unit(u.length, "(10.3.13)");
  const std::string weakUnit = unit(perLength.c_str(), "(8.1.33)");
  const std::string kUnit =
      trace ? std::string(u.force) + "·" + u.length + " (8.57)" : std::string();
  const std::string bUnit = unit(perLength.c_str(), "(8.58)");
  const Ext qsw =
      Step(trace, "qsw = Rsw·Asw/sw", qswUnit.c_str(), [&] { return rsw * stirrups.asw / step; });
  const Ext stepMax = Step(trace, "sw,max = Rbt·b·h0·h0/Q", maxUnit.c_str(),
                           [&] { return s.rbt * s.b * s.h0 * s.h0 / s.q0; });
  const Ext halfDepth = Step(trace, "0.5·h0", halfUnit.c_str(), [&] { return Ext(0.5L) * s.h0; });
  // The 300 mm detailing cap in the system's length; with a u.perMm of 0.1 it is 30.
  const Ext largest = Ext(kLargestStepMm) * Ext(u.perMm);
  const Ext weak =
      Step(trace, "0.25·Rbt·b", weakUnit.c_str(), [&] { return Ext(0.25L) * s.rbt * s.b; });
  check.stepWithinMax = step.value() <= stepMax.value();
  check.stepWithinDetailing = step.value() <= halfDepth.value() && step.value() <= largest.value();
  // Stirrups count only if all three hold: a positive qsw, sw within sw,max, and sw within both
  // detailing caps.
  check.counted = qsw.value() > 0 && check.stepWithinMax && check.stepWithinDetailing;
  // The weak-stirrup case is taken only for counted stirrups; uncounted ones go to the else
  // branch.
  check.allowance = check.counted && qsw.value() < weak.value();
  // k is filled by one of the branches below; qswFactor stays 0 unless the stirrups count, so
  // uncounted stirrups give Qsw = 0 at every C.
  InclinedSection section{s.q0, s.load, s.h0, 0, s.qbMin, s.qbMax, 0};
  if (trace) trace->BeginSection("Хомуты в расчете (8.1.33, 10.3.13)");
  if (check.allowance) {
    if (trace)
      trace->AddSectionLine(
          {"qsw < 0,25·Rbt·b: хомуты учитываются, Qb = 4·phi_b2·h0^2·qsw/C в пределах (8.57) "
           "(8.1.33)"});
    // With weak stirrups K comes from qsw itself, with 1.5 standing for φb2.
    section.k = Step(trace, "K = phi_n·4·1.5·h0·h0·qsw", kUnit.c_str(),
                     [&] { return s.phiN.value * Ext(4) * Ext(1.5L) * s.h0 * s.h0 * qsw; });
  } else {
    if (trace) {
      trace->AddSectionLine(
          {check.counted
               ? "Хомуты учитываются: qsw >= 0,25·Rbt·b, sw <= sw,max, sw <= 0,5·h0 и sw <= 300 мм"
               : "Хомуты не учитываются (sw > sw,max, или sw > 0,5·h0, или sw > 300 мм): Qsw = 0 "
                 "(8.1.33)"});
    }
    // The ordinary K of (8.57), used both for counted stirrups with qsw >= 0.25·Rbt·b and for
    // stirrups that do not count.
    section.k = Step(trace, "K = phi_n·1.5·Rbt·b·h0·h0", kUnit.c_str(),
                     [&] { return s.phiN.value * Ext(1.5L) * s.rbt * s.b * s.h0 * s.h0; });
  }
  // B feeds Qsw = B·min(C, 2·h0) in the inclined section; without counted stirrups it stays 0.
  if (check.counted) {
    section.qswFactor =
        Step(trace, "B = 0.75·qsw", bUnit.c_str(), [&] { return Ext(0.75L) * qsw; });
  }
  // The examined points are kept only with a trace, since only the sheet lines below read them.
  const MostDangerous found = FindMostDangerous(section, trace != nullptr);
  if (trace) {
    trace->BeginSection("Поиск наиболее опасного C");
    trace->AddSectionLine(
        {"Qb = K/C в пределах Qb,min ... Qb,max; Qsw = B·min(C; 2·h0); сила Q - q·C"});
    trace->AddSectionLine(
        {"C от h0: меньшие проекции не рассматриваются, как в расчете главного окна (C в (8.58) не "
         "менее h0); "
         "после 3·h0 Qb = Qb,min, Qsw постоянна, а сила не растет"});
    trace->AddSectionLine(
        {"Точки: h0, 2·h0, 3·h0, C, где Qb достигает предела, и C, где (Q·B + q·D)·C^2 + 2·q·A·C - "
         "Q·A = 0 "
         "для сопротивления A/C + B·C + D на участке"});
    for (const SectionAtC& at : found.points) {
      trace->AddSectionLine({"C = ", SheetText::Printed(common::Store(at.c), 4), " ", u.length,
                             ": Q - q·C = ", SheetText::Printed(common::Store(at.force), 4),
                             ", Qb = ", SheetText::Printed(common::Store(at.qb), 4),
                             ", Qsw = ", SheetText::Printed(common::Store(at.qsw), 4),
                             ", k = ", SheetText::Printed(common::Store(at.ratio), 6)});
    }
  }
  check.worst = found.worst;
  // kSection is the ratio at the worst C, kStrip is Q over the strip's resistance, and k takes the
  // larger: 0.80 and 0.95 give k = 0.95.
  check.kSection = common::Store(found.worst.ratio);
  check.kStrip = common::Store(s.q0 / s.strip);
  check.k = std::max(check.kSection, check.kStrip);
  if (trace) {
    trace->AddSectionLine({"Наибольшее k = ", SheetText::Printed(check.kSection, 6), " при C = ",
                           SheetText::Printed(common::Store(found.worst.c), 4), " ", u.length});
    trace->AddSectionLine({"Полоса (8.55): k = Q/Qs = ", SheetText::Printed(check.kStrip, 6)});
  }
  return check;
}

std::string ShortestNumberOf(double value) {
  return common::ShortestNumber(value);
}

// Legs, "Ф", the shortest form of the diameter, the class name and the step with its unit, e.g.
// 2Ф8 followed by the class and the step.
std::string BarsText(const Stirrups& st, const StirrupClass& rebar, Ext step, const UnitSystem& u,
                     const common::Separators& sep) {
  return std::to_string(st.legs) + "Ф" + ShortestNumberOf(st.diameter) + " " + rebar.name +
         " шаг " + LengthText(u, step, sep);
}

// The sheet's symbols of a check the selection makes.
void DefineStirrups(common::CalculationTrace* trace, const Stirrups& bars, Ext step) {
  // Nothing is defined without a sheet; Asw and sw are defined before the traced Check that
  // follows each call.
  if (!trace) return;
  trace->Define("Asw", common::Store(bars.asw));
  trace->Define("sw", common::Store(step));
}

void AddCheckLines(std::vector<std::string>& lines, const DesignSection& s, const StirrupCheck& c,
                   Ext step, const common::Separators& sep) {
  const UnitSystem& u = *s.units;
  // The lines go in a fixed order: governing inclined section, strip, verdict, the sw,max
  // condition, the detailing condition, and the weak-stirrup line last.
  lines.push_back(GoverningLine(s, c.kSection, common::Store(c.worst.c),
                                common::Store(c.worst.force), common::Store(c.worst.qb),
                                common::Store(c.worst.qsw), sep));
  lines.push_back(StripLine(s, c.kStrip, c.k, sep));
  lines.push_back(VerdictLine(c.k, sep));
  // The same sw,max expression as in Check, computed again because StirrupCheck does not carry it.
  const Ext stepMax = s.rbt * s.b * s.h0 * s.h0 / s.q0;
  lines.push_back(
      "sw = " + LengthText(u, step, sep) + (c.stepWithinMax ? " <= " : " > ") +
      "sw,max = Rbt·b·h0^2/Q = " + LengthText(u, stepMax, sep) + " (8.1.33): " +
      (c.stepWithinMax ? "выполнено" : "не выполнено, хомуты в расчете не учитываются"));
  lines.push_back(
      "sw <= " + Printed(0.5, 1, sep) + "·h0 = " + LengthText(u, Ext(0.5L) * s.h0, sep) +
      " и <= " + LengthText(u, Ext(kLargestStepMm) * Ext(u.perMm), sep) + " (10.3.13): " +
      (c.stepWithinDetailing ? "выполнено" : "не выполнено, хомуты в расчете не учитываются"));
  // The qsw against 0.25·Rbt·b line appears only for counted stirrups, since allowance is false
  // for the rest.
  if (c.counted) {
    const std::string weak = Printed(0.25, 2, sep) + "·Rbt·b (8.1.33): ";
    lines.push_back(c.allowance ? "qsw < " + weak + "хомуты учтены с Qb = 4·phi_b2·h0^2·qsw/C"
                                : "qsw >= " + weak + "выполнено");
  }
}

}  // namespace

StirrupDesign DesignStirrups(const StirrupDesignTexts& t, const common::Separators& sep,
                             common::CalculationTrace* trace) {
  // An InputError thrown below for legs, step or diameter leaves this lambda before any design is
  // returned.
  return common::Traced(trace, [&] {
    const UnitSystem& u = UnitsOf(t.units);
    if (trace) {
      trace->SetHeading("Поперечная арматура — расчет по СП 63.13330.2018",
                        {std::string("Единицы: ") + u.name + "; пп. 8.1.32-8.1.34, 10.3.13"}, sep);
    }
    const SectionTexts sectionTexts{t.units, t.concreteClass, t.gammaB1, t.b,    t.h,
                                    t.h0,    t.force,         t.load,    t.axial};
    const StirrupClass& rebar = ReadStirrupClass(t.rebarClass);
    const common::FieldText legsField = common::ReadInput(trace, "n", "число ветвей", "", t.legs);
    const double legs = legsField.value;
    // The negated test also rejects NaN; legs must be a whole number from 1 to 8, so 2.5 or 9
    // throws.
    if (!(legs >= 1 && legs <= 8 && legs == std::floor(legs)))
      throw common::InputError("Число ветвей n: от 1 до 8");
    // diameter and asw stay 0 until the mode fills them: the check reads them, the selection
    // builds its own per diameter.
    Stirrups stirrups{static_cast<int>(legs), 0, 0};
    Ext step = 0;
    if (t.mode == DesignMode::Check) {
      stirrups.diameter = common::ReadInput(trace, "d", "диаметр хомутов", "мм", t.diameter).value;
      step = common::ReadInput(trace, "sw", "шаг хомутов", u.length, t.step).value;
      // The negated test rejects zero, negative steps and NaN, keeping Check's division by sw
      // defined.
      if (!(step.value() > 0)) throw common::InputError("Шаг sw должен быть больше нуля");
    }
    DesignSection s = ReadDesignSection(sectionTexts, trace);
    if (trace) {
      trace->AddTableValue(
          {"Rsw,т = ", SheetText::Printed(rebar.rsw, 0), " МПа (таблица 6.15, ", rebar.name, ")"});
      trace->Define("Rsw,т", rebar.rsw);
    }
    // Rsw is the table value over u.perMpa in every system; only the sheet's label differs between
    // DesignUnits::KgfCm and the rest.
    const Ext rsw =
        Step(trace, t.units == DesignUnits::KgfCm ? "Rsw = Rsw,т/0.0981" : "Rsw = Rsw,т/1000",
             u.stress, [&] { return Ext(rebar.rsw) / Ext(u.perMpa); });
    // Turns a diameter into one bar's area in the system's units, after checking it against the 6
    // mm floor and the class's largest diameter; BarArea is scaled by u.areaPerCm2.
    const auto barsOf = [&](double diameter) {
      if (diameter < 6) throw common::InputError("Диаметр хомутов не менее 6 мм (10.3.12)");
      if (diameter > rebar.largestDiameter)
        throw common::InputError(std::string(rebar.name) + " по таблице 6.13 — диаметры до " +
                                 ShortestNumberOf(rebar.largestDiameter) + " мм");
      const common::RebarRow row = common::RequireRebar(diameter, ShortestNumberOf(diameter));
      return Ext(row.BarArea) * Ext(u.areaPerCm2);
    };
    StirrupDesign design;
    const std::string head = std::string("СП 63.13330.2018, ") + u.name + ": бетон " +
                             s.concrete->name + ", gamma_b1 = " + Printed(s.gammaB1, 1, sep) + "; ";
    if (t.mode == DesignMode::Check) {
      const Ext area = barsOf(stirrups.diameter);
      if (trace) {
        trace->AddTableValue({"As = ", SheetText::Printed(common::Store(area), 4), " ", u.area,
                              " (площадь стержня d = ", ShortestNumberOf(stirrups.diameter),
                              " мм)"});
        trace->Define("As", common::Store(area));
      }
      // Example: 2 legs with a bar area of 0.503 give Asw = 1.006.
      stirrups.asw = Step(trace, "Asw = n·As", u.area, [&] { return Ext(legs) * area; });
      design.check = Check(s, rsw, stirrups, step, trace);
      // Legs, d and sw are repeated as the user typed them, not as parsed.
      design.lines.push_back(head + "хомуты " + std::string(t.legs) + "Ф" +
                             std::string(t.diameter) + " " + rebar.name + " шаг " +
                             std::string(t.step) + " " + u.length + "; " +
                             SectionLine(sectionTexts));
      AddCheckLines(design.lines, s, design.check, step, sep);
    } else {
      design.lines.push_back(head + "подбор хомутов " + rebar.name + ", " + std::string(t.legs) +
                             " ветв.; " + SectionLine(sectionTexts));
      // The 10 mm unit and 50 mm floor in the system's length; with a u.perMm of 0.1 they are 1
      // and 5, so bottom = 5.
      const long double unit = kStepUnitMm * u.perMm;
      const long double least = kLeastStepMm * u.perMm;
      const Ext stepMax = s.rbt * s.b * s.h0 * s.h0 / s.q0;
      // No step above the least of 0.5·h0, 300 mm and sw,max can count, so this caps the search.
      // Example in cm: h0 = 40, sw,max = 25 give limit = min(20, 30, 25) = 20 and top = 20.
      const long double limit =
          std::min({(Ext(0.5L) * s.h0).value(), kLargestStepMm * u.perMm, stepMax.value()});
      const long double top = std::floor(limit / unit);
      const long double bottom = std::ceil(least / unit);
      // units is the step as a count of 10 mm units; steel is Asw/sw, the steel per length the
      // answer minimises.
      struct Candidate {
        Stirrups bars;
        long double units;
        double steel;
      };
      std::vector<Candidate> candidates;
      for (const double d : kSelectionDiameters) {
        // Diameters above the class's largest are skipped before barsOf, which would throw on
        // them.
        if (d > rebar.largestDiameter) continue;
        Stirrups bars{stirrups.legs, d, Ext(legs) * barsOf(d)};
        const auto passes = [&](long double i) {
          const StirrupCheck c = Check(s, rsw, bars, Ext(i * unit), nullptr);
          // A step passes when the stirrups count and k <= 1; the untraced Check writes nothing to
          // the sheet.
          return c.counted && c.k <= 1;
        };
        // A diameter gives no candidate when no whole step lies between bottom and top, or when
        // even the least step fails.
        if (top < bottom || !passes(bottom)) continue;
        long double low = bottom;    // passes
        long double high = top + 1;  // fails, or beyond the limits
        // Halving keeps low passing and high failing or past top, ending at a passing step whose
        // next step fails. Example: bottom 5, top 20: low 5, high 21; 13 passes, 17 fails, 15
        // passes, 16 fails, leaving 15.
        while (high - low > 1) {
          const long double middle = std::floor((low + high) / 2);
          (passes(middle) ? low : high) = middle;
        }
        // Example: Asw = 1.006 at 15 units of 1 cm gives 1.006/15 ≈ 0.0671.
        const double steel = common::Store(bars.asw / Ext(low * unit));
        candidates.push_back({bars, low, steel});
      }
      const Candidate* best = nullptr;
      for (const Candidate& c : candidates)
        if (best == nullptr || c.steel < best->steel) best = &c;
      if (trace) {
        trace->BeginSection("Подбор: наибольший шаг, кратный 10 мм, для каждого диаметра");
        for (const Candidate& c : candidates)
          trace->AddSectionLine(
              {"Ф", ShortestNumberOf(c.bars.diameter), ": шаг ",
               SheetText::Printed(common::Store(Ext(c.units * unit)), u.lengthDecimals), " ",
               u.length, ", n·As/sw = ", SheetText::Printed(c.steel, 6), " ", u.area, "/",
               u.length});
        if (candidates.empty()) trace->AddSectionLine({"Ни один диаметр до 16 мм не проходит"});
      }
      // With no candidate, Ф16 at 50 mm is checked with the trace to explain why; barsOf throws
      // here if the class's largest diameter is below 16.
      if (best == nullptr) {
        Stirrups bars{stirrups.legs, 16, Ext(legs) * barsOf(16)};
        const Ext atLeast = Ext(bottom * unit);
        if (trace) trace->BeginSection("Проверка Ф16 с шагом 50 мм");
        DefineStirrups(trace, bars, atLeast);
        design.check = Check(s, rsw, bars, atLeast, trace);
        std::string why;
        // The strip comes first since no stirrup changes kStrip; then a limit below 50 mm;
        // otherwise even Ф16 needs a step under 50 mm.
        if (design.check.kStrip > 1) {
          why = "не проходит полоса между наклонными сечениями (8.55), k = " +
                PrintedK(design.check.kStrip, sep) + ": увеличьте сечение или класс бетона";
        } else if (top < bottom) {
          why = "наибольший допустимый шаг (" + Printed(0.5, 1, sep) +
                "·h0, 300 мм, sw,max) меньше 50 мм";
        } else {
          why = "и при Ф16 нужен шаг меньше 50 мм";
        }
        design.lines.push_back("Хомуты не подобраны: " + why);
        const StirrupCheck& c = design.check;
        design.lines.push_back("При d = 16 мм и sw = " + LengthText(u, atLeast, sep) + ":");
        design.lines.push_back(
            GoverningLine(s, c.kSection, common::Store(c.worst.c), common::Store(c.worst.force),
                          common::Store(c.worst.qb), common::Store(c.worst.qsw), sep));
        design.lines.push_back(StripLine(s, c.kStrip, c.k, sep));
        design.lines.push_back(VerdictLine(c.k, sep));
        // This branch returns early, so it sets the sheet's result itself.
        if (trace) trace->SetResult(design.lines);
        return design;
      }
      const Ext chosen = Ext(best->units * unit);
      if (trace) trace->BeginSection("Проверка принятых хомутов");
      DefineStirrups(trace, best->bars, chosen);
      // Check runs again with the trace so the sheet shows the accepted stirrups in full; the
      // search's calls were untraced.
      design.check = Check(s, rsw, best->bars, chosen, trace);
      // diameter and step are set only when a selection finds an answer; the check mode and the
      // fallback leave them empty.
      design.diameter = best->bars.diameter;
      design.step = common::Store(chosen);
      design.lines.push_back("Принять " + BarsText(best->bars, rebar, chosen, u, sep) +
                             " (k = " + PrintedK(design.check.k, sep) + ")");
      AddCheckLines(design.lines, s, design.check, chosen, sep);
      std::string variants = "Варианты (n·As/sw, " + std::string(u.area) + "/" + u.length + "):";
      for (const Candidate& c : candidates)
        variants += " Ф" + ShortestNumberOf(c.bars.diameter) + " шаг " +
                    LengthText(u, Ext(c.units * unit), sep) + " — " + Printed(c.steel, 4, sep) +
                    ";";
      // Drops the last ";"; candidates is not empty here, since best points into it.
      variants.pop_back();
      design.lines.push_back(variants);
    }
    if (trace) trace->SetResult(design.lines);
    return design;
  });
}

}  // namespace slantcalc
