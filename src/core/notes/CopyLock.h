#pragma once
// This copy of the program among those working on one notes file. Two
// sessions may share the program's folder (a network share, a USB stick), each
// with a runtime folder of its own, so that the per-user lock never sees the
// other. Every copy holds a lock file beside the notes file while it runs,
// ".NAME.copy.COPY", naming its host and process; its recovery journal is
// ".NAME.journal.COPY". A live copy's journal is its own to remove; one whose
// lock nobody holds belongs to a copy that ended without its final close, and
// the next start replays it.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/notes/NoteData.h"
#include "core/notes/NotesJournal.h"
#include "core/profile/FileLock.h"

namespace rz {

// Who runs another copy: as its lock file names it.
struct CopyOwner {
  std::string host;
  std::string process;
};

class CopyLock {
 public:
  // Takes this copy's lock. Where none can be made (a folder that cannot be
  // written) the copy runs all the same; it could not write a journal there either.
  explicit CopyLock(std::string basePath, std::string extension = std::string(kNotesExtension));

  const std::string& Name() const { return name_; }
  // This copy's recovery journal.
  NotesJournal Journal() const;
  // The other copies running on the notes file now.
  std::vector<CopyOwner> OtherCopies() const;
  // Replays the journal of every copy that ended without its final close
  // (and that of an older program, ".NAME.journal"), then removes it and the
  // ended copy's lock; a journal too large to be one of ours is set aside
  // instead and named to setAside (journal, the name it was given). Returns
  // the notes written; throws the first failure once every journal has been
  // tried, keeping the journals that failed.
  std::size_t RecoverEndedCopies(
      const std::function<void(const std::string&, const std::string&)>& setAside = {}) const;
  // A clean end, after the journal went: the lock file goes too.
  void Release();

 private:
  std::string FileName(std::string_view kind, const std::string& copy) const;
  // The copy names found in the folder for ".NAME.<kind>.COPY" files.
  std::vector<std::string> CopiesWith(std::string_view kind) const;

  std::string basePath_;
  std::string extension_;
  std::string folder_;
  std::string notesName_;
  std::string name_;
  FileLock lock_;
};

}  // namespace rz
