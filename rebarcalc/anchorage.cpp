// SPDX-License-Identifier: GPL-3.0-or-later
#include "rebarcalc/anchorage.h"

#include <cmath>
#include <optional>

#include "common/bars/catalogue.h"
#include "common/history/history_warnings.h"
#include "common/materials/heavy_concrete.h"
#include "common/numbers/extended.h"
#include "common/sheet/sheet_number.h"

namespace rebarcalc {

using common::Ext;
using common::SheetText;

namespace {

using common::ConcreteClass;

// The kind of surface that sets η1 (10.3.24) and, for laps, the share below which α2 keeps its
// base value (10.3.30): smooth bars 25 %, ribbed 50 %.
enum class Surface { Smooth, ColdRibbed, HotRibbed };

// Table 6.14 (Rs, MPa) and the nominal diameters of table 6.13.
struct BarClass {
  const char* name;
  double rs;
  Surface surface;
  // smallest and largest bound the diameters, mm, that a class accepts: Calculate refuses a
  // diameter outside them, and DiametersOfClass filters the catalogue by them.
  double smallest;
  double largest;
};
// BarClassNames lists the classes in this order. FindBarClass takes the first row that matches.
// Only the HotRibbed rows accept a trailing «С».
constexpr BarClass kBars[] = {
    {"А240", 210, Surface::Smooth, 6, 40},     {"А400", 350, Surface::HotRibbed, 6, 40},
    {"А500", 435, Surface::HotRibbed, 6, 40},  {"А600", 520, Surface::HotRibbed, 6, 40},
    {"В500", 435, Surface::ColdRibbed, 3, 16},
};

// These are upper-case Cyrillic letters, several bytes each in UTF-8, so Normalised appends them
// as strings rather than as single chars.
constexpr char kCyrillicA[] = "А";
constexpr char kCyrillicVe[] = "В";
constexpr char kCyrillicEs[] = "С";

// A class as typed, its Latin look-alikes made Cyrillic, blanks around it dropped and a decimal
// comma made a point.
std::string Normalised(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // Each Latin A, B or C of either case becomes its upper-case Cyrillic look-alike, and a comma
  // becomes a point; every other byte passes unchanged. Bytes of Cyrillic text are never equal to
  // 'A', 'B' or 'C', so they pass unchanged too. Example: « a500c » trims to «a500c» and becomes
  // «А500С».
  std::string result;
  for (const char c : text) {
    if (c == 'A' || c == 'a') {
      result += kCyrillicA;
    } else if (c == 'B' || c == 'b') {
      result += kCyrillicVe;
    } else if (c == 'C' || c == 'c') {
      result += kCyrillicEs;
    } else {
      result += c == ',' ? '.' : c;
    }
  }
  return result;
}

// The text goes to common::FindHeavyConcrete as typed, not normalised; a null result becomes an
// InputError naming the allowed range.
const ConcreteClass& FindConcrete(std::string_view text) {
  if (const ConcreteClass* concrete = common::FindHeavyConcrete(text)) return *concrete;
  throw common::InputError("Класс бетона — от В10 до В60 (тяжелый бетон, табл. 6.8)");
}

// The class, and whether «С» (weldable) followed a hot-rolled class's name.
struct PickedBar {
  const BarClass* row;
  bool weldable;
};

// A typed class matches a row by its exact name, or, for hot-rolled rows only, by the name
// followed by «С». Example: «A500C» matches А500 with weldable true. «В500С» matches nothing,
// because В500 is cold-ribbed.
std::optional<PickedBar> FindBarClass(std::string_view text) {
  const std::string typed = Normalised(text);
  for (const BarClass& row : kBars) {
    const std::string name = row.name;
    if (typed == name) return PickedBar{&row, false};
    if (row.surface == Surface::HotRibbed && typed == name + kCyrillicEs) {
      return PickedBar{&row, true};
    }
  }
  return std::nullopt;
}

// This is the throwing form of FindBarClass, used by Calculate; DiametersOfClass uses the optional
// form so that an unknown class yields an empty list.
PickedBar RequireBarClass(std::string_view text) {
  if (const std::optional<PickedBar> bar = FindBarClass(text)) return *bar;
  throw common::InputError("Класс арматуры — А240, А400, А500, А600 или В500");
}

// γb1 is one of two values (6.1.12 а): all loads 1,0, permanent and long-term loads alone 0,9.
double ReadGammaB1(std::string_view text) {
  // Normalising turns «0,9» into «0.9» before scanning. Only a reading reported clean and exactly
  // equal to 1 or 0.9 is accepted.
  const common::NumberReading reading = common::ScanNumber(Normalised(text));
  if (reading.clean && (reading.value == 1 || reading.value == 0.9)) return reading.value;
  throw common::InputError("gamma_b1 — 1,0 или 0,9");
}

// HotRibbed breaks out of the switch to the return below it, so every enumerator yields a text.
const char* SurfaceText(Surface surface) {
  switch (surface) {
    case Surface::Smooth:
      return "гладкая арматура";
    case Surface::ColdRibbed:
      return "холоднодеформированная арматура периодического профиля";
    case Surface::HotRibbed:
      break;
  }
  return "горячекатаная арматура периодического профиля";
}

// The value is taken per surface: 1.5 smooth, 2.0 cold-ribbed, 2.5 hot-ribbed; hot-ribbed falls
// through to the final return.
double Eta1(Surface surface) {
  switch (surface) {
    case Surface::Smooth:
      return 1.5;
    case Surface::ColdRibbed:
      return 2.0;
    case Surface::HotRibbed:
      break;
  }
  return 2.5;
}

// α2 at and below the base share, and at 100 % (10.3.30).
struct LapFactors {
  double base;
  double full;
  double baseShare;
};

// Tension gives α2 1.2 at the base share and 2.0 at 100 %; compression gives 0.9 and 1.2. The base
// share is 25 % for smooth bars and 50 % otherwise.
LapFactors LapFactorsOf(Surface surface, BarForce force) {
  const double baseShare = surface == Surface::Smooth ? 25 : 50;
  return force == BarForce::Tension ? LapFactors{1.2, 2.0, baseShare}
                                    : LapFactors{0.9, 1.2, baseShare};
}

// «alpha2 = 1.2 + (2 - 1.2)·(p - 50)/(100 - 50)», read with the full stop as every declared formula
// is.
std::string InterpolationFormula(const LapFactors& factors) {
  using common::ShortestNumber;
  // Calculate builds this text only when a trace exists; it labels the interpolation step with the
  // actual factors.
  return std::string("alpha2 = ")
      .append(ShortestNumber(factors.base))
      .append(" + (")
      .append(ShortestNumber(factors.full))
      .append(" - ")
      .append(ShortestNumber(factors.base))
      .append(")·(p - ")
      .append(ShortestNumber(factors.baseShare))
      .append(")/(100 - ")
      .append(ShortestNumber(factors.baseShare))
      .append(")");
}

// The number of a field within (0; `largest`]; otherwise a refusal that names the range and,
// where the text did not read cleanly, what it read as.
double RequireWithin(const common::FieldText& field, double largest, const char* what,
                     const char* largestText) {
  // Anything outside (0; largest] is refused, NaN included, because the comparison with 0 fails
  // for it. Example: a ratio of 1.2 gives «As,cal/As,ef — больше 0 и не больше 1».
  if (field.value > 0 && field.value <= largest) return field.value;
  std::string message = std::string(what).append(" — больше 0 и не больше ").append(largestText);
  // The typed text and its reading are appended only when the reading was not clean and something
  // was typed.
  if (!field.clean && !field.text.empty()) {
    message.append(" («")
        .append(field.text)
        .append("» читается как ")
        .append(common::ShortestNumber(field.value))
        .append(")");
  }
  throw common::InputError(message);
}

// Relative noise of a few operations of the extended format, far below a printed digit: an
// exact 350 computed as 350.0000000001 stays 350.
constexpr long double kRoundingNoise = 1e-12L;

std::string Mm(double value, const common::Separators& separators) {
  return common::FormatSheetNumber(value, 6, separators).text;
}

// The largest of a length's candidates: the formula's value and the minimums.
GovernedLength Govern(const Ext (&candidates)[4]) {
  // The comparison is strict, so on a tie the earlier candidate keeps governing, and the formula
  // (index 0) wins over an equal minimum. Example: {124.29, 125, 240, 200} gives governs 2, exact
  // 240 and formula 124.29.
  int governs = 0;
  for (int i = 1; i < 4; ++i) {
    if (candidates[i].value() > candidates[governs].value()) governs = i;
  }
  // The drawing length is derived from the stored exact value, so both describe the same number.
  const double exact = common::Store(candidates[governs]);
  return {exact, DrawingLength(exact), governs, common::Store(candidates[0])};
}

// «lan = 665 мм (точно 662,86 мм; 0,3·l0,an, 15ds, 200 мм меньше)», or where a minimum governs
// «lan = 200 мм (точно 200,00 мм по 200 мм; по формуле (10.3) 124,29 мм, 0,3·l0,an, 15ds
// меньше)».
std::string LengthText(const char* symbol, const GovernedLength& length, const char* formula,
                       const char* const (&minimums)[3], const common::Separators& separators) {
  // The text always opens with the drawing length and the exact length to two decimals. Everything
  // that did not govern is then listed before «меньше».
  std::string text = std::string(symbol)
                         .append(" = ")
                         .append(common::FormatNumber(length.drawing, 0, 0, separators))
                         .append(" мм (точно ")
                         .append(common::FormatNumber(length.exact, 0, 2, separators))
                         .append(" мм");
  std::string others;
  // minimums is indexed at governs − 1 because candidate 0 is the formula; the formula's own value
  // opens the list of smaller candidates.
  if (length.governs != 0) {
    text.append(" по ").append(minimums[length.governs - 1]);
    others.append("по формуле ")
        .append(formula)
        .append(" ")
        .append(common::FormatNumber(length.formula, 0, 2, separators))
        .append(" мм");
  }
  // The governing minimum is skipped. When the formula governs, all three minimums are listed,
  // comma-joined.
  for (int i = 1; i < 4; ++i) {
    if (i == length.governs) continue;
    others.append(others.empty() ? "" : ", ").append(minimums[i - 1]);
  }
  return text.append("; ").append(others).append(" меньше)");
}

// The order must match candidates 1–3 of the arrays in Calculate, since LengthText indexes these
// by governs − 1.
constexpr const char* kAnchorageMinimums[3] = {"0,3·l0,an", "15ds", "200 мм"};
constexpr const char* kLapMinimums[3] = {"0,4·alpha2·l0,an", "20ds", "250 мм"};

// What a calculation read and found: the entry is made from it.
struct Calculation {
  const ConcreteClass* concrete;
  double gammaB1;
  PickedBar bar;
  common::FieldText diameter;
  common::FieldText ratio;
  common::FieldText share;
  AnchorageLengths lengths;
};

// The texts are echoed as typed, before any of them is checked, so a trace shows them even when a
// later check throws.
void AddInputs(common::CalculationTrace& trace, const AnchorageInputs& in) {
  trace.AddInput({"Класс бетона: ", in.concreteClass, " (тяжелый бетон)"});
  trace.AddInput({"gamma_b1 — коэффициент условий работы бетона: ", in.gammaB1});
  trace.AddInput({"Класс арматуры: ", in.barClass});
  trace.AddInput({"Усилие в стержне: ", in.force == BarForce::Tension ? "растяжение" : "сжатие"});
}

// Each value is both printed and defined under its name, so that the later step formulas that use
// it can be shown with it.
void AddTableValues(common::CalculationTrace& trace, const ConcreteClass& concrete, double gammaB1,
                    const BarClass& bar, double ds, BarForce force, double eta2) {
  trace.AddTableValue(
      {"Rbt = ", concrete.rbt, " МПа (табл. 6.8, тяжелый бетон ", concrete.name, ")"});
  trace.Define("Rbt", concrete.rbt);
  trace.AddTableValue({"gamma_b1 = ", gammaB1,
                       gammaB1 == 1 ? " (6.1.12 а: все нагрузки, включая кратковременные)"
                                    : " (6.1.12 а: только постоянные и длительные нагрузки)"});
  trace.Define("gamma_b1", gammaB1);
  trace.AddTableValue({"Rs = ", bar.rs, " МПа (табл. 6.14, ", bar.name,
                       "); формула (10.1) берет Rs и для сжатого стержня"});
  trace.Define("Rs", bar.rs);
  trace.AddTableValue(
      {"eta1 = ", Eta1(bar.surface), " — ", SurfaceText(bar.surface), " (10.3.24)"});
  trace.Define("eta1", Eta1(bar.surface));
  trace.AddTableValue({"eta2 = ", eta2,
                       ds <= 32 ? " — диаметр ds = " : " — диаметр 36 или 40 мм: ds = ", ds,
                       ds <= 32 ? " мм, не более 32 мм (10.3.24)" : " мм (10.3.24)"});
  trace.Define("eta2", eta2);
  const double alpha1 = force == BarForce::Tension ? 1.0 : 0.75;
  trace.AddTableValue({"alpha1 = ", alpha1,
                       force == BarForce::Tension ? " — растянутый стержень" : " — сжатый стержень",
                       bar.surface == Surface::Smooth
                           ? ", гладкий с крюками или петлями"
                           : ", периодического профиля с прямыми концами",
                       ", без дополнительных анкерующих устройств (10.3.25)"});
  trace.Define("alpha1", alpha1);
  trace.AddTableValue({"As/us = (pi·ds^2/4)/(pi·ds) = ds/4 — по номинальному диаметру (10.3.24)"});
}

// The checks run in a fixed order: concrete, γb1, bar class, diameter, ratio, share. The first bad
// input is the one refused. Steps are traced only when trace is non-null.
Calculation Calculate(const AnchorageInputs& in, common::CalculationTrace* trace) {
  using common::Step;
  using common::StoredStep;
  if (trace) AddInputs(*trace, in);
  // All three numbers are read before any class is checked, so the trace records them even if a
  // class is then refused.
  const common::FieldText diameter =
      common::ReadInput(trace, "ds", "номинальный диаметр стержня", "мм", in.diameter);
  const common::FieldText ratio = common::ReadInput(
      trace, "k", "As,cal/As,ef, площадь требуемая по расчету к установленной", "", in.areaRatio);
  const common::FieldText share = common::ReadInput(
      trace, "p", "доля стыкуемых в одном расчетном сечении", "%", in.lappedShare);

  const ConcreteClass& concrete = FindConcrete(in.concreteClass);
  const double gammaB1 = ReadGammaB1(in.gammaB1);
  const PickedBar bar = RequireBarClass(in.barClass);
  const double ds = diameter.value;
  common::RequireRebar(ds, in.diameter);
  // The class's own range applies after RequireRebar. Example: В500 with ds 20 is refused as «от 3
  // до 16 мм».
  if (ds < bar.row->smallest || ds > bar.row->largest) {
    throw common::InputError(std::string("Диаметр арматуры ")
                                 .append(bar.row->name)
                                 .append(" — от ")
                                 .append(common::ShortestNumber(bar.row->smallest))
                                 .append(" до ")
                                 .append(common::ShortestNumber(bar.row->largest))
                                 .append(" мм (табл. 6.13)"));
  }
  const Ext r = RequireWithin(ratio, 1, "As,cal/As,ef", "1");
  const Ext p = RequireWithin(share, 100, "Доля стыкуемых", "100 %");
  // η2 is 1.0 up to ds 32 and 0.9 above it; AddTableValues prints the same test.
  const double eta2 = ds <= 32 ? 1.0 : 0.9;
  const Surface surface = bar.row->surface;
  const Ext alpha1 = in.force == BarForce::Tension ? 1.0 : 0.75;
  if (trace) AddTableValues(*trace, concrete, gammaB1, *bar.row, ds, in.force, eta2);

  // Example: a hot-ribbed ds 16 bar with γb1 1 gives Rbond = 2.5·1·1·Rbt.
  const Ext rbond = Step(trace, "Rbond = eta1·eta2·gamma_b1·Rbt", "МПа (10.2)",
                         [&] { return Ext(Eta1(surface)) * eta2 * gammaB1 * concrete.rbt; });
  // The stored double is reused by every later step. Example: Rs 435 and ds 16 give 6960/(4·Rbond)
  // = 1740/Rbond.
  const double basic = StoredStep(trace, "l0,an = Rs·ds/(4·Rbond)", "мм (10.1)", -1,
                                  [&] { return Ext(bar.row->rs) * ds / (Ext(4) * rbond); });

  // Index 0 is the formula, then 0.3·l0,an, 15ds and 200 mm, in the order of kAnchorageMinimums.
  // Example: ds 16 makes candidate 2 equal to 240.
  const Ext anchorage[4] = {
      Step(trace, "lan,расч = alpha1·l0,an·k", "мм (10.3)", [&] { return alpha1 * basic * r; }),
      Step(trace, "0.3·l0,an", "мм", [&] { return Ext(0.3) * basic; }),
      Step(trace, "15·ds", "мм", [&] { return Ext(15) * ds; }),
      Ext(200),
  };
  const GovernedLength lan = Govern(anchorage);
  // The length is already governed here; this step only records the stored result in the trace.
  StoredStep(trace, "lan = max(lan,расч; 0.3·l0,an; 15·ds; 200)", "мм", 2,
             [&] { return Ext(lan.exact); });

  const LapFactors factors = LapFactorsOf(surface, in.force);
  Ext alpha2 = factors.base;
  // Shares up to the base keep the base α2; p is already known to lie in (0; 100].
  if (!(p.value() > factors.baseShare)) {
    if (trace) {
      trace->AddTableValue({"alpha2 = ", factors.base, " — стыкуется не более ", factors.baseShare,
                            " % стержней в одном сечении (10.3.30)"});
      trace->Define("alpha2", factors.base);
    }
  } else {
    const std::string formula = trace ? InterpolationFormula(factors) : std::string();
    // Example: tension, hot-ribbed, p 75 gives 1.2 + 0.8·25/50 = 1.6. At p 100 the result equals
    // full, 2.0.
    alpha2 = Step(trace, formula.c_str(), "(10.3.30, по интерполяции)", [&] {
      return Ext(factors.base) + (Ext(factors.full) - factors.base) * (p - factors.baseShare) /
                                     (100 - factors.baseShare);
    });
  }
  // Index 0 is the formula, then 0.4·α2·l0,an, 20ds and 250 mm, matching kLapMinimums. Example: ds
  // 16 makes candidate 2 equal to 320.
  const Ext lap[4] = {
      Step(trace, "l_l,расч = alpha2·l0,an·k", "мм (10.5)", [&] { return alpha2 * basic * r; }),
      Step(trace, "0.4·alpha2·l0,an", "мм", [&] { return Ext(0.4) * alpha2 * basic; }),
      Step(trace, "20·ds", "мм", [&] { return Ext(20) * ds; }),
      Ext(250),
  };
  const GovernedLength ll = Govern(lap);
  StoredStep(trace, "l_l = max(l_l,расч; 0.4·alpha2·l0,an; 20·ds; 250)", "мм", 2,
             [&] { return Ext(ll.exact); });
  // α2 is stored here, so Lines prints the same value that the lap lengths used.
  return {&concrete, gammaB1, bar, diameter, ratio, share, {basic, lan, ll, common::Store(alpha2)}};
}

// The texts appear as typed, not normalised, so a Latin «B25» stays Latin in this line.
std::string InputsLine(const AnchorageInputs& in) {
  return std::string("Анкеровка и нахлестка: бетон ")
      .append(in.concreteClass)
      .append(", gamma_b1 = ")
      .append(in.gammaB1)
      .append("; арматура ")
      .append(in.barClass)
      .append(", ds = ")
      .append(in.diameter)
      .append(" мм; ")
      .append(in.force == BarForce::Tension ? "растяжение" : "сжатие")
      .append("; As,cal/As,ef = ")
      .append(in.areaRatio)
      .append("; стыкуемых в одном сечении ")
      .append(in.lappedShare)
      .append(" %");
}

std::vector<std::string> Lines(const AnchorageInputs& in, const Calculation& c,
                               const common::Separators& separators) {
  const double ds = c.diameter.value;
  const bool tension = in.force == BarForce::Tension;
  const Surface surface = c.bar.row->surface;
  // A weldable pick gets its «С» back after the row's name, because the row itself holds only the
  // base class.
  std::string anchorage = std::string("Ф")
                              .append(common::ShortestNumber(ds))
                              .append(" ")
                              .append(c.bar.row->name)
                              .append(c.bar.weldable ? kCyrillicEs : "")
                              .append(" в бетоне ")
                              .append(c.concrete->name);
  // γb1 is shown only when it is not 1, i.e. only for 0.9.
  if (c.gammaB1 != 1)
    anchorage.append(" (gamma_b1 = ").append(Mm(c.gammaB1, separators)).append(")");
  anchorage.append(tension ? ", растяжение: " : ", сжатие: ")
      .append(LengthText("lan", c.lengths.anchorage, "(10.3)", kAnchorageMinimums, separators));
  if (surface == Surface::Smooth && tension) {
    anchorage.append("; гладкий стержень анкеруется крюками или петлями (10.3.22)");
  }
  const LapFactors factors = LapFactorsOf(surface, in.force);
  std::string lap =
      std::string("Нахлестка при ")
          .append(Mm(c.share.value, separators))
          .append(" % стыкуемых в одном сечении, alpha2 = ")
          .append(common::FormatSheetNumber(c.lengths.alpha2, 4, separators).text)
          .append(": ")
          .append(LengthText("l_l", c.lengths.lap, "(10.5)", kLapMinimums, separators));
  // The section is 1.3 times the rounded drawing length, not the exact one. Example: 800 mm gives
  // 1040.
  const double section = common::Store(Ext(1.3) * c.lengths.lap.drawing);
  // This takes the larger of 2ds and 30 mm. Example: ds 16 gives 32, and ds 12 gives 30.
  const double apart = ds * 2 > 30 ? ds * 2 : 30;
  std::vector<std::string> lines{
      InputsLine(in),
      anchorage,
      lap,
      std::string("Стыки: расчетное сечение 1,3·l_l = ")
          .append(Mm(section, separators))
          .append(" мм; стыкуемые стержни не далее 4ds = ")
          .append(Mm(4 * ds, separators))
          .append(" мм друг от друга; соседние стыки в свету не ближе ")
          .append(Mm(apart, separators))
          .append(" мм (2ds и 30 мм) (10.3.30)"),
  };
  // This is the same test Calculate uses to choose interpolation. Below it, tension gets the
  // transverse-reinforcement condition, while compression gets neither line.
  if (c.share.value > factors.baseShare) {
    lines.push_back(std::string("alpha2 по интерполяции между ")
                        .append(Mm(factors.base, separators))
                        .append(" при ")
                        .append(Mm(factors.baseShare, separators))
                        .append(" % и ")
                        .append(Mm(factors.full, separators))
                        .append(" при 100 % стыкуемых (10.3.30)"));
  } else if (tension) {
    lines.push_back(
        "Условие alpha2: поперечная арматура в пределах стыка воспринимает не менее половины "
        "усилия растянутой арматуры, стыкуемой в одном сечении (10.3.30)");
  }
  // This note is added for smooth bars under either force.
  if (surface == Surface::Smooth) {
    lines.push_back("Гладкие стержни стыкуются внахлестку только с крюками или петлями (10.3.29)");
  }
  return lines;
}

void AddReadings(common::CalculationTrace& trace, const Calculation& c) {
  trace.AddCheck({"lan = ", SheetText::Printed(c.lengths.anchorage.exact, 2),
                  " мм, для чертежа вверх до кратного 5 мм: ", c.lengths.anchorage.drawing, " мм"});
  trace.AddCheck({"l_l = ", SheetText::Printed(c.lengths.lap.exact, 2),
                  " мм, для чертежа вверх до кратного 5 мм: ", c.lengths.lap.drawing, " мм"});
  trace.AddCheck(
      {"В минимуме 0,4·alpha·l0,an (10.3.30) индекс у alpha не напечатан; принят alpha2"});
  trace.AddCheck(
      {"alpha2 свыше 50 % (гладких свыше 25 %) стыкуемых — линейно между значением при 50 % "
       "(25 %) и значением при 100 %: концы интерполяции в тексте не указаны"});
  trace.AddCheck(
      {"Не учитываются: анкерующие устройства, приварка поперечных стержней, "
       "загибы (уменьшение длины до 30 %), напрягаемая арматура, мелкозернистый "
       "бетон"});
}

}  // namespace

// The exact length is divided by 5, shrunk by the relative noise, rounded up and multiplied back.
// Example: 662.86 gives 132.572, which becomes 133 and then 665. An exact 350 gives 70 less noise,
// which becomes 70 and then 350.
double DrawingLength(double exact) {
  return common::Store(std::ceil(static_cast<long double>(exact) / 5 * (1 - kRoundingNoise)) * 5);
}

AnchorageLengths ComputeAnchorage(const AnchorageInputs& inputs, common::CalculationTrace* trace) {
  // Only the lengths leave; the readings and the picked classes stay inside Calculate.
  return common::Traced(trace, [&] { return Calculate(inputs, trace).lengths; });
}

std::vector<std::string> AnchorageEntry(const AnchorageInputs& inputs,
                                        const common::Separators& separators,
                                        common::CalculationTrace* trace) {
  // The heading is set before Calculate, so a trace carries it even when an input is refused.
  return common::Traced(trace, [&] {
    if (trace) {
      trace->SetHeading("Анкеровка и нахлестка",
                        {"СП 63.13330.2018, 10.3.21–10.3.30: ненапрягаемая арматура, тяжелый "
                         "бетон; единицы мм, МПа",
                         "Текст СП: официальное издание 2019 г.; изменения, внесенные позже, не "
                         "проверены"},
                        separators);
    }
    const Calculation calculation = Calculate(inputs, trace);
    // The reading warnings of the three typed numbers are added to the computed lines, and an
    // empty string then ends the entry.
    std::vector<std::string> entry = common::WithWarnings(
        Lines(inputs, calculation, separators),
        common::ReadingWarnings({calculation.diameter, calculation.ratio, calculation.share}));
    entry.emplace_back();
    if (trace) {
      AddReadings(*trace, calculation);
      trace->SetResult(entry);
    }
    return entry;
  });
}

std::vector<std::string_view> ConcreteClassNames() {
  std::vector<std::string_view> names;
  for (const ConcreteClass& row : common::HeavyConcreteClasses()) names.emplace_back(row.name);
  return names;
}

// The views point at the string literals of kBars, in table order.
std::vector<std::string_view> BarClassNames() {
  std::vector<std::string_view> names;
  for (const BarClass& row : kBars) names.emplace_back(row.name);
  return names;
}

// An unknown class yields an empty vector. Otherwise the catalogue's diameters inside the class's
// range are kept in catalogue order. Example: В500 keeps those from 3 to 16.
std::vector<double> DiametersOfClass(std::string_view barClass) {
  std::vector<double> diameters;
  const std::optional<PickedBar> bar = FindBarClass(barClass);
  if (!bar) return diameters;
  for (const double d : common::CatalogueDiameters()) {
    if (d >= bar->row->smallest && d <= bar->row->largest) diameters.push_back(d);
  }
  return diameters;
}

}  // namespace rebarcalc
