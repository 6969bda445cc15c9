// SPDX-License-Identifier: GPL-3.0-or-later
// The design by the current code, «Поперечная арматура»: the most dangerous C against a brute
// force over C, every switch of the check, both systems of units, the selection and its limits.
#include "slantcalc/design/design_stirrups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "tests/support/calculation_test_support.h"
#include "tests/support/sheet_checks.h"

namespace {

using slantcalc::DesignMode;
using slantcalc::DesignStirrups;
using slantcalc::DesignUnits;
using slantcalc::StirrupDesignTexts;
using test_support::kComma;
using test_support::kDot;

// The test's own reading of 8.1.32-8.1.34 and 10.3.13, in kgf and cm, for a brute force over C.
struct Case {
  // Design strengths in MPa, already multiplied by γb1; BruteForceK divides them by 0,0981 to get
  // kgf/cm2.
  double rb, rbt;  // MPa, with γb1
  double rsw;      // MPa
  double asw;      // cm2
  // Lengths are in cm, q0 is the shear force Q in kgf, load is the distributed load q in kgf/cm,
  // and axial is N in kgf, with compression positive.
  double s, b, h, h0, q0, load, axial;
};

// Computes k by sampling C rather than solving for it: the worst ratio of (Q − q·C) to (Qb + Qsw)
// over C in h0 ... 3·h0, or the strip ratio (8.55) if that is larger.
double BruteForceK(const Case& c, bool withStirrups) {
  const long double perMpa = 0.0981L;
  const long double rb = c.rb / perMpa, rbt = c.rbt / perMpa;
  // σ = N/(b·h) picks the φn branch. For example, N = 30 000 kg on 30×60 cm gives σ = 16,7 kg/cm2,
  // which is below 0,25·Rb, so φn = 1 + σ/Rb. Values beyond Rb or Rbt are not rejected here; the
  // design itself refuses them.
  const long double sigma = c.axial / (c.b * c.h);
  long double phi = 1;
  if (sigma > 0) {
    phi = sigma <= 0.25L * rb ? 1 + sigma / rb : sigma <= 0.75L * rb ? 1.25L : 5 * (1 - sigma / rb);
  } else if (sigma < 0) {
    phi = 1 + sigma / (2 * rbt);
  }
  // qsw = Rsw·Asw/s in kg/cm. For А240 2Ф10 at 15 cm: 1 732,9·1,57/15 = 181,38.
  long double qsw = withStirrups ? c.rsw / perMpa * c.asw / c.s : 0;
  // Stirrups count only if s is within sw,max = Rbt·b·h0²/Q and within the detailing limits of
  // 0,5·h0 and 30 cm. Otherwise qsw is dropped, both from the K term and from Qsw.
  const bool counted =
      qsw > 0 && c.s <= rbt * c.b * c.h0 * c.h0 / c.q0 && c.s <= 0.5 * c.h0 && c.s <= 30;
  if (!counted) qsw = 0;
  // When counted stirrups are weak (qsw < 0,25·Rbt·b), 4·qsw replaces Rbt·b in K. This is the
  // allowance that the switch test expects to see flagged.
  const long double k =
      phi * 1.5L * (counted && qsw < 0.25L * rbt * c.b ? 4 * qsw : rbt * c.b) * c.h0 * c.h0;
  // Qb = K/C is clamped between these bounds. The clamp changes the slope of the ratio at C =
  // K/low and C = K/high, so those two points are added to the samples below.
  const long double low = phi * 0.5L * rbt * c.b * c.h0, high = phi * 2.5L * rbt * c.b * c.h0;
  const auto ratio = [&](long double x) {
    const long double qb = std::clamp(k / x, low, high);
    return (c.q0 - c.load * x) / (qb + 0.75L * qsw * std::min<long double>(x, 2 * c.h0));
  };
  long double worst = -1e300L;
  // The fixed breakpoints are added to a grid of 5 001 points from h0 to 3·h0. For h0 = 56 cm the
  // grid step is 2·56/5000 = 0,0224 cm. Any point outside h0 ... 3·h0 is skipped.
  std::vector<long double> points{c.h0, 2 * c.h0, 3 * c.h0, k / low, k / high};
  constexpr int kSteps = 5000;
  for (int i = 0; i <= kSteps; ++i) points.push_back(c.h0 + 2 * c.h0 * i / kSteps);
  for (const long double x : points)
    if (x >= c.h0 && x <= 3 * c.h0) worst = std::max(worst, ratio(x));
  const long double strip = c.q0 / (phi * 0.3L * rb * c.b * c.h0);
  return static_cast<double>(std::max(worst, strip));
}

// Formats a number for an input cell through common::ShortestNumber. Generated values therefore
// enter DesignStirrups as text, the same way typed values do.
std::string Text(double value) {
  std::string text = common::ShortestNumber(value);
  return text;
}

// t must hold at least 12 texts. The mode is always Check; tests that need a selection overwrite
// the mode afterwards.
StirrupDesignTexts Check(const std::string* t, DesignUnits units = DesignUnits::KgfCm) {
  // t: class, gamma, rebar, n, d, s, b, h, h0, Q, q, N
  return {units, t[0], t[1],  t[2], DesignMode::Check, t[3], t[4], t[5], t[6], t[7],
          t[8],  t[9], t[10], t[11]};
}

// Three hundred random members are compared against BruteForceK to a relative 1e-6. Seed 37 makes
// every run draw the same cases.
TEST(DesignStirrups, TheMostDangerousCIsTheBruteForcesWithAndWithoutLoadAndAxialForce) {
  struct Concrete {
    const char* name;
    double rb, rbt;
  };
  // Rb and Rbt are in MPa, before γb1 is applied.
  const Concrete concretes[] = {{"В15", 8.5, 0.75}, {"В25", 14.5, 1.05}, {"В40", 22.0, 1.40}};
  struct Bar {
    const char* d;
    double area;
  };
  // The area in cm2 is for one bar. The Case's Asw is legs × area.
  const Bar bars[] = {{"6", 0.283}, {"8", 0.503}, {"10", 0.785}, {"12", 1.131}};
  std::mt19937 random(37);
  const auto uniform = [&](double a, double b) {
    return std::uniform_real_distribution<double>(a, b)(random);
  };
  for (int i = 0; i < 300; ++i) {
    const Concrete& concrete = concretes[random() % 3];
    const Bar& bar = bars[random() % 4];
    const bool gamma09 = random() % 2 == 0;
    // Between one and four legs. The constant 170 below is the Rsw of А240 in MPa.
    const int legs = 1 + static_cast<int>(random() % 4);
    const double g = gamma09 ? 0.9 : 1.0;
    // The step ranges over 5 ... 30 cm. The draws also cover steps that break sw,max or 0,5·h0, so
    // both the counted and the dropped stirrups are exercised.
    Case c{concrete.rb * g,
           concrete.rbt * g,
           170,
           legs * bar.area,
           static_cast<double>(5 + random() % 26),
           std::round(uniform(15, 60)),
           std::round(uniform(25, 100)),
           0,
           std::round(uniform(1000, 60000)),
           0,
           0};
    // The cover is fixed at 4 cm. This keeps h0 positive for every h, since h is at least 25.
    c.h0 = c.h - 4;
    // Odd cases carry a distributed load. By i % 3, cases get no N, a tension or compression
    // within 0,9·Rbt·b·h, or a compression up to 0,95·Rb·b·h, so every φn range appears.
    if (i % 2 == 1) c.load = std::round(uniform(0, 300));
    if (i % 3 == 1)
      c.axial = std::round(uniform(-0.9, 0.9) * concrete.rbt * g / 0.0981 * c.b * c.h);
    if (i % 3 == 2) c.axial = std::round(uniform(0, 0.95) * concrete.rb * g / 0.0981 * c.b * c.h);
    const std::string t[] = {concrete.name, gamma09 ? "0,9" : "1,0",
                             "А240",        std::to_string(legs),
                             bar.d,         Text(c.s),
                             Text(c.b),     Text(c.h),
                             Text(c.h0),    Text(c.q0),
                             Text(c.load),  Text(c.axial)};
    // Only the check is compared. The first output line is printed on failure so the failing input
    // can be seen.
    const double expected = BruteForceK(c, true);
    const slantcalc::StirrupDesign design = DesignStirrups(Check(t), kComma, nullptr);
    EXPECT_NEAR(design.check.k, expected, 1e-6 * std::abs(expected))
        << "case " << i << ": " << design.lines.front();
  }
}

// The same member in «кгс, см» and in «кН, мм» (1 кгс = 9,81 Н) has the same k.
TEST(DesignStirrups, BothSystemsOfUnitsGiveTheSameK) {
  // The same member in both unit systems. 15 cm becomes 150 mm; 20 000 kg becomes 196,2 kN
  // (×9,81/1000); 40 kg/cm becomes 39,24 kN/m; 30 000 kg becomes 294,3 kN. The class "25" without
  // a letter and the Latin "A400" are accepted too.
  const std::string kgf[] = {"В25", "1,0", "А400", "2",     "8",  "15",
                             "30",  "60",  "56",   "20000", "40", "30000"};
  const std::string kn[] = {"25",  "1.0", "A400", "2",     "8",     "150",
                            "300", "600", "560",  "196.2", "39.24", "294.3"};
  const auto a = DesignStirrups(Check(kgf), kComma, nullptr);
  const auto b = DesignStirrups(Check(kn, DesignUnits::KnMm), kDot, nullptr);
  EXPECT_NEAR(a.check.k, b.check.k, 1e-12);
  // C is read in cm from the first run and in mm from the second, hence the factor of 10.
  EXPECT_NEAR(a.check.worst.c.value() * 10, b.check.worst.c.value(), 1e-9);
}

// Each switch of the check, with the k the test's own reading gives.
TEST(DesignStirrups, EachSwitchOfTheCheck) {
  struct Switch {
    const char* name;
    std::string texts[12];
    bool counted, allowance, withinMax, withinDetailing;
    bool stripGoverns;
  } const cases[] = {
      {"stirrups counted",
       {"В25", "1,0", "А240", "2", "10", "15", "30", "60", "56", "20000", "0", "0"},
       true,
       false,
       true,
       true,
       false},
      {"the allowance for weak stirrups",
       {"В25", "1,0", "А240", "1", "6", "25", "40", "60", "56", "15000", "0", "0"},
       true,
       true,
       true,
       true,
       false},
      {"sw,max binding",
       {"В25", "1,0", "А400", "4", "12", "25", "20", "60", "56", "60000", "0", "0"},
       false,
       false,
       false,
       true,
       false},
      {"10.3.13 broken: sw > 0,5·h0",
       {"В25", "1,0", "А240", "2", "10", "20", "30", "40", "36", "10000", "0", "0"},
       false,
       false,
       true,
       false,
       false},
      {"10.3.13 broken: sw > 30 см",
       {"В25", "1,0", "А240", "2", "10", "35", "30", "100", "96", "10000", "0", "0"},
       false,
       false,
       true,
       false,
       false},
      {"the strip governs",
       {"В15", "0,9", "А500", "4", "16", "5", "20", "40", "36", "17000", "0", "0"},
       true,
       false,
       true,
       true,
       true},
  };
  for (const Switch& s : cases) {
    const auto design = DesignStirrups(Check(s.texts), kComma, nullptr);
    EXPECT_EQ(design.check.counted, s.counted) << s.name;
    EXPECT_EQ(design.check.allowance, s.allowance) << s.name;
    EXPECT_EQ(design.check.stepWithinMax, s.withinMax) << s.name;
    EXPECT_EQ(design.check.stepWithinDetailing, s.withinDetailing) << s.name;
    // The strip governs exactly when the reported k is the strip's k.
    EXPECT_EQ(design.check.k == design.check.kStrip, s.stripGoverns) << s.name;
  }
}

// φn in each of its four ranges and beyond them; the k the test's own reading gives.
TEST(DesignStirrups, PhiNInEachRangeAndRefusedBeyond) {
  // В25: Rb = 14,5 МПа, Rbt = 1,05 МПа; b·h = 30·60 = 1800 см2.
  const double rb = 14.5 / 0.0981, rbt = 1.05 / 0.0981;
  struct Range {
    const char* name;
    double sigma;  // kgf/cm2
  } const ranges[] = {{"compression up to 0,25·Rb", 0.2 * rb},
                      {"0,25·Rb ... 0,75·Rb", 0.5 * rb},
                      {"0,75·Rb ... Rb", 0.9 * rb},
                      {"tension up to Rbt", -0.5 * rbt}};
  for (const Range& r : ranges) {
    // N is rounded to whole kg, and the Case uses the same rounded N, so both sides see identical
    // input.
    const double n = std::round(r.sigma * 1800);
    const std::string t[] = {"В25", "1,0", "А240", "2",     "10", "15",
                             "30",  "60",  "56",   "20000", "0",  Text(n)};
    // Asw = 2·0,785 = 1,57 cm2, the same 2Ф10 as the texts.
    const Case c{14.5, 1.05, 170, 1.57, 15, 30, 60, 56, 20000, 0, n};
    const auto design = DesignStirrups(Check(t), kComma, nullptr);
    EXPECT_NEAR(design.check.k, BruteForceK(c, true), 1e-6) << r.name;
  }
  // 30 000 000 kg gives σ ≈ 16 667 kg/cm2, far above Rb. −30 000 kg gives σ ≈ −16,7 kg/cm2, beyond
  // −Rbt. In both cases the design must fail with a message naming 8.1.34.
  for (const char* n : {"30000000", "-30000"}) {
    const std::string t[] = {"В25", "1,0", "А240", "2",     "10", "15",
                             "30",  "60",  "56",   "20000", "0",  n};
    EXPECT_NE(test_support::FaultOf([&] {
                DesignStirrups(Check(t), kComma, nullptr);
              }).find("п. 8.1.34 не дает phi_n"),
              std::string::npos)
        << n;
  }
}

// The lines of a check and of a selection, in both separator pairs. 30×56 см, В25, А240 2Ф10
// шаг 15 см: Rbt = 1,05/0,0981 = 10,703 кг/см2, qsw = 1 732,9·1,57/15 = 181,38 кг/см; at C = 3·h0
// = 168 см Qb = 0,5·Rbt·b·h0 = 8 990,8 кг and Qsw = 0,75·qsw·2·h0 = 15 235,9 кг.
TEST(DesignStirrups, TheLinesOfACheckAndASelection) {
  const std::string t[] = {"В25", "1,0", "А240", "2",     "10", "15",
                           "30",  "60",  "56",   "20000", "0",  "0"};
  EXPECT_EQ(DesignStirrups(Check(t), kComma, nullptr).lines,
            (std::vector<std::string>{
                "СП 63.13330.2018, кгс, см: бетон В25, gamma_b1 = 1,0; хомуты 2Ф10 А240 шаг 15 см; "
                "b = 30 см, h = 60 см, h0 = 56 см; Q = 20000 кг, q = 0 кг/см, N = 0 кг",
                "Наклонное сечение: k = 0,825535 при C = 168,0 см: Q - q·C = 20\u00A0000,0 кг, "
                "Qb = 8\u00A0990,8 кг, Qsw = 15\u00A0235,9 кг",
                "Полоса между наклонными сечениями (8.55): k = 0,268473, phi_n·0,3·Rb·b·h0 = "
                "74\u00A0495,4 кг; наибольшее k = 0,825535",
                "Прочность обеспечена (k = 0,83)",
                "sw = 15,0 см <= sw,max = Rbt·b·h0^2/Q = 50,3 см (8.1.33): выполнено",
                "sw <= 0,5·h0 = 28,0 см и <= 30,0 см (10.3.13): выполнено",
                "qsw >= 0,25·Rbt·b (8.1.33): выполнено"}));
  // A selection leaves d and s blank. The blank q and N show as zero in the first expected line.
  const std::string mm[] = {"В25", "1,0", "А240", "2",     "", "",
                            "300", "600", "560",  "196.2", "", ""};
  StirrupDesignTexts select = Check(mm, DesignUnits::KnMm);
  // The mode is switched after Check, because Check always builds a check.
  select.mode = DesignMode::Select;
  // 2Ф8 at 130 мм: qsw = 0,17·100,6/130 = 0,13156 кН/мм, Qsw = 0,75·qsw·1 120 = 110,51 кН,
  // k = 196,2/(88,2 + 110,51); Ф10 at 200 мм carries it too, with more steel a metre.
  EXPECT_EQ(
      DesignStirrups(select, kDot, nullptr).lines,
      (std::vector<std::string>{
          "СП 63.13330.2018, кН, мм: бетон В25, gamma_b1 = 1.0; подбор хомутов А240, 2 ветв.; "
          "b = 300 мм, h = 600 мм, h0 = 560 мм; Q = 196.2 кН, q = 0 кН/м, N = 0 кН",
          "Принять 2Ф8 А240 шаг 130 мм (k = 0.99)",
          "Наклонное сечение: k = 0.987392 при C = 1,680 мм: Q - q·C = 196.20 кН, "
          "Qb = 88.20 кН, Qsw = 110.51 кН",
          "Полоса между наклонными сечениями (8.55): k = 0.268473, phi_n·0.3·Rb·b·h0 = "
          "730.80 кН; наибольшее k = 0.987392",
          "Прочность обеспечена (k = 0.99)",
          "sw = 130 мм <= sw,max = Rbt·b·h0^2/Q = 503 мм (8.1.33): выполнено",
          "sw <= 0.5·h0 = 280 мм и <= 300 мм (10.3.13): выполнено",
          "qsw >= 0.25·Rbt·b (8.1.33): выполнено",
          "Варианты (n·As/sw, мм2/мм): Ф6 шаг 70 мм — 0.8086; Ф8 шаг 130 мм — 0.7738; "
          "Ф10 шаг 200 мм — 0.7850; Ф12 шаг 280 мм — 0.8079; Ф14 шаг 280 мм — 1.0993; "
          "Ф16 шаг 280 мм — 1.4364"}));
}

// The answer of a selection passes its own check, and a step 1 cm longer does not.
TEST(DesignStirrups, TheSelectedStepPassesAndTheNextDoesNot) {
  // Loads from light to heavy, all on the same 30×56 cm section with q = 20 kg/cm.
  for (const char* q : {"5000", "12000", "20000", "30000", "45000"}) {
    StirrupDesignTexts select{DesignUnits::KgfCm,
                              "В25",
                              "1,0",
                              "А240",
                              DesignMode::Select,
                              "2",
                              "",
                              "",
                              "30",
                              "60",
                              "56",
                              q,
                              "20",
                              "0"};
    const auto answer = DesignStirrups(select, kComma, nullptr);
    // Every load must yield a step. On failure the second line is printed, since that is where a
    // selection states its answer.
    ASSERT_TRUE(answer.step.has_value()) << q << ": " << answer.lines[1];
    // The chosen bar must pass at the chosen step, counted and with k ≤ 1, and must fail at one cm
    // more. This shows the chosen step is the longest whole step in cm that works.
    for (const double extra : {0.0, 1.0}) {
      const std::string d = Text(*answer.diameter), s = Text(*answer.step + extra);
      StirrupDesignTexts check = select;
      check.mode = DesignMode::Check;
      check.diameter = d;
      check.step = s;
      const auto checked = DesignStirrups(check, kComma, nullptr);
      // A pass needs counted stirrups as well as k ≤ 1, because k alone can stay ≤ 1 after qsw is
      // dropped.
      const bool passes = checked.check.counted && checked.check.k <= 1;
      EXPECT_EQ(passes, extra == 0) << q << " at " << s;
    }
  }
}

// The sheet: its result is the entry, every step works out by hand from its printed numbers,
// every line goes into Windows-1251, and the search over C shows its points.
TEST(DesignStirrups, TheSheetIsTheEntrysAndWorksOutByHand) {
  // N is 30 000 kg in the cm row but −30 kN in the mm row, so the sheet is checked under both
  // compression and tension.
  const std::string kgf[] = {"В25", "0,9", "А400", "2",     "8",  "15",
                             "30",  "60",  "56",   "20000", "40", "30000"};
  const std::string mm[] = {"В25", "0,9", "А400", "2",     "8",  "150",
                            "300", "600", "560",  "196.2", "40", "-30"};
  // Two unit systems × two modes × two separators give eight sheets.
  for (const auto units : {DesignUnits::KgfCm, DesignUnits::KnMm}) {
    for (const DesignMode mode : {DesignMode::Check, DesignMode::Select}) {
      for (const auto* sep : {&kComma, &kDot}) {
        StirrupDesignTexts texts = Check(units == DesignUnits::KgfCm ? kgf : mm, units);
        texts.mode = mode;
        // The trace collects the sheet as the design runs, and trace.Lines() reads it out
        // afterwards.
        common::CalculationTrace trace;
        const auto lines = DesignStirrups(texts, *sep, &trace).lines;
        const auto sheet = trace.Lines();
        // The sheet's «Результат» section must match the returned lines exactly.
        EXPECT_EQ(test_support::Section(sheet, "Результат"), lines);
        test_support::CheckStepsByHand(sheet, *sep);
        for (const std::string& line : sheet) EXPECT_TRUE(test_support::Cp1251Holds(line)) << line;
        const auto search = test_support::Section(sheet, "Поиск наиболее опасного C");
        // At least six lines are expected in the search section, covering the three breakpoints
        // and more.
        EXPECT_GE(search.size(), 6u) << "the breakpoints h0, 2·h0, 3·h0 and more";
      }
    }
  }
}

}  // namespace
