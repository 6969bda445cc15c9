// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/printing/table_printer.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "common/ui/history/history_log.h"

namespace common {
namespace {

// All sizes are in millimetres from the paper's edge: 20 mm on the left, 5 mm elsewhere.
constexpr double kLeftMargin = 20;  // mm, for binding
constexpr double kMargin = 5;
constexpr double kTitleBand = 10;  // above the table on the first page
constexpr double kFootBand = 8;
// A cell's lines are 1.6 text heights apart: at a height of 2 mm, 3.2 mm.
constexpr double kLinePitch = 1.6;  // lines of a cell, in text heights

// The explicit size means the text needs no terminating NUL.
QString Q(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The margins are zero because the painter places everything itself, measured from the paper's
// edge (setFullPage).
QPageLayout A4(QPageLayout::Orientation orientation) {
  return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(0, 0, 0, 0),
                     QPageLayout::Millimeter);
}

QSizeF PaperSize(QPageLayout::Orientation orientation) {
  const QSizeF upright = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
  return orientation == QPageLayout::Portrait ? upright : upright.transposed();
}

// A4 portrait leaves 210 − 20 − 5 = 185 mm, so a form up to 185 mm wide stays upright; a wider one
// goes landscape and is scaled down if it is still too wide.
QPageLayout::Orientation OrientationFor(const TableForm& form) {
  return form.Width() <= PaperSize(QPageLayout::Portrait).width() - kLeftMargin - kMargin
             ? QPageLayout::Portrait
             : QPageLayout::Landscape;
}

// The form on pages of one device, measured in millimetres and drawn in the device's units.
class FormPainter {
 public:
  // The members are set up in declaration order, so perMm_ and scale_ are ready before FontOf uses
  // them. A form 300 mm wide in landscape gets a scale of (297 − 25) / 300 ≈ 0.907; a narrower
  // form keeps 1.
  FormPainter(const TableForm& form, QPaintDevice& device, QPageLayout::Orientation orientation,
              const QString& fileName)
      : form_(form),
        fileName_(fileName),
        perMm_(device.logicalDpiX() / 25.4),
        paper_(PaperSize(orientation)),
        scale_(std::min(1.0, (paper_.width() - kLeftMargin - kMargin) / form.Width())),
        text_(FontOf(TableForm::kTextHeight, device)),
        title_(FontOf(TableForm::kTitleHeight, device)) {
    // Each cell is counted at the index one past its row, and the counts are then summed.
    // cellsOfRow_[r] becomes the index of row r's first cell, and the last entry is the total.
    // With 2, 0 and 3 cells, [0,2,0,3] becomes [0,2,2,5]. This holds only when the cells are
    // sorted by row.
    cellsOfRow_.assign(form.rowHeights.size() + 1, 0);
    for (const FormCell& cell : form.cells) ++cellsOfRow_[cell.row + 1];
    for (std::size_t row = 1; row < cellsOfRow_.size(); ++row) {
      cellsOfRow_[row] += cellsOfRow_[row - 1];
    }
    // Paginate measures the note with text_, so it runs after the fonts are made.
    Paginate(device);
  }

  int Pages() const { return static_cast<int>(pages_.size()); }

  // page counts from zero; PaintForm starts each new page before this call.
  void Paint(QPainter& painter, int page) const {
    // The pen is 0.3 mm wide in device units.
    painter.setPen(QPen(Qt::black, 0.3 * perMm_));  // the grid's lines, 0,3 mm
    const Page& p = pages_[page];
    double top = kMargin;
    // Only the first page carries the title band, just as Paginate starts its first page 10 mm
    // lower.
    if (page == 0) {
      painter.setFont(title_);
      DrawLine(painter, Q(form_.title),
               QRectF(Mm(kLeftMargin), Mm(kMargin), Mm(form_.Width() * scale_), Mm(kTitleBand)),
               Qt::AlignCenter);
      top += kTitleBand;
    }
    painter.setFont(text_);
    // A page holding only the note (first == end == rows) repeats no heading.
    if (p.end > p.first || page == 0) {  // an empty table still shows its heading
      PaintRows(painter, 0, form_.headerRows, top);
      top += HeightOf(0, form_.headerRows);
      PaintRows(painter, p.first, p.end, top);
      top += HeightOf(p.first, p.end);
    }
    if (p.note) {
      painter.drawText(NoteRect(top), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                       Q(form_.note));
    }
    // In portrait the foot starts at 297 − 5 − 8 = 284 mm.
    const double footTop = paper_.height() - kMargin - kFootBand;
    const QRectF foot(Mm(kLeftMargin), Mm(footTop), Mm(paper_.width() - kLeftMargin - kMargin),
                      Mm(kFootBand));
    DrawLine(painter, fileName_, foot, Qt::AlignLeft | Qt::AlignVCenter);
    DrawLine(painter, QStringLiteral("Лист %1 из %2").arg(page + 1).arg(Pages()), foot,
             Qt::AlignRight | Qt::AlignVCenter);
  }

