// SPDX-License-Identifier: GPL-3.0-or-later
#include "rebarcalc/ui/steel_table_model.h"

#include <QBrush>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>
#include <vector>

#include "common/numbers/numbers.h"
#include "common/ui/history/history_log.h"
#include "rebarcalc/steel_forms.h"
#include "rebarcalc/steel_list_file.h"
#ifdef HAVE_DXF
#include "common/forms/table_dxf.h"
#endif

namespace rebarcalc {
namespace {

// The heading's cells, set off from the body as a printed form sets them off.
const QColor kHeadingColour{236, 233, 216};

// A table of nothing, until the first list is read.
class EmptyTable : public TextTable {
 public:
  // Zero rows and columns, so a view given the model before SetTable shows an empty grid and
  // data() is never asked for a cell.
  int RowCount() const override { return 0; }
  int ColumnCount() const override { return 0; }
  int HeaderRows() const override { return 0; }
  std::string Cell(int, int, const common::Separators&) const override { return {}; }
  std::vector<CellSpan> Spans() const override { return {}; }
  bool IsNumber(int, int) const override { return false; }
  bool IsEmphasised(int) const override { return false; }
  std::string Title() const override { return {}; }
  double ColumnWidth(int) const override { return 0; }
  double RowHeight(int) const override { return 0; }
};

// A cell's text on one line: a heading broken into lines for paper is one line on the screen.
QString ShownText(const TextTable& table, int row, int column) {
  // Numbers take the regional separators here, as in printing; the DXF output below uses a fixed
  // comma instead.
  const std::string text = table.Cell(row, column, common::RegionalSeparators());
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).replace(u'\n', u' ');
}

}  // namespace

// bold_ is a copy of the view's font made bold, handed out for emphasised rows so the totals keep
// the view's family and size.
SteelTableModel::SteelTableModel(const QFont& font, QObject* parent)
    : QAbstractTableModel(parent), table_(std::make_unique<EmptyTable>()), bold_(font) {
  bold_.setBold(true);
}

void SteelTableModel::SetTable(std::unique_ptr<const TextTable> table) {
  // The reset brackets the swap, so views drop their indexes before the old table is freed; spans
  // and column widths are not part of the model and need ShowSpans afterwards.
  beginResetModel();
  table_ = std::move(table);
  endResetModel();
}

int SteelTableModel::rowCount(const QModelIndex& parent) const {
  // A valid parent means a child level, which this flat table does not have.
  return parent.isValid() ? 0 : table_->RowCount();
}

int SteelTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : table_->ColumnCount();
}

QVariant SteelTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int row = index.row();
  // The first HeaderRows rows are the heading: centred and shaded whatever their content; body
  // cells align right only where the table calls them numbers.
  const bool heading = row < table_->HeaderRows();
  switch (role) {
    case Qt::DisplayRole:
      return ShownText(*table_, row, index.column());
    case Qt::TextAlignmentRole:
      if (heading) return int(Qt::AlignCenter);
      return table_->IsNumber(row, index.column()) ? int(Qt::AlignRight | Qt::AlignVCenter)
                                                   : int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::FontRole:
      return table_->IsEmphasised(row) ? QVariant(bold_) : QVariant();
    case Qt::BackgroundRole:
      return heading ? QVariant(QBrush(kHeadingColour)) : QVariant();
    default:
      return {};
  }
}

void ShowSpans(QTableView* view, const TextTable& table) {
  // Starts from no spans, so none of the last table's joins carry over to this one.
  view->clearSpans();
  for (const CellSpan& span : table.Spans()) {
    view->setSpan(span.row, span.column, span.rows, span.columns);
  }
  // A sample of the rows, so that a list of thousands is not measured whole after every edit.
  constexpr int kMeasuredRows = 200;
  // Example: 1000 rows with 2 heading rows measure rows 0 to 201 and then row 999; a table of 150
  // rows is measured whole and gets no extra row.
  std::vector<int> rows;
  for (int row = 0; row < std::min(table.RowCount(), table.HeaderRows() + kMeasuredRows); ++row) {
    rows.push_back(row);
  }
  if (table.RowCount() > static_cast<int>(rows.size())) rows.push_back(table.RowCount() - 1);
  QFont boldFont = view->font();
  boldFont.setBold(true);
  const QFontMetrics plain(view->font());
  const QFontMetrics bold(boldFont);
  const int padding = 2 * plain.averageCharWidth();
  // Every column starts at three average characters, so an empty column stays visible; padding
  // adds two characters to each measured text.
  std::vector<int> widths(table.ColumnCount(), 3 * plain.averageCharWidth());
  const auto widthOf = [&](int row, int column) {
    return (table.IsEmphasised(row) ? bold : plain)
               .horizontalAdvance(ShownText(table, row, column)) +
           padding;
  };
  for (int column = 0; column < table.ColumnCount(); ++column) {
    for (const int row : rows) {
      // Cells the view joins across several columns are skipped here: their text belongs to the
      // whole span, handled in the next loop.
      if (view->columnSpan(row, column) == 1)
        widths[column] = std::max(widths[column], widthOf(row, column));
    }
  }
  // A joined cell too narrow for its text widens its columns alike.
  for (const CellSpan& span : table.Spans()) {
    // Only joined heading cells are widened; body spans keep the widths their single cells gave.
    // The shortfall is split rounding up: 10 px over 3 columns adds 4 to each.
    if (span.columns < 2 || span.row >= table.HeaderRows()) continue;
    int sum = 0;
    for (int c = span.column; c < span.column + span.columns; ++c) sum += widths[c];
    const int missing = widthOf(span.row, span.column) - sum;
    if (missing <= 0) continue;
    for (int c = span.column; c < span.column + span.columns; ++c) {
      widths[c] += (missing + span.columns - 1) / span.columns;
    }
  }
  for (int column = 0; column < table.ColumnCount(); ++column) {
    view->setColumnWidth(column, widths[column]);
  }
}

QTableView* MakeTableView(QWidget* parent, const char* name) {
  auto* view = new QTableView(parent);
  view->setObjectName(QString::fromLatin1(name));
  // Rows are the font's line height plus 6 px, whatever the platform's default section size.
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
  return view;
}

QTableView* MakeReadOnlyTableView(QWidget* parent, const char* name, QAbstractItemModel* model) {
  QTableView* view = MakeTableView(parent, name);
  view->setModel(model);
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setWordWrap(false);
  return view;
}

namespace {

void WriteBytes(const QString& path, const std::string& bytes) {
  // The bytes are made whole before the file is touched; the atomic writer handles opening and
  // replacing `path`.
  common::WriteFileAtomically(path, [&bytes](QIODevice& file) {
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return true;
  });
}

}  // namespace

void WriteTableCsv(const QString& path, const TextTable& table, const std::string& note) {
  // Decimal separator from the user's region and an empty grouping, so a spreadsheet in the same
  // locale reads the numbers as numbers.
  WriteBytes(path, TableCsvBytes(table, {common::RegionalSeparators().decimal, {}}, note));
}

#ifdef HAVE_DXF
void WriteTableDxf(const QString& path, const TextTable& table, const std::string& note) {
  // A fixed decimal comma with no grouping, whatever the user's region, as a drawing's numbers are
  // written.
  WriteBytes(path, common::TableDxfBytes(FormOf(table, {",", {}}, note)));
}
#endif

}  // namespace rebarcalc
