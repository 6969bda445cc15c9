// SPDX-License-Identifier: GPL-3.0-or-later
// A table of a window on paper: printed through the platform's print dialog, or saved as a PDF.
//
// The table is the view's model as the view shows it: its cells' texts, alignment and bold type,
// and the cells the view joins. On A4, landscape where the table is wider than the upright page
// (and drawn smaller where it is wider than that too), inside the frame of every printed page
// (history_printer.h): the heading under the window's subject and the time, «Стр. N из M» at the
// foot. The table's first `headerRows` rows, its heading, stand at the top of every page; the
// page is broken only between rows.
#pragma once

#include <QString>

class QTableView;

namespace common {

// Shows the print dialog and prints the table there; Cancel changes nothing. A printer that
// fails throws, for the error box.
void PrintTable(const QTableView& view, int headerRows, const QString& subject);

// Asks for a PDF file (offering `name` with the extension "pdf") and saves the table there.
void SaveTableAsPdf(const QTableView& view, int headerRows, const QString& subject,
                    const QString& name);

// Writes the table as a PDF file (fonts embedded) that replaces `path` atomically; throws
// FileError when the file cannot be written, the old file untouched.
void WriteTablePdf(const QTableView& view, int headerRows, const QString& subject,
                   const QString& path);

}  // namespace common
