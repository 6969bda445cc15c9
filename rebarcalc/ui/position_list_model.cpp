// SPDX-License-Identifier: GPL-3.0-or-later
#include "rebarcalc/ui/position_list_model.h"

#include <QBrush>
#include <QColor>
#include <QUndoCommand>
#include <QUndoStack>
#include <algorithm>

#include "common/numbers/cp1251.h"
#include "common/numbers/numbers.h"

namespace rebarcalc {
namespace {

// A cell that cannot be used: the light red of a marked field.
const QColor kFaultColour{255, 200, 200};
// A cell that counts but is hardly what was meant: a light yellow, apart from the fault's red and
// from the peach of a misread field on the calculator tabs.
const QColor kWarningColour{255, 247, 170};

// One heading per column, indexed by the header's section.
const char* const kHeadings[PositionListModel::kColumns] = {
    "Элемент",  "Поз.",       "Класс", "Диаметр, мм",   "Длина, мм",
    "Кол., шт", "Примечание", "п.м.",  "Масса ед., кг", "Масса, кг"};

// Converts UTF-8 with the string's explicit length.
QString Q(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Replaces the rows [first, first + count) by `rows`; undone, puts the old rows back.
class ReplaceRows : public QUndoCommand {
 public:
  // The old rows are copied when the command is built, so it must be built before the change it
  // reverses, and [first, first + count) must lie inside the list.
  ReplaceRows(PositionListModel* model, int first, int count, std::vector<PositionText> rows,
              const QString& what)
      : QUndoCommand(what),
        model_(model),
        first_(first),
        old_(model->Positions().begin() + first, model->Positions().begin() + first + count),
        new_(std::move(rows)) {}

  // Redo and undo mirror each other. Inserting two rows at row 3: old_ is empty, so redo replaces
  // none at 3 with the two rows, and undo replaces those two rows with none.
  void redo() override { model_->Replace(first_, static_cast<int>(old_.size()), new_); }
  void undo() override { model_->Replace(first_, static_cast<int>(new_.size()), old_); }

 private:
  PositionListModel* model_;
  int first_;
  std::vector<PositionText> old_;
  std::vector<PositionText> new_;
};

}  // namespace

// Tabs and line breaks become blanks, characters Windows-1251 holds are kept, and any other
// character becomes one «?». A surrogate pair skips its second half: "a\tб" followed by an emoji
// becomes "a б?".
PositionText InCodePage(PositionText position) {
  for (std::string& cell : position.cells) {
    const QString text = Q(cell);
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
      const QChar c = text[i];
      if (c == u'\t' || c == u'\r' || c == u'\n') {
        kept += u' ';
      } else if (common::cp1251::Holds(c.unicode())) {
        kept += c;
      } else {
        kept += u'?';
        if (c.isHighSurrogate() && i + 1 < text.size()) ++i;  // one character, one «?»
      }
    }
    // A cell is rewritten only when something changed, so an untouched cell keeps its original
    // bytes.
    if (kept != text) cell = kept.toStdString();
  }
  return position;
}

// The check starts from the empty list, matching the empty positions_, so checked_ and positions_
// have the same number of rows from the start.
PositionListModel::PositionListModel(QUndoStack* undo, QObject* parent)
    : QAbstractTableModel(parent), undo_(undo), checked_(CheckPositions({})) {}

// A flat table: an item has no child rows.
int PositionListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(positions_.size());
}

int PositionListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

QVariant PositionListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int row = index.row();
  const int column = index.column();
  // checked_.positions is indexed by row; Replace keeps it the same length as positions_.
  const CheckedPosition& checked = checked_.positions[row];
  // The computed columns are right-aligned and show text only for a position the check marked
  // valid.
  if (column >= kPositionFieldCount) {
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole || !checked.valid) return {};
    // The masses as the tables print them: «Масса, кг» is «Кол.» × «Масса ед., кг» exactly.
    const long long thousandths = column == kPositionFieldCount ? checked.unitMass : checked.mass;
    // With two decimals the thousandths are truncated to hundredths: 12345 becomes 1234, shown as
    // 12.34; with three it is shown as 12.345.
    const long long units = checked.unitDecimals == 2 ? thousandths / 10 : thousandths;
    return Q(
        common::FormatNumber(static_cast<double>(units) / (checked.unitDecimals == 2 ? 100 : 1000),
                             0, checked.unitDecimals, common::RegionalSeparators()));
  }
  // A fault wins over a warning for both the tooltip and the colour.
  const std::string& fault = checked.faults[column];
  const std::string& warning = checked.warnings[column];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return Q(positions_[row].cells[column]);
    case Qt::ToolTipRole:
      if (!fault.empty()) return Q(fault);
      return warning.empty() ? QVariant() : QVariant(Q(warning));
    case Qt::BackgroundRole:
      if (!fault.empty()) return QBrush(kFaultColour);
      return warning.empty() ? QVariant() : QVariant(QBrush(kWarningColour));
    case Qt::TextAlignmentRole:
      // The mark and the class are left-aligned; the number cells are right-aligned.
      return column == static_cast<int>(PositionField::Mark) ||
                     column == static_cast<int>(PositionField::Class)
                 ? int(Qt::AlignLeft | Qt::AlignVCenter)
                 : int(Qt::AlignRight | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant PositionListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Rows are numbered from 1 in the vertical header.
  if (orientation == Qt::Vertical) return section + 1;
  return QString::fromUtf8(kHeadings[section]);
}

