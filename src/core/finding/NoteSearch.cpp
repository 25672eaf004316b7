/*
 * Chooses between a note's own text and the locked placeholder.
 */
#include "core/finding/NoteSearch.h"

namespace rz {

std::string_view ReadableNoteText(const std::string& text, bool encrypted, bool hasAccess) {
  if (encrypted && !hasAccess) return kHiddenNoteText;
  return text;
}

}  // namespace rz
