#pragma once
// The program's one error type: what failed, the file it failed on and the
// reason, all UTF-8 (file names as the system spells them, the system's own
// words for an errno, stored values made UTF-8 where a reason quotes them).
// Its text for the user is made in one place, ErrorMessage; the kinds below
// only let a handler catch the failures it knows what to do with.
#include <stdexcept>
#include <string>
#include <string_view>

namespace rz {

enum class Failure {
  Convert,  // a value that does not convert (a number, a colour, a date, hexadecimal text)
  Read,     // a file that exists but could not be read whole or made sense of
  Write,    // a file that could not be written; the old one is left as it was
};

// The text the user is shown; fileName is empty when no file is concerned.
std::string ErrorMessage(Failure what, const std::string& fileName, const std::string& reason);

// A stored value as a reason quotes it: in quotes, its Windows-1252 bytes made UTF-8.
std::string QuotedValue(std::string_view cp1252);

class Error : public std::runtime_error {
 public:
  Error(Failure what, std::string fileName, std::string reason);

  Failure What() const { return what_; }
  const std::string& FileName() const { return fileName_; }
  const std::string& Reason() const { return reason_; }

 private:
  Failure what_;
  std::string fileName_;
  std::string reason_;
};

// reason: what did not convert and why, its value quoted with QuotedValue.
class EConvertError : public Error {
 public:
  explicit EConvertError(std::string reason) : Error(Failure::Convert, {}, std::move(reason)) {}
};

// The program goes on without the file and never writes it in this run.
class EReadError : public Error {
 public:
  EReadError(std::string fileName, std::string reason)
      : Error(Failure::Read, std::move(fileName), std::move(reason)) {}
};

// The reason, when known, is the system's own words (SystemMessage).
class EWriteError : public Error {
 public:
  explicit EWriteError(std::string fileName, std::string reason = {})
      : Error(Failure::Write, std::move(fileName), std::move(reason)) {}
};

}  // namespace rz
