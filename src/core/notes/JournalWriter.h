#pragma once
// Writes the recovery journal on a thread of its own, so that a slow disk
// (a flush can take a third of a second on a busy machine) never holds up
// typing. Entries reach the file in the order they were handed in.
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "core/notes/NotesJournal.h"

namespace rz {

class JournalWriter {
 public:
  // Told of a failed write (an EWriteError); called on the writer's thread.
  using FailureHandler = std::function<void(const std::exception& error)>;

  JournalWriter(NotesJournal& journal, FailureHandler onFailure);
  // Drops what is still queued: a program ending without its final close
  // keeps the journal as it is, which is what the next start replays.
  ~JournalWriter();
  JournalWriter(const JournalWriter&) = delete;
  JournalWriter& operator=(const JournalWriter&) = delete;

  // Queues one framed entry (NotesJournal::Frame) for the end of the journal.
  void Append(std::string frame);
  // Returns once everything queued is on disk (or has failed) and stops the
  // thread; later entries are ignored.
  void Finish();

 private:
  void Run();

  NotesJournal& journal_;
  FailureHandler onFailure_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::string> queue_;
  bool stopping_ = false;
  bool discard_ = false;
  std::thread thread_;
};

}  // namespace rz
