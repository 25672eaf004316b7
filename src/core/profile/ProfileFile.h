#pragma once
// A profile file on disk, read and written one value at a time with the
// semantics of the Windows profile functions, without their length limits.
//
// Every write reaches the disk before it returns, through a temporary file
// that is flushed and renamed over the old one: a failure leaves the old file
// byte for byte. A ProfileFile and its copies share one parsed file, so its
// owner (the notes store) hands out copies and batches their writes; the
// parse is read again whenever the file on disk changed, so nothing stale is
// ever written back over someone else's change. A ProfileFile made apart
// reads the file afresh.
//
// A file that exists but cannot be read whole, or whose bytes make no sense
// (see FileEncoding), stays unreadable for that parsed file: it reads as empty
// and every write to it is refused, so what it holds is never overwritten.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/errors/Errors.h"
#include "core/profile/ProfileDocument.h"

namespace rz {

class CachedFile;

class ProfileFile {
 public:
  explicit ProfileFile(std::string_view fileName);

  const std::string& FileName() const { return fileName_; }
  bool Exists() const;
  // Why the file could not be read; nothing when it could, or when it does not exist.
  std::optional<EReadError> ReadProblem() const;

  std::string ReadValue(std::string_view section, std::string_view key,
                        std::string_view defaultValue = {}) const;
  std::string ReadRawValue(std::string_view section, std::string_view key) const;
  std::vector<std::string> ListKeys(std::string_view section) const;
  std::vector<std::string> ListSections() const;
  bool SectionExists(std::string_view section) const;
  // "key=value" for every key whose stored value is not empty, in file order.
  std::vector<std::string> ReadSectionValues(std::string_view section) const;
  // Every key with its raw value, in file order (see ProfileDocument::SectionEntries).
  ProfileDocument::Entries ReadSectionEntries(std::string_view section) const;

  // Each throws EWriteError when the file cannot be replaced or was unreadable.
  // A value is stored so that ReadValue gives it back exactly.
  void WriteValue(std::string_view section, std::string_view key, std::string_view value);
  // The section's keys become exactly these raw values (see ProfileDocument::ReplaceKeys).
  void ReplaceSectionKeys(std::string_view section,
                          const std::vector<std::pair<std::string, std::string>>& keyValues);
  // Every section of that name.
  void EraseSection(std::string_view section);

  // Runs writes as one replacement of the file: everything they wrote is on
  // disk when it returns, including when they throw. Calls on this object and
  // its copies may nest; the outermost one writes, on a fresh read of the file
  // taken under a lock (".NAME.lock") that every copy of the program holds
  // while it replaces it.
  void WriteAsOne(const std::function<void()>& writes);
  // Runs reads against one look at the file on disk instead of one per value;
  // for a burst of reads that nothing else interrupts.
  void ReadAsOne(const std::function<void()>& reads) const;

  // Removes the temporary files that interrupted saves of this file left
  // beside it; those of a write under way (another copy of the program on the
  // same folder) are waited for, and are no leftovers.
  void RemoveLeftoverTempFiles() const;

 private:
  std::string fileName_;
  std::shared_ptr<CachedFile> file_;
};

}  // namespace rz
