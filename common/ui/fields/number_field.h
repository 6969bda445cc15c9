// SPDX-License-Identifier: GPL-3.0-or-later
// An input field whose text a calculation reads as a number, and which shows how it reads it.
//
// The calculations never refuse a text: «12,5» goes in as 12. While the field's text does not read
// cleanly, the field is tinted and its tooltip names the number the calculation will use, so a
// comma typed out of habit does not go unnoticed. The text itself, and so every history line, stays
// exactly as typed. The numeric keypad's decimal key types the full stop whatever the keyboard
// layout (a Russian layout gives a comma there).
#pragma once

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QString>
#include <optional>

#include "common/numbers/numbers.h"

class QComboBox;
class QEvent;
class QLineEdit;
class QWidget;

namespace common {

class NumberField : public QObject {
 public:
  // The tint of a field whose text does not read cleanly (moccasin); the text stays black.
  static inline const QColor kMarkColour{255, 228, 181};

  // Attaches to a single-line edit, or to a drop-down whose text the user may type, for the
  // field's lifetime (the helper is the field's child). One line per field in the window code.
  static NumberField* Attach(QLineEdit* field);
  static NumberField* Attach(QComboBox* editableList);

  // The tooltip of the mark for `text`, empty when the text needs none: it reads cleanly, or it is
  // empty or blanks only (the field then plainly shows that nothing was typed).
  static QString Note(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What the mark shows: nothing, the value the calculation will use, or that the number is too
  // large for any calculation.
  using Mark = FieldReading;
  static Mark MarkOf(const QString& text);
  static QString NoteOf(const Mark& mark);

  NumberField(QWidget* marked, QLineEdit* edit);
  // Brings the mark up to date with `text`; the field calls it on every change of its text
  // (typing, paste, undo, a text set by the program).
  void ShowReading(const QString& text);

  QWidget* marked_;  // the widget that is tinted and carries the tooltip
  QLineEdit* edit_;  // where the text is typed
  Mark shown_;
  // The field's palette when it was last marked, and the same tinted; a toggle then only sets one.
  std::optional<QPalette> unmarked_;
  QPalette tinted_;
};

// Marks a result box as a misread field is marked, tinted with `note` as its tooltip, where a
// result shown in a box of its own (no history to carry a warning) needs a word; an empty note
// takes the mark off. For a box with no palette of its own.
void MarkResult(QWidget& box, const QString& note);

}  // namespace common
