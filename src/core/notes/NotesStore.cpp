/*
 * Gives the program's notes one shared notes file and an options file. Every NoteSection it hands
 * out works through that shared file, so loads run inside one read round and saves inside one
 * write batch. RescrambleToPassword moves stored text from the key it was scrambled under to the
 * current password.
 */
#include "core/notes/NotesStore.h"

#include "core/notes/Note.h"
#include "core/profile/FilesIni.h"
#include "core/profile/ProfileFile.h"

namespace rz {

NotesStore::NotesStore(std::string basePath, std::string extension)
    : basePath_(std::move(basePath)),
      extension_(std::move(extension)),
      notes_(IniFileName(basePath_, extension_)),
      options_(IniFileName(basePath_, kOptionsExtension)) {}

std::string NotesStore::NotesFileName() const { return IniFileName(basePath_, extension_); }

std::vector<std::string> NotesStore::NoteIds() const {
  Lines ids;
  ReadIniSections(notes_, ids);
  return ids;
}

// Collects each file's read problem, notes file first; empty when both read.
std::vector<EReadError> NotesStore::ReadProblems() const {
  std::vector<EReadError> problems;
  for (const ProfileFile* file : {&notes_, &options_})
    if (auto problem = file->ReadProblem()) problems.push_back(std::move(*problem));
  return problems;
}

void NotesStore::RemoveLeftoverTempFiles() const {
  for (const ProfileFile* file : {&notes_, &options_}) file->RemoveLeftoverTempFiles();
}

// The section shares notes_, so its writes join any SaveAsOne batch running.
NoteSection NotesStore::Section(std::string noteId) const {
  return NoteSection(notes_, std::move(noteId));
}

NoteSection NotesStore::NewSection() { return Section(names_.Next()); }

std::vector<LoadedNote> NotesStore::LoadNotes(std::uint16_t password) const {
  std::vector<LoadedNote> notes;
  notes_.ReadAsOne([&] {
    for (std::string& id : NoteIds()) {
      // A section without a name is skipped: a note without a name saves nothing.
      if (id.empty()) continue;
      LoadedNote& note = notes.emplace_back(LoadedNote{Section(std::move(id)), NoteData{}, 0});
      // steps records which load steps succeeded, so a later save writes only those.
      note.steps = note.section.Load(note.data, password);
    }
  });
  return notes;
}

void NotesStore::SaveAsOne(const std::function<void()>& saves) { notes_.WriteAsOne(saves); }

void NotesStore::SaveNotes(const std::vector<Note*>& notes, std::uint16_t password) {
  SaveAsOne([&] {
    for (Note* note : notes) note->Save(password);
  });
}

void NotesStore::RescrambleNotes(const std::vector<Note*>& notes, std::uint16_t password) {
  SaveAsOne([&] {
    for (Note* note : notes) note->RescrambleText(password);
  });
}

std::size_t NotesStore::RescrambleToPassword(std::uint16_t password) {
  std::size_t written = 0;
  // Every start asks every note: one look at the file serves them all.
  SaveAsOne([&] {
    notes_.ReadAsOne([&] {
      for (std::string& id : NoteIds()) {
        if (id.empty()) continue;
        NoteSection section = Section(std::move(id));
        const std::optional<std::uint16_t> key = section.StoredTextKey();
        // Skips notes with no key check and notes already under password.
        if (!key || *key == password) continue;
        NoteData data;
        // The text is read under its stored key; when it fails to load, the note is left as stored
        // and is not counted.
        if (!Ran(section.Load(data, *key), NoteStep::Text)) continue;
        section.RescrambleText(data, password);
        ++written;
      }
    });
  });
  return written;
}

}  // namespace rz
