// SPDX-License-Identifier: GPL-3.0-or-later
// The list of positions of the steel schedule window as a model for a view: the six typed cells of
// every position, each marked with its reason where it cannot be used, and the two masses the
// position reads as. Every change is one step of the window's undo stack.
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <vector>

#include "rebarcalc/steel_positions.h"

class QUndoStack;

namespace rebarcalc {

class PositionListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The typed cells, then «Масса ед., кг» and «Масса, кг», which are read only, and the note.
  static constexpr int kNoteColumn = kPositionFieldCount + 2;
  static constexpr int kColumns = kNoteColumn + 1;

  PositionListModel(QUndoStack* undo, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // An edit of a typed cell, one undo step.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  const std::vector<PositionText>& Positions() const { return positions_; }
  const CheckedList& Checked() const { return checked_; }

  // Each is one undo step, named by `what` in the undo stack.
  void Insert(int row, std::vector<PositionText> positions, const QString& what);
  void Remove(QList<int> rows);
  void MoveBy(int row, int by);  // swaps the position with the one `by` (±1) rows away
  void ReplaceAll(std::vector<PositionText> positions, const QString& what);
  // The list brought back at start: no edit of the user's, so nothing to undo.
  void Restore(std::vector<PositionText> positions);

  // Replaces the rows [first, first + count) by `rows` and reads the list again; the undo
  // stack's commands call it.
  void Replace(int first, int count, const std::vector<PositionText>& rows);

 signals:
  // After every change, once the positions are read again.
  void Changed();

 private:
  void Push(int first, int count, std::vector<PositionText> rows, const QString& what);

  QUndoStack* undo_;
  std::vector<PositionText> positions_;
  CheckedList checked_;
};

// The cells of a position as they may be kept: characters Windows-1251 lacks become «?», as they
// do in a history, and a tab or a line break a blank, so that the file holds what the list shows.
PositionText InCodePage(PositionText position);

}  // namespace rebarcalc
