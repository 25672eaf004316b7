#pragma once
// One note's section of the notes file: its name (`NoteId`), reading and
// writing the whole section, and the keys written at once (date, encryption
// mark, erasing).
//
// A value that cannot be read affects only its own step: every other step
// loads, and the next save writes only the steps that were loaded (or changed
// since), so the unreadable value stays as stored.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/notes/NoteData.h"
#include "core/profile/ProfileFile.h"

namespace rz {

// The lines of a note marked encrypted, scrambled under the access password
// (each line on its own, as hexadecimal text); with password 0 (or
// kUnknownPassword, see PasswordState) they stay as they are.
void EncryptNoteLines(std::vector<std::string>& lines, std::uint16_t password);
// Throws EConvertError for a line that is not hexadecimal text.
void DecryptNoteLines(std::vector<std::string>& lines, std::uint16_t password);

// A stored value a load could not read: its key and the reason (UTF-8, an error's text).
struct UnreadableKey {
  std::string key;
  std::string reason;
};

class NoteSection {
 public:
  // Keys and values of a save, in the order it writes them; the text is one
  // value under kTextPrefix, as stored (scrambled when the note is encrypted).
  using SavedValues = std::vector<std::pair<std::string, std::string>>;

  // basePath: `AppDir` + `AppBaseName`; the notes file is IniFileName(basePath,
  // extension), basePath + ".INI" for the program's own notes file.
  NoteSection(std::string basePath, std::string noteId,
              std::string extension = std::string(kNotesExtension));
  // A section of notesFile, which the caller shares: its writes join the
  // caller's batches.
  NoteSection(ProfileFile notesFile, std::string noteId);

  const std::string& NoteId() const { return noteId_; }
  // A note without a name counts as marked. The mark is read once and cached.
  bool IsEncrypted() const;
  // Writes `Encrip` at once, and the text in its new form at the next save;
  // throws EWriteError and keeps the old mark on failure. A note without a
  // name writes nothing.
  void SetEncrypted(bool encrypted);

  // Fills data step by step; returns the steps that loaded (all: kAllNoteSteps).
  // A step whose value cannot be read leaves its fields as they were and the
  // load goes on with the next one.
  // password scrambles the text of a note marked encrypted (0: stored readable).
  // Keys that are absent leave their fields as they were, except the alarm (0),
  // the position (10, 10, 100 x 100), the font string (empty), the note date
  // and the title (today). fontStyleBits is set only when ESTILOFONT is stored:
  // the window applies fontString, then fontStyleBits when it is above 0.
  // Never writes to the file.
  std::uint16_t Load(NoteData& data, std::uint16_t password);
  // The values the last Load could not read, in load order; empty when every step loaded.
  const std::vector<UnreadableKey>& UnreadableKeys() const { return unreadable_; }
  // Writes the section as one file replacement; throws EWriteError, leaving
  // the file as it was. A note loaded from the file writes only the loaded
  // steps; a note without a name writes nothing.
  void Save(const NoteData& data, std::uint16_t password);
  // Writes only what changed since the last load or save, so a note never
  // writes an old copy of the rest over an edit made from outside (another
  // copy of the program on the same folder); a section erased meanwhile comes
  // back whole when the note changed.
  void SaveChanges(const NoteData& data, std::uint16_t password);
  // What SaveChanges would write now; nothing for a note without a name. Writes nothing.
  SavedValues PendingValues(const NoteData& data, std::uint16_t password);
  // Writes values that PendingValues gave, as that save would have: one file
  // replacement (or part of the batch that runs); throws EWriteError.
  void WriteValues(const SavedValues& values);
  // The user changed something whose step did not load: save it from now on.
  void MarkChanged(NoteStep step);
  // Writes the text of an encrypted note under password now, as one file
  // replacement (or part of the batch that runs); a text that did not load
  // stays as stored. Throws EWriteError.
  void RescrambleText(const NoteData& data, std::uint16_t password);
  // The password the stored text of an encrypted note is under, as its check
  // tells (TextKeyCheck); nothing for a note without one.
  std::optional<std::uint16_t> StoredTextKey() const;

  // FECHAPOSIT at once (a date assigned from the calendar); throws EWriteError.
  // The date step is saved from now on, so a failed write is retried at close.
  void SaveNoteDate(TDateTime date);
  // Erases the section; the note has no name afterwards and saves nothing.
  // Throws EWriteError, keeping the name, when the file cannot be written: a
  // section left behind would bring the note back at the next start.
  void Erase();

 private:
  std::string ReadKey(std::string_view key) const;
  void WriteKey(std::string_view key, std::string_view value);
  void LoadText(NoteData& data, std::uint16_t password);
  void LoadAlarm(NoteData& data) const;
  void LoadPosition(NoteData& data) const;
  void LoadFont(NoteData& data) const;
  SavedValues StepValues(const NoteData& data, std::uint16_t password, std::uint16_t which);
  std::string StoredText(const NoteData& data, std::uint16_t password);

  std::string noteId_;
  // The notes file: every key is read and written through it.
  ProfileFile file_;
  mutable std::string encripCache_;
  // The section as it stood when a load began: read once for all its steps.
  std::optional<ProfileDocument::Entries> loading_;
  std::vector<UnreadableKey> unreadable_;
  std::uint16_t savableSteps_ = kAllNoteSteps;
  // A new note is all change until its first save.
  std::uint16_t changedSteps_ = kAllNoteSteps;
};

}  // namespace rz
