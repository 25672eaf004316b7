#pragma once
// One note's section of the notes file: its name (`NoteId`), reading and
// writing the whole section, and the keys written at once (date, encryption
// mark, erasing).
//
// A section whose load stopped at a bad value is never destroyed by the next
// save: only the steps that were loaded (or changed since) are written, and
// the rest of the section stays as stored.
#include <cstdint>
#include <string>

#include "core/notes/NoteData.h"

namespace rz {

class NoteSection {
 public:
  // basePath: `AppDir` + `AppBaseName`; the notes file is basePath + ".INI".
  NoteSection(std::string basePath, std::string noteId);

  // "REZUR--> " + now as "dd/mm/yy" + " " + now as "hh:mm:ss" + random (0 to
  // 2147483646) padded with zeros to 14 digits: 40 characters.
  static std::string NewNoteId(TDateTime now, std::int32_t random);

  const std::string& NoteId() const { return noteId_; }
  // A note without a name counts as marked. The mark is read once and cached.
  bool IsEncrypted();
  // Writes `Encrip` at once; throws EWriteError and keeps the old mark on failure.
  void SetEncrypted(bool encrypted);

  // Fills data step by step; returns the steps that ran (all: kAllNoteSteps).
  // password scrambles the text of a note marked encrypted (0: stored readable).
  std::uint16_t Load(NoteData& data, std::uint16_t password);
  // Writes the section as one file replacement; false when nothing or not all
  // could be written. A note loaded from the file writes only the loaded steps.
  bool Save(const NoteData& data, std::uint16_t password);
  // The user changed something whose step did not load: save it from now on.
  void MarkChanged(NoteStep step);

  // FECHAPOSIT at once (a date assigned from the calendar).
  void SaveNoteDate(TDateTime date);
  // Erases the section; the note has no name afterwards and saves nothing.
  void Erase();

 private:
  std::string basePath_;
  std::string noteId_;
  std::string encripCache_;
  std::uint16_t savableSteps_ = kAllNoteSteps;
};

}  // namespace rz
