// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/ui/unpicked_classes.h"

#include <QComboBox>
#include <stdexcept>
#include <string>

#include "common/numbers/numbers.h"
#include "common/sheet/calculation_trace.h"
#include "slantcalc/strength_tables.h"

namespace slantcalc {
namespace {

bool Unpicked(const QComboBox* list) {
  return list != nullptr && list->currentText().isEmpty();
}

}  // namespace

void NamingUnpickedClasses(const QComboBox* concrete, const QComboBox* rebar,
                           const std::function<void()>& calculate) {
  const auto named = [&](const std::exception& fault) {
    // The fault's own line as the box shows it, full stop and all; the causes follow.
    std::string message = common::ErrorMessageText(fault.what());
    if (Unpicked(concrete)) message.append("\n").append(kNoConcreteClass).append(".");
    if (Unpicked(rebar)) message.append("\n").append(kNoRebarClass).append(".");
    return std::runtime_error(message);
  };
  try {
    calculate();
  } catch (const common::EZeroDivide& fault) {
    if (!Unpicked(concrete) && !Unpicked(rebar)) throw;
    throw named(fault);
  } catch (const common::EInvalidOp& fault) {
    if (!Unpicked(concrete) && !Unpicked(rebar)) throw;
    throw named(fault);
  }
}

}  // namespace slantcalc
