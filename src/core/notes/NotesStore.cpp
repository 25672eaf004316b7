#include "core/notes/NotesStore.h"

#include "core/profile/FilesIni.h"

namespace rz {

NotesStore::NotesStore(std::string basePath, std::string extension)
    : basePath_(std::move(basePath)), extension_(std::move(extension)) {}

std::string NotesStore::NotesFileName() const { return IniFileName(basePath_, extension_); }

std::vector<std::string> NotesStore::NoteIds() const {
  Lines ids;
  ReadIniSections(basePath_, ids, extension_);
  return ids;
}

NoteSection NotesStore::Section(std::string noteId) const {
  return NoteSection(basePath_, std::move(noteId), extension_);
}

NoteSection NotesStore::NewSection() const { return Section(NoteSection::NewNoteId()); }

void NotesStore::SaveAsOne(const std::function<void()>& saves) const {
  WriteIniAsOne(basePath_, extension_, saves);
}

}  // namespace rz
