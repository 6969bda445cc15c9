#include "rebarcalc/ui/steel_table_model.h"

#include <QBrush>
#include <QFont>
#include <QTableView>

#include "common/numbers.h"

namespace rebarcalc {
namespace {

// The heading's cells, set off from the body as a printed form sets them off.
const QColor kHeadingColour{236, 233, 216};

// A table of nothing, until the first list is read.
class EmptyTable : public TextTable {
 public:
  int RowCount() const override { return 0; }
  int ColumnCount() const override { return 0; }
  int HeaderRows() const override { return 0; }
  std::string Cell(int, int, const common::Separators&) const override { return {}; }
  std::vector<CellSpan> Spans() const override { return {}; }
  bool IsNumber(int, int) const override { return false; }
  bool IsEmphasised(int) const override { return false; }
};

}  // namespace

SteelTableModel::SteelTableModel(const QFont& font, QObject* parent)
    : QAbstractTableModel(parent), table_(std::make_unique<EmptyTable>()), bold_(font) {
  bold_.setBold(true);
}

void SteelTableModel::SetTable(std::unique_ptr<const TextTable> table) {
  beginResetModel();
  table_ = std::move(table);
  endResetModel();
}

int SteelTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : table_->RowCount();
}

int SteelTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : table_->ColumnCount();
}

QVariant SteelTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int row = index.row();
  const bool heading = row < table_->HeaderRows();
  switch (role) {
    case Qt::DisplayRole: {
      const std::string text = table_->Cell(row, index.column(), common::RegionalSeparators());
      return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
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
  view->clearSpans();
  for (const CellSpan& span : table.Spans()) {
    view->setSpan(span.row, span.column, span.rows, span.columns);
  }
}

}  // namespace rebarcalc
