// SPDX-License-Identifier: GPL-3.0-or-later
#include "rebarcalc/anchorage.h"

#include "rebarcalc/anchorage_table.h"
#include "rebarcalc/steel_list_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/calculation_test_support.h"
#include "tests/support/sheet_checks.h"

namespace rebarcalc {
namespace {

using test_support::FaultOf;
using test_support::kComma;

// Gives the force values a short name so that each row of the case tables below stays on one or
// two lines.
constexpr BarForce kTension = BarForce::Tension;
constexpr BarForce kCompression = BarForce::Compression;

// Builds the inputs of one bar from texts as a window would hold them. The defaults are
// As,cal/As,ef of 1, 50 % lapped and gamma_b1 of «1,0». Most cases need only concrete, class,
// diameter and force.
AnchorageInputs Bar(const char* concrete, const char* barClass, const char* d, BarForce force,
                    const char* ratio = "1", const char* share = "50", const char* gamma = "1,0") {
  // The braced order follows the fields of AnchorageInputs, not the parameters: gamma comes second
  // here. The neighbouring fields are all strings, so if those fields were reordered this would
  // still compile and silently swap texts.
  return {concrete, gamma, barClass, d, force, ratio, share};
}

// Worked by hand from Rbt (table 6.8), Rs (table 6.14), η1, η2:
//   l0,an = Rs·ds/(4·η1·η2·γb1·Rbt), lan = max(α1·l0,an·k; 0,3·l0,an; 15ds; 200),
//   l_l = max(α2·l0,an·k; 0,4·α2·l0,an; 20ds; 250).
TEST(Anchorage, LengthsWorkedByHand) {
  // One hand-worked bar. basic is l0,an; lan and lap are the exact lengths; the drawing lengths
  // are those rounded up to 5 mm. The governs indices, as the case names show, are 0 for the
  // formula, 1 for the share of l0,an, 2 for 15ds or 20ds and 3 for 200 or 250 mm.
  struct Case {
    const char* name;
    AnchorageInputs in;
    double basic, lan, lanDrawing;
    // For example «k 0,5: 200 mm governs» takes l0,an = 300. Then 300·0,5 = 150, 0,3·300 = 90,
    // 15·12 = 180, and 200 is the largest, so the index is 3.
    int lanGoverns;
    double alpha2, lap, lapDrawing;
    // The lap repeats the choice with its own terms: 1,2·300·0,5 = 180, 0,4·1,2·300 = 144, 20·12 =
    // 240, and 250 wins, so the index is again 3.
    int lapGoverns;
  } cases[] = {
      // 435·12/(4·2,5·1,05) = 5220/10,5 = 497,142857
      {"А500С Ф12 in В25, tension", Bar("В25", "А500С", "12", kTension), 497.142857, 497.142857,
       500, 0, 1.2, 596.571429, 600, 0},
      {"Latin letters read as Cyrillic", Bar("B25", "A500C", "12", kTension), 497.142857,
       497.142857, 500, 0, 1.2, 596.571429, 600, 0},
      // γb1 = 0,9: 5220/(10·0,945) = 552,380952
      {"gamma_b1 0,9", Bar("В25", "А500", "12", kTension, "1", "50", "0,9"), 552.380952, 552.380952,
       555, 0, 1.2, 662.857143, 665, 0},
      // 210·10/(4·1,5·0,90) = 2100/5,4 = 388,888889; α1 = 0,75: 291,666667
      {"А240 Ф10 in В20, compression", Bar("В20", "А240", "10", kCompression, "1", "25"),
       388.888889, 291.666667, 295, 0, 0.9, 350, 350, 0},
      // 435·5/(4·2,0·1,05) = 2175/8,4 = 258,928571
      {"В500 Ф5 of the catalogue", Bar("В25", "В500", "5", kTension), 258.928571, 258.928571, 260,
       0, 1.2, 310.714286, 315, 0},
      // η2 = 0,9: 435·36/(4·2,5·0,9·1,05) = 15660/9,45 = 1657,142857
      {"Ф36 with eta2 0,9", Bar("В25", "А500", "36", kTension), 1657.142857, 1657.142857, 1660, 0,
       1.2, 1988.571429, 1990, 0},
      // 435·40/9,45 = 1841,269841: lap still allowed at 40 mm
      {"Ф40 lapped", Bar("В25", "А500", "40", kTension), 1841.269841, 1841.269841, 1845, 0, 1.2,
       2209.523810, 2210, 0},
      // 350·12/(4·2,5·1,40) = 300; α1·l0,an·0,5 = 150 < 200 mm; laps: 180 < 240 = 20ds
      {"k 0,5: 200 mm governs", Bar("В40", "А400", "12", kTension, "0.5"), 300, 200, 200, 3, 1.2,
       250, 250, 3},
      // 350·16/14 = 400; 200 < 240 = 15ds; laps: 240 < 320 = 20ds
      {"k 0,5: 15ds governs", Bar("В40", "А400", "16", kTension, "0.5"), 400, 240, 240, 2, 1.2, 320,
       320, 2},
      // 435·32/(4·2,5·0,75) = 1856; 0,2: 371,2 < 556,8 = 0,3·l0,an; laps 445,44 < 890,88 =
      // 0,4·α2·l0,an
      {"k 0,2: the share of l0,an governs", Bar("В15", "А500", "32", kTension, "0.2"), 1856, 556.8,
       560, 1, 1.2, 890.88, 895, 1},
      // 435·6/(4·2,5·1,80) = 145: both minimums of 200 and 250 mm
      {"Ф6 in В60", Bar("В60", "А500", "6", kTension, "1", "25"), 145, 200, 200, 3, 1.2, 250, 250,
       3},
  };
  // Each case runs a fresh calculation; no state carries from one case to the next.
  for (const Case& c : cases) {
    // The trace names the failing case, since the expectations below print only numbers.
    SCOPED_TRACE(c.name);
    const AnchorageLengths l = ComputeAnchorage(c.in);
    // The hand values are written to six decimals, so 5e-7 allows for their rounding and nothing
    // more.
    EXPECT_NEAR(l.basic, c.basic, 5e-7);
    EXPECT_NEAR(l.anchorage.exact, c.lan, 5e-7);
    // The drawing lengths and the governing index are whole, chosen values, so they are compared
    // exactly.
    EXPECT_EQ(l.anchorage.drawing, c.lanDrawing);
    EXPECT_EQ(l.anchorage.governs, c.lanGoverns);
    // α2 is a table value or a short interpolation, so it must match almost to the bit.
    EXPECT_NEAR(l.alpha2, c.alpha2, 1e-12);
    EXPECT_NEAR(l.lap.exact, c.lap, 5e-7);
    EXPECT_EQ(l.lap.drawing, c.lapDrawing);
    EXPECT_EQ(l.lap.governs, c.lapGoverns);
  }
}

// α2 of 10.3.30: the base value up to 50 % of ribbed and 25 % of smooth bars, the full value at
// 100 %, linear between.
TEST(Anchorage, LapFactorByShareLapped) {
  // A bar for the α2 sweep: class, concrete, diameter, force and share, with the expected α2,
  // exact lap and drawing lap.
  struct Case {
    const char* barClass;
    const char* concrete;
    const char* d;
    BarForce force;
    const char* share;
    double alpha2;
    // With As,cal/As,ef fixed at 1, this is l0,an·α2 alone; the minimums do not govern for these
    // bars.
    double lap;  // l0,an·α2
    double drawing;
  } cases[] = {
      // ribbed: l0,an = 497,142857
      {"А500", "В25", "12", kTension, "25", 1.2, 596.571429, 600},
      {"А500", "В25", "12", kTension, "50", 1.2, 596.571429, 600},
      {"А500", "В25", "12", kTension, "75", 1.6, 795.428571, 800},
      {"А500", "В25", "12", kTension, "100", 2.0, 994.285714, 995},
      {"А500", "В25", "12", kCompression, "25", 0.9, 447.428571, 450},
      {"А500", "В25", "12", kCompression, "50", 0.9, 447.428571, 450},
      {"А500", "В25", "12", kCompression, "75", 1.05, 522, 525},
      {"А500", "В25", "12", kCompression, "100", 1.2, 596.571429, 600},
      // smooth: l0,an = 388,888889
      {"А240", "В20", "10", kTension, "25", 1.2, 466.666667, 470},
      {"А240", "В20", "10", kTension, "50", 1.2 + 0.8 / 3, 570.370370, 575},
      {"А240", "В20", "10", kTension, "75", 1.2 + 1.6 / 3, 674.074074, 675},
      {"А240", "В20", "10", kTension, "100", 2.0, 777.777778, 780},
      {"А240", "В20", "10", kCompression, "25", 0.9, 350, 350},
      {"А240", "В20", "10", kCompression, "50", 1.0, 388.888889, 390},
      {"А240", "В20", "10", kCompression, "75", 1.1, 427.777778, 430},
      {"А240", "В20", "10", kCompression, "100", 1.2, 466.666667, 470},
  };
  // Sweeps the share at 25, 50, 75 and 100 % for a ribbed bar and a smooth bar in tension and in
  // compression.
  for (const Case& c : cases) {
    // Case has no name, so the trace is built from the class, force and share.
    SCOPED_TRACE(std::string(c.barClass) + (c.force == kTension ? " tension " : " compression ") +
                 c.share + " %");
    // Ratio «1» keeps k out of the lap. For example, smooth А240 in tension at 50 % lies above its
    // 25 % base: 1,2 + 0,8·25/75 = 1,4667, then ·388,888889 = 570,37, drawn as 575. Ribbed
    // compression at 75 % gives 0,9 + 0,3·25/50 = 1,05, then ·497,142857 = 522, drawn as 525.
    const AnchorageLengths l =
        ComputeAnchorage(Bar(c.concrete, c.barClass, c.d, c.force, "1", c.share));
    EXPECT_NEAR(l.alpha2, c.alpha2, 1e-12);
    EXPECT_NEAR(l.lap.exact, c.lap, 5e-7);
    EXPECT_EQ(l.lap.drawing, c.drawing);
  }
}

// AnchorageEntry returns the lines of the history entry, and the empty string that closes each
// expected list is one of them. The heading echoes the texts as typed («B40», «0.9», «50%»). The
// result lines show the class and concrete as read, with a decimal comma from kComma.
TEST(Anchorage, EntryLines) {
  struct Case {
    const char* name;
    AnchorageInputs in;
    std::vector<std::string> expected;
  } cases[] = {
      {"the common case",
       Bar("В25", "А500", "16", kTension),
       {"Анкеровка и нахлестка: бетон В25, gamma_b1 = 1,0; арматура А500, ds = 16 мм; "
        "растяжение; As,cal/As,ef = 1; стыкуемых в одном сечении 50 %",
        "Ф16 А500 в бетоне В25, растяжение: lan = 665 мм (точно 662,86 мм; 0,3·l0,an, 15ds, "
        "200 мм меньше)",
        "Нахлестка при 50 % стыкуемых в одном сечении, alpha2 = 1,2: l_l = 800 мм (точно "
        "795,43 мм; 0,4·alpha2·l0,an, 20ds, 250 мм меньше)",
        "Стыки: расчетное сечение 1,3·l_l = 1040 мм; стыкуемые стержни не далее 4ds = 64 мм "
        "друг от друга; соседние стыки в свету не ближе 32 мм (2ds и 30 мм) (10.3.30)",
        "Условие alpha2: поперечная арматура в пределах стыка воспринимает не менее половины "
        "усилия растянутой арматуры, стыкуемой в одном сечении (10.3.30)",
        ""}},
      {"a smooth bar in tension, a minimum governing, a share above the base",
       Bar("B40", "a240", "6", kTension, "0.5", "60", "0.9"),
       {"Анкеровка и нахлестка: бетон B40, gamma_b1 = 0.9; арматура a240, ds = 6 мм; "
        "растяжение; As,cal/As,ef = 0.5; стыкуемых в одном сечении 60 %",
        // 210·6/(4·1,5·0,9·1,40) = 1260/7,56 = 166,666667; ·0,5 = 83,33
        "Ф6 А240 в бетоне В40 (gamma_b1 = 0,9), растяжение: lan = 200 мм (точно 200,00 мм по "
        "200 мм; по формуле (10.3) 83,33 мм, 0,3·l0,an, 15ds меньше); гладкий стержень "
        "анкеруется крюками или петлями (10.3.22)",
        // α2 = 1,2 + 0,8·35/75 = 1,57333; ·166,67·0,5 = 131,11
        "Нахлестка при 60 % стыкуемых в одном сечении, alpha2 = 1,573: l_l = 250 мм (точно "
        "250,00 мм по 250 мм; по формуле (10.5) 131,11 мм, 0,4·alpha2·l0,an, 20ds меньше)",
        "Стыки: расчетное сечение 1,3·l_l = 325 мм; стыкуемые стержни не далее 4ds = 24 мм "
        "друг от друга; соседние стыки в свету не ближе 30 мм (2ds и 30 мм) (10.3.30)",
        "alpha2 по интерполяции между 1,2 при 25 % и 2 при 100 % стыкуемых (10.3.30)",
        "Гладкие стержни стыкуются внахлестку только с крюками или петлями (10.3.29)", ""}},
      {"compression, a text that does not read cleanly",
       Bar("В30", "А400", "20", kCompression, "1", "50%"),
       {"Анкеровка и нахлестка: бетон В30, gamma_b1 = 1,0; арматура А400, ds = 20 мм; сжатие; "
        "As,cal/As,ef = 1; стыкуемых в одном сечении 50% %",
        // 350·20/(4·2,5·1,15) = 7000/11,5 = 608,695652; ·0,75 = 456,52
        "Ф20 А400 в бетоне В30, сжатие: lan = 460 мм (точно 456,52 мм; 0,3·l0,an, 15ds, 200 мм "
        "меньше)",
        "Нахлестка при 50 % стыкуемых в одном сечении, alpha2 = 0,9: l_l = 550 мм (точно "
        "547,83 мм; 0,4·alpha2·l0,an, 20ds, 250 мм меньше)",
        "Стыки: расчетное сечение 1,3·l_l = 715 мм; стыкуемые стержни не далее 4ds = 80 мм "
        "друг от друга; соседние стыки в свету не ближе 40 мм (2ds и 30 мм) (10.3.30)",
        "Внимание: «50%» прочитано как 50", ""}},
  };
  // Each case compares the whole vector, so an added, dropped or reordered line fails.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // kComma decides how the computed numbers are written; the heading keeps the input texts as
    // typed.
    EXPECT_EQ(AnchorageEntry(c.in, kComma), c.expected);
  }
}

// Each refusal is checked by its exact message. An empty concrete class gets the same message as
// В70. «0,5» in the ratio is read as 0, and the message carries that reading. 11 and 45 mm fail as
// absent from the catalogue, while 5 mm for А500 and 18 mm for В500 fail on the class's range, so
// the two checks give different texts.
TEST(Anchorage, RefusesInputsOutsideTheirRanges) {
  struct Case {
    AnchorageInputs in;
    const char* message;
  } cases[] = {
      {Bar("В70", "А500", "12", kTension),
       "Класс бетона — от В10 до В60 (тяжелый бетон, табл. 6.8)"},
      {Bar("", "А500", "12", kTension), "Класс бетона — от В10 до В60 (тяжелый бетон, табл. 6.8)"},
      {Bar("В25", "А500", "12", kTension, "1", "50", "0,85"), "gamma_b1 — 1,0 или 0,9"},
      {Bar("В25", "А800", "12", kTension), "Класс арматуры — А240, А400, А500, А600 или В500"},
      {Bar("В25", "В500С", "12", kTension), "Класс арматуры — А240, А400, А500, А600 или В500"},
      {Bar("В25", "А500", "11", kTension), "Диаметр 11 мм отсутствует в сортаменте"},
      {Bar("В25", "А500", "45", kTension), "Диаметр 45 мм отсутствует в сортаменте"},
      {Bar("В25", "А500", "5", kTension), "Диаметр арматуры А500 — от 6 до 40 мм (табл. 6.13)"},
      {Bar("В25", "В500", "18", kTension), "Диаметр арматуры В500 — от 3 до 16 мм (табл. 6.13)"},
      {Bar("В25", "А500", "12", kTension, "0"), "As,cal/As,ef — больше 0 и не больше 1"},
      {Bar("В25", "А500", "12", kTension, "1.01"), "As,cal/As,ef — больше 0 и не больше 1"},
      {Bar("В25", "А500", "12", kTension, "0,5"),
       "As,cal/As,ef — больше 0 и не больше 1 («0,5» читается как 0)"},
      {Bar("В25", "А500", "12", kTension, "1", "0"), "Доля стыкуемых — больше 0 и не больше 100 %"},
      {Bar("В25", "А500", "12", kTension, "1", "100.5"),
       "Доля стыкуемых — больше 0 и не больше 100 %"},
  };
  // The message doubles as the trace, since these cases have no names.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // FaultOf runs the calculation and yields the fault text it throws.
    EXPECT_EQ(FaultOf([&] { ComputeAnchorage(c.in); }), c.message);
  }
}

