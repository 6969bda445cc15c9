// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/sheet/calculation_trace.h"
#include "common/sheet/sheet_number.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace common {
namespace {

const Separators kDot{".", ","};
const Separators kComma{",", "\u00A0"};

// Positional from 10^-6 to 10^15, powers of ten outside, over the whole extended range; trailing
// zeros dropped; the decimal separator given and no grouping.
TEST(SheetNumber, WritesEveryMagnitudeOfTheExtendedType) {
  const struct {
    long double value;
    int significant;  // 0: a double in full
    const Separators& separators;
    const char* expected;
  } cases[] = {
      {67.787838L, 6, kComma, "67,7878"},
      {1783.89L, 6, kDot, "1783.89"},
      {5504575.0L, 6, kComma, "5504580"},
      {2201.832L, 12, kComma, "2201,832"},
      {1234567.8, 0, kComma, "1234567,8"},
      {-0.57, 0, kComma, "-0,57"},
      {1e300, 0, kComma, "1·10^300"},
      {1e-300, 0, kDot, "1·10^-300"},
      {0.000001L, 6, kComma, "0,000001"},
      {1.5e-7L, 6, kDot, "1.5·10^-7"},
      {999999999999999.0L, 0, kComma, "999999999999999"},
      {1e15L, 6, kComma, "1·10^15"},
      {1.78389e-597L, 6, kComma, "1,78389·10^-597"},
      {1e600L, 6, kComma, "1·10^600"},
      {1.18e4932L, 3, kComma, "1,18·10^4932"},
      {3.6e-4951L, 2, kComma, "3,6·10^-4951"},
      {0, 6, kComma, "0"},
      {HUGE_VALL, 6, kDot, "INF"},
  };
  for (const auto& c : cases) {
    const SheetNumber number = c.significant
                                   ? FormatSheetNumber(c.value, c.significant, c.separators)
                                   : FormatFullNumber(static_cast<double>(c.value), c.separators);
    EXPECT_EQ(number.text, c.expected) << static_cast<double>(c.value);
  }
}

// What the printed digits claim: «5504580» claims the units, so 5504575 does not round to it.
TEST(SheetNumber, TellsWhetherAValueRoundsToThePrintedNumber) {
  EXPECT_FALSE(RoundsTo(5504575.0L, FormatSheetNumber(5504580.0L, 6, kComma)));
  EXPECT_TRUE(RoundsTo(19316.868L, FormatSheetNumber(19316.87L, 6, kComma)));
  EXPECT_FALSE(RoundsTo(19316.7L, FormatSheetNumber(19316.87L, 6, kComma)));
  EXPECT_TRUE(RoundsTo(1.783894e-597L, FormatSheetNumber(1.78389e-597L, 6, kComma)));
  EXPECT_FALSE(RoundsTo(1.783896e-597L, FormatSheetNumber(1.78389e-597L, 6, kComma)));
  EXPECT_TRUE(RoundsTo(1.783894e600L, FormatSheetNumber(1.78389e600L, 6, kComma)));
  EXPECT_FALSE(RoundsTo(1.783896e600L, FormatSheetNumber(1.78389e600L, 6, kComma)));
  // Twelve digits beyond a double's range.
  EXPECT_TRUE(
      RoundsTo(1.2345678901249e-4000L, FormatSheetNumber(1.23456789012e-4000L, 12, kComma)));
  EXPECT_FALSE(
      RoundsTo(1.2345678901251e-4000L, FormatSheetNumber(1.23456789012e-4000L, 12, kComma)));
}

TEST(ErrorMessageText, AddsTheFullStopAsTheErrorBoxDoes) {
  EXPECT_EQ(ErrorMessageText("Floating point division by zero"),
            "Floating point division by zero.");
  EXPECT_EQ(ErrorMessageText("Не выбран класс бетона"), "Не выбран класс бетона.");
  EXPECT_EQ(ErrorMessageText("Сохранено."), "Сохранено.");
  EXPECT_EQ(ErrorMessageText("(A2/A1)"), "(A2/A1)");
  EXPECT_EQ(ErrorMessageText(""), "");
}

// The sections come in their order whatever order the calculation fills them in, empty ones are
// left out, and a section begun by the calculation follows the standard ones, its steps too.
TEST(CalculationTrace, OrdersTheSections) {
  CalculationTrace trace;
  trace.SetHeading("Вкладка", {"Методика", "Таблицы"}, kComma);
  trace.AddCheck({"проверка"});
  trace.SetResult({"строка", ""});
  trace.ReadInput("s", "шаг", "см", "15,5");
  trace.Define("k", 2.5);
  trace.BeginStep("x = k·s", "см");
  trace.EndStep(37.5L);
  trace.BeginSection("Другие нормы");
  trace.AddSectionLine({"строка раздела"});
  trace.BeginStep("y = 2·x", "см");
  trace.EndStep(75);
  EXPECT_EQ(trace.Lines(), (std::vector<std::string>{"Вкладка",
                                                     "Методика",
                                                     "Таблицы",
                                                     "",
                                                     "Исходные данные",
                                                     "s — шаг = 15 см («15,5» читается как 15)",
                                                     "",
                                                     "Расчет",
                                                     "x = k·s = 2,5·15 = 37,5 см",
                                                     "",
                                                     "Результат",
                                                     "строка",
                                                     "",
                                                     "",
                                                     "Проверки норм",
                                                     "проверка",
                                                     "",
                                                     "Другие нормы",
                                                     "строка раздела",
                                                     "y = 2·x = 2·37,5 = 75 см"}));
}

// A step is written from its one declaration: its symbol, its formula, the numbers each printed as
// where it was found (bracketed where negative or a power of ten), and its value with the digits
// a hand check needs: an operand gets more digits where the next step's numbers would not give
// its value otherwise, and a stored result shows the history's figure beside it.
TEST(CalculationTrace, WritesEachStepFromItsDeclaration) {
  CalculationTrace trace;
  trace.SetHeading("Вкладка", {}, kComma);
  trace.ReadInput("h0", "высота", "см", "50");
  trace.ReadInput("A", "площадь", "см2", "-0.57");
  trace.ReadInput("b", "ширина", "см", "1e300");
  trace.Define("Rbt", 9.1743);
  trace.BeginStep("h0^2 = h0·h0", "см2");
  trace.EndStep(2500);
  trace.BeginStep("8·Rbt", "");
  trace.EndStep(73.3944L);
  trace.BeginStep("y = h0^2·8·Rbt·A/(b)", "");
  trace.EndStep(2500 * 73.3944L * -0.57L / 1e300L);
  trace.BeginStep("m = 8·Rbt·30", "кг");
  trace.EndStep(2201.832L, 1);
  trace.BeginStep("z = m·h0^2", "кг·см");
  trace.EndStep(2201.832L * 2500);
  EXPECT_EQ(trace.Lines(),
            (std::vector<std::string>{
                "Вкладка", "", "Исходные данные", "h0 — высота = 50 см", "A — площадь = -0,57 см2",
                "b — ширина = 1·10^300 см", "", "Расчет", "h0^2 = h0·h0 = 50·50 = 2500 см2",
                "8·Rbt = 8·9,1743 = 73,3944",
                "y = h0^2·8·Rbt·A/(b) = 2500·73,3944·(-0,57)/(1·10^300) = -1,04587·10^-295",
                "m = 8·Rbt·30 = 73,3944·30 = 2201,832 кг (в истории 2\u00A0201,8)",
                "z = m·h0^2 = 2201,832·2500 = 5504580 кг·см"}));
}

// A check made beside the calculation, in a section of its own: literals with the sheet's decimal
// separator, min and max of several arguments after «;», a step named by its formula put in by its
// value, each value with the fewest digits its successors need (1732,926, not twelve digits
// because the next step needs more than six), and a fault that ends the step, not the sheet.
TEST(CalculationTrace, SectionStepsAndAFaultThatEndsOnlyTheirCheck) {
  CalculationTrace trace;
  trace.SetHeading("Вкладка", {}, kComma);
  const Ext h0 = trace.ReadInput("h0", "высота", "см", "50").value;
  const Ext s = trace.ReadInput("s", "шаг", "см", "0").value;
  trace.SetResult({"строка"});
  trace.BeginSection("Проверка");
  trace.BeginStep("R = 170/0.0981", "кгс/см2 (табл. 6.15)");
  trace.EndStep(170 / 0.0981L);
  trace.BeginStep("q = R·0.57/15", "кг/см (8.59)");
  trace.EndStep(170 / 0.0981L * 0.57L / 15);
  trace.BeginStep("0.5·h0", "см");
  trace.EndStep(25);
  trace.BeginStep("C = min(max(0.5·h0; 30); 2·h0; 40.5)", "см");
  trace.EndStep(30);
  trace.BeginStep("x = h0/s", "");
  try {
    (h0 / s).value();
    ADD_FAILURE() << "no fault";
  } catch (const FloatingPointError& error) {
    trace.EndStepWithFault(error);
  }
  trace.AddSectionLine({"Проверка прервана"});
  EXPECT_EQ(
      trace.Lines(),
      (std::vector<std::string>{
          "Вкладка", "", "Исходные данные", "h0 — высота = 50 см", "s — шаг = 0 см", "",
          "Результат", "строка", "", "Проверка", "R = 170/0,0981 = 1732,926 кгс/см2 (табл. 6.15)",
          "q = R·0,57/15 = 1732,926·0,57/15 = 65,8512 кг/см (8.59)", "0,5·h0 = 0,5·50 = 25 см",
          "C = min(max(0,5·h0; 30); 2·h0; 40,5) = min(max(25; 30); 2·50; "
          "40,5) = 30 см",
          "x = h0/s = 50/0: деление на ноль (s = 0)", "Проверка прервана"}));
}

// A fault ends the sheet at its step, naming the operation and the operand behind it, followed
// back through the steps to an input.
TEST(CalculationTrace, NamesTheCulpritOfAFault) {
  const struct {
    const char* a;
    const char* s;
    const char* step;
    const char* fault;
  } cases[] = {
      {"0.57", "0", "q = A/s = 0,57/0: деление на ноль (s = 0)",
       "Расчет прерван: Floating point division by zero."},
      {"0", "0", "q = A/s = 0/0: деление нуля на ноль (s = 0)",
       "Расчет прерван: Invalid floating point operation."},
      {"-0.57", "15",
       "Q = sqrt(2·q) = sqrt(2·(-0,038)): под корнем отрицательное число (q < 0: "
       "A = -0,57)",
       "Расчет прерван: Invalid floating point operation."},
  };
  for (const auto& c : cases) {
    CalculationTrace trace;
    trace.SetHeading("Вкладка", {}, kComma);
    try {
      const Ext a = trace.ReadInput("A", "площадь", "см2", c.a).value;
      const Ext s = trace.ReadInput("s", "шаг", "см", c.s).value;
      trace.BeginStep("q = A/s", "");
      const Ext q = a / s;
      trace.EndStep(q.value());
      trace.BeginStep("Q = sqrt(2·q)", "");
      Sqrt(Ext(2) * q);
      ADD_FAILURE() << "no fault";
    } catch (const FloatingPointError& error) {
      trace.SetFault(error);
    }
    const std::vector<std::string> lines = trace.Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 3], c.step);
    EXPECT_EQ(lines.back(), c.fault);
  }
}

}  // namespace
}  // namespace common
