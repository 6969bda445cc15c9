// SPDX-License-Identifier: GPL-3.0-or-later
// The commonest slip of the class lists named in the error box. With no class picked a strength
// counts as 0, and a selection then divides by it: the box would say only «Floating point division
// by zero.», which does not tell the engineer what to mend.
#pragma once

#include <functional>

class QComboBox;

namespace slantcalc {

// Runs a tab's calculation. A division by zero or an invalid operation it raises while a class
// list of the tab has nothing picked goes on with the classes not picked named after the fault's
// own message, one line each, concrete first («Не выбран класс бетона.», «Не выбран класс
// арматуры.»). Any other fault, and any fault with every class picked, goes on as it was. Either
// list may be null where the tab has none.
void NamingUnpickedClasses(const QComboBox* concrete, const QComboBox* rebar,
                           const std::function<void()>& calculate);

}  // namespace slantcalc
