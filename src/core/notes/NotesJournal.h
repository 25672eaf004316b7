#pragma once
// The recovery journal beside the notes file: what notes held between their
// saves, so that a program killed without a close (a dead display, kill -9, a
// power cut) loses no more than the last moments of typing. The next start
// writes it into the notes file and removes it; a clean close removes it too.
//
// Entries are appended, each framed by a mark, its length and a checksum and
// flushed to disk, so a journal cut short by a crash reads up to its last
// whole entry. Each entry remembers what the note's section on disk looked
// like when it was written: a section saved or erased since then is newer, and
// the entry is left out rather than written over it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/notes/NoteSection.h"

namespace rz {

struct JournalEntry {
  enum class Kind : char { Note = 'N', Forget = 'F' };
  Kind kind = Kind::Note;
  std::string noteId;
  // The note's stored section when the entry was written (SectionFingerprint).
  std::uint64_t fingerprint = 0;
  // What the note's next save would write (NoteSection::PendingValues).
  NoteSection::SavedValues values;
};

class NotesJournal {
 public:
  // basePath and extension name the notes file, as for NoteSection.
  explicit NotesJournal(std::string basePath, std::string extension = std::string(kNotesExtension));

  // ".NAME.journal" beside the notes file NAME.
  const std::string& FileName() const { return fileName_; }

  // The entry of what a note's next save would write, with the fingerprint of
  // its stored section now: taken where the notes file is read and written.
  std::string NoteFrame(const std::string& noteId, const NoteSection::SavedValues& values) const;
  // The entry saying a note is saved or erased: its earlier entries no longer count.
  static std::string ForgetFrame(const std::string& noteId);
  // Appends framed entries; on disk when it returns. Throws EWriteError.
  void AppendBytes(const std::string& bytes);
  // A journal far larger than this program writes is renamed ".apartado-N"
  // (the first N free) and never read nor deleted; returns that name, or
  // nothing when the journal is not too large. Throws EWriteError.
  std::optional<std::string> SetAsideIfTooLarge() const;
  // Writes the last entry of every note whose stored section is as the entry
  // found it into the notes file, in one replacement, then removes the journal.
  // Returns the number of notes written. Throws EWriteError, or EReadError when
  // the notes file or the journal cannot be read (one too large, or a pipe or
  // a device in its place), keeping the journal.
  std::size_t Replay();
  // Removes the journal; nothing when there is none, or when a pipe or a
  // device stands in its place. Throws EWriteError.
  void Remove();

  // The bytes of one framed entry, and the whole entries at the start of bytes.
  static std::string Frame(const JournalEntry& entry);
  static std::vector<JournalEntry> Parse(std::string_view bytes);
  // A digest of the note's section as stored, or of its absence.
  std::uint64_t SectionFingerprint(const std::string& noteId) const;

 private:
  std::uint64_t LargestJournal() const;

  std::string basePath_;
  std::string extension_;
  std::string fileName_;
  std::uint64_t appendedBytes_ = 0;
};

}  // namespace rz
