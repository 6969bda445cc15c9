// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/unpicked_classes.h"

#include "common/sheet/calculation_trace.h"
#include "slantcalc/strength_tables.h"

namespace slantcalc {

std::string WithUnpickedClasses(const std::exception& fault, bool concreteUnpicked,
                                bool rebarUnpicked, std::string_view separator) {
  // ErrorMessageText adds the full stop the error box would add, so «Floating point division by
  // zero» ends with one before any class text.
  std::string message = common::ErrorMessageText(fault.what());
  // Concrete comes before rebar, and each text gets its own separator and full stop.
  if (concreteUnpicked) message.append(separator).append(kNoConcreteClass).append(".");
  if (rebarUnpicked) message.append(separator).append(kNoRebarClass).append(".");
  return message;
}

}  // namespace slantcalc