TEST(Anchorage, DrawingLengthRoundsUpToFiveMillimetres) {
  const struct {
    double exact, drawing;
  } cases[] = {{200, 200}, {200.0000000001, 200}, {200.01, 205}, {662.857, 665}, {4.2, 5}};
  // The exact value is printed so a failing row can be told apart.
  for (const auto& c : cases) EXPECT_EQ(DrawingLength(c.exact), c.drawing) << c.exact;
}

// Checks the calculation sheet: the steps and notes of one entry, and where the sheet stops when
// the inputs are refused.
TEST(Anchorage, Sheet) {
  // Adapts AnchorageEntry to the callable a SheetCase takes, which receives the separators and the
  // trace from CheckSheet.
  const auto entry = [](AnchorageInputs in) {
    // The inputs are captured by value, so each case owns its bar after the temporary from Bar is
    // gone.
    return [in](const common::Separators& separators, common::CalculationTrace* trace) {
      return AnchorageEntry(in, separators, trace);
    };
  };
  // At 75 % lapped, α2 comes from interpolation: 1,2 + 0,8·25/50 = 1,6, and 1,6·497,1429 =
  // 795,429. The В500 case stops right after the diameter line, with the range message.
  const test_support::SheetCase cases[] = {
      {"the common case",
       entry(Bar("В25", "А500", "12", kTension, "1", "75")),
       {"Rbt = 1,05 МПа (табл. 6.8, тяжелый бетон В25)",
        "Rs = 435 МПа (табл. 6.14, А500); формула (10.1) берет Rs и для сжатого стержня",
        "eta1 = 2,5 — горячекатаная арматура периодического профиля (10.3.24)",
        "eta2 = 1 — диаметр ds = 12 мм, не более 32 мм (10.3.24)",
        "alpha1 = 1 — растянутый стержень, периодического профиля с прямыми концами, без "
        "дополнительных анкерующих устройств (10.3.25)",
        "Rbond = eta1·eta2·gamma_b1·Rbt = 2,5·1·1·1,05 = 2,625 МПа (10.2)",
        "l0,an = Rs·ds/(4·Rbond) = 435·12/(4·2,625) = 497,1429 мм (10.1)",
        "lan = max(lan,расч; 0,3·l0,an; 15·ds; 200) = max(497,143; 149,143; 180; 200) = "
        "497,143 мм (в истории 497,14)",
        "l_l,расч = alpha2·l0,an·k = 1,6·497,1429·1 = 795,429 мм (10.5)",
        "lan = 497,14 мм, для чертежа вверх до кратного 5 мм: 500 мм",
        "alpha2 = 1,2 + (2 - 1,2)·(p - 50)/(100 - 50) = 1,2 + (2 - 1,2)·(75 - 50)/(100 - 50) = "
        "1,6 (10.3.30, по интерполяции)",
        "В минимуме 0,4·alpha·l0,an (10.3.30) индекс у alpha не напечатан; принят alpha2"}},
      {"a diameter outside the class",
       entry(Bar("В25", "В500", "20", kTension)),
       {"ds — номинальный диаметр стержня = 20 мм",
        "Расчет прерван: Диаметр арматуры В500 — от 3 до 16 мм (табл. 6.13)"}},
  };
  // CheckSheet runs each case and compares its sheet with the listed lines.
  for (const test_support::SheetCase& c : cases) test_support::CheckSheet(c);
}

