// SPDX-License-Identifier: GPL-3.0-or-later
// The commonest slip of the class lists named with the fault it causes. With no class picked a
// strength counts as 0, and a selection then divides by it: «Floating point division by zero.»
// alone does not tell the engineer what to mend. The window's error box and the batch run say it
// alike.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/numbers/numbers.h"

namespace slantcalc {

// The fault's own message as the error box shows it, full stop and all, then one text per class
// not picked, concrete first («Не выбран класс бетона.», «Не выбран класс арматуры.»), each after
// `separator`.
std::string WithUnpickedClasses(const std::exception& fault, bool concreteUnpicked,
                                bool rebarUnpicked, std::string_view separator);

// Runs a tab's calculation. A division by zero or an invalid operation it raises while a class is
// not picked goes on as std::runtime_error with WithUnpickedClasses' message. Any other fault, and
// any fault with every class picked, goes on as it was.
template <class Calculate>
auto NamingUnpickedClasses(bool concreteUnpicked, bool rebarUnpicked, std::string_view separator,
                           Calculate&& calculate) -> decltype(calculate()) {
  try {
    return calculate();
  } catch (const common::EZeroDivide& fault) {
    if (!concreteUnpicked && !rebarUnpicked) throw;
    throw std::runtime_error(
        WithUnpickedClasses(fault, concreteUnpicked, rebarUnpicked, separator));
  } catch (const common::EInvalidOp& fault) {
    if (!concreteUnpicked && !rebarUnpicked) throw;
    throw std::runtime_error(
        WithUnpickedClasses(fault, concreteUnpicked, rebarUnpicked, separator));
  }
}

}  // namespace slantcalc