 private:
  struct Page {
    int first;  // body rows [first, end)
    int end;
    bool note;
  };

  // The cap height is measured at 1000 pixels to get the cap height per pixel. The pixel size is
  // then chosen so the capitals stand capHeight mm high, scaled. At 2 mm, scale 1, 47.2 units per
  // mm and a ratio of 0.7, that is 135 pixels. The 0.1 floor guards a zero ratio; the size is at
  // least 1 pixel.
  QFont FontOf(double capHeight, QPaintDevice& device) const {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(1000);
    const double capPerPixel = QFontMetricsF(font, &device).capHeight() / 1000;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(capHeight * scale_ * perMm_ /
                                                               std::max(capPerPixel, 0.1)))));
    return font;
  }

  double Mm(double mm) const { return mm * perMm_; }
  // The height of rows [first, end) in mm, scaled.
  double HeightOf(int first, int end) const { return (form_.Top(end) - form_.Top(first)) * scale_; }
  // The rectangle is a whole paper high, so measuring and wrapping are bounded by its width only.
  QRectF NoteRect(double top) const {
    return QRectF(Mm(kLeftMargin), Mm(top + kMargin), Mm(form_.Width() * scale_),
                  Mm(paper_.height()));
  }

  // Pages of as many rows as fit between the heading and the foot; the note after the last row,
  // on a page of its own where it does not fit under it.
  void Paginate(QPaintDevice& device) {
    const int rows = static_cast<int>(form_.rowHeights.size());
    const double bottom = paper_.height() - kMargin - kFootBand;
    const double heading = HeightOf(0, form_.headerRows);
    int first = form_.headerRows;
    // The first page's body starts below the title band.
    double top = kMargin + kTitleBand;
    // The loop runs at least once, so a table with no body rows still gets a page for its heading.
    do {
      double height = top + heading;
      int end = first;
      // The end == first case puts at least one row on every page, even one taller than the space,
      // so first always advances.
      while (end < rows && (end == first || height + form_.rowHeights[end] * scale_ <= bottom)) {
        height += form_.rowHeights[end] * scale_;
        ++end;
      }
      pages_.push_back({first, end, false});
      first = end;
      top = kMargin;
      // After the last row, the note is measured where that page's rows end (height). If its
      // wrapped text would cross the foot's top, it gets a page of its own, {rows, rows, true}.
      if (first == rows) {
        bool fits = true;
        if (!form_.note.empty()) {
          // The note is measured with the device's metrics, the same ones it is painted with.
          const QFontMetricsF metrics(text_, &device);
          const QRectF needed = metrics.boundingRect(
              NoteRect(height), Qt::AlignLeft | Qt::TextWordWrap, Q(form_.note));
          fits = needed.bottom() <= Mm(bottom);
          if (fits) pages_.back().note = true;
        }
        if (!fits) pages_.push_back({rows, rows, true});
      }
    } while (first < rows);
  }

  void PaintRows(QPainter& painter, int first, int end, double top) const {
    for (const GridLine& line : GridLines(form_, first, end)) {
      painter.drawLine(QPointF(Mm(kLeftMargin + line.x1 * scale_), Mm(top + line.y1 * scale_)),
                       QPointF(Mm(kLeftMargin + line.x2 * scale_), Mm(top + line.y2 * scale_)));
    }
    const double pitch = Mm(TableForm::kTextHeight * kLinePitch * scale_);
    const double pad = Mm(TableForm::kPadding * scale_);
    // The prefix sums give the cells of rows [first, end) as one run of the cells.
    for (auto cell = form_.cells.begin() + cellsOfRow_[first];
         cell != form_.cells.begin() + cellsOfRow_[end]; ++cell) {
      if (cell->text.empty()) continue;
      const QRectF rect(Mm(kLeftMargin + form_.Left(cell->column) * scale_),
                        Mm(top + (form_.Top(cell->row) - form_.Top(first)) * scale_),
                        Mm(form_.CellWidth(*cell) * scale_),
                        Mm(HeightOf(cell->row, std::min(cell->row + cell->rows, end))));
      const std::vector<std::string> lines = TextLines(cell->text);
      const Qt::Alignment align = cell->align == FormCell::Align::Left    ? Qt::AlignLeft
                                  : cell->align == FormCell::Align::Right ? Qt::AlignRight
                                                                          : Qt::AlignHCenter;
      // The lines are centred in the cell: three lines start 1.5 pitches above its middle.
      double lineTop = rect.center().y() - pitch * static_cast<double>(lines.size()) / 2;
      for (const std::string& line : lines) {
        const QRectF room(rect.left() + pad, lineTop, rect.width() - 2 * pad, pitch);
        // A line surely narrower than its room is not measured: no letter is wider than 1,35
        // of its height.
        const bool fits =
            1.35 * EstimatedWidth(line, TableForm::kTextHeight * scale_) <= room.width() / perMm_;
        DrawLine(painter, Q(line), room, align, fits);
        lineTop += pitch;
      }
    }
  }

  // One line of text in `rect`, drawn narrower where it is wider than the rectangle.
  static void DrawLine(QPainter& painter, const QString& text, const QRectF& rect,
                       Qt::Alignment align, bool fits = false) {
    const double width =
        fits ? 0 : QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(text);
    if (width <= rect.width()) {
      painter.drawText(rect, int(align) | Qt::TextSingleLine | Qt::TextDontClip, text);
      return;
    }
    // save and restore keep the squeeze off later drawing.
    painter.save();
    painter.translate(rect.left(), 0);
    painter.scale(rect.width() / width, 1);
    painter.drawText(QRectF(0, rect.top(), width, rect.height()),
                     int((align & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft) | Qt::TextSingleLine |
                         Qt::TextDontClip,
                     text);
    painter.restore();
  }

  // This is a reference: the form must outlive the painter.
  const TableForm& form_;
  const QString fileName_;
  const double perMm_;
  const QSizeF paper_;
  const double scale_;
  const QFont text_;
  const QFont title_;
  std::vector<std::size_t> cellsOfRow_;  // the first cell of each row, cells being row by row
  std::vector<Page> pages_;
};

