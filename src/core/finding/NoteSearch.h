#pragma once
// What the search and the title list may read of a note.
#include <string>
#include <string_view>

namespace rz {

// Shown for the text and the title of an encrypted note while access is locked.
inline constexpr std::string_view kHiddenNoteText = "-- Encriptado --";

// The note's own text or title, or kHiddenNoteText while it may not be read;
// a view of one of the two.
std::string_view ReadableNoteText(const std::string& text, bool encrypted, bool hasAccess);

}  // namespace rz
