// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/fields/number_field.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVarLengthArray>

#include "common/numbers/numbers.h"
#include "common/ui/fields/controls.h"

namespace common {

NumberField::NumberField(QWidget* marked, QLineEdit* edit)
    : QObject(marked), marked_(marked), edit_(edit) {
  connect(edit_, &QLineEdit::textChanged, this, &NumberField::ShowReading);
  // An editable list has the keyboard focus and hands the keys on to its edit itself, past any
  // filter there; other senders may reach the edit directly. A key taken here is never handed on,
  // so watching both cannot type it twice.
  marked_->installEventFilter(this);
  if (edit_ != marked_) edit_->installEventFilter(this);
  ShowReading(edit_->text());
}

NumberField* NumberField::Attach(QLineEdit* field) {
  return new NumberField(field, field);
}

NumberField* NumberField::Attach(QComboBox* editableList) {
  return new NumberField(editableList, editableList->lineEdit());
}

NumberField::Mark NumberField::MarkOf(const QString& text) {
  // The scanner reads UTF-8, but only ASCII characters take part in a number and every byte of
  // any other character is 0x80 or above: one such byte in its place reads the same. So a typed
  // text needs no conversion and no allocation.
  QVarLengthArray<char, 64> bytes(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    bytes[i] = c < 0x80 ? static_cast<char>(c) : '\x80';
  }
  return ReadField(std::string_view(bytes.data(), bytes.size()));
}

QString NumberField::NoteOf(const Mark& mark) {
  switch (mark.kind) {
    case Mark::Kind::None:
      return {};
    case Mark::Kind::TooLarge:
      return QStringLiteral("Слишком большое число");
    case Mark::Kind::ReadsAs:
      break;
  }
  return QStringLiteral("Читается как ") + QString::fromStdString(ShortestNumber(mark.value));
}

QString NumberField::Note(const QString& text) {
  return NoteOf(MarkOf(text));
}

void NumberField::ShowReading(const QString& text) {
  const Mark mark = MarkOf(text);
  if (mark == shown_) return;
  const bool wasMarked = shown_.kind != Mark::Kind::None;
  shown_ = mark;
  marked_->setToolTip(NoteOf(mark));
  const bool isMarked = mark.kind != Mark::Kind::None;
  if (isMarked == wasMarked) return;
  if (!isMarked) {
    marked_->setPalette(*unmarked_);
    return;
  }
  if (const QPalette current = marked_->palette(); current != unmarked_) {
    unmarked_ = current;
    tinted_ = current;
    tinted_.setColor(QPalette::Base, kMarkColour);
    tinted_.setColor(QPalette::Text, colour::kBlack);
  }
  marked_->setPalette(tinted_);
}

bool NumberField::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    // The keypad's decimal key: a comma under a Russian layout, a full stop under others.
    if (key->modifiers().testFlag(Qt::KeypadModifier) && key->text() == QStringLiteral(",")) {
      edit_->insert(QStringLiteral("."));
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void MarkResult(QWidget& box, const QString& note) {
  box.setToolTip(note);
  if (note.isEmpty()) {
    box.setPalette(QPalette());
    return;
  }
  QPalette tinted = box.palette();
  tinted.setColor(QPalette::Base, NumberField::kMarkColour);
  tinted.setColor(QPalette::Text, colour::kBlack);
  box.setPalette(tinted);
}

}  // namespace common
