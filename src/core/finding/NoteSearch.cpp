#include "core/finding/NoteSearch.h"

#include <algorithm>

namespace rz {

std::string ReadableNoteText(const std::string& text, bool encrypted, bool hasAccess) {
  if (encrypted && !hasAccess) return std::string(kHiddenNoteText);
  return text;
}

std::string NextNoteId(const std::vector<std::string>& ids, const std::string& current) {
  if (current.empty()) return ids.empty() ? std::string() : ids.front();
  const auto at = std::find(ids.begin(), ids.end(), current);
  if (at == ids.end() || std::next(at) == ids.end()) return {};
  return *std::next(at);
}

}  // namespace rz
