// SPDX-License-Identifier: GPL-3.0-or-later
// The tabs of the rebar calculator that keep a history, and the anchorage window's calculation
// («Анкеровка»), as a batch run reads them from a table's columns. The cover and spacing tab keeps
// none and is not offered.
#pragma once

#include "common/batch/batch.h"

namespace rebarcalc {

// Every tab with a history, with the columns its fields are read from: the symbols its
// calculation sheet uses.
const common::batch::Program& BatchProgram();

}  // namespace rebarcalc
