// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculation tests of both programs share: the separator pairs of the worked examples,
// a row type for tables of results, and a way to name the error a calculation ended with.
#pragma once

#include <string>
#include <vector>

#include "common/numbers/numbers.h"

namespace test_support {

// Full stop and comma, as in the examples of the inclined-section calculator.
inline const common::Separators kDot{".", ","};
// Comma and no-break space, a common Russian setting.
inline const common::Separators kComma{",", "\u00A0"};

// A row of a table of results: the lines a calculation returns for the inputs.
template <class Inputs>
struct LinesCase {
  const char* name;
  Inputs in;
  const common::Separators& separators;
  std::vector<std::string> expected;
};

// The error a calculation ended with: the class name of a floating-point fault, the message of
// an input error, or "" when it returned normally.
template <class Calculation>
std::string FaultOf(Calculation&& calculation) {
  try {
    calculation();
  } catch (const common::EInvalidOp&) {
    return "EInvalidOp";
  } catch (const common::EZeroDivide&) {
    return "EZeroDivide";
  } catch (const common::EOverflow&) {
    return "EOverflow";
  } catch (const common::InputError& error) {
    return error.what();
  }
  return "";
}

}  // namespace test_support
