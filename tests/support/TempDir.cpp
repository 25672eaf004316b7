/*
 * Makes a uniquely named folder under the system temp directory and removes it with everything in
 * it when the TempDir goes; two helpers read or write a whole file as raw bytes.
 */
#include "support/TempDir.h"

#include <errno.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace rz::test {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "rezur-test-XXXXXX").string();
  // mkdtemp replaces the six X's in place, so the buffer holds the new folder's name afterwards;
  // on failure the error carries errno's message.
  if (!mkdtemp(pattern.data()))
    throw std::system_error(errno, std::generic_category(), "cannot create " + pattern);
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The owner gets full rights first so removal can reach into a folder a test made unreadable;
  // the error_code overloads keep the destructor from throwing.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

std::string ReadBytes(const std::string& fileName) {
  // Binary mode keeps \r\n as stored; a file that cannot be opened gives an empty string.
  std::ifstream in(fileName, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteBytes(const std::string& fileName, const std::string& bytes) {
  std::ofstream(fileName, std::ios::binary) << bytes;
}

}  // namespace rz::test
