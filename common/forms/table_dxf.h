// SPDX-License-Identifier: GPL-3.0-or-later
// A table's form as a DXF drawing for a drawing program: version R2000 (AC1015) in the Windows-1251
// code page, lines and single-line texts at 1:1 in millimetres, the table's top left at (0, 0).
// The grid is on the layer «ТАБЛИЦА», the texts (the title above and the note under the table
// too) on «ТЕКСТ»; «Ø» is the control code "%%c". A text wider than its cell is drawn narrower.
#pragma once

#include <string>

#include "common/forms/table_form.h"

namespace common {

// The file's bytes.
std::string TableDxfBytes(const TableForm& form);

}  // namespace common
