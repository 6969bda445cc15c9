// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/printing/table_printer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableView>
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "common/ui/app/file_dialogs.h"
#include "common/ui/history/history_log.h"
#include "common/ui/printing/history_printer.h"

namespace common {
namespace {

QPageLayout A4(QPageLayout::Orientation orientation) {
  return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(20, 20, 20, 20),
                     QPageLayout::Millimeter);
}

// The view's type is sized in screen pixels (96 to the inch); paper takes the same size in points.
QFont PaperFontOf(const QTableView& view) {
  QFont font = view.font();
  if (font.pixelSize() > 0) font.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
  return font;
}

// The table measured for one device: the width of each column, the height of a row, and where a
// cell another covers lies.
class PaperTable {
 public:
  PaperTable(const QTableView& view, int headerRows, QPaintDevice& device)
      : model_(*view.model()),
        headerRows_(std::min(headerRows, model_.rowCount())),
        font_(PaperFontOf(view), &device),
        bold_(font_),
        metrics_(font_, &device),
        pad_(metrics_.averageCharWidth()),
        rowHeight_(metrics_.lineSpacing() * 1.5),
        widths_(model_.columnCount(), 0),
        covered_(static_cast<std::size_t>(model_.rowCount()) * model_.columnCount(), 0) {
    bold_.setBold(true);
    const QFontMetricsF boldMetrics(bold_, &device);
    struct Wide {
      int column, columns;
      qreal width;
    };
    std::vector<Wide> spanned;
    for (int row = 0; row < model_.rowCount(); ++row) {
      for (int column = 0; column < model_.columnCount(); ++column) {
        if (Covered(row, column)) continue;
        const int rows = std::max(1, view.rowSpan(row, column));
        const int columns = std::max(1, view.columnSpan(row, column));
        for (int r = row; r < row + rows && r < model_.rowCount(); ++r) {
          for (int c = column; c < column + columns && c < model_.columnCount(); ++c) {
            if (r != row || c != column) covered_[Index(r, c)] = 1;
          }
        }
        spans_.push_back({row, column, rows, columns});
        const QString text = Text(row, column);
        const qreal width =
            (IsBold(row, column) ? boldMetrics : metrics_).horizontalAdvance(text) + 2 * pad_;
        if (columns == 1) {
          widths_[column] = std::max(widths_[column], width);
        } else {
          spanned.push_back({column, columns, width});
        }
      }
    }
    // A joined cell too narrow for its text widens its columns alike.
    for (const Wide& wide : spanned) {
      qreal sum = 0;
      for (int c = wide.column; c < wide.column + wide.columns; ++c) sum += widths_[c];
      if (sum >= wide.width) continue;
      for (int c = wide.column; c < wide.column + wide.columns; ++c) {
        widths_[c] += (wide.width - sum) / wide.columns;
      }
    }
  }

  qreal Width() const {
    qreal width = 0;
    for (const qreal w : widths_) width += w;
    return width;
  }
  int Rows() const { return model_.rowCount(); }
  int HeaderRows() const { return headerRows_; }
  qreal RowHeight() const { return rowHeight_; }
  const QFontMetricsF& Metrics() const { return metrics_; }
  const QFont& Font() const { return font_; }

  // Paints the rows [first, end) from the top of `painter`'s space, cell by cell.
  void PaintRows(QPainter& painter, int first, int end, qreal top) const {
    for (const Span& span : spans_) {
      if (span.row < first || span.row >= end) continue;
      qreal left = 0;
      for (int c = 0; c < span.column; ++c) left += widths_[c];
      qreal width = 0;
      for (int c = span.column; c < span.column + span.columns; ++c) width += widths_[c];
      const int rows = std::min(span.rows, end - span.row);
      const QRectF cell(left, top + (span.row - first) * rowHeight_, width, rows * rowHeight_);
      painter.drawRect(cell);
      painter.setFont(IsBold(span.row, span.column) ? bold_ : font_);
      const QVariant alignment = model_.index(span.row, span.column).data(Qt::TextAlignmentRole);
      const int flags =
          alignment.isValid() ? alignment.toInt() : int(Qt::AlignLeft | Qt::AlignVCenter);
      painter.drawText(cell.adjusted(pad_, 0, -pad_, 0), flags | Qt::TextSingleLine,
                       Text(span.row, span.column));
    }
  }

