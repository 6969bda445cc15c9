// SPDX-License-Identifier: GPL-3.0-or-later
// The current code's check beside the concrete shear, punching and local bearing tabs, and its
// strength table.
#include "slantcalc/current_code.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "slantcalc/bent_up_bars.h"
#include "slantcalc/code_strengths.h"
#include "slantcalc/concrete_shear.h"
#include "slantcalc/local_bearing.h"
#include "slantcalc/punching.h"
#include "tests/support/calculation_test_support.h"
#include "tests/support/sheet_checks.h"

namespace slantcalc {
namespace {

using test_support::kComma;
using test_support::kDot;
using Lines = std::vector<std::string>;

// Each row pairs a lookup with a class number and the table's MPa value, compared exactly, plus
// its kgf/cm2 form, checked to 1e-12: 0.75/0.0981 = 7.6452599. A lookup gives an empty optional
// for a class the table lacks: reinforcement 300, class 0 and concrete 22.5.
TEST(CodeStrengths, TheCodesMegapascalsInKgfPerSquareCentimetre) {
  struct Case {
    const char* name;
    // A plain function pointer, so CodeRbt, CodeRb and CodeRsw share one table of rows.
    std::optional<CodeStrength> (*lookup)(double);
    double classNumber;
    long double megapascals;
    double kgfPerCm2;  // MPa / 0.0981
  } cases[] = {
      {"Rbt B15", CodeRbt, 15, 0.75L, 7.6452599388379205},
      {"Rbt B30", CodeRbt, 30, 1.15L, 11.722731906218145},
      {"Rbt B40", CodeRbt, 40, 1.40L, 14.271151885830785},
      {"Rb B15", CodeRb, 15, 8.5L, 86.646279306829766},
      {"Rb B20", CodeRb, 20, 11.5L, 117.22731906218145},
      {"Rb B40", CodeRb, 40, 22.0L, 224.26095820591233},
      {"Rsw A240", CodeRsw, 240, 170, 1732.9255861365953},
      {"Rsw A400", CodeRsw, 400, 280, 2854.2303771661570},
  };
  for (const Case& c : cases) {
    const std::optional<CodeStrength> strength = c.lookup(c.classNumber);
    ASSERT_TRUE(strength) << c.name;
    EXPECT_EQ(strength->megapascals, c.megapascals) << c.name;
    EXPECT_NEAR(static_cast<double>(strength->KgfPerCm2().value()), c.kgfPerCm2, 1e-12) << c.name;
  }
  EXPECT_FALSE(CodeRsw(300)) << "A300 is not in the 2018 edition";
  EXPECT_FALSE(CodeRbt(0)) << "nothing picked";
  EXPECT_FALSE(CodeRb(22.5));
}

struct ShearInputs {
  const char *concrete, *width, *h0;
  ElementKind kind;
};

// For the B30 slab the code gives Qb,max = 2.5·11.7227·30·50 = 43,960.2. At C = 2·h0 it gives
// 1.5·11.7227·30·2500/100 = 13,188.1, and from 3·h0 on 0.5·11.7227·1500 = 8,792.0, all below the
// method's 45,871.5 and 13,761.5. For the 20x40 B20 beam the code's 2.5·9.17431·800 = 18,348.6 and
// 1.5·9.17431·20·1600/80 = 5,504.6 both exceed the method's. In the "50,5" row the method's
// 34,403.6 comes from its Rbt 9.1743, against the code's 9.17431.
TEST(ConcreteShearByCode, UpperLimitAndTheValueAtTwoH0) {
  const test_support::LinesCase<ShearInputs> cases[] = {
      {"B30 slab: all below the method's",
       {"30", "30", "50", ElementKind::SolidSlab},
       kDot,
       {"максимальная поперечная сила у грани опоры 45,871.5кг",
        "максимальная поперечная сила в конце сечения (2h0) 13,761.5кг",
        "Внимание: по СП 63.13330.2018 Qb не более 43,960.2 кг; при C = 2h0 13,188.1 кг; при C "
        ">= 3h0 8,792.0 кг",
        ""}},
      {"B30 slab, comma",
       {"30", "30", "50", ElementKind::SolidSlab},
       kComma,
       {"максимальная поперечная сила у грани опоры 45\u00A0871,5кг",
        "максимальная поперечная сила в конце сечения (2h0) 13\u00A0761,5кг",
        "Внимание: по СП 63.13330.2018 Qb не более 43\u00A0960,2 кг; при C = 2h0 13\u00A0188,1 "
        "кг; при C >= 3h0 8\u00A0792,0 кг",
        ""}},
      // 3,669.7 at C >= 3 h0 against the method's 4,403.7: only the least value is below.
      {"B20 beam: the code's least value below the method's end of section",
       {"20", "20", "40", ElementKind::BeamOrRib},
       kDot,
       {"максимальная поперечная сила у грани опоры 14,678.9кг",
        "максимальная поперечная сила в конце сечения (2h0) 4,403.7кг",
        "Внимание: по СП 63.13330.2018 Qb не более 18,348.6 кг; при C = 2h0 5,504.6 кг; при C >= "
        "3h0 3,669.7 кг",
        ""}},
      {"B20 beam: more at the face and at 2 h0, less from 3 h0",
       {"20", "30", "50", ElementKind::BeamOrRib},
       kDot,
       {"максимальная поперечная сила у грани опоры 27,522.9кг",
        "максимальная поперечная сила в конце сечения (2h0) 8,256.9кг",
        "Внимание: по СП 63.13330.2018 Qb не более 34,403.7 кг; при C = 2h0 10,321.1 кг; при C >= "
        "3h0 6,880.7 кг",
        ""}},
      // 34,403.7 against 34,403.6 and the same 10,321.1 (B20's Rbt is 0.90 MPa in both tables):
      // the least value alone brings the line.
      {"B20 slab: as much at the face and at 2 h0, to the printed digit, less from 3 h0",
       {"20", "30", "50,5", ElementKind::SolidSlab},
       kDot,
       {"максимальная поперечная сила у грани опоры 34,403.6кг",
        "максимальная поперечная сила в конце сечения (2h0) 10,321.1кг",
        "Внимание: по СП 63.13330.2018 Qb не более 34,403.7 кг; при C = 2h0 10,321.1 кг; при C >= "
        "3h0 6,880.7 кг",
        "Внимание: «50,5» прочитано как 50", ""}},
  };
  // Passes a null trace and CodeLine::On after the separators, so the entry carries the code's
  // line.
  for (const auto& c : cases) {
    EXPECT_EQ(ConcreteShear(c.in.concrete, c.in.width, c.in.h0, c.in.kind, c.separators, nullptr,
                            CodeLine::On),
              c.expected)
        << c.name;
  }
}

struct PunchingInputs {
  const char *concrete, *rebar, *force, *perimeter, *h0;
};

// For B15, perimeter 100 and h0 10, Fb,ult = 7.64526·100·10 = 7,645.26. At F 9429.09 the excess
// 1,783.83 is below 0.25·Fb,ult = 1,911.315, so that minimum sets Fsw,ult. Then qsw = 1911.315/80
// = 23.89, rounded up to 23.90, and Asw = 1911.315/(0.8·1732.926) = 1.379, rounded up to 1.38. At
// F 8000 the same minimum holds, so the area stays 1.38.
TEST(PunchingByCode, ReinforcementTheCodeNeeds) {
  const test_support::LinesCase<PunchingInputs> cases[] = {
      {"the 0.25 Fb,ult rule sets the area",
       {"15", "240", "9429.09", "100", "10"},
       kDot,
       {"7,645.2 < 9429.09 Необходима поперечная арматура",
        "Площадь поперечного армирования 1.00 см2",
        "Внимание: с коэффициентом 0.8 к усилию арматуры площадь 1.25 см2",
        "Внимание: по СП 63.13330.2018 площадь поперечного армирования по всему контуру 1.38 см2 "
        "(qsw = 23.90 кг/см; не менее 0.25·Fb,ult, п. 8.1.48)",
        "", ""}},
      {"F 8000: the 0.25 Fb,ult rule, 6.9 times the method's area",
       {"15", "240", "8000", "100", "10"},
       kDot,
       {"7,645.2 < 8000 Необходима поперечная арматура", "Площадь поперечного армирования 0.20 см2",
        "Внимание: с коэффициентом 0.8 к усилию арматуры площадь 0.25 см2",
        "Внимание: по СП 63.13330.2018 площадь поперечного армирования по всему контуру 1.38 см2 "
        "(qsw = 23.90 кг/см; не менее 0.25·Fb,ult, п. 8.1.48)",
        "", ""}},
      {"the method needs none, the code does",
       {"30", "400", "36000", "120", "25"},
       kComma,
       {"36\u00A0697,2 > 36000 Поперечная арматура не требуется",
        "Внимание: по СП 63.13330.2018 площадь поперечного армирования по всему контуру 3,86 см2 "
        "(qsw = 91,59 кг/см; не менее 0,25·Fb,ult, п. 8.1.48)",
        ""}},
      {"beyond 2 Fb,ult",
       {"30", "400", "80000", "120", "25"},
       kDot,
       {"36,697.2 < 80000 Необходима поперечная арматура",
        "Площадь поперечного армирования 16.66 см2",
        "Внимание: с коэффициентом 0.8 к усилию арматуры площадь 20.82 см2",
        "Внимание: сила больше 2·Fb = 73,394.4 кг, поперечная арматура не поможет",
        "Внимание: по СП 63.13330.2018 сила больше 2·Fb,ult = 70,336.4 кг, поперечной арматурой "
        "прочность на продавливание не обеспечить",
        "", ""}},
      {"A300: the concrete's check needs no Rsw",
       {"30", "300", "36000", "120", "25"},
       kDot,
       {"36,697.2 > 36000 Поперечная арматура не требуется",
        "Внимание: по СП 63.13330.2018 Fb,ult = 35,168.2 кг, нужна поперечная арматура; класса "
        "А300 в СП 63.13330.2018 нет",
        ""}},
      {"A300 where the area needs Rsw: not checked",
       {"30", "300", "60000", "120", "25"},
       kDot,
       {"36,697.2 < 60000 Необходима поперечная арматура",
        "Площадь поперечного армирования 10.16 см2",
        "Внимание: с коэффициентом 0.8 к усилию арматуры площадь 12.70 см2",
        "Внимание: по СП 63.13330.2018 не проверено: класса А300 в СП 63.13330.2018 нет", "", ""}},
      {"no reinforcement class, the method sizing none",
       {"30", "", "36000", "120", "25"},
       kDot,
       {"36,697.2 > 36000 Поперечная арматура не требуется",
        "Внимание: по СП 63.13330.2018 Fb,ult = 35,168.2 кг, нужна поперечная арматура; класс "
        "арматуры не выбран",
        ""}},
      {"the concrete alone, by both",
       {"15", "240", "5000", "100", "10"},
       kDot,
       {"7,645.2 > 5000 Поперечная арматура не требуется", ""}},
      {"both need reinforcement, the code more",
       {"30", "400", "60000", "120", "25"},
       kDot,
       {"36,697.2 < 60000 Необходима поперечная арматура",
        "Площадь поперечного армирования 8.96 см2",
        "Внимание: с коэффициентом 0.8 к усилию арматуры площадь 11.21 см2",
        "Внимание: по СП 63.13330.2018 площадь поперечного армирования по всему контуру 10.88 см2 "
        "(qsw = 258.67 кг/см)",
        "", ""}},
  };
  // The method's entry ends with two empty lines when it sizes reinforcement and one when it needs
  // none, and the code's line comes before them. For B30 with um 120 and h0 25 the code's Fb,ult =
  // 11.7227·3000 = 35,168.2, below the method's 36,697.2, so at 36000 only the code needs
  // reinforcement. At 60000 the excess 24,831.8 tops 8,792.05 and gives 24831.8/(0.8·2854.23) =
  // 10.875, which becomes 10.88.
  for (const auto& c : cases) {
    EXPECT_EQ(Punching(c.in.concrete, c.in.rebar, c.in.force, c.in.perimeter, c.in.h0, c.separators,
                       nullptr, CodeLine::On),
              c.expected)
        << c.name;
  }
}

struct BearingInputs {
  const char *concrete, *a1, *a2, *force;
  LoadKind kind;
};

// With A2 = 2·A1, phi_b = 0.8·sqrt(2) = 1.131371, and non-uniform load takes psi = 0.75. That
// gives 0.75·1.131371·86.64628·100 = 7,352.18, below the method's 8,126.49, so a line follows. At
// N 8000, between the two, the line says the strength is not ensured. When the code gives more, as
// in the B30 row, no line appears.
TEST(LocalBearingByCode, ResistanceWithTheSquareRootSpread) {
  const test_support::LinesCase<BearingInputs> cases[] = {
      {"below the method's",
       {"15", "100", "200", "5000", LoadKind::NonUniform},
       kDot,
       {"Прочность сечения достаточна", "8,126.49>5000",
        "Внимание: по СП 63.13330.2018 сечение воспринимает 7,352.18 кг", ""}},
      {"below the method's and below N",
       {"15", "100", "200", "8000", LoadKind::NonUniform},
       kComma,
       {"Прочность сечения достаточна", "8\u00A0126,49>8000",
        "Внимание: по СП 63.13330.2018 прочность на местное сжатие не обеспечена: сечение "
        "воспринимает 7\u00A0352,18 кг",
        ""}},
      {"the code gives more",
       {"30", "400", "3600", "150000", LoadKind::Uniform},
       kDot,
       {"Необходимо косвеное армирование", "143,941.80<150000", ""}},
      {"A2 < A1 is no design area: not checked",
       {"15", "100", "50", "5000", LoadKind::Uniform},
       kDot,
       {"Прочность сечения достаточна", "6,825.82>5000",
        "Внимание: расчетная площадь A2 меньше площади смятия A1",
        "Внимание: по СП 63.13330.2018 не проверено: A2 меньше A1", ""}},
      {"A2 < A1, comma",
       {"15", "100", "50", "5000", LoadKind::Uniform},
       kComma,
       {"Прочность сечения достаточна", "6\u00A0825,82>5000",
        "Внимание: расчетная площадь A2 меньше площади смятия A1",
        "Внимание: по СП 63.13330.2018 не проверено: A2 меньше A1", ""}},
      // A2 = 16 A1: the method caps its 2.52 at 2.5, and its capped 37,000.00 is what it lets the
      // engineer use; the code's 36,952.09 is below it.
      {"the method caps: the code against the capped figure",
       {"25", "100", "1600", "30000", LoadKind::Uniform},
       kDot,
       {"Прочность сечения достаточна", "37,293.66>30000",
        "Внимание: (A2/A1)^(1/3) = 2.52 больше предела норм 2.5; при 2.5: 37,000.00>30000",
        "Внимание: по СП 63.13330.2018 сечение воспринимает 36,952.09 кг", ""}},
      {"the method caps, comma",
       {"25", "100", "1600", "30000", LoadKind::Uniform},
       kComma,
       {"Прочность сечения достаточна", "37\u00A0293,66>30000",
        "Внимание: (A2/A1)^(1/3) = 2,52 больше предела норм 2,5; при 2,5: 37\u00A0000,00>30000",
        "Внимание: по СП 63.13330.2018 сечение воспринимает 36\u00A0952,09 кг", ""}},
      // 16,246.18 lies between the capped 16,125.00 and the uncapped 16,252.98: no line.
      {"the method caps below the code",
       {"15", "100", "1600", "8000", LoadKind::NonUniform},
       kDot,
       {"Прочность сечения достаточна", "16,252.98>8000",
        "Внимание: (A2/A1)^(1/3) = 2.52 больше предела норм 2.5; при 2.5: 16,125.00>8000", ""}},
  };
  // With A2 = 16·A1, 0.8·4 = 3.2 caps at 2.5, and uniform load takes psi = 1, so 2.5·147.8084·100
  // = 36,952.09 is weighed against the method's capped 37,000.00. The B15 non-uniform row gives
  // 0.75·2.5·86.6463·100 = 16,246.18.
  for (const auto& c : cases) {
    EXPECT_EQ(LocalBearing(c.in.concrete, c.in.a1, c.in.a2, c.in.force, c.in.kind, c.separators,
                           nullptr, CodeLine::On),
              c.expected)
        << c.name;
  }
}

// With CodeLine::Off no tab adds a code line or a "not checked" line, while the method's own
// warnings remain. Punching at F 60000 with A300 keeps five lines: the method's three and two
// empty lines.
TEST(CurrentCode, SwitchedOffEveryEntryIsTheMethodsAlone) {
  EXPECT_EQ(
      ConcreteShear("30", "30", "50", ElementKind::SolidSlab, kDot, nullptr, CodeLine::Off).size(),
      3u);
  EXPECT_EQ(Punching("30", "400", "36000", "120", "25", kDot, nullptr, CodeLine::Off),
            (Lines{"36,697.2 > 36000 Поперечная арматура не требуется", ""}));
  EXPECT_EQ(
      LocalBearing("15", "100", "200", "5000", LoadKind::NonUniform, kDot, nullptr, CodeLine::Off),
      (Lines{"Прочность сечения достаточна", "8,126.49>5000", ""}));
  // Nor does the entry say that a check is not made.
  EXPECT_EQ(
      LocalBearing("15", "100", "50", "5000", LoadKind::Uniform, kDot, nullptr, CodeLine::Off),
      (Lines{"Прочность сечения достаточна", "6,825.82>5000",
             "Внимание: расчетная площадь A2 меньше площади смятия A1", ""}));
  EXPECT_EQ(Punching("30", "300", "60000", "120", "25", kDot, nullptr, CodeLine::Off).size(), 5u);
}

// The section's steps are the sheet's own: CheckSheet works each one out from its printed numbers
// and finds every symbol defined above it; the lines below were worked out by hand.
TEST(CurrentCode, SheetsShowTheCodesSteps) {
  // Each case runs a tab with CodeLine::On and the sheet's trace. For the beam, Qb =
  // 1.5·Rbt·b·h0^2/C reaches the 2.5·Rbt·b·h0 cap once C ≤ 0.6·h0. The printed ratios are the
  // code's value over the method's: 34,403.7/27,522.9 = 1.25 and 6,880.7/8,256.9 = 0.83.
  const test_support::SheetCase cases[] = {
      {"concrete shear, beam",
       [](const common::Separators& s, common::CalculationTrace* t) {
         return ConcreteShear("20", "30", "50", ElementKind::BeamOrRib, s, t, CodeLine::On);
       },
       {"Rbt,СП = 0,90/0,0981 = 9,17431 кгс/см2 (табл. 6.8, бетон класса B20)",
        "Qb,max = 2,5·Rbt,СП·b·h0 = 2,5·9,17431·30·50 = 34403,7 кг (8.57)",
        "Qb,max достигается при C <= 0,6·h0",
        "Qb,2h0 = 1,5·Rbt,СП·b·h0^2/(2·h0) = 1,5·9,17431·30·2500/100 = 10321,1 кг (8.57)",
        "Qb,min = 0,5·Rbt,СП·b·h0 = 0,5·9,17431·30·50 = 6880,73 кг (8.57)",
        "Qb,2h0 при C = 2·h0; Qb,min при C >= 3·h0",
        "По СП 63.13330.2018 эти значения одни и те же для сплошных плит и для балок",
        "Для балок и ребер (10.3.13): в балках высотой 150 мм и более хомуты ставятся и там, где "
        "поперечную силу воспринимает один бетон, с шагом не более 0,75·h0 и не более 500 мм",
        "Сравнивается поперечная сила в конце наклонного сечения при наиболее опасной проекции C "
        "(п. 8.1.33): сила методики у грани опоры — с Qb,max, в конце сечения (2h0) — с Qb,2h0 и "
        "с Qb,min",
        "По методике программы: у грани опоры 27\u00A0522,9 кг, в конце сечения (2h0) "
        "8\u00A0256,9 кг; по СП 63.13330.2018: Qb не более 34\u00A0403,7 кг (1,25 от методики), "
        "при C = 2h0 10\u00A0321,1 кг (1,25 от методики), при C >= 3h0 6\u00A0880,7 кг (0,83 от "
        "методики)",
        "Не проверяется: наклонное сечение на действие момента (п. 8.1.35)"}},
      // 2.5 Rbt b h0 is beyond the double range, the method's 2 Rbt b h0 is not.
      {"concrete shear: the check faults at its step, the method's entry stands",
       [](const common::Separators& s, common::CalculationTrace* t) {
         // The code's 2.5·9.17431·10^300·9·10^6 ≈ 2.06·10^308 passes the largest double, about
         // 1.80·10^308. The method's 2·9.1743·10^300·9·10^6 ≈ 1.65·10^308 stays within it.
         return ConcreteShear("20", "1e300", "9000000", ElementKind::BeamOrRib, s, t, CodeLine::On);
       },
       {"Qb,max = 2,5·Rbt,СП·b·h0 = 2,5·9,17431·(1·10^300)·9000000: результат больше предела чисел",
        "Проверка прервана: числа вне предела вычислений"}},
      {"punching: the 0.25 Fb,ult rule",
       [](const common::Separators& s, common::CalculationTrace* t) {
         // The sheet names the branch taken, F − Fb,ult ≤ 0.25·Fb,ult, so the minimum sets the
         // area. qsw is rounded up to two decimals for choosing bars, and the area 1.37868 is
         // reported as 1.38, which is 1.38 times the method's 1.00.
         return Punching("15", "240", "9429.09", "100", "10", s, t, CodeLine::On);
       },
       {"Rbt,СП = 0,75/0,0981 = 7,64526 кгс/см2 (табл. 6.8, бетон класса B15)",
        "Fb,ult = Rbt,СП·um·h0 = 7,64526·100·10 = 7645,26 кг (8.88, 8.89)",
        "F > Fb,ult: нужна поперечная арматура (8.87)",
        "2·Fb,ult = 2·7645,26 = 15290,5 кг (п. 8.1.48)",
        "Fsw,ult = max(F - Fb,ult; 0,25·Fb,ult) = max(9429,09 - 7645,26; 0,25·7645,26) = 1911,315 "
        "кг (8.90, 8.91, п. 8.1.48)",
        "F - Fb,ult <= 0,25·Fb,ult: арматура учитывается при Fsw,ult не менее 0,25·Fb,ult (п. "
        "8.1.48), площадь задана этим минимумом",
        "qsw = Fsw,ult/(0,8·um) = 1911,315/(0,8·100) = 23,8914 кг/см (8.91)",
        "С округлением вверх qsw = 23,90 кг/см: по ней подбираются стержни на шаге (8.92)",
        "Asw,СП = Fsw,ult/(0,8·Rsw,СП) = 1911,315/(0,8·1732,926) = 1,37868 см2",
        "По методике программы: площадь 1,00 см2; по СП 63.13330.2018: площадь 1,38 см2 (1,38 от "
        "методики)",
        "Не проверяются: конструктивные требования 10.3.17 (шаг не более h0/3 и не более 300 мм, "
        "первые стержни на h0/3 ... h0/2 от площади нагружения, зона шириной не менее 1,5·h0), "
        "расчет за пределами армированной зоны (п. 8.1.48), моменты (пп. 8.1.49, 8.1.50)",
        "Не проверяется: площадка нагружения у края или угла плиты: два варианта расчетного "
        "контура, в расчет — меньшая несущая способность (п. 8.1.46, рис. 8.11 б, в)",
        "Не проверяется: отверстия на расстоянии менее 6h от площадки нагружения (п. 8.1.46)",
        "Не проверяется: F за вычетом нагрузок, действующих в пределах основания пирамиды "
        "продавливания (п. 8.1.46)",
        "Не проверяется: h0 = 0,5·(h0x + h0y): принята h0 с вкладки (п. 8.1.47)",
        "Не проверяется: крестообразное расположение поперечной арматуры (п. 8.1.48, рис. 8.11 "
        "г)"}},
      {"punching: the method needs none, the code does",
       [](const common::Separators& s, common::CalculationTrace* t) {
         // Here 0.25·35168.2 = 8,792.05 exceeds the excess 831.8 and sets Fsw,ult. Then
         // 8792.049/(0.8·2854.23) = 3.85045 rounds up to 3.86, not to the nearest value.
         return Punching("30", "400", "36000", "120", "25", s, t, CodeLine::On);
       },
       {"Asw,СП = Fsw,ult/(0,8·Rsw,СП) = 8792,049/(0,8·2854,23) = 3,85045 см2",
        "С округлением вверх Asw,СП = 3,86 см2: суммарная площадь поперечных стержней по всему "
        "контуру в полосе от площади нагружения до h0 от нее, расставленных равномерно"}},
      {"punching beyond 2 Fb,ult",
       [](const common::Separators& s, common::CalculationTrace* t) {
         // Twice Fb,ult, 2·35,168.2 = 70,336.4, is below F 80000, so no area is worked out.
         return Punching("30", "400", "80000", "120", "25", s, t, CodeLine::On);
       },
       {"2·Fb,ult = 2·35168,2 = 70336,4 кг (п. 8.1.48)",
        "F > 2·Fb,ult: поперечной арматурой прочность не обеспечить (п. 8.1.48)"}},
      {"punching with A300",
       [](const common::Separators& s, common::CalculationTrace* t) {
         // The Rsw lookup finds no A300 row, so the sheet shows the concrete's part but states
         // that no area is determined.
         return Punching("30", "300", "36000", "120", "25", s, t, CodeLine::On);
       },
       {"Rsw,СП — арматура класса А300: в СП 63.13330.2018 такого класса нет (табл. 6.15)",
        "Площадь поперечной арматуры не определяется: класса А300 в СП 63.13330.2018 нет"}},
      {"local bearing",
       [](const common::Separators& s, common::CalculationTrace* t) {
         // phi_b is clamped between 1 and 2.5. Here 0.8·sqrt(2) = 1.131371 lies inside, so Rb,loc
         // = 1.131371·86.64628 = 98.0291.
         return LocalBearing("15", "100", "200", "5000", LoadKind::NonUniform, s, t, CodeLine::On);
       },
       {"phi_b = min(max(0,8·sqrt(A2/A1); 1); 2,5) = min(max(0,8·sqrt(2); 1); 2,5) = 1,131371 "
        "(8.82)",
        "Rb,loc = phi_b·Rb,СП = 1,131371·86,64628 = 98,0291 кгс/см2 (8.81)",
        "Nb,СП = psi·Rb,loc·A1 = 0,75·98,0291·100 = 7352,18 кг (8.80)",
        "N <= Nb,СП: прочность обеспечена",
        "Не проверяется: косвенное армирование сетками (п. 8.1.45; с сетками не более 2·Nb,СП)",
        "Не проверяется: Ab,max у края и на углу элемента (рис. 8.9 б-е): A2 с вкладки принята "
        "как Ab,max"}},
      {"local bearing beyond 9 A1",
       [](const common::Separators& s, common::CalculationTrace* t) {
         // With A2 = 10·A1, 0.8·sqrt(10) ≈ 2.53 caps at 2.5. The cap starts at A2/A1 = (2.5/0.8)^2
         // = 9.765625, printed 9.766. The ratio 16,246.18/13,896.10 prints 1.17.
         return LocalBearing("15", "100", "1000", "8000", LoadKind::NonUniform, s, t, CodeLine::On);
       },
       {"A2 принята равной Ab,max (рис. 8.9), A1 = Ab,loc",
        "Вдали от краев Ab,max = (a1 + 2·a2)·(a2 + 2·a1) >= 9·A1; phi_b = 2,5 при A2 >= 9,766·A1",
        "phi_b = min(max(0,8·sqrt(A2/A1); 1); 2,5) = min(max(0,8·sqrt(10); 1); 2,5) = 2,5 (8.82)",
        "Rb,loc = phi_b·Rb,СП = 2,5·86,6463 = 216,6157 кгс/см2 (8.81)",
        "Nb,СП = psi·Rb,loc·A1 = 0,75·216,6157·100 = 16246,18 кг (8.80)",
        "По методике программы: 13\u00A0896,10 кг; по СП 63.13330.2018: 16\u00A0246,18 кг (1,17 "
        "от методики)"}},
      {"local bearing where the method caps",
       [](const common::Separators& s, common::CalculationTrace* t) {
         // The method's figure is its capped 37,000.00, with the uncapped value in parentheses,
         // and 36,952.09/37,000.00 = 0.9987 prints 1.00.
         return LocalBearing("25", "100", "1600", "30000", LoadKind::Uniform, s, t, CodeLine::On);
       },
       {"phi_b = min(max(0,8·sqrt(A2/A1); 1); 2,5) = min(max(0,8·sqrt(16); 1); 2,5) = 2,5 (8.82)",
        "Nb,СП = psi·Rb,loc·A1 = 1·369,5209·100 = 36952,09 кг (8.80)",
        "По методике программы: 37\u00A0000,00 кг (с пределом 2,5; без него 37\u00A0293,66 кг); "
        "по СП 63.13330.2018: 36\u00A0952,09 кг (1,00 от методики)"}},
      {"local bearing with A2 < A1",
       [](const common::Separators& s, common::CalculationTrace* t) {
         // With A2 below A1 the section gives only the line that the check is not made, before any
         // strength.
         return LocalBearing("15", "100", "50", "5000", LoadKind::Uniform, s, t, CodeLine::On);
       },
       {"Проверка не проводится: расчетная площадь A2 меньше площади смятия A1"}},
      {"bent-up bars",
       [](const common::Separators& s, common::CalculationTrace* t) {
         // Bent-up bars get a code section that only states the code has no such calculation.
         return BentUpShear("240", "45", "1", SectionMode::Check, s, t);
       },
       {"Проверка по СП 63.13330.2018",
        "В СП 63.13330.2018 нет расчета отогнутых стержней, проверка не проводится"}},
  };
  for (const test_support::SheetCase& c : cases) test_support::CheckSheet(c);
}

}  // namespace
}  // namespace slantcalc
