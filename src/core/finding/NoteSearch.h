#pragma once
// What the search and the title list may read of a note, and the order in
// which the search goes through the notes.
#include <string>
#include <string_view>
#include <vector>

namespace rz {

// Shown for the text and the title of an encrypted note while access is locked.
inline constexpr std::string_view kHiddenNoteText = "-- Encriptado --";

// The note's own text or title, or kHiddenNoteText while it may not be read.
std::string ReadableNoteText(const std::string& text, bool encrypted, bool hasAccess);

// The note after current among ids (oldest first), the first one when current
// is empty; empty after the last note, or when current no longer exists.
std::string NextNoteId(const std::vector<std::string>& ids, const std::string& current);

}  // namespace rz
