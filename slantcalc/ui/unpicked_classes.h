// SPDX-License-Identifier: GPL-3.0-or-later
// The classes not picked named in the error box (slantcalc/unpicked_classes.h), read from the
// tab's lists.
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