// The device opens with one page, so newPage is called only before the second and later pages.
void PaintForm(QPainter& painter, QPagedPaintDevice& device, const TableForm& form,
               QPageLayout::Orientation orientation, const QString& fileName) {
  const FormPainter pages(form, device, orientation, fileName);
  for (int page = 0; page < pages.Pages(); ++page) {
    if (page > 0) device.newPage();
    pages.Paint(painter, page);
  }
}

}  // namespace

void PrintForm(QWidget* window, const TableForm& form, const QString& fileName) {
  QPrinter printer(QPrinter::HighResolution);
  const QPageLayout::Orientation orientation = OrientationFor(form);
  // With full page, the device's coordinates start at the paper's edge, matching the zero margins.
  printer.setFullPage(true);
  printer.setPageLayout(A4(orientation));
  printer.setDocName(Q(form.title));
  QPrintDialog dialog(&printer, window);
  dialog.setObjectName(QStringLiteral("PrintDialog"));
  // A cancelled dialog prints nothing.
  if (dialog.exec() != QDialog::Accepted) return;
  QPainter painter;
  if (!painter.begin(&printer)) throw std::runtime_error("Печать не выполнена: ошибка принтера");
  PaintForm(painter, printer, form, orientation, fileName);
  // Either a failed end or the printer's error state is reported as a printer failure.
  if (!painter.end() || printer.printerState() == QPrinter::Error) {
    throw std::runtime_error("Печать не выполнена: ошибка принтера");
  }
}

void WriteFormPdf(const TableForm& form, const QString& fileName, const QString& path) {
  WriteFileAtomically(path, [&](QIODevice& file) {
    QPdfWriter pdf(&file);
    pdf.setTitle(Q(form.title));
    // At 1200 dpi a millimetre is about 47.2 units, which perMm_ and the fonts use.
    pdf.setResolution(1200);
    const QPageLayout::Orientation orientation = OrientationFor(form);
    pdf.setPageLayout(A4(orientation));
    QPainter painter(&pdf);
    PaintForm(painter, pdf, form, orientation, fileName);
    // The painter is ended inside the callback, so the PDF is finished while the file is still
    // open, and the result of end() is returned.
    return painter.end();
  });
}

}  // namespace common