// A known class gives its catalogue diameters in ascending order. В500 runs 3 to 16 without 11, 13
// or 15. Latin «A240» and «А500С» are accepted, and an unknown class gives an empty list rather
// than a fault.
TEST(Anchorage, ClassDiameters) {
  EXPECT_EQ(DiametersOfClass("В500"), (std::vector<double>{3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16}));
  EXPECT_EQ(DiametersOfClass("A240").front(), 6);
  EXPECT_EQ(DiametersOfClass("А500С").back(), 40);
  EXPECT_TRUE(DiametersOfClass("А800").empty());
}

// Every row of the drawing's table is the single calculation of its diameter.
TEST(AnchorageTable, RowsAreTheSingleCalculation) {
  // Three sets of conditions cover ribbed, smooth and wire bars. Their diameter is left empty
  // because the table supplies each diameter itself.
  for (const AnchorageInputs& conditions :
       {Bar("В25", "А500", "", kTension), Bar("В15", "А240", "", kCompression, "0.7", "100"),
        Bar("В60", "В500", "", kTension, "1", "30", "0,9")}) {
    SCOPED_TRACE(std::string(conditions.barClass));
    // Building the table computes every row at once for the given conditions.
    const AnchorageTable table(conditions);
    const std::vector<double> diameters = DiametersOfClass(conditions.barClass);
    // One row for each catalogue diameter of the class, in the same order.
    ASSERT_EQ(table.Rows().size(), diameters.size());
    for (std::size_t i = 0; i < diameters.size(); ++i) {
      AnchorageInputs bar = conditions;
      // The diameter text comes from ShortestNumber, so the single calculation reads the same
      // number the table used.
      const std::string d = common::ShortestNumber(diameters[i]);
      bar.diameter = d;
      // Recomputes the bar alone; the drawing lengths below must equal the table's, so the two
      // paths cannot drift apart.
      const AnchorageLengths single = ComputeAnchorage(bar);
      EXPECT_EQ(table.Rows()[i].diameter, diameters[i]);
      EXPECT_EQ(table.Rows()[i].anchorage, single.anchorage.drawing) << d;
      EXPECT_EQ(table.Rows()[i].lap, single.lap.drawing) << d;
    }
  }
  // A few rows worked by hand (the single calculation's cases above).
  const AnchorageTable table(Bar("В25", "А500", "", kTension));
  // RowCount counts the 16 А500 diameter rows plus 4 heading rows, the four lines the CSV below
  // shows before its first diameter. Cell therefore indexes diameters from row 4.
  ASSERT_EQ(table.RowCount(), 4 + 16);
  const struct {
    int row;
    const char* d;
    const char* lan;
    const char* lap;
  } rows[] = {{4, "6", "250", "300"},  // 435·6/10,5 = 248,57; ·1,2 = 298,29
              {9, "12", "500", "600"},
              {11, "16", "665", "800"},
              {18, "36", "1660", "1990"},
              {19, "40", "1845", "2210"}};
  // Cell gives text: column 0 the diameter, 1 the lan for the drawing, 2 the lap for the drawing.
  // For example, row 11 (Ф16) gives 662,86 drawn as 665, and 795,43 drawn as 800.
  for (const auto& r : rows) {
    EXPECT_EQ(table.Cell(r.row, 0, kComma), r.d);
    EXPECT_EQ(table.Cell(r.row, 1, kComma), r.lan);
    EXPECT_EQ(table.Cell(r.row, 2, kComma), r.lap);
  }
  // The table checks its conditions just as the single calculation does, with the same messages,
  // before it computes any row.
  EXPECT_EQ(FaultOf([] { AnchorageTable(Bar("В25", "А800", "", kTension)); }),
            "Класс арматуры — А240, А400, А500, А600 или В500");
  // A ratio of 2 is over 1 and is refused for the whole table.
  EXPECT_EQ(FaultOf([] { AnchorageTable(Bar("В25", "А500", "", kTension, "2")); }),
            "As,cal/As,ef — больше 0 и не больше 1");
}

// Writes the В500 table with a decimal comma and an empty second separator.
TEST(AnchorageTable, AsCsv) {
  const std::string csv =
      TableCsvBytes(AnchorageTable(Bar("В25", "В500", "", kTension)), {",", ""});
  // Compares everything up to the 4 mm row: the three leading bytes, the heading lines padded to
  // three columns with «;;», and the 3 mm row. The first two headings contain «;», so they are
  // quoted; the third does not, so it stays bare. Lines end in CRLF.
  EXPECT_EQ(csv.substr(0, csv.find("\r\n4;")),
            "\xEF\xBB\xBF\"Бетон В25, gamma_b1 = 1,0; арматура В500\";;\r\n"
            "\"Растяжение; As,cal/As,ef = 1\";;\r\n"
            "Стыкуемых в одном сечении 50 %;;\r\n"
            "Ø, мм;lan, мм;l_l, мм\r\n"
            // 435·3/8,4 = 155,36: 200 and 250 mm govern
            "3;200;250");
  // The 16 mm row is the last, and the text ends with its CRLF.
  EXPECT_TRUE(csv.ends_with("\r\n16;830;995\r\n"));  // 435·16/8,4 = 828,57; ·1,2 = 994,29
}

}  // namespace
}  // namespace rebarcalc
