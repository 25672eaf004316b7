#pragma once
// The recovery journal beside the notes file: what notes held between their
// saves, so that a program killed without a close (a dead display, kill -9, a
// power cut) loses no more than the last moments of typing. The next start
// writes it into the notes file and removes it; a clean close removes it too.
//
// Entries are appended, each framed by a mark, its length and a checksum and
// flushed to disk, so a journal cut short by a crash reads up to its last
// whole entry. Each entry remembers what each of its values looked like on
// disk when it was written: a value saved since then (by this copy or by
// another copy of the program on the same folder) is newer and wins, the
// others are written; a section erased since then is left erased.
//
// Every copy of the program has a journal of its own (see CopyLock), so one
// copy's clean close never removes what another copy still needs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/notes/NoteSection.h"
#include "core/profile/ProfileFile.h"

namespace rz {

struct JournalEntry {
  // Note: an entry of an older journal, with one fingerprint for the section.
  enum class Kind : char { Note = 'N', Forget = 'F', Values = 'V' };
  Kind kind = Kind::Note;
  std::string noteId;
  // Note: the note's stored section when the entry was written (SectionFingerprint).
  std::uint64_t fingerprint = 0;
  // What the note's next save would write (NoteSection::PendingValues).
  NoteSection::SavedValues values;
  // Values: each value's stored form when the entry was written (StoredFingerprints).
  std::vector<std::uint64_t> storedFingerprints;
};

class NotesJournal {
 public:
  // basePath and extension name the notes file, as for NoteSection; copyName
  // names the copy of the program whose journal it is.
  explicit NotesJournal(std::string basePath, std::string extension = std::string(kNotesExtension),
                        const std::string& copyName = {});

  // ".NAME.journal.COPY" beside the notes file NAME (".NAME.journal" without a copy name).
  const std::string& FileName() const { return fileName_; }

  // The entry of what a note's next save would write, with the fingerprints
  // of its stored values now: taken where the notes file is read and written.
  std::string NoteFrame(const std::string& noteId, const NoteSection::SavedValues& values) const;
  // The entry saying a note is saved or erased: its earlier entries no longer count.
  static std::string ForgetFrame(const std::string& noteId);
  // Appends framed entries; on disk when it returns. Throws EWriteError.
  void AppendBytes(const std::string& bytes);
  // A journal far larger than this program writes is renamed ".apartado-N"
  // (the first N free) and never read nor deleted; returns that name, or
  // nothing when the journal is not too large. Throws EWriteError.
  std::optional<std::string> SetAsideIfTooLarge() const;
  // Writes the values of the last entry of every note that are stored as the
  // entry found them into the notes file, in one replacement, then removes the
  // journal. Returns the number of notes written. Throws EWriteError, or
  // EReadError when the notes file or the journal cannot be read (one too
  // large, or a pipe or a device in its place), keeping the journal.
  std::size_t Replay();
  // Removes the journal; nothing when there is none, or when a pipe or a
  // device stands in its place. Throws EWriteError.
  void Remove();

  // The bytes of one framed entry, and the whole entries at the start of bytes.
  static std::string Frame(const JournalEntry& entry);
  static std::vector<JournalEntry> Parse(std::string_view bytes);
  // A digest of the note's section as stored, or of its absence.
  std::uint64_t SectionFingerprint(const std::string& noteId) const;
  // A digest of each value's key as stored in the note's section (the text
  // as a whole), or of its absence.
  std::vector<std::uint64_t> StoredFingerprints(const std::string& noteId,
                                                const NoteSection::SavedValues& values) const;

 private:
  std::uint64_t LargestJournal() const;
  // The values of an entry whose stored form has not changed since it was written.
  NoteSection::SavedValues StillToWrite(const JournalEntry& entry) const;

  ProfileFile notes_;  // read apart from the notes store's, by the journal's own rounds
  std::string fileName_;
  std::uint64_t appendedBytes_ = 0;
};

}  // namespace rz
