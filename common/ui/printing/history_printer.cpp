// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/printing/history_printer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageRanges>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "common/ui/app/file_dialogs.h"
#include "common/ui/history/history_log.h"

namespace common {
namespace {

const QString kDash = QStringLiteral(" \u2014 ");

QPageLayout A4Portrait() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                     QPageLayout::Millimeter);
}

std::runtime_error PrinterFailure() {
  return std::runtime_error("Печать не выполнена: ошибка принтера");
}

// What the pages of a history show: the program window's caption and the tab's, as far as there
// are any.
QString Subject(const HistoryLog& log) {
  QStringList parts;
  for (const QString& part : {log.window()->windowTitle(), TabCaptionOf(log)}) {
    if (!part.isEmpty()) parts += part;
  }
  return parts.join(kDash);
}

QString Header(const QString& subject) {
  const QString printed =
      QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("dd.MM.yyyy HH:mm"));
  return subject.isEmpty() ? printed : subject + kDash + printed;
}

// The box's type is sized in screen pixels (96 to the inch); paper takes the same size in points.
QFont PaperFont(QFont font) {
  if (font.pixelSize() > 0) font.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
  return font;
}

// The history's lines that go on paper, read from the box's document one block (one line) at a
// time, so that no copy of a long history is made: all of them, or the selection's part of them.
// As in the history's text, a line break at the very end begins no further line.
class HistoryLines {
 public:
  HistoryLines(const QPlainTextEdit& box, bool selectionOnly) {
    const QTextDocument& document = *box.document();
    const QTextCursor cursor = box.textCursor();
    from_ = selectionOnly ? cursor.selectionStart() : 0;
    to_ = selectionOnly ? cursor.selectionEnd() : document.characterCount() - 1;
    first_ = document.findBlock(from_);
    const QTextBlock last = document.findBlock(to_);
    count_ = last.blockNumber() - first_.blockNumber() + (to_ > last.position() ? 1 : 0);
  }

  int Count() const { return count_; }

  // Calls each(text) for the lines in order while it returns true; returns whether all were seen.
  template <typename Each>
  bool ForEach(Each each) const {
    QTextBlock block = first_;
    for (int i = 0; i < count_ && block.isValid(); ++i, block = block.next()) {
      const int start = std::max(from_, block.position()) - block.position();
      const int end = std::min(to_, block.position() + block.length() - 1) - block.position();
      if (!each(block.text().mid(start, end - start))) return false;
    }
    return true;
  }

 private:
  int from_ = 0;
  int to_ = 0;
  QTextBlock first_;
  int count_ = 0;
};

PrintProgressHook& ProgressHook() {
  static PrintProgressHook hook;
  return hook;
}

// The progress of a long print, shown once the work looks to take longer than half a second:
// first the layout of the lines, then the pages done of all pages. Its Cancel stops the work.
class Progress {
 public:
  explicit Progress(QWidget* window)
      : dialog_(QStringLiteral("Печать…"), QStringLiteral("Отмена"), 0, kLayoutSteps, window),
        bar_(new QProgressBar) {
    dialog_.setObjectName(QStringLiteral("PrintProgress"));
    dialog_.setWindowModality(Qt::ApplicationModal);
    dialog_.setMinimumDuration(500);
    dialog_.setAutoReset(false);
    dialog_.setAutoClose(false);
    dialog_.setBar(bar_);
    dialog_.setValue(0);  // the clock starts
  }

  // Each returns false once the user has cancelled.
  bool LaidOut(int lines, int total) {
    dialog_.setValue(static_cast<int>(qint64{lines} * kLayoutSteps / std::max(total, 1)));
    return !Cancelled(PrintStep::Counting);
  }
  bool Printed(int pages, int total) {
    if (bar_->maximum() != total) {
      dialog_.setRange(0, total);
      bar_->setFormat(QStringLiteral("%v из %m"));
    }
    dialog_.setValue(pages);
    return !Cancelled(PrintStep::Painting);
  }

 private:
  bool Cancelled(PrintStep step) {
    if (ProgressHook()) ProgressHook()(step, dialog_);
    return dialog_.wasCanceled();
  }

  static constexpr int kLayoutSteps = 1000;
  QProgressDialog dialog_;
  QProgressBar* bar_;  // owned by the dialog
};

// One history line broken into the printed lines of the page width: between words where it can,
// anywhere in a word longer than the width.
void Wrap(QTextLayout& layout, qreal width) {
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    line.setPosition({});
  }
  layout.endLayout();
}

