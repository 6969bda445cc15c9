// SPDX-License-Identifier: GPL-3.0-or-later
// Writes history texts to their files on a thread of its own, so that no click waits for the
// disk. Only the latest text given for a file is written: an older one still waiting is dropped,
// since the newer text holds everything the older one held.
#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace common {

class BackgroundWriter {
 public:
  // `failed` gets the error box message of every write that fails. It is called on the writing
  // thread, and never once the writer is destroyed.
  using FailureHandler = std::function<void(const std::string& message)>;
  // Tests: called on the writing thread before each write, with the file and the text, so that a
  // test can hold the writer busy there.
  using WriteHook = std::function<void(const QString& path, const QString& rawText)>;

  explicit BackgroundWriter(FailureHandler failed, WriteHook beforeWrite = {});
  // Ends the thread at once: texts still waiting are dropped, a write under way is left to end on
  // its own (one cut short leaves the old file whole), and nothing more is reported. Wait first
  // for what must be written.
  ~BackgroundWriter();

  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Queues `rawText` (a log's document text, see SaveRawText) for the history file `path`.
  void Write(const QString& path, const QString& rawText);

  // Waits at most `limit` until every text given so far is written and whatever failed has been
  // reported; false when the writes took longer.
  bool WaitUntilWritten(std::chrono::milliseconds limit);

 private:
  struct State;
  std::shared_ptr<State> state_;  // shared with the thread, which may outlive this object
  std::thread thread_;
};

}  // namespace common
