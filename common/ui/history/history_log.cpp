// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/history/history_log.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPalette>
#include <QSaveFile>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "common/numbers/cp1251.h"

namespace common {
namespace {

const QString kLineBreak = QStringLiteral("\r\n");

std::u16string_view View(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// Text entering the log: characters the code page lacks become "?" (a surrogate pair is one
// character), and the Unicode line and paragraph separators become ordinary line breaks.
QString InCodePage(const QString& text) {
  const auto held = [](QChar c) { return cp1251::Holds(c.unicode()); };
  if (std::all_of(text.begin(), text.end(), held)) return text;
  QString result;
  result.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (held(c)) {
      result += c;
    } else if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
      result += u'\n';
    } else {
      if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
      result += u'?';
    }
  }
  return result;
}

// The document's raw text with its block separators (U+2029, one per line break) written as
// CR LF. The plain-text export of QTextDocument is no use here: it turns no-break spaces, the
// Russian thousands separator, into blanks.
// (QString::replace is several times slower at this in a log of many lines.)
QString WithCrLf(const QString& rawText) {
  const QStringView raw(rawText);
  QString text;
  text.reserve(raw.size() + raw.count(QChar::ParagraphSeparator));
  qsizetype from = 0;
  for (qsizetype at; (at = raw.indexOf(QChar::ParagraphSeparator, from)) >= 0; from = at + 1) {
    text += raw.sliced(from, at - from);
    text += kLineBreak;
  }
  text += raw.sliced(from);
  return text;
}

// The system's description of a file error, without the trailing blanks, breaks and full stops
// that would clash with the full stop the error box adds.
QString Reason(QString description) {
  while (!description.isEmpty() && QStringView(u" \r\n.").contains(description.back())) {
    description.chop(1);
  }
  return description;
}

FileError FileFailure(const char* what, const QString& path, const QString& description) {
  const QString message =
      QStringLiteral("%1 \"%2\". %3")
          .arg(QLatin1String(what), QFileInfo(path).absoluteFilePath(), Reason(description));
  return FileError(message.toStdString());
}

FileError CapacityExceeded() {
  return FileError("Text exceeds memo capacity");
}

// The characters the bytes make as a log's text: every lone CR or LF becomes two.
qsizetype TextLength(QByteArrayView bytes) {
  const qsizetype breaks = bytes.count('\r') + bytes.count('\n') - 2 * bytes.count("\r\n");
  return bytes.size() + breaks;
}

// Whether `bytes` are well-formed UTF-8 (no overlong forms, no surrogates, nothing beyond
// U+10FFFF) with at least one character beyond ASCII. A Windows-1251 text with Russian words in
// it is not: a capital letter of it (0xC0-0xDF) would have to be followed by one of 0x80-0xBF,
// which are not letters. The scan stops at the first fault, so such a file costs a few bytes.
bool IsUtf8BeyondAscii(QByteArrayView bytes) {
  bool beyondAscii = false;
  const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* const end = at + bytes.size();
  while (at < end) {
    const unsigned char lead = *at;
    if (lead < 0x80) {
      ++at;
      continue;
    }
    int follow;
    unsigned char low = 0x80, high = 0xBF;  // the range of the first continuation byte
    if (lead >= 0xC2 && lead <= 0xDF) {
      follow = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      follow = 2;
      if (lead == 0xE0) low = 0xA0;   // overlong
      if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      follow = 3;
      if (lead == 0xF0) low = 0x90;   // overlong
      if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
    } else {
      return false;
    }
    if (end - at <= follow || at[1] < low || at[1] > high) return false;
    for (int i = 2; i <= follow; ++i) {
      if (at[i] < 0x80 || at[i] > 0xBF) return false;
    }
    at += follow + 1;
    beyondAscii = true;
  }
  return beyondAscii;
}

// A UTF-8 file's text as the log's: its byte-order mark dropped, characters the code page lacks
// as "?", and its line breaks (CR LF, lone CR, lone LF) each one CR LF.
QString HistoryTextOfUtf8(QByteArrayView bytes) {
  QString decoded = QString::fromUtf8(bytes);
  if (decoded.startsWith(QChar::ByteOrderMark)) decoded.remove(0, 1);
  const QString held = InCodePage(decoded);
  QString text;
  text.reserve(held.size());
  for (qsizetype i = 0; i < held.size(); ++i) {
    const QChar c = held[i];
    if (c == u'\r' || c == u'\n') {
      text += kLineBreak;
      if (c == u'\r' && i + 1 < held.size() && held[i + 1] == u'\n') ++i;
    } else {
      text += c;
    }
  }
  return text;
}

// The file as a writer sees it. The file itself is unbuffered, so that a write the disk takes
// only in part (a full disk, the file-size limit) shows as such wherever it happens: the system
// returns the part without any error on the file, and here it counts as failed. Small writes (a
// PDF is written in many pieces of a few bytes) are gathered in a buffer of its own first, so that
// they cost one system call per buffer and not one each.
class WholeWrites : public QIODevice {
 public:
  explicit WholeWrites(QFileDevice& file) : file_(file) { open(WriteOnly | Unbuffered); }
  // Hands the gathered bytes to the file; false when any write so far failed.
  bool Flush() {
    Pass(buffer_.constData(), buffer_.size());
    buffer_.clear();
    return !failed_;
  }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    if (failed_) return -1;
    if (buffer_.size() + size > kBufferSize && !Flush()) return -1;
    if (size >= kBufferSize) {
      Pass(data, size);  // a large piece goes on as it is, without a copy
    } else {
      buffer_.append(data, size);
    }
    return failed_ ? -1 : size;
  }

