#pragma once
// An advisory lock (flock) on a lock file, held while the object lives and
// let go when the process ends, however it ends. Copies of the program that
// share one data folder (two sessions on a network share or a USB stick, each
// with a runtime folder of its own) meet through such locks; the file itself
// stays, since removing a lock file while others wait on it would let two
// of them in.
#include <string>

namespace rz {

class FileLock {
 public:
  // Holds nothing.
  FileLock() = default;
  // Opens path, creating it, and waits until no other process holds it. Where
  // no lock file can be made (a folder that cannot be written) nothing is
  // held and the caller goes on: no other copy could write there either.
  static FileLock Wait(const std::string& path);
  // Locks path when it is a regular file that no live process holds; one
  // that exists but cannot be opened counts as held.
  static FileLock TryExisting(const std::string& path);

  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  bool Held() const { return fd_ >= 0 && !busy_; }
  // A live process holds the lock (TryExisting only).
  bool HeldElsewhere() const { return busy_; }
  // The start of the lock file's content (what its holder wrote there).
  std::string Content() const;
  // Writes the content of a lock file this object holds; false on failure.
  bool SetContent(const std::string& text) const;

 private:
  int fd_ = -1;
  bool busy_ = false;
};

}  // namespace rz