// An empty history line still takes its printed line.
int PrintedLines(const QTextLayout& layout) {
  return std::max(layout.lineCount(), 1);
}

// The page's frame: the header above a rule, and "Стр. N из M" centred below a rule.
void PaintFrame(QPainter& painter, const QFontMetricsF& metrics, const QRectF& area,
                const QString& header, int page, int pages) {
  const qreal step = metrics.lineSpacing();
  painter.drawText(QPointF(0, metrics.ascent()),
                   metrics.elidedText(header, Qt::ElideRight, area.width()));
  painter.drawLine(QLineF(0, step * 1.2, area.width(), step * 1.2));
  painter.drawLine(QLineF(0, area.height() - step * 1.2, area.width(), area.height() - step * 1.2));
  const QString footer = QStringLiteral("Стр. %1 из %2").arg(page).arg(pages);
  painter.drawText(QPointF((area.width() - metrics.horizontalAdvance(footer)) / 2,
                           area.height() - metrics.descent()),
                   footer);
}

// The box's text on a device's pages (inside its margins) under `subject`: the lines, the type and
// how many printed lines a page takes. It needs the device's measures only, not a print job.
struct Sheet {
  Sheet(QPagedPaintDevice& device, const QPlainTextEdit& box, const QString& subject,
        bool selectionOnly)
      : device(device),
        subject(subject),
        lines(box, selectionOnly),
        font(PaperFont(box.font()), &device),
        metrics(font, &device),
        area(0, 0, device.width(), device.height()),
        step(metrics.lineSpacing()),
        bodyTop(step * 1.5),
        perPage(std::max(1, static_cast<int>((area.height() - 2 * bodyTop) / step))) {}

  QPagedPaintDevice& device;
  const QString subject;
  const HistoryLines lines;
  const QFont font;
  const QFontMetricsF metrics;
  const QRectF area;
  const qreal step;
  const qreal bodyTop;
  const int perPage;
};

// Lays every line out once to count the pages that every footer names; nothing when the user
// cancelled. Only one line is held at a time.
std::optional<int> CountPages(const Sheet& sheet, Progress& progress) {
  qint64 printedLines = 0;
  int laidOut = 0;
  const bool counted = sheet.lines.ForEach([&](const QString& text) {
    QTextLayout layout(text, sheet.font, &sheet.device);
    Wrap(layout, sheet.area.width());
    printedLines += PrintedLines(layout);
    return progress.LaidOut(++laidOut, sheet.lines.Count());
  });
  if (!counted) return std::nullopt;
  return static_cast<int>(std::max<qint64>(1, (printedLines + sheet.perPage - 1) / sheet.perPage));
}

// Lays the lines out again and paints the pages that `pages` names, or all; false when the user
// cancelled.
bool PaintPages(QPainter& painter, const Sheet& sheet, int pageCount, const QPageRanges& pages,
                Progress& progress) {
  painter.setFont(sheet.font);
  painter.setPen(QPen(Qt::black, sheet.device.logicalDpiY() / 144.0));  // half a point
  const QString header = Header(sheet.subject);
  int page = 0;
  int row = sheet.perPage;
  bool painting = false;
  bool anyPainted = false;
  // Before each printed line: a new page when the last one is full.
  const auto nextRow = [&] {
    if (row < sheet.perPage) return true;
    if (page > 0 && !progress.Printed(page, pageCount)) return false;
    ++page;
    row = 0;
    painting = pages.isEmpty() || pages.contains(page);
    if (painting) {
      if (anyPainted) sheet.device.newPage();
      anyPainted = true;
      PaintFrame(painter, sheet.metrics, sheet.area, header, page, pageCount);
    }
    return true;
  };
  const bool printed = sheet.lines.ForEach([&](const QString& text) {
    QTextLayout layout(text, sheet.font, &sheet.device);
    Wrap(layout, sheet.area.width());
    for (int i = 0; i < PrintedLines(layout); ++i, ++row) {
      if (!nextRow()) return false;
      if (painting && i < layout.lineCount()) {
        layout.lineAt(i).draw(&painter, QPointF(0, sheet.bodyTop + row * sheet.step));
      }
    }
    return true;
  });
  if (!printed) return false;
  if (page == 0) nextRow();  // an empty history still has its page
  return progress.Printed(page, pageCount);
}

// A print job the user cancelled once it had begun: the platform withdraws it where it can. Where
// it cannot, a print to a file is ended and its file removed; a printer's job that cannot be
// withdrawn is said to have gone out with the pages painted so far.
void Withdraw(QPrinter& printer, QPainter& painter) {
  if (printer.abort()) return;
  const QString file = printer.outputFileName();
  painter.end();
  if (!file.isEmpty()) {
    QFile::remove(file);
    return;
  }
  throw std::runtime_error(
      "Печать не отменена полностью: принтер получил страницы, подготовленные до отмены");
}

