// SPDX-License-Identifier: GPL-3.0-or-later
// A table's form (common/forms/table_form.h) on paper: printed through the platform's print
// dialog, or saved as a PDF.
//
// On A4 at 1:1 inside the drawing's margins (20 mm left, 5 mm elsewhere), landscape where the form
// is wider than the upright page, drawn smaller only where it is wider than the turned page too.
// The title stands above the table on the first page, its heading rows at the top of every page;
// the page is broken only between rows, and the note follows the last row. At every page's foot:
// the list's file name and «Лист N из M». Nothing else is on the page.
#pragma once

#include <QString>

#include "common/forms/table_form.h"

class QWidget;

namespace common {

// Shows the print dialog and prints the form there; Cancel changes nothing. A printer that fails
// throws, for the error box. `fileName` stands at the foot of every page.
void PrintForm(QWidget* window, const TableForm& form, const QString& fileName);

// Writes the form as a PDF file (fonts embedded) that replaces `path` atomically; throws FileError
// when the file cannot be written, the old file untouched.
void WriteFormPdf(const TableForm& form, const QString& fileName, const QString& path);

}  // namespace common
