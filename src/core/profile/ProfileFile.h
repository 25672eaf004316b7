#pragma once
// A profile file on disk, read and written one value at a time with the
// semantics of the Windows profile functions, without their length limits.
//
// Every write reaches the disk before it returns, through a temporary file
// that is flushed and renamed over the old one: a failure leaves the old file
// byte for byte. Parsed files are shared by every ProfileFile of the same
// path and re-read whenever the file on disk changed, so nothing stale is ever
// written back over someone else's change.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rz {

class ProfileFile {
 public:
  explicit ProfileFile(std::string_view fileName);

  const std::string& FileName() const { return fileName_; }
  bool Exists() const;

  std::string ReadValue(std::string_view section, std::string_view key,
                        std::string_view defaultValue = {}) const;
  std::string ReadRawValue(std::string_view section, std::string_view key) const;
  std::vector<std::string> ListKeys(std::string_view section) const;
  std::vector<std::string> ListSections() const;
  bool SectionExists(std::string_view section) const;
  // "key=value" for every key whose stored value is not empty, in file order.
  std::vector<std::string> ReadSectionValues(std::string_view section) const;

  // Both throw EWriteError when the file cannot be replaced.
  void WriteValue(std::string_view section, std::string_view key, std::string_view value);
  void EraseSection(std::string_view section);

  // Runs writes as one replacement of the file: everything they wrote is on
  // disk when it returns, including when they throw. Calls may nest; the
  // outermost one writes.
  void WriteAsOne(const std::function<void()>& writes);

 private:
  std::string fileName_;
};

}  // namespace rz
