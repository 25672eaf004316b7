#include "ui/notes/NoteCollection.h"

#include <algorithm>

namespace rz {

std::vector<TFormNewRezur*>& NoteCollection::List() {
  static std::vector<TFormNewRezur*> notes;
  return notes;
}

const std::vector<TFormNewRezur*>& NoteCollection::Notes() { return List(); }

void NoteCollection::Join(TFormNewRezur* note) { List().push_back(note); }

void NoteCollection::Leave(TFormNewRezur* note) {
  // Notes closed for good go oldest first, so the search usually ends at once.
  auto& notes = List();
  const auto it = std::find(notes.begin(), notes.end(), note);
  if (it != notes.end()) notes.erase(it);
}

}  // namespace rz
