#include "common/ui/number_field.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/numbers.h"
#include "common/ui/controls.h"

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

QString NumberField::Note(const QString& text) {
  if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == u' '; })) return {};
  try {
    const NumberReading reading = ScanNumber(text.toStdString());
    // «1e5120» is well formed but reads as infinity, which no calculation can use either.
    if (!std::isfinite(reading.value)) return QStringLiteral("Слишком большое число");
    if (reading.clean) return {};
    char digits[32];  // the shortest form of any double is at most 24 characters
    const char* end = std::to_chars(digits, digits + sizeof digits, reading.value).ptr;
    return QStringLiteral("Читается как ") + QLatin1String(digits, end - digits);
  } catch (const EOverflow&) {
    return QStringLiteral("Слишком большое число");
  }
}

void NumberField::ShowReading(const QString& text) {
  QString note = Note(text);
  if (note == note_) return;
  const bool wasMarked = !note_.isEmpty();
  note_ = std::move(note);
  marked_->setToolTip(note_);
  const bool marked = !note_.isEmpty();
  if (marked == wasMarked) return;
  if (marked) {
    unmarked_ = marked_->palette();
    QPalette palette = unmarked_;
    palette.setColor(QPalette::Base, kMarkColour);
    palette.setColor(QPalette::Text, colour::kBlack);
    marked_->setPalette(palette);
  } else {
    marked_->setPalette(unmarked_);
  }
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

}  // namespace common
