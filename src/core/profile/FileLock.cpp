/*
 * Implements FileLock on top of flock, with the lock file's descriptor owned by the object. Wait
 * opens or creates the file and blocks for an exclusive lock; TryExisting opens only an existing
 * regular file and probes it without blocking, recording whether another process holds it. Moves
 * hand the descriptor over, and closing it releases the lock.
 */
#include "core/profile/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace rz {
namespace {

// Retries only when a signal cut the call short; any other failure returns at once with errno set.
int LockRetryingSignals(int fd, int operation) {
  int result;
  do result = ::flock(fd, operation);
  while (result != 0 && errno == EINTR);
  return result;
}

}  // namespace

FileLock FileLock::Wait(const std::string& path) {
  FileLock lock;
  lock.fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0600);
  // A failed lock closes the descriptor, so the object holds nothing, just as when open fails.
  if (lock.fd_ >= 0 && LockRetryingSignals(lock.fd_, LOCK_EX) != 0) {
    ::close(lock.fd_);
    lock.fd_ = -1;
  }
  return lock;
}

FileLock FileLock::TryExisting(const std::string& path) {
  FileLock lock;
  // Without blocking: a FIFO of that name must not hold up the start.
  const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    // One that cannot be opened may have a live holder: it is taken for held.
    lock.busy_ = errno != ENOENT;
    return lock;
  }
  struct stat st {};
  // A directory, FIFO or other non-regular file gives neither a lock nor busy.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return lock;
  }
  if (LockRetryingSignals(fd, LOCK_EX | LOCK_NB) == 0) {
    lock.fd_ = fd;
  } else if (errno == EWOULDBLOCK) {
    lock.fd_ = fd;
    lock.busy_ = true;
  } else {
    ::close(fd);
  }
  return lock;
}

FileLock::FileLock(FileLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), busy_(std::exchange(other.busy_, false)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    // Closing the old descriptor first releases its lock.
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    busy_ = std::exchange(other.busy_, false);
  }
  return *this;
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);
}

std::string FileLock::Content() const {
  if (fd_ < 0) return {};
  char buffer[512];
  // Reads at most 512 bytes from the start; a read error or an empty file gives an empty string.
  const ssize_t got = ::pread(fd_, buffer, sizeof buffer, 0);
  return got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : std::string();
}

bool FileLock::SetContent(const std::string& text) const {
  // Truncating first leaves no tail of longer old content; a short write gives false.
  return Held() && ::ftruncate(fd_, 0) == 0 &&
         ::pwrite(fd_, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size());
}

}  // namespace rz
