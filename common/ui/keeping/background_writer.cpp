// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/keeping/background_writer.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <thread>

#include "common/ui/history/history_log.h"

namespace common {
namespace {

// Windows refuses to replace a file that another program holds open for a moment (a virus
// scanner, an editor or a backup looking at it): a write there is tried again, a little later
// each time, before it counts as failed.
#ifdef _WIN32
constexpr int kAttempts = 4;
#else
constexpr int kAttempts = 1;
#endif
constexpr std::chrono::milliseconds kPauseBeforeAgain(100);

// The error box message of the write's last attempt, or nothing when it succeeded.
std::string SaveTrying(const QString& rawText, const QString& path) {
  for (int attempt = 1;; ++attempt) {
    try {
      SaveRawText(rawText, path);
      return {};
    } catch (const std::exception& error) {
      if (attempt == kAttempts) return error.what();
    }
    std::this_thread::sleep_for(kPauseBeforeAgain * attempt);
  }
}

}  // namespace

struct BackgroundWriter::State {
  std::mutex mutex;
  std::condition_variable queued;      // a text came, or the end
  std::condition_variable idle;        // nothing waits and nothing is being written
  std::map<QString, QString> waiting;  // path -> latest text
  bool writing = false;
  bool stopping = false;
  FailureHandler failed;  // emptied when the writer is destroyed
  WriteHook beforeWrite;

  void Run() {
    std::unique_lock lock(mutex);
    for (;;) {
      queued.wait(lock, [this] { return stopping || !waiting.empty(); });
      if (stopping) return;
      const auto next = waiting.extract(waiting.begin());
      writing = true;
      lock.unlock();
      if (beforeWrite) beforeWrite(next.key(), next.mapped());
      const std::string failure = SaveTrying(next.mapped(), next.key());
      lock.lock();
      // Reported under the lock, so that the owner cannot stop waiting in between.
      if (!failure.empty() && failed) failed(failure);
      writing = false;
      if (waiting.empty()) idle.notify_all();
    }
  }
};

BackgroundWriter::BackgroundWriter(FailureHandler failed, WriteHook beforeWrite)
    : state_(std::make_shared<State>()) {
  state_->failed = std::move(failed);
  state_->beforeWrite = std::move(beforeWrite);
  thread_ = std::thread([state = state_] { state->Run(); });
}

BackgroundWriter::~BackgroundWriter() {
  std::unique_lock lock(state_->mutex);
  state_->stopping = true;
  state_->failed = nullptr;
  const bool idle = !state_->writing;
  lock.unlock();
  state_->queued.notify_one();
  // A thread that is not writing ends at once; one that is may take long on a slow disk.
  if (idle) {
    thread_.join();
  } else {
    thread_.detach();
  }
}

void BackgroundWriter::Write(const QString& path, const QString& rawText) {
  {
    const std::lock_guard lock(state_->mutex);
    state_->waiting.insert_or_assign(path, rawText);
  }
  state_->queued.notify_one();
}

bool BackgroundWriter::WaitUntilWritten(std::chrono::milliseconds limit) {
  std::unique_lock lock(state_->mutex);
  return state_->idle.wait_for(lock, limit,
                               [this] { return !state_->writing && state_->waiting.empty(); });
}

}  // namespace common
