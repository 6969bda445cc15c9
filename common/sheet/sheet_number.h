// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as the calculation sheet prints them, so that a checker with a pocket calculator gets
// from the printed operands the printed values: positional from 10^-6 to 10^15 and a power of ten
// outside, any magnitude of the extended type, the sheet's decimal separator, no grouping.
#pragma once

#include <string>

#include "common/numbers/numbers.h"

namespace common {

// A printed number: its text, the value the text stands for, and the unit of its last digit
// (the text claims the value to within half of it).
struct SheetNumber {
  std::string text;
  long double printed = 0;
  long double unit = 0;
};

// `significant` digits at most, trailing zeros dropped («67,7878», «5504580», «1,78·10^-597»).
SheetNumber FormatSheetNumber(long double value, int significant, const Separators& separators);

// A number read from an input or a table, in full: the shortest text that reads back as the same
// double («1234567,8», «0,57», «1·10^300»).
SheetNumber FormatFullNumber(double value, const Separators& separators);

// The fewest significant digits, from six up to those of a double in full, that print two numbers
// apart where they differ, so that a comparison shows on its printed numbers.
int DigitsToTellApart(long double a, long double b, const Separators& separators);

// Whether `value`, computed from printed operands, rounds to the printed number.
bool RoundsTo(long double value, const SheetNumber& number);

}  // namespace common
