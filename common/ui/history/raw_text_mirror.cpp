// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/history/raw_text_mirror.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace common {

RawTextMirror::RawTextMirror(QTextDocument* document)
    : QObject(document), document_(document), text_(document->toRawText()) {
  connect(document, &QTextDocument::contentsChange, this, &RawTextMirror::Changed);
}

// The document counts one more character than its raw text, the separator that closes its last
// block, and a change that runs to the end (a whole new text, say) includes it. The raw text is
// cut at that separator on both sides. The new characters are read block by block: a cursor would
// lay out the text it is moved through, which costs more than the change itself.
void RawTextMirror::Changed(int position, int removed, int added) {
  const qsizetype at = std::min<qsizetype>(position, text_.size());
  text_.remove(at, std::min<qsizetype>(removed, text_.size() - at));
  const int end = std::min(position + added, document_->characterCount() - 1);
  QString inserted;
  for (QTextBlock block = document_->findBlock(position); block.isValid() && block.position() < end;
       block = block.next()) {
    const QString line = block.text() + QChar(QChar::ParagraphSeparator);
    const int from = std::max(0, position - block.position());
    const int to = std::min<int>(line.size(), end - block.position());
    inserted += QStringView(line).sliced(from, to - from);
  }
  // The toolkit would double the copy's room whenever it runs out, leaving a long history's copy
  // up to twice its size; an eighth more at a time costs no more, as a large block grows in place.
  if (const qsizetype size = text_.size() + inserted.size(); size > text_.capacity()) {
    text_.reserve(size + size / 8);
  }
  text_.insert(at, inserted);
  // A cleared document reports nothing removed; whenever the lengths do not add up, the text is
  // taken afresh rather than kept wrong (after a clear that costs nothing).
  if (text_.size() != document_->characterCount() - 1) text_ = document_->toRawText();
}

}  // namespace common
