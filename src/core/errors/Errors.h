#pragma once
// The program's error kinds. Their texts are shown to the user as they stand.
#include <stdexcept>
#include <string>

namespace rz {

// A value that does not convert (a number, a colour, a date, hexadecimal text).
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A data file that could not be written; the old file is left as it was.
class EWriteError : public std::runtime_error {
 public:
  explicit EWriteError(const std::string& fileName)
      : std::runtime_error("Unable to write to " + fileName) {}
};

}  // namespace rz
