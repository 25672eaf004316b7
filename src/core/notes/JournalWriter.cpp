/*
 * Writes journal frames on a background thread. Append queues a frame under the mutex and wakes
 * the thread, and Run drains the queue into NotesJournal::AppendBytes. Finish sets stopping_ and
 * joins once the queue is empty. The destructor also sets discard_, which drops whatever is still
 * queued.
 */
#include "core/notes/JournalWriter.h"

namespace rz {

JournalWriter::JournalWriter(NotesJournal& journal, FailureHandler onFailure)
    : journal_(journal), onFailure_(std::move(onFailure)), thread_([this] { Run(); }) {}

JournalWriter::~JournalWriter() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    discard_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void JournalWriter::Append(std::string frame) {
  {
    const std::lock_guard lock(mutex_);
    if (stopping_) return;
    queue_.push_back(std::move(frame));
  }
  wake_.notify_one();
}

void JournalWriter::Finish() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void JournalWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // With discard_ set the thread leaves even when frames remain; when only stopping_ is set, it
    // leaves once the queue is drained.
    if (discard_ || queue_.empty()) return;
    // Whatever queued up meanwhile goes in one write and one flush.
    std::string frames;
    for (const std::string& frame : queue_) frames += frame;
    queue_.clear();
    // The mutex is released during the slow write so that Append never waits on the disk.
    lock.unlock();
    try {
      journal_.AppendBytes(frames);
    } catch (const std::exception& e) {
      onFailure_(e);
    }
    lock.lock();
  }
}

}  // namespace rz
