// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/design/design_section.h"

#include <cmath>

namespace slantcalc {
namespace {

using common::Ext;
using common::Step;

// An empty field is echoed as «0», the same value ReadInto reads it as.
std::string Typed(std::string_view text) {
  return text.empty() ? "0" : std::string(text);
}

Ext ReadInto(common::CalculationTrace* trace, const char* symbol, const char* meaning,
             const std::string& unit, std::string_view text, bool positive) {
  // An empty field reads as zero. A required field (positive = true) then fails the positive
  // check, while q and N simply become 0.
  const std::string_view read = text.empty() ? std::string_view("0") : text;
  const common::FieldText field = common::ReadInput(trace, symbol, meaning, unit.c_str(), read);
  if (!std::isfinite(field.value))
    throw common::InputError(std::string(symbol) + ": «" + std::string(text) + "» не число");
  if (positive && !(field.value > 0))
    throw common::InputError(std::string(symbol) + " должно быть больше нуля");
  return field.value;
}

}  // namespace

DesignSection ReadDesignSection(const SectionTexts& texts, common::CalculationTrace* trace) {
  DesignSection s;
  s.units = &UnitsOf(texts.units);
  const UnitSystem& u = *s.units;
  s.concrete = &ReadConcreteClass(texts.concreteClass);
  s.gammaB1 = ReadGammaB1(texts.gammaB1);
  const std::string length = u.length;
  s.b = ReadInto(trace, "b", "ширина сечения", length, texts.b, true);
  s.h = ReadInto(trace, "h", "высота сечения", length, texts.h, true);
  s.h0 = ReadInto(trace, "h0", "рабочая высота", length, texts.h0, true);
  // h0 equal to h is accepted; only a larger h0 is refused.
  if (s.h0.value() > s.h.value()) throw common::InputError("h0 не может быть больше h");
  s.q0 = ReadInto(trace, "Q", "поперечная сила у грани опоры", u.force, texts.force, true);
  const Ext typedLoad =
      ReadInto(trace, "q", "нагрузка в пределах наклонного сечения", u.load, texts.load, false);
  if (typedLoad.value() < 0) throw common::InputError("q не может быть отрицательной");
  // N may take either sign: compression is positive and tension negative, as PhiNFor expects.
  s.axial =
      ReadInto(trace, "N", "продольная сила (сжатие +, растяжение -)", u.force, texts.axial, false);
  if (trace) {
    trace->AddInput({"Единицы: ", u.name, "; бетон ", s.concrete->name,
                     ", gamma_b1 = ", common::SheetText::Printed(s.gammaB1, 1), " (6.1.12)"});
    trace->AddTableValue({"Rb,т = ", common::SheetText::Printed(s.concrete->rb, 1),
                          " МПа, Rbt,т = ", common::SheetText::Printed(s.concrete->rbt, 2),
                          " МПа (таблица 6.8, тяжелый бетон ", s.concrete->name, ")"});
    trace->Define("Rb,т", s.concrete->rb);
    trace->Define("Rbt,т", s.concrete->rbt);
    trace->Define("gamma_b1", s.gammaB1);
  }
  const bool kgf = texts.units == DesignUnits::KgfCm;
  // The units the sheet writes beside the steps; no text is made without a sheet.
  const auto unit = [&](const char* of, const char* clause) {
    return trace ? std::string(of) + " " + clause : std::string();
  };
  const std::string stress = unit(u.stress, "(6.1.12)");
  // For example, 10 MPa with γb1 = 1 gives 10/0.0981 ≈ 101.9 kgf/cm2, or 10/1000 = 0.01 kN/mm2.
  s.rb = Step(trace, kgf ? "Rb = Rb,т·gamma_b1/0.0981" : "Rb = Rb,т·gamma_b1/1000", stress.c_str(),
              [&] { return Ext(s.concrete->rb) * Ext(s.gammaB1) / Ext(u.perMpa); });
  s.rbt =
      Step(trace, kgf ? "Rbt = Rbt,т·gamma_b1/0.0981" : "Rbt = Rbt,т·gamma_b1/1000", stress.c_str(),
           [&] { return Ext(s.concrete->rbt) * Ext(s.gammaB1) / Ext(u.perMpa); });
  // A load in кгс, см is already in kgf/cm. In кН, мм the typed кН/м is divided by 1000, because 1
  // kN/m is 0.001 kN/mm.
  s.load = kgf ? typedLoad
               : Step(trace, "q,мм = q/1000", "кН/мм", [&] { return typedLoad / Ext(1000); });
  // The mean stress uses the full height h, not h0.
  const Ext sigma = Step(trace, "sigma = N/(b·h)", u.stress, [&] { return s.axial / (s.b * s.h); });
  // PhiNFor throws when σ lies beyond its ranges, which stops the reading here.
  s.phiN = PhiNFor(sigma, s.rb, s.rbt);
  const std::string phiNote = trace ? std::string("(8.1.34, ") + s.phiN.range + ")" : std::string();
  // The value is already computed. The step only records it on the sheet, with the formula and the
  // range it came from.
  s.phiN.value = Step(trace, s.phiN.formula, phiNote.c_str(), [&] { return s.phiN.value; });
  s.strip = Step(trace, "Qs = phi_n·0.3·Rb·b·h0", unit(u.force, "(8.55)").c_str(),
                 [&] { return s.phiN.value * Ext(0.3L) * s.rb * s.b * s.h0; });
  s.qbMin = Step(trace, "Qb,min = phi_n·0.5·Rbt·b·h0", unit(u.force, "(8.57)").c_str(),
                 [&] { return s.phiN.value * Ext(0.5L) * s.rbt * s.b * s.h0; });
  // Qb,max is always five times Qb,min, since both carry the same φn·Rbt·b·h0.
  s.qbMax = Step(trace, "Qb,max = phi_n·2.5·Rbt·b·h0", unit(u.force, "(8.57)").c_str(),
                 [&] { return s.phiN.value * Ext(2.5L) * s.rbt * s.b * s.h0; });
  return s;
}

// The texts are shown as typed, not as read, so a comma or a blank stays exactly as the user
// entered it.
std::string SectionLine(const SectionTexts& t) {
  const UnitSystem& u = UnitsOf(t.units);
  const std::string l = std::string(" ") + u.length;
  const std::string f = std::string(" ") + u.force;
  return "b = " + Typed(t.b) + l + ", h = " + Typed(t.h) + l + ", h0 = " + Typed(t.h0) + l +
         "; Q = " + Typed(t.force) + f + ", q = " + Typed(t.load) + " " + u.load +
         ", N = " + Typed(t.axial) + f;
}

// k is printed unrounded with six decimals. The rounded-up form is only for the verdict.
std::string GoverningLine(const DesignSection& s, double k, double c, double force, double qb,
                          double qsw, const common::Separators& sep) {
  const UnitSystem& u = *s.units;
  const std::string f = std::string(" ") + u.force;
  return "Наклонное сечение: k = " + common::FormatNumber(k, 1, 6, sep) +
         " при C = " + Printed(c, u.lengthDecimals, sep) + " " + u.length +
         ": Q - q·C = " + Printed(force, u.forceDecimals, sep) + f +
         ", Qb = " + Printed(qb, u.forceDecimals, sep) + f +
         ", Qsw = " + Printed(qsw, u.forceDecimals, sep) + f;
}

std::string StripLine(const DesignSection& s, double kStrip, double k,
                      const common::Separators& sep) {
  const UnitSystem& u = *s.units;
  return "Полоса между наклонными сечениями (8.55): k = " +
         common::FormatNumber(kStrip, 1, 6, sep) + ", phi_n·" + Printed(0.3, 1, sep) +
         "·Rb·b·h0 = " + Printed(common::Store(s.strip), u.forceDecimals, sep) + " " + u.force +
         "; наибольшее k = " + common::FormatNumber(k, 1, 6, sep);
}

// The verdict is decided on the unrounded k. For example, k = 1 exactly passes and prints 1,00,
// while 1.0001 fails and prints 1,01.
std::string VerdictLine(double k, const common::Separators& sep) {
  return std::string(k <= 1 ? "Прочность обеспечена" : "Прочность не обеспечена") +
         " (k = " + PrintedK(k, sep) + ")";
}

}  // namespace slantcalc
