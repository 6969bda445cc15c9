/*
 * Checks how calculation sheets print numbers and error messages, and how a CalculationTrace lays
 * out its sections. The number formatter is tried on negative numbers, zero, rounding carries,
 * very large and very small values and infinity, under two sets of separators. The trace is filled
 * in a scrambled order twice, once to completion and once ending in a fault, and each time all of
 * its Lines are compared.
 */
#include "common/calculation_trace.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace common {
namespace {

// The second mark of each pair is for grouping. SheetNumber never prints it, but Printed does, as
// the no-break space in the finished sheet shows.
const Separators kDot{".", ","};
const Separators kComma{",", "\u00A0"};

// Six significant digits are kept, so 5504575 becomes 5504580 and 999999.5 carries to 1000000,
// still in plain digits. 1.5e20 and 1.5e-7 switch to a power-of-ten form.
TEST(SheetNumber, SixSignificantDigitsWithTheDecimalSeparatorAndNoGrouping) {
  const struct {
    long double value;
    const Separators& separators;
    const char* expected;
  } cases[] = {
      {67.787838L, kComma, "67,7878"},
      {1783.89L, kDot, "1783.89"},
      {5504575.0L, kComma, "5504580"},
      {2500, kComma, "2500"},
      {0.00012345678L, kComma, "0,000123457"},
      {-14, kComma, "-14"},
      {0, kComma, "0"},
      {999999.5L, kComma, "1000000"},
      {1.5e20L, kComma, "1,5·10^20"},
      {1.5e-7L, kDot, "1.5·10^-7"},
      {HUGE_VALL, kDot, "INF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SheetNumber(c.value, c.separators), c.expected) << static_cast<double>(c.value);
  }
}

// A full stop is added unless the text already ends in one or in a closing parenthesis, and empty
// text stays empty.
TEST(ErrorMessageText, AddsTheFullStopAsTheErrorBoxDoes) {
  EXPECT_EQ(ErrorMessageText("Floating point division by zero"),
            "Floating point division by zero.");
  EXPECT_EQ(ErrorMessageText("Не выбран класс бетона"), "Не выбран класс бетона.");
  EXPECT_EQ(ErrorMessageText("Сохранено."), "Сохранено.");
  EXPECT_EQ(ErrorMessageText("(A2/A1)"), "(A2/A1)");
  EXPECT_EQ(ErrorMessageText(""), "");
}

// The sections come in their order whatever order the calculation fills them in, empty ones are
// left out, numbers take the sheet's separators, and a fault ends the sheet at the step that was
// under way.
TEST(CalculationTrace, OrdersTheSectionsAndEndsAtTheFault) {
  // A step's second part, here «d = 2», is not printed when the step ends normally.
  // Printed(19316.9, 1) gives one decimal and groups the thousands.
  CalculationTrace finished;
  finished.SetHeading("Вкладка", "Методика", kComma);
  finished.AddPart("Другие нормы", {"часть"});
  finished.AddCheck({"проверка"});
  finished.SetResult({"строка", ""});
  finished.AddInput({"поле: ", 1234.5});
  finished.BeginStep({"x = 1/", 2}, {"d = ", 2});
  finished.EndStep({0.5, " м"});
  finished.BeginStep({"Q = ", 1.5L, "·", 12877.9333});
  finished.EndStep({SheetText::Printed(19316.9, 1), " кг"});
  EXPECT_EQ(finished.Lines(),
            (std::vector<std::string>{
                "Вкладка", "Методика", "", "Исходные данные", "поле: 1234,5", "", "Расчет",
                "x = 1/2 = 0,5 м", "Q = 1,5·12877,9 = 19\u00A0316,9 кг", "", "Результат", "строка",
                "", "", "Проверки норм", "проверка", "", "Другие нормы", "часть"}));

  // Lines added after the step under way are dropped, so the check and the part never appear. The
  // step line shows its value, its second part and the fault, and the sheet ends with the fault's
  // message and its full stop.
  CalculationTrace faulted;
  faulted.SetHeading("Вкладка", "Методика", kDot);
  faulted.AddTableValue({"Rb = ", 0});
  faulted.BeginStep({"y = 1/s = 1/", 0.0}, {"s = ", 0.0});
  faulted.AddCheck({"проверка"});
  faulted.AddPart("Другие нормы", {"часть"});
  faulted.SetFault(EZeroDivide());
  EXPECT_EQ(faulted.Lines(),
            (std::vector<std::string>{"Вкладка", "Методика", "", "Табличные значения", "Rb = 0", "",
                                      "Расчет", "y = 1/s = 1/0: s = 0: деление на ноль", "",
                                      "Расчет прерван: Floating point division by zero."}));
}

}  // namespace
}  // namespace common