 private:
  struct Span {
    int row, column, rows, columns;
  };
  std::size_t Index(int row, int column) const {
    return static_cast<std::size_t>(row) * model_.columnCount() + column;
  }
  bool Covered(int row, int column) const { return covered_[Index(row, column)] != 0; }
  QString Text(int row, int column) const {
    return model_.index(row, column).data(Qt::DisplayRole).toString();
  }
  bool IsBold(int row, int column) const {
    const QVariant font = model_.index(row, column).data(Qt::FontRole);
    return font.isValid() && font.value<QFont>().bold();
  }

  const QAbstractItemModel& model_;
  const int headerRows_;
  const QFont font_;
  QFont bold_;
  const QFontMetricsF metrics_;
  const qreal pad_;
  const qreal rowHeight_;
  std::vector<qreal> widths_;
  std::vector<char> covered_;
  std::vector<Span> spans_;
};

// Turns the page where the table is wider than the upright page.
void ChooseOrientation(QPagedPaintDevice& device, const QTableView& view, int headerRows) {
  device.setPageLayout(A4(QPageLayout::Portrait));
  const PaperTable table(view, headerRows, device);
  if (table.Width() > device.width()) device.setPageLayout(A4(QPageLayout::Landscape));
}

// Paints every page of the table; the device's layout is chosen.
void PaintTable(QPainter& painter, QPagedPaintDevice& device, const QTableView& view,
                int headerRows, const QString& subject) {
  const PaperTable table(view, headerRows, device);
  const QRectF area(0, 0, device.width(), device.height());
  const QFontMetricsF& metrics = table.Metrics();
  const qreal bodyTop = metrics.lineSpacing() * 1.5;
  // A table wider than the page is drawn smaller, whole.
  const qreal scale = std::min<qreal>(1, area.width() / std::max<qreal>(table.Width(), 1));
  const qreal rowHeight = table.RowHeight() * scale;
  const int heading = table.HeaderRows();
  const int perPage =
      std::max(1, static_cast<int>((area.height() - 2 * bodyTop) / rowHeight) - heading);
  const int bodyRows = table.Rows() - heading;
  const int pages = std::max(1, (bodyRows + perPage - 1) / perPage);
  const QString header = PageHeader(subject);
  painter.setPen(QPen(Qt::black, device.logicalDpiY() / 144.0));  // half a point
  for (int page = 1; page <= pages; ++page) {
    if (page > 1) device.newPage();
    painter.setFont(table.Font());
    PaintPageFrame(painter, metrics, area, header, page, pages);
    painter.save();
    painter.translate(0, bodyTop);
    painter.scale(scale, scale);
    table.PaintRows(painter, 0, heading, 0);
    const int first = heading + (page - 1) * perPage;
    table.PaintRows(painter, first, std::min(first + perPage, table.Rows()),
                    heading * table.RowHeight());
    painter.restore();
  }
}

}  // namespace

void PrintTable(const QTableView& view, int headerRows, const QString& subject) {
  QPrinter printer(QPrinter::HighResolution);
  ChooseOrientation(printer, view, headerRows);
  printer.setDocName(subject);
  QPrintDialog dialog(&printer, view.window());
  dialog.setObjectName(QStringLiteral("PrintDialog"));
  if (dialog.exec() != QDialog::Accepted) return;
  QPainter painter;
  if (!painter.begin(&printer)) throw std::runtime_error("Печать не выполнена: ошибка принтера");
  PaintTable(painter, printer, view, headerRows, subject);
  if (!painter.end() || printer.printerState() == QPrinter::Error) {
    throw std::runtime_error("Печать не выполнена: ошибка принтера");
  }
}

void SaveTableAsPdf(const QTableView& view, int headerRows, const QString& subject,
                    const QString& name) {
  static QString lastFolder;  // the next PDF is offered where the last one went
  const QString file = name + QStringLiteral(".pdf");
  FileDialog dialog(
      view.window(), FileDialog::Kind::Save, QStringLiteral("PdfDialog"),
      {QStringLiteral("pdf"), lastFolder.isEmpty() ? file : lastFolder + u'/' + file});
  const std::optional<QString> path = dialog.Ask();
  if (!path) return;
  lastFolder = QFileInfo(*path).absolutePath();
  WriteTablePdf(view, headerRows, subject, *path);
}

void WriteTablePdf(const QTableView& view, int headerRows, const QString& subject,
                   const QString& path) {
  WriteFileAtomically(path, [&](QIODevice& file) {
    QPdfWriter pdf(&file);
    pdf.setTitle(subject);
    pdf.setCreator(QCoreApplication::applicationName());
    ChooseOrientation(pdf, view, headerRows);
    QPainter painter(&pdf);
    PaintTable(painter, pdf, view, headerRows, subject);
    return painter.end();
  });
}

}  // namespace common
