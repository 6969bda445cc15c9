// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/current_code_stirrups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "slantcalc/stirrups.h"
#include "tests/support/calculation_test_support.h"
#include "tests/support/sheet_checks.h"

namespace slantcalc {
namespace {

using test_support::kComma;
using test_support::kDot;
using Lines = std::vector<std::string>;

// Inputs for one stirrup calculation as typed. areaOrForce is the stirrup area in cm2 when mode is
// Check, and the shear force in kg when it is Select, as the cases below use it.
struct Inputs {
  const char* concrete;
  const char* rebar;
  const char* step;
  const char* areaOrForce;
  const char* width;
  const char* h0;
  SectionMode mode;
};

using LinesCase = test_support::LinesCase<Inputs>;

// StirrupShear takes the trace before the code-line switch. The trace defaults to null, so only
// the sheet test and the switched-off test record one.
Lines Calculate(const Inputs& in, const common::Separators& separators, CodeLine codeLine,
                common::CalculationTrace* trace = nullptr) {
  return StirrupShear(in.concrete, in.rebar, in.step, in.areaOrForce, in.width, in.h0, in.mode,
                      separators, trace, codeLine);
}

constexpr SectionMode kCheck = SectionMode::Check;
constexpr SectionMode kSelect = SectionMode::Select;

// The echo line every check entry starts with for B20, A240, area 0.57, step 15 and a 30x50
// section. Width is printed before h0.
const char kInputs20x50[] =
    "Класс бетона В20 Класс арматуры А240C1, площадь 0.57 см2, шаг 15см, "
    "сечение 30x50";

// The worked examples of the code's check, each with the method's lines as they always were.
TEST(StirrupsByCode, CheckGivesTheLeastOverTheProjection) {
  // The code's line follows the method's force and its own warnings, and comes before the closing
  // empty line. In the worked example qsw = 1732.926·0.57/15 = 65.85 kg/cm is below
  // 0.25·9.17431·30 = 68.81, so the weak-stirrup form applies. Qb falls to Qb,min = 6880.73 from
  // Cb = 143.6 cm onward, giving 6880.73 + 49.3884·100 = 11,819.6. At step 30, above 0.5·50 = 25,
  // stirrups drop out and Qb,min alone, 6,880.7, remains.
  const LinesCase cases[] = {
      {"worked example: the allowance for weak stirrups, least at C >= 2.87 h0",
       {"20", "240", "15", "0.57", "30", "50", kCheck},
       kDot,
       {kInputs20x50, "Поперечная сила   19,316.9 кг",
        "Внимание: по СП 63.13330.2018 наклонное сечение воспринимает 11,819.6 кг (наименьшее "
        "по C, C >= 2.87·h0; qsw < 0.25·Rbt·b, п. 8.1.33)",
        ""}},
      {"worked example, comma and no-break space",
       {"20", "240", "15", "0.57", "30", "50", kCheck},
       kComma,
       {kInputs20x50, "Поперечная сила   19\u00A0316,9 кг",
        "Внимание: по СП 63.13330.2018 наклонное сечение воспринимает 11\u00A0819,6 кг "
        "(наименьшее по C, C >= 2,87·h0; qsw < 0,25·Rbt·b, п. 8.1.33)",
        ""}},
      {"least at C = h0, after the method's strip warning",
       {"30", "400", "10", "2.26", "20", "40", kCheck},
       kDot,
       {"Класс бетона В30 Класс арматуры А400C1, площадь 2.26 см2, шаг 10см, сечение 20x40",
        "Поперечная сила   42,890.9 кг",
        "Внимание: больше предела по бетонной полосе 0.3·Rb·b·h0 = 41,520.0 кг",
        "Внимание: по СП 63.13330.2018 наклонное сечение воспринимает 33,419.0 кг (наименьшее "
        "по C, C = 1.00·h0)",
        ""}},
      {"step above 0.5 h0: the concrete alone",
       {"20", "240", "30", "0.57", "30", "50", kCheck},
       kDot,
       {"Класс бетона В20 Класс арматуры А240C1, площадь 0.57 см2, шаг 30см, сечение 30x50",
        "Поперечная сила   13,659.1 кг",
        "Внимание: по СП 63.13330.2018 наклонное сечение воспринимает 6,880.7 кг, хомуты не "
        "учитываются (10.3.13)",
        ""}},
      {"the strip binds",
       {"40", "400", "5", "4.02", "20", "30", kCheck},
       kComma,
       {"Класс бетона В40 Класс арматуры А400C1, площадь 4.02 см2, шаг 5см, сечение 20x30",
        "Поперечная сила   65\u00A0534,9 кг",
        "Внимание: больше предела по бетонной полосе 0,3·Rb·b·h0 = 40\u00A0320,0 кг",
        "Внимание: по СП 63.13330.2018 наклонное сечение воспринимает 40\u00A0367,0 кг, "
        "ограничено бетонной полосой: Q <= 0,3·Rb,СП·b·h0 (8.55)",
        ""}},
      {"the step's limit binds: more area would not help, only a smaller step",
       {"20", "400", "15", "2.26", "20", "30", kCheck},
       kDot,
       {"Класс бетона В20 Класс арматуры А400C1, площадь 2.26 см2, шаг 15см, сечение 20x30",
        "Поперечная сила   22,746.3 кг",
        "Внимание: больше предела по бетонной полосе 0.3·Rb·b·h0 = 21,060.0 кг",
        "Внимание: по СП 63.13330.2018 наклонное сечение воспринимает 11,009.2 кг, ограничено "
        "шагом: хомуты учитываются при Q <= Rbt·b·h0^2/s (п. 8.1.33)",
        ""}},
      {"the step's limit, comma",
       {"20", "400", "15", "2.26", "20", "30", kCheck},
       kComma,
       {"Класс бетона В20 Класс арматуры А400C1, площадь 2.26 см2, шаг 15см, сечение 20x30",
        "Поперечная сила   22\u00A0746,3 кг",
        "Внимание: больше предела по бетонной полосе 0,3·Rb·b·h0 = 21\u00A0060,0 кг",
        "Внимание: по СП 63.13330.2018 наклонное сечение воспринимает 11\u00A0009,2 кг, "
        "ограничено шагом: хомуты учитываются при Q <= Rbt·b·h0^2/s (п. 8.1.33)",
        ""}},
      {"the allowance with the least at C = h0",
       {"15", "240", "10", "0.1", "30", "50", kCheck},
       kDot,
       {"Класс бетона В15 Класс арматуры А240C1, площадь 0.1 см2, шаг 10см, сечение 30x50",
        "Поперечная сила   9,045.9 кг",
        "Внимание: по СП 63.13330.2018 наклонное сечение воспринимает 6,383.8 кг (наименьшее по "
        "C, C = 1.00·h0; qsw < 0.25·Rbt·b, п. 8.1.33)",
        ""}},
      {"the code's line before the notes on how inputs were read",
       {"20", "240", "15,5", "0.57", "30", "50", kCheck},
       kDot,
       {"Класс бетона В20 Класс арматуры А240C1, площадь 0.57 см2, шаг 15,5см, сечение 30x50",
        "Поперечная сила   19,316.9 кг",
        "Внимание: по СП 63.13330.2018 наклонное сечение воспринимает 11,819.6 кг (наименьшее "
        "по C, C >= 2.87·h0; qsw < 0.25·Rbt·b, п. 8.1.33)",
        "Внимание: «15,5» прочитано как 15", ""}},
      {"A300 is not in the code: the entry says the check is not made",
       {"20", "300", "15", "0.57", "30", "50", kCheck},
       kDot,
       {"Класс бетона В20 Класс арматуры А300C1, площадь 0.57 см2, шаг 15см, сечение 30x50",
        "Поперечная сила   21,903.3 кг",
        "Внимание: по СП 63.13330.2018 не проверено: класса А300 в СП 63.13330.2018 нет", ""}},
      // No line: no class is picked (the method's own warning says so), or the code gives more.
      {"no concrete class",
       {"", "240", "15", "0.57", "30", "50", kCheck},
       kDot,
       {"Класс бетона В Класс арматуры А240C1, площадь 0.57 см2, шаг 15см, сечение 30x50",
        "Поперечная сила   0.0 кг", "Внимание: не выбран класс бетона, Rbt = 0", ""}},
      {"the code gives more than the method: the concrete alone beats few stirrups",
       {"20", "240", "15", "0.01", "30", "50", kCheck},
       kDot,
       {"Класс бетона В20 Класс арматуры А240C1, площадь 0.01 см2, шаг 15см, сечение 30x50",
        "Поперечная сила   2,558.6 кг", ""}},
      // The code's Q is at least 0.5 Rbt b h0 = 4.6·10^310, beyond the double range; the method's
      // stays within it.
      {"a fault of the check leaves the method's entry alone",
       {"20", "240", "1", "1", "1e300", "10000000000", kCheck},
       kDot,
       {"Класс бетона В20 Класс арматуры А240C1, площадь 1 см2, шаг 1см, сечение 1e300x10000000000",
        "Поперечная сила   3.61839102663048282E162 кг", ""}},
  };
  // Other rows show which limit binds. In the 20x30 B40 row the strip gives 0.3·224.26·20·30 =
  // 40,367.0. In the B20 A400 row the step cap 9.17431·20·900/15 = 11,009.2 lies under the least
  // sum 17,932.7. At area 0.01 no line appears: the method's 2,558.6 is below Qb,min 6,880.7,
  // which the code's result never falls under unless the strip caps it.
  for (const LinesCase& c : cases) {
    EXPECT_EQ(Calculate(c.in, c.separators, CodeLine::On), c.expected) << c.name;
  }
}

// Selection prints the method's area first, then the code's least area for all legs at the given
// step, or the reason no area serves. For Q 10000 the code's 0.379 is the least area to 0.001 cm2
// whose capacity reaches |Q| (10,015.3, against 9,998.8 at 0.378), 2.48 times the method's 0.153.
// At a 12.5 cm step both areas scale by 12.5/15, to 0.127 and 0.316.
TEST(StirrupsByCode, SelectionGivesTheLeastAreaOrWhyNoneHelps) {
  // Fixes B20, A240, step 15 and a 30x50 section, so the rows vary only the force.
  const auto select = [](const char* force) {
    return Inputs{"20", "240", "15", force, "30", "50", kSelect};
  };
  // The echo for those inputs: no area appears, hence the blank before the comma, and the force is
  // shown as typed.
  const auto inputs = [](const char* force) {
    return std::string(
               "Класс бетона В20 Класс арматуры А240C1 , шаг 15см, сечение 30x50 "
               "Поперечная сила ") +
           force + "кг";
  };
  const LinesCase cases[] = {
      {"Q 10000: the allowance, 2.5 times the method's area",
       select("10000"),
       kDot,
       {inputs("10000"), "Площадь сечения хомутов 0.153 см2",
        "Внимание: по СП 63.13330.2018 площадь сечения хомутов (все ветви на шаге 15 см) 0.379 "
        "см2 (qsw < 0.25·Rbt·b, п. 8.1.33)",
        ""}},
      {"Q 10000, comma",
       select("10000"),
       kComma,
       {inputs("10000"), "Площадь сечения хомутов 0,153 см2",
        "Внимание: по СП 63.13330.2018 площадь сечения хомутов (все ветви на шаге 15 см) 0,379 "
        "см2 (qsw < 0,25·Rbt·b, п. 8.1.33)",
        ""}},
      {"a step read as a fraction is named as read",
       {"20", "240", "12.5", "10000", "30", "50", kSelect},
       kComma,
       {"Класс бетона В20 Класс арматуры А240C1 , шаг 12.5см, сечение 30x50 Поперечная сила "
        "10000кг",
        "Площадь сечения хомутов 0,127 см2",
        "Внимание: по СП 63.13330.2018 площадь сечения хомутов (все ветви на шаге 12,5 см) 0,316 "
        "см2 (qsw < 0,25·Rbt·b, п. 8.1.33)",
        ""}},
      {"Q 20000",
       select("20000"),
       kComma,
       {inputs("20000"), "Площадь сечения хомутов 0,611 см2",
        "Внимание: по СП 63.13330.2018 площадь сечения хомутов (все ветви на шаге 15 см) 1,515 "
        "см2",
        ""}},
      {"Q -20000 needs the same",
       select("-20000"),
       kDot,
       {inputs("-20000"), "Площадь сечения хомутов 0.611 см2",
        "Внимание: по СП 63.13330.2018 площадь сечения хомутов (все ветви на шаге 15 см) 1.515 "
        "см2",
        ""}},
      {"Q 6000: the concrete alone, stirrups by detailing only",
       select("6000"),
       kDot,
       {inputs("6000"), "Площадь сечения хомутов 0.055 см2", ""}},
      {"Q 60000: beyond the strip",
       select("60000"),
       kDot,
       {inputs("60000"), "Площадь сечения хомутов 5.499 см2",
        "Внимание: сила больше предела по бетонной полосе 0.3·Rb·b·h0 = 52,650.0 кг, хомуты не "
        "помогут",
        "Внимание: по СП 63.13330.2018 не выполнено условие (8.55): сила больше 0.3·Rb,СП·b·h0 = "
        "52,752.3 кг",
        ""}},
      {"Q 50000: the step counts only up to 13.76 cm",
       select("50000"),
       kComma,
       {inputs("50000"), "Площадь сечения хомутов 3,819 см2",
        "Внимание: по СП 63.13330.2018 шаг больше допустимого 13,7 см (sw,max = Rbt·b·h0^2/Q, "
        "п. 8.1.33)",
        ""}},
      {"Q 20000 at a step of 30 cm: 0.5 h0 sets the step",
       {"20", "240", "30", "20000", "30", "50", kSelect},
       kComma,
       {"Класс бетона В20 Класс арматуры А240C1 , шаг 30см, сечение 30x50 Поперечная сила "
        "20000кг",
        "Площадь сечения хомутов 1,222 см2",
        "Внимание: по СП 63.13330.2018 шаг больше допустимого 25,0 см (не более 0,5·h0 и не "
        "более 30 см, 10.3.13)",
        ""}},
      {"the step needs no Rsw, so A300 is told it too",
       {"20", "300", "15", "50000", "30", "50", kSelect},
       kDot,
       {"Класс бетона В20 Класс арматуры А300C1 , шаг 15см, сечение 30x50 Поперечная сила "
        "50000кг",
        "Площадь сечения хомутов 2.970 см2",
        "Внимание: по СП 63.13330.2018 шаг больше допустимого 13.7 см (sw,max = Rbt·b·h0^2/Q, п. "
        "8.1.33)",
        ""}},
      {"the area needs Rsw, which A300 has not",
       {"20", "300", "15", "10000", "30", "50", kSelect},
       kDot,
       {"Класс бетона В20 Класс арматуры А300C1 , шаг 15см, сечение 30x50 Поперечная сила "
        "10000кг",
        "Площадь сечения хомутов 0.119 см2",
        "Внимание: по СП 63.13330.2018 не проверено: класса А300 в СП 63.13330.2018 нет", ""}},
  };
  // Where no area serves, only the reason is given. Past 0.3·Rb·b·h0 both strips fail (the
  // method's 52,650.0, the code's 52,752.3). For Q 50000 the step cap 9.17431·30·2500/50000 =
  // 13.76 cm rounds down to 13.7. At step 30 with Q 20000 the cap is 34.4 cm, so 0.5·h0 = 25
  // binds. Below Qb,min 6880.73, as at Q 6000, no line appears. The step cap needs no Rsw, so A300
  // still gets it, while its area is not checked.
  for (const LinesCase& c : cases) {
    EXPECT_EQ(Calculate(c.in, c.separators, CodeLine::On), c.expected) << c.name;
  }
}

// With CodeLine::Off the entry keeps only the method's lines. The trace still records the code's
// selection and its comparison, with the dot separators passed, where 0.379/0.153 rounds to 2.48.
TEST(StirrupsByCode, SwitchedOffTheEntryIsTheMethodsAlone) {
  EXPECT_EQ(Calculate({"20", "240", "15", "0.57", "30", "50", kCheck}, kDot, CodeLine::Off),
            (Lines{kInputs20x50, "Поперечная сила   19,316.9 кг", ""}));
  common::CalculationTrace trace;
  const Lines lines =
      Calculate({"20", "240", "15", "10000", "30", "50", kSelect}, kDot, CodeLine::Off, &trace);
  EXPECT_EQ(lines.size(), 3u);
  // The sheet shows the code's check either way.
  const Lines sheet = trace.Lines();
  EXPECT_NE(std::find(sheet.begin(), sheet.end(),
                      "По методике программы: A = 0.153 см2; по СП 63.13330.2018: A = 0.379 см2 "
                      "(2.48 от методики)"),
            sheet.end());
}

// The capacity is the least of Qb(C) + Qsw(C) over C, written here from the code's words and
// searched by brute force, beside the closed form.
TEST(StirrupsByCode, ClosedFormIsTheLeastOverEveryProjection) {
  // A fixed seed makes the 300 trials the same on every run, so a failure can be replayed from the
  // logged inputs.
  std::mt19937 random(27);
  std::uniform_real_distribution<double> rbtOf(5, 16), widthOf(10, 120), depthOf(10, 150),
      qswOf(0.5, 3000);
  for (int trial = 0; trial < 300; ++trial) {
    const long double rbt = rbtOf(random), b = widthOf(random), h0 = depthOf(random);
    // Half the trials below 0.25 Rbt b, where the allowance for weak stirrups applies.
    const long double qsw = trial % 2 ? qswOf(random)
                                      : std::uniform_real_distribution<double>(0.01, 0.25)(random) *
                                            static_cast<double>(rbt * b);
    // sum is Qb(C) + Qsw(C). Qb uses 4·1.5·h0^2·qsw/C when qsw < 0.25·Rbt·b, and 1.5·Rbt·b·h0^2/C
    // otherwise. It is then clamped to [0.5, 2.5]·Rbt·b·h0 with the full Rbt·b in both bounds, the
    // reading the sheet states. Qsw = 0.75·qsw·C with C capped at 2·h0.
    const auto sum = [&](long double c) {
      const bool weak = qsw < 0.25L * rbt * b;
      long double qb = weak ? 4 * 1.5L * h0 * h0 * qsw / c : 1.5L * rbt * b * h0 * h0 / c;
      qb = std::clamp(qb, 0.5L * rbt * b * h0, 2.5L * rbt * b * h0);
      return qb + 0.75L * qsw * std::min(c, 2 * h0);
    };
    // Searching C over [h0, 3·h0] covers every C from h0 up. Past 2·h0, Qsw is constant and Qb
    // only falls until it meets 0.5·Rbt·b·h0. It meets that bound by C =
    // 1.5·h0^2·Rbt·b/(0.5·Rbt·b·h0) = 3·h0, sooner in the weak form, so the sum is flat beyond. C
    // below h0 is not taken.
    long double least = std::min(sum(h0), sum(2 * h0));
    constexpr int kSteps = 20000;  // h0/10^4 over [h0, 3 h0]
    for (int i = 0; i <= kSteps; ++i) least = std::min(least, sum(h0 + 2 * h0 * i / kSteps));
    const long double closed = LeastOverProjection(rbt, b, h0, qsw).value.value();
    // The closed form must agree with the sampled least within 10^-4 relative. It also must not
    // lie above it by more than rounding, since a true least is no larger than any sampled point.
    EXPECT_LT(std::fabs(closed - least) / least, 1e-4L)
        << "Rbt " << static_cast<double>(rbt) << " b " << static_cast<double>(b) << " h0 "
        << static_cast<double>(h0) << " qsw " << static_cast<double>(qsw);
    EXPECT_LE(closed, least * (1 + 1e-15L));
  }
}

// The section's steps are the sheet's own: CheckSheet works each one out from its printed numbers
// and finds every symbol defined above it; the lines below were worked out by hand.
TEST(StirrupsByCode, SheetShowsTheCodesSteps) {
  // Captures the inputs by value, so each returned lambda owns its copy and runs the full
  // calculation with the code's line on and the case's trace.
  const auto sheetOf = [](Inputs in) {
    return [in](const common::Separators& separators, common::CalculationTrace* trace) {
      return Calculate(in, separators, CodeLine::On, trace);
    };
  };
  // In the worked example sqrt(987768/49.3884) = 141.4 caps at 2·h0 = 100, so Q(Cm) = 9877.68 +
  // 4938.84 = 14,816.5. Cb = 143.6 gives 11,819.6, which is less and is taken. Neither the step
  // cap 45,871.6 nor the strip 52,752.3 binds. The ratio 11,819.6/19,316.9 prints 0.61.
  const test_support::SheetCase cases[] = {
      {"worked example: the allowance, the least from Cb on",
       sheetOf({"20", "240", "15", "0.57", "30", "50", kCheck}),
       {"Проверка по СП 63.13330.2018",
        "Единицы: кг = кгс, 1 кгс = 9,81 Н; кгс/см2 = МПа / 0,0981",
        "Rbt,СП = 0,90/0,0981 = 9,17431 кгс/см2 (табл. 6.8, бетон класса B20)",
        "Rsw,СП = 170/0,0981 = 1732,926 кгс/см2 (табл. 6.15, арматура класса A240)",
        "qsw,СП = Rsw,СП·A/s = 1732,926·0,57/15 = 65,8512 кг/см (8.59)",
        "Qb,min = 0,5·Rbt,СП·b·h0 = 0,5·9,17431·30·50 = 6880,73 кг (8.57)",
        "0,3·Rb,СП·b·h0 = 0,3·117,2273·30·50 = 52752,3 кг (8.55)",
        "0,25·Rbt,СП·b = 0,25·9,17431·30 = 68,8073 кг/см",
        "qsw,СП < 0,25·Rbt,СП·b: хомуты учитываются с Qb = 4·1,5·h0^2·qsw,СП/C (п. 8.1.33)",
        "Прочтение п. 8.1.33: пределы (8.57) для Qb = 4·1,5·h0^2·qsw,СП/C взяты с полным "
        "Rbt,СП, Qb,min = 0,5·Rbt,СП·b·h0, как в тексте пункта; если и в пределах заменить Rbt·b "
        "на 4·qsw, Qb,min и результат меньше",
        "K = 1,5·h0^2·min(Rbt,СП·b; 4·qsw,СП) = 1,5·2500·min(9,17431·30; 4·65,8512) = 987768 "
        "кг·см (8.57)",
        "B = 0,75·qsw,СП = 0,75·65,8512 = 49,3884 кг/см (8.58)",
        "C < h0 не рассматривается: в (8.58) C принимается не менее h0, а Qb = K/C с уменьшением "
        "C не убывает, так что сумма не меньше, чем при C = h0",
        "Cm = min(max(sqrt(K/B); h0); 2·h0; max(K/Qb,min; h0)) = min(max(sqrt(987768/49,3884); "
        "50); 2·50; max(987768/6880,73; 50)) = 100 см",
        "Q(Cm) = max(K/Cm; Qb,min) + B·Cm = max(987768/100; 6880,73) + 49,3884·100 = 14816,5 кг "
        "(8.56)",
        "Cb = max(2·h0; K/Qb,min) = max(2·50; 987768/6880,73) = 143,556 см",
        "Q(Cb) = Qb,min + B·2·h0 = 6880,73 + 49,3884·2·50 = 11819,6 кг (8.56)",
        "Наименьшая по C сумма Qb + Qsw: Q(Cb), при C >= Cb = 2,87·h0, где Qb = Qb,min",
        "Rbt,СП·b·h0^2/s = 9,17431·30·2500/15 = 45871,6 кг (п. 8.1.33)",
        "Q,СП = min(max(min(Qbsw; Rbt,СП·b·h0^2/s); Qb,min); 0,3·Rb,СП·b·h0) = "
        "min(max(min(11819,6; 45871,6); 6880,73); 52752,3) = 11819,6 кг",
        "По методике программы: Q = 19\u00A0316,9 кг; по СП 63.13330.2018: Q = 11\u00A0819,6 кг "
        "(0,61 от методики)",
        "Не проверяется: продольная сила: принято phi_n = 1, что верно для изгибаемых элементов "
        "без предварительного напряжения; при осевом растяжении phi_n < 1 и проверка не в запас "
        "(п. 8.1.34)",
        "Не проверяется: нагрузка в пределах наклонного сечения (q1, сосредоточенные силы на "
        "расстоянии a < 3·h0 от опоры, п. 8.1.33) и упрощенный расчет по (8.60)-(8.62)",
        "Не проверяется: наклонное сечение на действие момента (п. 8.1.35)",
        "Не проверяется: бетон, кроме тяжелого: прочности бетона приняты по табл. 6.8 для "
        "тяжелого бетона",
        "Не проверяется: коэффициенты условий работы gamma_b3 (бетонирование в вертикальном "
        "положении) и gamma_b5 (попеременное замораживание и оттаивание), 6.1.12"}},
      {"the step's limit below the least sum",
       sheetOf({"20", "400", "15", "2.26", "20", "30", kCheck}),
       {"Q(Cm) = max(K/Cm; Qb,min) + B·Cm = max(247706/30; 2752,29) + 322,528·30 = 17932,7 кг "
        "(8.56)",
        "Rbt,СП·b·h0^2/s = 9,17431·20·900/15 = 11009,2 кг (п. 8.1.33)",
        "Q,СП = min(max(min(Qbsw; Rbt,СП·b·h0^2/s); Qb,min); 0,3·Rb,СП·b·h0) = "
        "min(max(min(17932,7; 11009,2); 2752,29); 21100,9) = 11009,2 кг"}},
      {"the least at C = h0, the value beside the history's figure",
       sheetOf({"30", "400", "10", "2.26", "20", "40", kCheck}),
       {"Rbt,СП = 1,15/0,0981 = 11,722732 кгс/см2 (табл. 6.8, бетон класса B30)",
        "qsw,СП >= 0,25·Rbt,СП·b: Qb = 1,5·Rbt,СП·b·h0^2/C (8.57)",
        "K = 1,5·h0^2·min(Rbt,СП·b; 4·qsw,СП) = 1,5·1600·min(11,722732·20; 4·645,05607) = 562691 "
        "кг·см (8.57)",
        "Cm = min(max(sqrt(K/B); h0); 2·h0; max(K/Qb,min; h0)) = min(max(sqrt(562691/483,79205); "
        "40); 2·40; max(562691/4689,093; 40)) = 40 см",
        "Наименьшая по C сумма Qb + Qsw: Q(Cm), при C = Cm",
        "Q,СП = min(max(min(Qbsw; Rbt,СП·b·h0^2/s); Qb,min); 0,3·Rb,СП·b·h0) = "
        "min(max(min(33418,96; 37512,7); 4689,093); 41590,2) = 33418,96 кг (в истории "
        "33\u00A0419,0)"}},
      {"the step too large for the stirrups to count",
       sheetOf({"20", "240", "30", "0.57", "30", "50", kCheck}),
       {"0,5·h0 = 0,5·50 = 25 см",
        "s > 0,5·h0 или s > 30 см: хомуты не учитываются, Qsw = 0 (10.3.13)",
        "Q,СП = min(Qb,min; 0,3·Rb,СП·b·h0) = min(6880,73; 52752,3) = 6880,73 кг (в истории "
        "6\u00A0880,7)"}},
      {"A300",
       sheetOf({"20", "300", "15", "0.57", "30", "50", kCheck}),
       {"Rsw,СП — арматура класса А300: в СП 63.13330.2018 такого класса нет (табл. 6.15)",
        "Проверка не проводится: арматура класса А300: в СП 63.13330.2018 такого класса нет "
        "(табл. 6.15)"}},
      {"no concrete class",
       sheetOf({"", "240", "15", "0.57", "30", "50", kCheck}),
       {"Rbt,СП — бетон: класс не выбран", "Проверка не проводится: класс бетона не выбран"}},
      {"the check faults at its step, the method's sheet goes on",
       sheetOf({"20", "240", "1", "1", "1e300", "10000000000", kCheck}),
       {"Qb,min = 0,5·Rbt,СП·b·h0 = 0,5·9,17431·(1·10^300)·10000000000 = 4,58716·10^310 кг (8.57)",
        "Q,СП = min(max(min(Qbsw; Rbt,СП·b·h0^2/s); Qb,min); 0,3·Rb,СП·b·h0) = "
        "min(max(min(4,58716·10^310; 9,17431·10^320); 4,58716·10^310); 3,51682·10^311): результат "
        "больше предела чисел",
        "Проверка прервана: числа вне предела вычислений"}},
      {"selection: the least area, checked at it and below it",
       sheetOf({"20", "240", "15", "10000", "30", "50", kSelect}),
       {"|Q| = max(Q; -Q) = max(10000; -10000) = 10000 кг",
        "sw,max = Rbt,СП·b·h0^2/|Q| = 9,17431·30·2500/10000 = 68,8073 см (п. 8.1.33)",
        "s,доп = min(0,5·h0; 30; sw,max) = min(0,5·50; 30; 68,8073) = 25 см (10.3.13, п. 8.1.33)",
        "Подбор: наименьшая по C сумма Qb + Qsw равна |Q| при qsw = 43,68 кг/см",
        "Asw,СП = 0,379 см2: наименьшая площадь с округлением вверх до 0,001 см2, при которой "
        "Q,СП >= |Q|; все ветви хомутов на шаге s",
        "qsw,СП = Rsw,СП·Asw,СП/s = 1732,9256·0,379/15 = 43,78525 кг/см (8.59)",
        "Cm = min(max(sqrt(K/B); h0); 2·h0; max(K/Qb,min; h0)) = min(max(sqrt(656779/32,8389); "
        "50); 2·50; max(656779/6880,73; 50)) = 95,4519 см",
        "Q,СП = min(max(min(Qbsw; Rbt,СП·b·h0^2/s); Qb,min); 0,3·Rb,СП·b·h0) = "
        "min(max(min(10015,3; 45871,6); 6880,73); 52752,3) = 10015,3 кг",
        "При Asw,СП = 0,378 см2: Q,СП = 9\u00A0998,8 кг < |Q|",
        "Не проверяется: хомуты, где по расчету они не нужны: по 10.3.13 в балках шаг не более "
        "0,75·h0 и не более 50 см, в сплошных плитах хомуты не требуются",
        "По методике программы: A = 0,153 см2; по СП 63.13330.2018: A = 0,379 см2 (2,48 от "
        "методики)"}},
      {"selection of a negative force",
       sheetOf({"20", "240", "15", "-20000", "30", "50", kSelect}),
       {"|Q| = max(Q; -Q) = max(-20000; -(-20000)) = 20000 кг",
        "Asw,СП = 1,515 см2: наименьшая площадь с округлением вверх до 0,001 см2, при которой "
        "Q,СП >= |Q|; все ветви хомутов на шаге s"}},
      {"selection: the step too large",
       sheetOf({"20", "240", "15", "50000", "30", "50", kSelect}),
       {"sw,max = Rbt,СП·b·h0^2/|Q| = 9,17431·30·2500/50000 = 13,7615 см (п. 8.1.33)",
        "s,доп = min(0,5·h0; 30; sw,max) = min(0,5·50; 30; 13,7615) = 13,7615 см (10.3.13, п. "
        "8.1.33)",
        "s > s,доп: шаг больше допустимого, с округлением вниз допускается 13,7 см"}},
      {"selection: beyond the strip",
       sheetOf({"20", "240", "15", "60000", "30", "50", kSelect}),
       {"|Q| > 0,3·Rb,СП·b·h0: условие (8.55) не выполнено, хомуты не помогут"}},
      {"selection not needed",
       sheetOf({"20", "240", "15", "6000", "30", "50", kSelect}),
       {"|Q| <= Qb,min: хомуты по расчету не требуются, только по конструктивным требованиям "
        "(10.3.13)"}},
  };
  // In the selection rows |Q| is max(Q; -Q), which is why -20000 needs the same 1.515 cm2 as
  // 20000. The overflow row shows Qb,min at 4.58716·10^310 and the check stopping while the
  // method's sheet goes on.
  for (const test_support::SheetCase& c : cases) test_support::CheckSheet(c);
}

}  // namespace
}  // namespace slantcalc
