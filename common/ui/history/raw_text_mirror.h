// SPDX-License-Identifier: GPL-3.0-or-later
// A copy of a text document's raw text, kept up to date change by change.
//
// Taking the whole text out of the document walks every fragment of it: some 65 ms for a history
// of 100,000 lines. Taking it from the copy costs a reference count, so the text of a long history
// can be taken every second without holding up the interface. Each change costs the characters it
// touched (an append at the end: only what was appended).
#pragma once

#include <QObject>
#include <QString>

class QTextDocument;

namespace common {

class RawTextMirror : public QObject {
  Q_OBJECT

 public:
  // Lives as long as the document (its parent).
  explicit RawTextMirror(QTextDocument* document);

  // What document->toRawText() gives: the characters, a U+2029 between blocks.
  QString RawText() const { return text_; }

 private:
  void Changed(int position, int removed, int added);

  QTextDocument* document_;
  QString text_;
};

}  // namespace common
