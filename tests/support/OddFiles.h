#pragma once
// Things that can stand where a data file should be and are no regular file:
// a pipe (opening it waits for a writer), a device and a link to a device
// that is read without end. Making a device needs root.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

namespace rz::test {

struct OddFile {
  const char* name;
  std::function<int(const std::string& path)> make;  // 0, or -1 with errno
  bool needsRoot;
};

inline const std::vector<OddFile>& OddFiles() {
  static const std::vector<OddFile> odd = {
      {"pipe", [](const std::string& path) { return ::mkfifo(path.c_str(), 0600); }, false},
      {"device (a null device of our own)",
       [](const std::string& path) { return ::mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)); },
       true},
      {"link to /dev/zero",
       [](const std::string& path) { return ::symlink("/dev/zero", path.c_str()); }, false},
  };
  return odd;
}

// The type and the device of what stands at path, without following a link.
inline std::pair<mode_t, dev_t> KindAt(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return {0, 0};
  return {st.st_mode, st.st_rdev};
}

}  // namespace rz::test