// The folder of the last PDF saved in this run; the next one is offered there.
QString& LastPdfFolder() {
  static QString folder;
  return folder;
}

}  // namespace

QString TabCaptionOf(const QWidget& widget) {
  for (QWidget* page = widget.parentWidget(); page != nullptr; page = page->parentWidget()) {
    // A page's parent is the page control's stack of pages.
    QWidget* stack = page->parentWidget();
    if (auto* tabs =
            qobject_cast<QTabWidget*>(stack != nullptr ? stack->parentWidget() : nullptr)) {
      const int index = tabs->indexOf(page);
      if (index >= 0) return tabs->tabText(index);
    }
  }
  return {};
}

void PrintText(QPlainTextEdit& box, const QString& subject) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(A4Portrait());
  printer.setDocName(subject);
  const bool selection = box.textCursor().hasSelection();
  if (selection) printer.setPrintRange(QPrinter::Selection);
  QPrintDialog dialog(&printer, box.window());
  dialog.setObjectName(QStringLiteral("PrintDialog"));
  dialog.setOption(QAbstractPrintDialog::PrintSelection, selection);
  if (dialog.exec() != QDialog::Accepted) return;

  const Sheet sheet(printer, box, subject, printer.printRange() == QPrinter::Selection);
  const QPageRanges pages =
      printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
  // The pages are counted before the job begins: a Cancel meanwhile sends nothing.
  Progress progress(box.window());
  const std::optional<int> pageCount = CountPages(sheet, progress);
  if (!pageCount) return;
  QPainter painter;
  if (!painter.begin(&printer)) throw PrinterFailure();
  if (!PaintPages(painter, sheet, *pageCount, pages, progress)) {
    Withdraw(printer, painter);
    return;
  }
  if (!painter.end() || printer.printerState() == QPrinter::Error) throw PrinterFailure();
}

void SaveTextAsPdf(QPlainTextEdit& box, const QString& subject, const QString& name) {
  const QString file = name + QStringLiteral(".pdf");
  const QString offered = LastPdfFolder().isEmpty() ? file : QDir(LastPdfFolder()).filePath(file);
  FileDialog dialog(box.window(), FileDialog::Kind::Save, QStringLiteral("PdfDialog"),
                    {QStringLiteral("pdf"), offered});
  const std::optional<QString> path = dialog.Ask();
  if (!path) return;
  LastPdfFolder() = QFileInfo(*path).absolutePath();
  WriteTextPdf(box, subject, *path);
}

bool WriteTextPdf(const QPlainTextEdit& box, const QString& subject, const QString& path) {
  return WriteFileAtomically(path, [&box, &subject](QIODevice& file) {
    QPdfWriter pdf(&file);
    pdf.setPageLayout(A4Portrait());
    pdf.setTitle(subject);
    pdf.setCreator(QCoreApplication::applicationName());
    const Sheet sheet(pdf, box, subject, box.textCursor().hasSelection());
    Progress progress(box.window());
    const std::optional<int> pageCount = CountPages(sheet, progress);
    if (!pageCount) return false;
    QPainter painter(&pdf);
    // The painter ends, and the file gets the PDF's trailer, before the file is put in place.
    return PaintPages(painter, sheet, *pageCount, {}, progress);
  });
}

// A history still coming in is made whole before its pages are laid out.
void PrintHistory(HistoryLog& log) {
  log.MakeWhole();
  PrintText(log, Subject(log));
}

void SaveHistoryAsPdf(HistoryLog& log) {
  log.MakeWhole();
  const QString tab = TabCaptionOf(log);
  SaveTextAsPdf(log, Subject(log), tab.isEmpty() ? QStringLiteral("История") : tab);
}

bool WriteHistoryPdf(const HistoryLog& log, const QString& path) {
  log.MakeWhole();
  return WriteTextPdf(log, Subject(log), path);
}

void SetPrintProgressHookForTests(PrintProgressHook hook) {
  ProgressHook() = std::move(hook);
}

}  // namespace common

namespace common {

QString PageHeader(const QString& subject) {
  return Header(subject);
}

void PaintPageFrame(QPainter& painter, const QFontMetricsF& metrics, const QRectF& area,
                    const QString& header, int page, int pages) {
  PaintFrame(painter, metrics, area, header, page, pages);
}

}  // namespace common
