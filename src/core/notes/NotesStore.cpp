#include "core/notes/NotesStore.h"

#include "core/notes/Note.h"
#include "core/profile/FilesIni.h"
#include "core/profile/ProfileFile.h"

namespace rz {

NotesStore::NotesStore(std::string basePath, std::string extension)
    : basePath_(std::move(basePath)), extension_(std::move(extension)) {}

std::string NotesStore::NotesFileName() const { return IniFileName(basePath_, extension_); }

std::vector<std::string> NotesStore::NoteIds() const {
  Lines ids;
  ReadIniSections(basePath_, ids, extension_);
  return ids;
}

std::vector<std::string> NotesStore::DataFileNames() const {
  return {NotesFileName(), IniFileName(basePath_, kOptionsExtension)};
}

std::vector<EReadError> NotesStore::ReadProblems() const {
  std::vector<EReadError> problems;
  for (const std::string& name : DataFileNames())
    if (auto problem = ProfileFile(name).ReadProblem()) problems.push_back(std::move(*problem));
  return problems;
}

void NotesStore::RemoveLeftoverTempFiles() const {
  for (const std::string& name : DataFileNames()) ProfileFile(name).RemoveLeftoverTempFiles();
}

NoteSection NotesStore::Section(std::string noteId) const {
  return NoteSection(basePath_, std::move(noteId), extension_);
}

NoteSection NotesStore::NewSection() const { return Section(NoteSection::NewNoteId()); }

std::vector<LoadedNote> NotesStore::LoadNotes(std::uint16_t password) const {
  std::vector<LoadedNote> notes;
  ProfileFile(NotesFileName()).ReadAsOne([&] {
    for (std::string& id : NoteIds()) {
      if (id.empty()) continue;
      LoadedNote& note = notes.emplace_back(LoadedNote{Section(std::move(id)), NoteData{}, 0});
      note.steps = note.section.Load(note.data, password);
    }
  });
  return notes;
}

void NotesStore::SaveAsOne(const std::function<void()>& saves) const {
  WriteIniAsOne(basePath_, extension_, saves);
}

void NotesStore::SaveNotes(const std::vector<Note*>& notes, std::uint16_t password) const {
  SaveAsOne([&] {
    for (Note* note : notes) note->Save(password);
  });
}

void NotesStore::RescrambleNotes(const std::vector<Note*>& notes, std::uint16_t password) const {
  SaveAsOne([&] {
    for (Note* note : notes) note->RescrambleText(password);
  });
}

std::size_t NotesStore::RescrambleToPassword(std::uint16_t password) const {
  std::size_t written = 0;
  // Every start asks every note: one look at the file serves them all.
  SaveAsOne([&] {
    ProfileFile(NotesFileName()).ReadAsOne([&] {
      for (std::string& id : NoteIds()) {
        if (id.empty()) continue;
        NoteSection section = Section(std::move(id));
        const std::optional<std::uint16_t> key = section.StoredTextKey();
        if (!key || *key == password) continue;
        NoteData data;
        if (!Ran(section.Load(data, *key), NoteStep::Text)) continue;
        section.RescrambleText(data, password);
        ++written;
      }
    });
  });
  return written;
}

}  // namespace rz
