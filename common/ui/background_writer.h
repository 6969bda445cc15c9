// Writes history texts to their files on a thread of its own, so that no click waits for the
// disk. Only the latest text given for a file is written: an older one still waiting is dropped,
// since the newer text holds everything the older one held.
#pragma once

#include <QString>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace common {

class BackgroundWriter {
 public:
  // `failed` gets the error box message of every write that fails. It is called on the writing
  // thread.
  using FailureHandler = std::function<void(const std::string& message)>;

  explicit BackgroundWriter(FailureHandler failed);
  // Writes every text still waiting, then ends the thread.
  ~BackgroundWriter();

  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Queues `rawText` (a log's document text, see SaveRawText) for the history file `path`.
  void Write(const QString& path, const QString& rawText);

 private:
  void Run();

  FailureHandler failed_;
  std::mutex mutex_;
  std::condition_variable queued_;
  std::map<QString, QString> waiting_;  // path -> latest text
  bool stopping_ = false;
  std::thread thread_;  // started last, once everything it uses exists
};

}  // namespace common
