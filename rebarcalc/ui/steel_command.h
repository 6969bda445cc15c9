// SPDX-License-Identifier: GPL-3.0-or-later
// A steel table from the command line, for scripts, with no window and no display:
//
//   rebarcalc --steel LIST.csv --table спецификация|ведомость --out FILE.pdf|.dxf|.csv
//             [--with-errors]
//
// The file's kind is its extension. Exit status: 0 when the file is written; 1 when positions are
// in error (they are named on standard error and no file is written), unless --with-errors makes
// the table without them and with the note that names them; 2 for a list that cannot be read, a
// file that cannot be written and a wrong option.
#pragma once

namespace rebarcalc {

// Whether the command line asks for a steel table.
bool AsksForSteelTable(int argc, char** argv);

// Makes it and returns the exit status.
int RunSteelTable(int argc, char** argv);

}  // namespace rebarcalc
