/*
 * Write replaces the path's waiting text under the mutex and wakes the thread; Run takes entries
 * in path order and writes each with the lock released. The destructor sets stopping_ and joins,
 * and Run returns only once the map is empty.
 */
#include "common/ui/background_writer.h"

#include <exception>

#include "common/ui/history_log.h"

namespace common {

BackgroundWriter::BackgroundWriter(FailureHandler failed)
    : failed_(std::move(failed)), thread_([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  queued_.notify_one();
  thread_.join();
}

void BackgroundWriter::Write(const QString& path, const QString& rawText) {
  {
    const std::lock_guard lock(mutex_);
    waiting_.insert_or_assign(path, rawText);
  }
  queued_.notify_one();
}

void BackgroundWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    queued_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (waiting_.empty()) return;
    const auto next = waiting_.extract(waiting_.begin());
    // Unlocked during the disk write, so Write can queue meanwhile; a new text for the same path
    // waits for another pass.
    lock.unlock();
    try {
      SaveRawText(next.mapped(), next.key());
    } catch (const std::exception& error) {
      failed_(error.what());
    }
    lock.lock();
  }
}

}  // namespace common