 private:
  static constexpr qsizetype kBufferSize = 64 * 1024;

  void Pass(const char* data, qint64 size) {
    if (size > 0 && file_.write(data, size) != size) failed_ = true;
  }

  QFileDevice& file_;
  QByteArray buffer_;
  bool failed_ = false;
};

}  // namespace

bool WriteFileAtomically(const QString& path, const std::function<bool(QIODevice& file)>& write) {
  QSaveFile file(path);
  file.setDirectWriteFallback(false);
  // Unbuffered: a buffered file would take a whole write into its buffer and report it written;
  // the commit's own flush then loses a short write and puts the truncated file in place.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    throw FileFailure("Cannot create file", path, file.errorString());
  }
  WholeWrites whole(file);
  if (!write(whole)) return false;
  if (!whole.Flush() || !file.commit()) throw FileError("Stream write error");
  return true;
}

HistoryFileReader::HistoryFileReader(const QString& path) : file_(path) {
  if (!file_.open(QIODevice::ReadOnly)) {
    throw FileFailure("Cannot open file", file_.fileName(), file_.errorString());
  }
  if (file_.size() > HistoryLog::kCapacity) throw CapacityExceeded();
  // A byte more than the file holds, for the read that finds its end.
  bytes_.reserve(file_.size() + 1);
}

// Never more than the log can take is read: a file that grows while it is read (or an endless
// device) fails without being read into memory first. The bytes go into the room reserved for the
// file's size, so that they are never copied; the bytes after a NUL are only counted.
bool HistoryFileReader::ReadPart() {
  constexpr qsizetype kPart = 1 << 20;
  const qsizetype old = bytes_.size();
  const qsizetype room = bytes_.capacity() - old;
  bytes_.resize(old + (ended_ || room <= 0 ? kPart : std::min(room, kPart)));
  const qint64 read = file_.read(bytes_.data() + old, bytes_.size() - old);
  if (read < 0) throw FileFailure("Cannot open file", file_.fileName(), file_.errorString());
  bytes_.resize(old + read);
  fileBytes_ += read;
  if (fileBytes_ > HistoryLog::kCapacity) throw CapacityExceeded();
  if (ended_) {
    bytes_.resize(old);
  } else {
    // The text box ends its text at a NUL.
    if (const qsizetype nul = QByteArrayView(bytes_).sliced(old).indexOf('\0'); nul >= 0) {
      bytes_.truncate(old + nul);
      ended_ = true;
    }
    // A break whose CR ends the part before is counted with this part.
    const bool straddles =
        old > 0 && bytes_.size() > old && bytes_[old - 1] == '\r' && bytes_[old] == '\n';
    textLength_ += TextLength(QByteArrayView(bytes_).sliced(old)) - (straddles ? 2 : 0);
    if (textLength_ > HistoryLog::kCapacity) throw CapacityExceeded();
  }
  if (read > 0) return false;
  file_.close();
  return true;
}

QByteArray ReadHistoryFile(const QString& path) {
  HistoryFileReader reader(path);
  while (!reader.ReadPart()) {
  }
  return reader.TakeBytes();
}

