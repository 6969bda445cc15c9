// A history on paper: printed through the platform's print dialog, or saved as a PDF file.
//
// Both lay the history out alike: A4 portrait, 20 mm margins; on every page a header with the
// program window's caption, the tab's caption and the time of printing, and the footer
// "Стр. N из M". The body is the history's whole text in the box's font (only the selection when
// there is one), every line wrapped at the page width between words, a long word anywhere, and
// the page broken only between printed lines. Work that takes longer than half a second shows a
// progress dialog whose Cancel stops it. The pages are laid out and counted before a print job
// begins, so a Cancel meanwhile sends nothing; a Cancel once the job has begun withdraws it.
#pragma once

#include <QList>
#include <QString>

class QAction;
class QWidget;

namespace common {

class HistoryLog;

// The caption of the tab whose page holds `widget`; empty outside a page control.
QString TabCaptionOf(const QWidget& widget);

// Shows the print dialog and prints the history there. Cancel changes nothing, and a cancelled
// print to a file leaves no file; a printer that fails, or a job that cannot be withdrawn, throws,
// for the error box.
void PrintHistory(HistoryLog& log);

// Asks for a PDF file in a save dialog of its own, which offers the tab's caption as the name in
// the folder of the last PDF saved in this run, and saves the history there (WriteHistoryPdf).
void SaveHistoryAsPdf(HistoryLog& log);

// Writes the history as a PDF file (fonts embedded) that replaces `path` atomically, as the
// history files are saved. Returns false when the user cancelled it, the old file untouched;
// throws FileError when the file cannot be created or written.
bool WriteHistoryPdf(const HistoryLog& log, const QString& path);

// The log's own actions «Печать…» (Ctrl+P while the log has the focus) and «Сохранить в PDF…»,
// for its context menu; failures end in the error box.
QList<QAction*> MakePrintActions(HistoryLog* log);

}  // namespace common
