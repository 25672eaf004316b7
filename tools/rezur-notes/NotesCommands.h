#pragma once
// The read-only commands of rezur-notes over one notes file. None of them ever
// writes or creates the file. Each throws EReadError, before any output, when
// the file cannot be read whole or made sense of.
#include <cstdint>
#include <ostream>
#include <string>

namespace rz {

// Where the notes file is, in the terms of the profile store.
struct NotesLocation {
  std::string basePath;
  std::string extension;
};

// "/x/REZUR.INI" is base "/x/REZUR" and extension "INI"; a name without an
// extension is the base path alone with an empty extension.
NotesLocation LocateNotesFile(const std::string& fileName);

// One line per note: id, note date, title and flags, separated by tabs.
void ListNotes(const NotesLocation& notes, std::ostream& out);
// Every note with its stored keys and its text as JSON, in UTF-8. Notes marked
// encrypted are unscrambled with password when it is not 0.
void ExportNotesJson(const NotesLocation& notes, std::uint16_t password, std::ostream& out);
// Loads every note as the program does and reports each value that cannot be
// read, one line per key: id, title, key and reason, separated by tabs. Returns
// how many notes have such values.
int CheckNotes(const NotesLocation& notes, std::uint16_t password, std::ostream& out);

}  // namespace rz
