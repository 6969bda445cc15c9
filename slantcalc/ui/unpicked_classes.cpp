// SPDX-License-Identifier: GPL-3.0-or-later
#include "slantcalc/ui/unpicked_classes.h"

#include <QComboBox>

#include "slantcalc/unpicked_classes.h"

namespace slantcalc {
namespace {

// A null list counts as picked, so a tab without that list never adds its class text; an empty
// current text means nothing is picked.
bool Unpicked(const QComboBox* list) {
  return list != nullptr && list->currentText().isEmpty();
}

}  // namespace

void NamingUnpickedClasses(const QComboBox* concrete, const QComboBox* rebar,
                           const std::function<void()>& calculate) {
  // A newline separates the texts, so each class not picked gets its own line under the fault's
  // message.
  NamingUnpickedClasses(Unpicked(concrete), Unpicked(rebar), "\n", calculate);
}

}  // namespace slantcalc
