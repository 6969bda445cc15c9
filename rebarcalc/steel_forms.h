// SPDX-License-Identifier: GPL-3.0-or-later
// The steel tables as the forms of a drawing, for paper and for DXF.
#pragma once

#include <string>

#include "common/forms/table_form.h"
#include "common/numbers/numbers.h"
#include "rebarcalc/steel_tables.h"

namespace rebarcalc {

// The table's form with its title, in the table's sizes; headings centred, numbers to the right,
// other texts to the left. `note` stands under it.
common::TableForm FormOf(const TextTable& table, const common::Separators& separators,
                         const std::string& note);

}  // namespace rebarcalc
