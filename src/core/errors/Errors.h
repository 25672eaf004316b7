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

// A data file that could not be written; the old file is left as it was. The
// reason, when known, is the system's own words on a second line.
class EWriteError : public std::runtime_error {
 public:
  explicit EWriteError(const std::string& fileName, const std::string& reason = {})
      : std::runtime_error("Unable to write to " + fileName +
                           (reason.empty() ? "" : "\n" + reason)) {}
};

// A data file that exists but could not be read whole or made sense of. The
// program goes on without it and never writes it in this run.
class EReadError : public std::runtime_error {
 public:
  EReadError(const std::string& fileName, const std::string& reason)
      : std::runtime_error("No se puede leer " + fileName + ": " + reason),
        fileName_(fileName),
        reason_(reason) {}

  const std::string& FileName() const { return fileName_; }
  const std::string& Reason() const { return reason_; }

 private:
  std::string fileName_;
  std::string reason_;
};

}  // namespace rz
