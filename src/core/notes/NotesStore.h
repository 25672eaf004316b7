#pragma once
// Where the notes live: the notes file and the options file beside the
// program. Windows, tools and benchmarks ask it for a note's section and for
// one write of many saves; it alone names the files. It owns the parsed
// files: the sections and options files it hands out share them, so a
// thousand notes read the notes file once and a batch of their saves writes
// it once.
#include <functional>
#include <string>
#include <vector>

#include "core/errors/Errors.h"
#include "core/notes/NoteData.h"
#include "core/notes/NoteNames.h"
#include "core/notes/NoteSection.h"
#include "core/options/Options.h"
#include "core/profile/ProfileFile.h"

namespace rz {

class Note;

// A stored note read into memory: its section, its values and the load steps that ran.
struct LoadedNote {
  NoteSection section;
  NoteData data;
  std::uint16_t steps = 0;
};

class NotesStore {
 public:
  // basePath: `AppDir` + `AppBaseName`; the notes file is basePath + "." + extension.
  explicit NotesStore(std::string basePath, std::string extension = std::string(kNotesExtension));

  const std::string& BasePath() const { return basePath_; }
  std::string NotesFileName() const;
  // The notes file the sections share, for reading keys beside them.
  const ProfileFile& NotesFile() const { return notes_; }
  OptionsFile Options() const { return OptionsFile(options_); }

  // The names of the stored notes, in file order.
  std::vector<std::string> NoteIds() const;
  // A stored note's section.
  NoteSection Section(std::string noteId) const;
  // The section of a new note, under a name no note of this run had.
  NoteSection NewSection();
  // Every stored note with a name, read with one look at the file: a section
  // without a name is no note (taken for a new one it would add a note at
  // every start).
  std::vector<LoadedNote> LoadNotes(std::uint16_t password) const;

  // The notes and options files that exist but could not be read: the program
  // goes on without them and never writes them in this run.
  std::vector<EReadError> ReadProblems() const;
  // Temporary files that interrupted saves left beside the data files.
  void RemoveLeftoverTempFiles() const;

  // The saves done inside saves reach the notes file as one replacement;
  // throws EWriteError, with every save of the batch left unwritten.
  void SaveAsOne(const std::function<void()>& saves);

  // What changed in each of notes since its last load or save, in one
  // replacement; throws EWriteError, writing none of it.
  void SaveNotes(const std::vector<Note*>& notes, std::uint16_t password);
  // The text of each encrypted one of notes under password, in one
  // replacement; throws EWriteError, writing none of it.
  void RescrambleNotes(const std::vector<Note*>& notes, std::uint16_t password);

  // Writes every encrypted note whose text is stored under another password
  // (as its key check tells: a password change ended before its record was
  // written) under password, in one replacement; returns how many. Throws
  // EWriteError.
  std::size_t RescrambleToPassword(std::uint16_t password);

 private:
  std::string basePath_;
  std::string extension_;
  ProfileFile notes_;
  ProfileFile options_;
  NoteNames names_;
};

}  // namespace rz