QString HistoryTextOf(QByteArrayView bytes) {
  QString text;
  text.reserve(TextLength(bytes));
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte == '\r' || byte == '\n') {
      text += kLineBreak;
      if (byte == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      text += QChar(cp1251::ToUnicode(byte));
    }
  }
  return text;
}

HistoryLog::HistoryLog(QWidget* parent, Start start) : QPlainTextEdit(parent) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  // The Tab key moves on to the next control, as in every other text box of the windows; it
  // types no tab character into the history.
  setTabChangesFocus(true);

  // The selection stays when the focus goes to a button (Copy needs it), but its highlight is
  // hidden meanwhile.
  QPalette colours = palette();
  colours.setColor(QPalette::Inactive, QPalette::Highlight,
                   colours.color(QPalette::Inactive, QPalette::Base));
  colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   colours.color(QPalette::Inactive, QPalette::Text));
  setPalette(colours);

  if (start == Start::OneEmptyLine) setPlainText(QStringLiteral("\n"));
}

// In the document every line is a block, so the text is empty or ends with CR LF exactly when its
// last block is empty. Only the end of the document is touched, whatever its size.
QTextBlock HistoryLog::Append(std::string_view line, QTextCursor& cursor) {
  const QString text =
      InCodePage(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
  cursor.movePosition(QTextCursor::End);
  const bool lastLineEnded = cursor.block().length() == 1;
  cursor.beginEditBlock();
  if (lastLineEnded) {
    cursor.insertText(text);
    cursor.insertBlock();
  } else {
    cursor.insertBlock();
    cursor.insertText(text);
  }
  cursor.endEditBlock();
  return lastLineEnded ? cursor.block().previous() : cursor.block();
}

void HistoryLog::AppendLine(std::string_view line) {
  MakeWhole();
  QTextCursor cursor(document());
  Append(line, cursor);
  setTextCursor(cursor);
  ensureCursorVisible();
}

void HistoryLog::AppendLines(const std::vector<std::string>& lines) {
  MakeWhole();
  QTextCursor cursor(document());
  QTextBlock first;
  QTextBlock lastWithText;
  cursor.beginEditBlock();  // the appends' own edit blocks join this one
  for (const std::string& line : lines) {
    const QTextBlock block = Append(line, cursor);
    if (!first.isValid()) first = block;
    if (!line.empty()) lastWithText = block;
  }
  cursor.endEditBlock();
  setTextCursor(cursor);
  ShowAtBottom(first, lastWithText);
}

// The vertical scroll bar of the text box counts screen lines (a wrapped line takes several), and
// its page step is the number of whole lines the box shows. The document is laid out again only
// when the edit block ends, so this comes after it, however the caret scrolled meanwhile.
void HistoryLog::ShowAtBottom(const QTextBlock& first, const QTextBlock& block) {
  if (!block.isValid()) {
    ensureCursorVisible();
    return;
  }
  const int lastScreenLine = block.firstLineNumber() + std::max(block.lineCount(), 1) - 1;
  QScrollBar* bar = verticalScrollBar();
  bar->setValue(std::max(0, lastScreenLine - bar->pageStep() + 1));
  // The page step leaves out the line the box's height shows whole below the others, if any.
  const QTextCursor below(block.next());
  while (block.next().isValid() && bar->value() < bar->maximum() &&
         cursorRect(below).bottom() < viewport()->height()) {
    bar->setValue(bar->value() + 1);
  }
  // Near the end of the text the box cannot scroll the last line down to its edge; the entry's
  // first line stays in view then, where the whole entry fits.
  const int entryTop = first.firstLineNumber();
  if (bar->value() > entryTop) {
    const int bottomAligned = bar->value();
    bar->setValue(entryTop);
    QTextCursor end(block);
    end.movePosition(QTextCursor::EndOfBlock);
    if (cursorRect(end).bottom() >= viewport()->height()) bar->setValue(bottomAligned);
  }
}

void HistoryLog::Clear() {
  MakeWhole();
  // A second click on an empty log would drop the undo of the first.
  if (document()->isEmpty()) return;
  ReplaceText({});
}

void HistoryLog::ReplaceText(const QString& text) {
  // What came before the last Clear or Open is dropped, as it always was: the undo history then
  // holds one replaced text and the edits since, however long the session and large the files.
  document()->clearUndoRedoStacks();
  QTextCursor cursor(document());
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  cursor.insertText(text);
  cursor.endEditBlock();
}

void HistoryLog::MakeWhole() const {
  if (!finish_) return;
  const std::function<void()> finish = std::exchange(finish_, nullptr);
  finish();
}

QString HistoryLog::Text() const {
  MakeWhole();
  return WithCrLf(document()->toRawText());
}

void SaveRawText(const QString& rawText, const QString& path) {
  const std::string bytes = cp1251::Encode(View(WithCrLf(rawText)));
  // A full disk or a broken write leaves the old file as it was.
  WriteFileAtomically(path, [&bytes](QIODevice& file) {
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return true;
  });
}

void HistoryLog::SaveToFile(const QString& path) const {
  MakeWhole();
  SaveRawText(document()->toRawText(), path);
}

QString ReadHistoryText(const QString& path) {
  return HistoryTextOf(ReadHistoryFile(path));
}

bool HistoryLog::LoadFromFile(const QString& path, Reading reading) {
  MakeWhole();
  const QByteArray bytes = ReadHistoryFile(path);
  const bool utf8 = reading == Reading::Cp1251OrUtf8 && IsUtf8BeyondAscii(bytes);
  const QString text = utf8 ? HistoryTextOfUtf8(bytes) : HistoryTextOf(bytes);
  if (text == Text()) return utf8;
  ReplaceText(text);
  moveCursor(QTextCursor::Start);
  return utf8;
}

void HistoryLog::CopySelection() {
  MakeWhole();
  copy();
}

void HistoryLog::PasteClipboard() {
  MakeWhole();
  paste();
}

QMimeData* HistoryLog::createMimeDataFromSelection() const {
  auto* data = new QMimeData;
  data->setText(WithCrLf(textCursor().selection().toRawText()));
  return data;
}

void HistoryLog::insertFromMimeData(const QMimeData* source) {
  MakeWhole();
  if (isReadOnly() || source == nullptr || !source->hasText()) return;
  const QString text = source->text();
  if (text.isEmpty()) return;
  QTextCursor cursor = textCursor();
  cursor.insertText(InCodePage(text));
  setTextCursor(cursor);
  ensureCursorVisible();
}

void HistoryLog::keyPressEvent(QKeyEvent* event) {
  MakeWhole();
  const QKeyCombination key = event->keyCombination();
  if (key == (Qt::ControlModifier | Qt::Key_Y) ||
      key == (Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z)) {
    redo();
    event->accept();
    return;
  }
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const bool lineSeparator = enter && event->modifiers().testFlag(Qt::ShiftModifier);
  const QString text = InCodePage(event->text());
  if (!lineSeparator && text == event->text()) {
    QPlainTextEdit::keyPressEvent(event);
    return;
  }
  const Qt::KeyboardModifiers modifiers =
      lineSeparator ? event->modifiers() & ~Qt::ShiftModifier : event->modifiers();
  QKeyEvent replaced(event->type(), event->key(), modifiers, text, event->isAutoRepeat(),
                     event->count());
  QPlainTextEdit::keyPressEvent(&replaced);
  event->setAccepted(replaced.isAccepted());
}

void HistoryLog::AddWindowEntry(QAction* show) {
  show->setProperty(kWindowEntry, true);
  addAction(show);
}

bool HistoryLog::IsWindowEntry(const QAction& action) {
  return action.property(kWindowEntry).toBool();
}

void HistoryLog::contextMenuEvent(QContextMenuEvent* event) {
  MakeWhole();
  const std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
  // The entries that open another window close the platform's part; the log's own follow.
  const QList<QAction*> own = actions();
  for (QAction* action : own)
    if (IsWindowEntry(*action)) menu->addAction(action);
  menu->addSeparator();
  for (QAction* action : own)
    if (!IsWindowEntry(*action)) menu->addAction(action);
  menu->exec(event->globalPos());
}

void HistoryLog::inputMethodEvent(QInputMethodEvent* event) {
  MakeWhole();
  const QString commit = InCodePage(event->commitString());
  if (commit == event->commitString()) {
    QPlainTextEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent replaced(event->preeditString(), event->attributes());
  replaced.setCommitString(commit, event->replacementStart(), event->replacementLength());
  QPlainTextEdit::inputMethodEvent(&replaced);
  event->setAccepted(replaced.isAccepted());
}

}  // namespace common