Qt::ItemFlags PositionListModel::flags(const QModelIndex& index) const {
  const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (!index.isValid()) return flags;
  // Steel by the running metre has no bar length.
  if (index.column() == static_cast<int>(PositionField::Length) &&
      checked_.positions[index.row()].runningMetres) {
    return flags;
  }
  // Only the typed columns are editable; the computed ones never are.
  return index.column() < kPositionFieldCount ? flags | Qt::ItemIsEditable : flags;
}

bool PositionListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Going through flags() also rejects the length of a running-metre position.
  if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
  PositionText position = positions_[index.row()];
  position.cells[index.column()] = value.toString().toStdString();
  // The comparison is made after conversion, so an edit that leaves the position unchanged returns
  // true without pushing an empty undo step.
  position = InCodePage(std::move(position));
  if (position == positions_[index.row()]) return true;
  Push(index.row(), 1, {position}, QStringLiteral("Правка ячейки"));
  return true;
}

void PositionListModel::Insert(int row, std::vector<PositionText> positions, const QString& what) {
  if (positions.empty()) return;
  // Each inserted position is converted to the code page; with count 0 the rows go in before
  // `row`.
  for (PositionText& position : positions) position = InCodePage(std::move(position));
  Push(row, 0, std::move(positions), what);
}

void PositionListModel::Remove(QList<int> rows) {
  if (rows.isEmpty()) return;
  // Sorting and removing duplicates lists each row once: {5, 2, 3, 3} becomes {2, 3, 5}. The loop
  // then removes row 5 alone, then rows 2–3 as one run of two.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  // The macro makes all the runs one undo step.
  undo_->beginMacro(QStringLiteral("Удаление позиций"));
  // From the bottom up, a run of neighbours at a time, so that the rows above keep their places.
  for (qsizetype end = rows.size(); end > 0;) {
    qsizetype start = end - 1;
    while (start > 0 && rows[start - 1] == rows[start] - 1) --start;
    Push(rows[start], static_cast<int>(end - start), {}, QString());
    end = start;
  }
  undo_->endMacro();
}

void PositionListModel::MoveBy(int row, int by) {
  const int other = row + by;
  // Both rows must exist, and a zero shift does nothing.
  if (other < 0 || other >= rowCount() || row < 0 || row >= rowCount() || by == 0) return;
  const int first = std::min(row, other);
  // Rows `first` and `first + 1` are written back swapped: with row 4 and by −1, first is 3 and
  // rows 3 and 4 change places.
  Push(first, 2, {positions_[first + 1], positions_[first]}, QStringLiteral("Перемещение"));
}

void PositionListModel::ReplaceAll(std::vector<PositionText> positions, const QString& what) {
  for (PositionText& position : positions) position = InCodePage(std::move(position));
  // The whole list is replaced in one undo step.
  Push(0, rowCount(), std::move(positions), what);
}

void PositionListModel::Restore(std::vector<PositionText> positions) {
  for (PositionText& position : positions) position = InCodePage(std::move(position));
  // Calls Replace directly, so the undo stack gets no step.
  Replace(0, rowCount(), positions);
}

void PositionListModel::Push(int first, int count, std::vector<PositionText> rows,
                             const QString& what) {
  // QUndoStack::push runs redo at once, so the change is applied here; the stack owns the command.
  undo_->push(new ReplaceRows(this, first, count, std::move(rows), what));
}

void PositionListModel::Replace(int first, int count, const std::vector<PositionText>& rows) {
  const int added = static_cast<int>(rows.size());
  // The overlap is overwritten in place. If count is 3 and one row is given, the one is copied and
  // the other two are removed.
  const int common = std::min(count, added);
  std::copy(rows.begin(), rows.begin() + common, positions_.begin() + first);
  if (count > common) {
    beginRemoveRows({}, first + common, first + count - 1);
    positions_.erase(positions_.begin() + first + common, positions_.begin() + first + count);
    // Resized between begin and end so that any read during the signals stays in range.
    checked_.positions.resize(positions_.size());
    endRemoveRows();
  } else if (added > common) {
    beginInsertRows({}, first + common, first + added - 1);
    positions_.insert(positions_.begin() + first + common, rows.begin() + common, rows.end());
    checked_.positions.resize(positions_.size());
    endInsertRows();
  }
  // The whole list is checked again, because a position's marks can depend on others.
  checked_ = CheckPositions(positions_);
  // A change of one position can mark or clear another (a number repeated in its element).
  if (!positions_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, kColumns - 1));
  // Changed is emitted after the views are told, and only once per replacement.
  emit Changed();
}

}  // namespace rebarcalc
