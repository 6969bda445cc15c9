// SPDX-License-Identifier: GPL-3.0-or-later
// The history log of a calculator tab: an editable multi-line text box whose text is a sequence
// of lines joined by CR LF, saved to and loaded from Windows-1251 text files.
//
// Every character the log holds is one the code page holds: whatever else is typed, pasted or
// appended shows as "?" at once, so the file always holds what the screen shows.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QPlainTextEdit>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QFile;
class QIODevice;

namespace common {

// A failed Open or Save; what() is the message the error box shows.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes a file through `write` into a temporary file beside `path`, which takes the place of
// `path` only when `write` returns true and every byte is on the disk: a failure (a write the disk
// takes only in part too, wherever it happens), or a write that gives up, leaves the old file
// untouched and no temporary file behind. Every file the programs write goes through here. Returns
// what `write` returned; a file that cannot be created or written throws FileError.
bool WriteFileAtomically(const QString& path, const std::function<bool(QIODevice& file)>& write);

// Writes a log's document text as QTextDocument::toRawText gives it (a U+2029 between lines) the
// way SaveToFile does. It touches no widget, so it may run on any thread.
void SaveRawText(const QString& rawText, const QString& path);

// A history file's bytes as a log takes them, read a part at a time, so that a long file can be
// taken between the window's events (see HistoryRestore). Opening refuses a file larger than the
// log's capacity before reading anything; the bytes end at the file's first NUL, and a file whose
// text would be larger than the log can hold is refused as soon as that shows. All throw FileError.
class HistoryFileReader {
 public:
  explicit HistoryFileReader(const QString& path);
  // Reads the next megabyte; true once the whole file is read, and the file closed.
  bool ReadPart();
  QByteArray TakeBytes() { return std::move(bytes_); }

 private:
  QFile file_;
  QByteArray bytes_;
  qsizetype fileBytes_ = 0;
  qsizetype textLength_ = 0;
  bool ended_ = false;  // at a NUL
};
QByteArray ReadHistoryFile(const QString& path);
// HistoryTextOf makes any part of those bytes text (each byte one Windows-1251 character, CR LF,
// lone CR and lone LF each one CR LF); a part must not end between the CR and the LF of a break.
QString HistoryTextOf(QByteArrayView bytes);
// A history file's text as Open puts it into a log (see LoadFromFile); throws FileError.
QString ReadHistoryText(const QString& path);

class HistoryLog : public QPlainTextEdit {
  Q_OBJECT

 public:
  // slantcalc logs start as one empty line, rebarcalc logs start empty.
  enum class Start { Empty, OneEmptyLine };

  explicit HistoryLog(QWidget* parent = nullptr, Start start = Start::Empty);

  // Adds one line by the append rule: after the text when it is empty or ends in CR LF, otherwise
  // after a CR LF that ends the unterminated last line. The caret follows, and the box scrolls.
  // Cost does not grow with the size of the log. `line` is UTF-8.
  void AppendLine(std::string_view line);
  void AppendEmptyLine() { AppendLine({}); }
  // The lines of one history entry, by the same rule, as one step of the undo history. The caret
  // goes to the end, and the box scrolls so that the entry's last line holding text stands at its
  // bottom edge: the whole entry shows where it fits, and its last lines, often the result itself,
  // always do.
  void AppendLines(const std::vector<std::string>& lines);
  // Empties the log as one step of its undo history: Undo brings the text back.
  void Clear();

  // The logical text, lines joined by CR LF, exactly as Save writes it (before the code page).
  QString Text() const;

  // How Load takes a file's bytes: each one a Windows-1251 character, or, where the file is
  // well-formed UTF-8 with characters beyond ASCII (as modern editors save), as UTF-8, a
  // byte-order mark at its start dropped and characters the code page lacks as "?". A
  // Windows-1251 file with Russian words in it is never well-formed UTF-8.
  enum class Reading { Cp1251, Cp1251OrUtf8 };

  // Save writes the text as Windows-1251 bytes and replaces the file atomically: on any failure
  // the old file is untouched. Load replaces the text with the file's, line breaks normalised to
  // CR LF and cut at the first NUL, as one step of the undo history (Undo brings back the text it
  // replaced); the caret goes to the start, and it returns whether the file was read as UTF-8.
  // Both throw FileError.
  void SaveToFile(const QString& path) const;
  bool LoadFromFile(const QString& path, Reading reading = Reading::Cp1251);

  // The text box's own clipboard copy (nothing happens without a selection) and paste at the
  // caret (nothing happens when the clipboard holds no text).
  void CopySelection();
  void PasteClipboard();

  // An entry of the context menu that opens a window of its own beside the main window (a
  // calculator window): it comes after the platform's entries, before the log's own actions.
  void AddWindowEntry(QAction* show);
  static bool IsWindowEntry(const QAction& action);

  // The most characters the log takes from a file (after its line breaks become CR LF).
  static constexpr qsizetype kCapacity = 64 * 1024 * 1024;

  // While a history is still coming into the box a part at a time (HistoryRestore), `finish`
  // puts in the rest. Every operation above, and every key, input, paste, drop and context menu
  // of the box, runs it first, so that nothing ever reads or changes a part of a history, and
  // what the user does lands after the whole of it. An empty function: the log is whole.
  void SetUnfinished(std::function<void()> finish) { finish_ = std::move(finish); }
  bool IsWhole() const { return !finish_; }
  // Puts in whatever of the history is still to come, at once.
  void MakeWhole() const;

 protected:
  // The clipboard gets the raw characters: no-break spaces stay, lines are joined by CR LF.
  QMimeData* createMimeDataFromSelection() const override;
  // Pasted and dropped text enters as plain text in the code page; an empty text changes nothing.
  void insertFromMimeData(const QMimeData* source) override;
  // Typed characters the code page lacks enter as "?"; Shift+Enter breaks the line like Enter.
  // Ctrl+Y and Ctrl+Shift+Z both redo, whatever the platform's own key for it.
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  // The platform's usual entries, then the log's own actions (common/ui/history/history_actions.h).
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // Replaces the whole text as one edit, which the box's undo history keeps in its order with the
  // lines appended, typed and pasted after it; only the last replacement can be undone.
  void ReplaceText(const QString& text);
  // Adds `line` at the end by the append rule through `cursor`, which ends after it; returns the
  // block that holds the line.
  QTextBlock Append(std::string_view line, QTextCursor& cursor);
  // Scrolls so that `last`, the entry's last line holding text, stands at the bottom edge, and
  // the entry from `first` on shows whole where it fits.
  void ShowAtBottom(const QTextBlock& first, const QTextBlock& last);

  static constexpr const char* kWindowEntry = "windowEntry";
  mutable std::function<void()> finish_;
};

}  // namespace common
