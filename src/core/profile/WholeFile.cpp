/*
 * Reads a data file whole into memory, or replaces one in full. ReadWholeFile refuses folders,
 * non-regular files and oversized files before reading, and still stops if the file grows past the
 * limit while being read. ReplaceFile writes the bytes to a temporary file beside the target,
 * named with TempPrefix so IsTempFileName can later recognise leftovers, then flushes it and
 * renames it over the target. Failures come back as an errno value or kNotRegularFile, which
 * SystemMessage turns into text.
 */
#include "core/profile/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace rz {
namespace {

constexpr std::size_t kTempSuffixLength = 6;  // what mkostemp puts in place of "XXXXXX"

// Loops because write may store only part of the buffer; EINTR retries the same call, and any
// other error returns false with errno still set for the caller.
bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Why a file opened for reading must not be read, or 0.
int RefusalOf(int fd, std::uint64_t largest) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return errno;
  if (S_ISDIR(st.st_mode)) return EISDIR;
  if (!S_ISREG(st.st_mode)) return kNotRegularFile;
  return static_cast<std::uint64_t>(st.st_size) > largest ? EFBIG : 0;
}

}  // namespace

std::string SystemMessage(int error) {
  if (error == kNotRegularFile)
    return "no es un archivo normal, sino una tubería, un dispositivo o un socket";
  return std::generic_category().message(error);
}

// Appends to bytes without clearing it first, so after an error bytes may already hold part of the
// file.
int ReadWholeFile(const std::string& path, std::string& bytes, std::uint64_t largest) {
  // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return errno;
  int error = RefusalOf(fd, largest);
  char buffer[65536];
  while (error == 0) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno != EINTR) error = errno;
      continue;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
    if (bytes.size() > largest) error = EFBIG;  // it grew while being read
  }
  ::close(fd);
  return error;
}

std::string TempPrefix(const std::filesystem::path& target) {
  return "." + target.filename().string() + ".";
}

bool IsTempFileName(std::string_view name, std::string_view prefix) {
  // With prefix ".notes.ini.", the name ".notes.ini.a1B2c3" matches, while ".notes.ini.a1B2" fails
  // the length check.
  if (name.size() != prefix.size() + kTempSuffixLength || !name.starts_with(prefix)) return false;
  for (const char c : name.substr(prefix.size()))
    if (!(c >= '0' && c <= '9') && !(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z')) return false;
  return true;
}

int ReplaceFile(const std::string& path, const std::string& bytes) {
  const std::filesystem::path target(path);
  const std::string folder = target.parent_path().string();
  struct stat old {};
  const bool exists = ::stat(path.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) return S_ISDIR(old.st_mode) ? EISDIR : kNotRegularFile;
  // Keeps the old file's permission bits; a target that does not exist yet gets 0600, so only its
  // owner can read it.
  const mode_t mode = exists ? (old.st_mode & 07777) : 0600;
  std::string temp = folder + "/" + TempPrefix(target) + std::string(kTempSuffixLength, 'X');
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  int error = 0;
  if (::fchmod(fd, mode) != 0 || !WriteAll(fd, bytes) || ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  // The rename is tried only once the bytes are flushed and the descriptor closed; because the
  // temporary file is in the same folder, the target is swapped in one step.
  if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    return error;
  }
  // Flushing the folder makes the rename itself durable; the file is already replaced by now, so 0
  // is returned whether or not this open or flush succeeds.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return 0;
}

}  // namespace rz
