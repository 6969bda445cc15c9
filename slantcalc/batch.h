// SPDX-License-Identifier: GPL-3.0-or-later
// The tabs of the inclined-section calculator as a batch run reads them from a table's columns.
#pragma once

#include "common/batch/batch.h"

namespace slantcalc {

// Every tab, with the columns its fields are read from: the symbols its calculation sheet uses.
const common::batch::Program& BatchProgram();

}  // namespace slantcalc
