// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/history/history_restore.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <chrono>
#include <optional>

#include "common/ui/history/history_log.h"

namespace common {
namespace {

// The work of one slice. A slice may end past it by one step: reading a megabyte of the file takes
// a millisecond or two, putting in a part a few; so a slice stays within a frame (16 ms).
constexpr std::chrono::nanoseconds kSliceBudget = std::chrono::milliseconds(8);
// The bytes of a file put in at once.
constexpr qsizetype kPartBytes = 32 * 1024;
// How long a history may take before its box says it is still coming.
constexpr int kMomentMs = 300;

}  // namespace

struct HistoryRestore::Pending {
  QPointer<HistoryLog> log;
  std::optional<HistoryFileReader> file;  // until read
  QByteArray bytes;
  qsizetype put = 0;   // the bytes put in so far
  bool begun = false;  // the log's start text has been replaced
  QPointer<QLabel> coming;
};

HistoryRestore::HistoryRestore(QObject* parent, Done done)
    : QObject(parent), done_(std::move(done)) {
  slices_.setInterval(0);
  connect(&slices_, &QTimer::timeout, this, &HistoryRestore::Slice);
  moment_.setSingleShot(true);
  moment_.setInterval(kMomentMs);
  connect(&moment_, &QTimer::timeout, this, &HistoryRestore::ShowComing);
}

HistoryRestore::~HistoryRestore() {
  for (const auto& pending : pending_) {
    delete pending->coming.data();
    if (pending->log == nullptr) continue;
    pending->log->SetUnfinished({});
    if (pending->begun) pending->log->document()->setUndoRedoEnabled(true);
  }
}

void HistoryRestore::Add(HistoryLog& log, const QString& path) {
  auto pending = std::make_unique<Pending>();
  pending->log = &log;
  pending->file.emplace(path);
  log.SetUnfinished([this, &log] { Finish(log); });
  pending_.push_back(std::move(pending));
  if (painted_) {
    slices_.start();
    moment_.start();
  } else {
    log.window()->installEventFilter(this);
  }
}

bool HistoryRestore::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && !painted_) {
    painted_ = true;
    watched->removeEventFilter(this);
    if (!pending_.empty()) {
      slices_.start();
      moment_.start();
    }
  }
  return QObject::eventFilter(watched, event);
}

// The log on screen first; the others in their order.
void HistoryRestore::Slice() {
  QElapsedTimer clock;
  clock.start();
  while (!pending_.empty() && std::chrono::nanoseconds(clock.nsecsElapsed()) < kSliceBudget) {
    const auto shown = std::find_if(pending_.begin(), pending_.end(), [](const auto& pending) {
      return pending->log != nullptr && pending->log->isVisible();
    });
    Pending& pending = shown != pending_.end() ? **shown : *pending_.front();
    try {
      if (Step(pending)) Complete(pending, nullptr);
    } catch (const FileError& failure) {
      Complete(pending, &failure);
    }
  }
  if (pending_.empty()) {
    slices_.stop();
    moment_.stop();
  }
}

bool HistoryRestore::Step(Pending& pending) {
  if (pending.log == nullptr) return true;
  if (pending.file) {
    if (pending.file->ReadPart()) {
      pending.bytes = pending.file->TakeBytes();
      pending.file.reset();
    }
    return false;
  }
  QTextDocument& document = *pending.log->document();
  QTextCursor cursor(&document);
  if (!pending.begun) {
    // The text is put in as no edit of the user's: Undo never takes it away, and the parts cost
    // no undo history meanwhile.
    document.setUndoRedoEnabled(false);
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    pending.begun = true;
  } else {
    cursor.movePosition(QTextCursor::End);
  }
  const QByteArrayView bytes(pending.bytes);
  qsizetype end = std::min(bytes.size(), pending.put + kPartBytes);
  if (end < bytes.size() && bytes[end - 1] == '\r' && bytes[end] == '\n') ++end;
  // The box's caret, at the end, stays at the end as the parts come in.
  cursor.insertText(HistoryTextOf(bytes.sliced(pending.put, end - pending.put)));
  pending.put = end;
  if (pending.log->isVisible() && pending.log->textCursor().atEnd()) {
    pending.log->ensureCursorVisible();
  }
  return end == bytes.size();
}

void HistoryRestore::Finish(HistoryLog& log) {
  const auto found = std::find_if(pending_.begin(), pending_.end(),
                                  [&log](const auto& pending) { return pending->log == &log; });
  if (found == pending_.end()) return;
  Pending& pending = **found;
  try {
    while (!Step(pending)) {
    }
    Complete(pending, nullptr);
  } catch (const FileError& failure) {
    Complete(pending, &failure);
  }
}

void HistoryRestore::Complete(Pending& pending, const FileError* failure) {
  pending.file.reset();  // closed before the keeper renames it
  const QPointer<HistoryLog> log = pending.log;
  delete pending.coming.data();
  if (log != nullptr) {
    log->SetUnfinished({});
    if (pending.begun) {
      QTextDocument& document = *log->document();
      document.setUndoRedoEnabled(true);
      document.clearUndoRedoStacks();
      if (log->textCursor().atEnd()) log->ensureCursorVisible();
    }
  }
  std::erase_if(pending_, [&pending](const auto& each) { return each.get() == &pending; });
  if (log != nullptr) done_(*log, failure);
}

void HistoryRestore::ShowComing() {
  for (const auto& pending : pending_) {
    if (pending->log == nullptr || pending->coming != nullptr) continue;
    // Over the top left of the text, on the box and not its viewport, so that it stays put while
    // the text scrolls under it.
    HistoryLog& log = *pending->log;
    auto* label = new QLabel(QStringLiteral("История загружается…"), &log);
    label->setObjectName(QStringLiteral("HistoryComing"));
    label->setAutoFillBackground(true);
    label->setMargin(2);
    label->adjustSize();
    label->move(log.viewport()->geometry().topLeft());
    label->show();
    pending->coming = label;
  }
}

}  // namespace common
