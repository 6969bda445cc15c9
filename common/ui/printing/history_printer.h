// SPDX-License-Identifier: GPL-3.0-or-later
// A history, or any other text box of the programs, on paper: printed through the platform's
// print dialog, or saved as a PDF file.
//
// Both lay the text out alike: A4 portrait, 20 mm margins; on every page a header with the
// subject (for a history: the program window's caption and the tab's) and the time of printing,
// and the footer "Стр. N из M". The body is the box's whole text in the box's font (only the
// selection when there is one), every line wrapped at the page width between words, a long word
// anywhere, and the page broken only between printed lines. Work that takes longer than half a
// second shows a progress dialog whose Cancel stops it. The pages are laid out and counted before
// a print job begins, so a Cancel meanwhile sends nothing; a Cancel once the job has begun
// withdraws it.
#pragma once

#include <QString>
#include <functional>

class QFontMetricsF;
class QPainter;
class QPlainTextEdit;
class QProgressDialog;
class QRectF;
class QWidget;

namespace common {

class HistoryLog;

// The frame of every printed page, inside the page's margins (`area`): the header, which is
// `subject` and the time of printing (PageHeader, taken once for all pages), above a rule, and
// "Стр. N из M" centred below a rule; each takes one and a half lines of `metrics`.
QString PageHeader(const QString& subject);
void PaintPageFrame(QPainter& painter, const QFontMetricsF& metrics, const QRectF& area,
                    const QString& header, int page, int pages);

// The caption of the tab whose page holds `widget`; empty outside a page control.
QString TabCaptionOf(const QWidget& widget);

// Shows the print dialog and prints the box's text there under `subject`. Cancel changes nothing,
// and a cancelled print to a file leaves no file; a printer that fails, or a job that cannot be
// withdrawn, throws, for the error box.
void PrintText(QPlainTextEdit& box, const QString& subject);

// Asks for a PDF file in a save dialog of its own, which offers `name` with the extension "pdf" in
// the folder of the last PDF saved in this run, and saves the box's text there (WriteTextPdf).
void SaveTextAsPdf(QPlainTextEdit& box, const QString& subject, const QString& name);

// Writes the box's text as a PDF file (fonts embedded) that replaces `path` atomically, as the
// history files are saved. Returns false when the user cancelled it, the old file untouched;
// throws FileError when the file cannot be created or written.
bool WriteTextPdf(const QPlainTextEdit& box, const QString& subject, const QString& path);

// The same for a history, under the window's and the tab's captions; the PDF is offered under
// the tab's caption.
void PrintHistory(HistoryLog& log);
void SaveHistoryAsPdf(HistoryLog& log);
bool WriteHistoryPdf(const HistoryLog& log, const QString& path);

// Tests: called at every step of a print's or a PDF's progress, before the step asks whether the
// user has cancelled, with the progress dialog (which need not be shown yet), so that a test can
// cancel at a point of its choosing. Empty: none.
enum class PrintStep { Counting, Painting };
using PrintProgressHook = std::function<void(PrintStep step, QProgressDialog& progress)>;
void SetPrintProgressHookForTests(PrintProgressHook hook);

}  // namespace common
