/*
 * Sizes the favourites grid, filters its rows for saving and turns dropped paths into entries.
 */
#include "core/launcher/FavouritesGrid.h"

#include "core/text/Utiles.h"

namespace rz {
namespace {

constexpr char kSeparator = '/';

std::string LastComponent(std::string path) {
  // One trailing slash is dropped, except from "/" alone: "/home/a/" gives "a", "/" stays "/".
  if (path.size() > 1 && path.back() == kSeparator) path.pop_back();
  const std::size_t slash = path.rfind(kSeparator);
  return slash == std::string::npos || path.size() == 1 ? path : path.substr(slash + 1);
}

}  // namespace

int GridRowsFor(int entries, int rows, bool oneFreeRow) {
  const int needed = entries + (oneFreeRow ? 1 : 0);
  // Example: 45 entries in 50 rows fit (45 <= 49); 49 entries and a free row need 50 > 49, so 69
  // rows.
  return needed > rows - 1 ? entries + kGridSpareRows : rows;
}

FavouritesList KeptRows(const std::vector<FavouriteEntry>& rows) {
  FavouritesList kept;
  for (const FavouriteEntry& row : rows) {
    if (Trim(row.path).empty()) continue;
    // The alias falls back to the path as entered, untrimmed.
    kept.push_back({Trim(row.alias).empty() ? row.path : row.alias, row.path});
  }
  return kept;
}

FavouriteEntry EntryForDroppedPath(const std::string& path, FavouritesKind kind, bool isFile) {
  if (kind == FavouritesKind::Programs) return {LastComponent(path), path};
  if (!isFile) return {LastComponent(path), path};
  const std::size_t slash = path.rfind(kSeparator);
  // "/home/a/b.txt" becomes folder "/home/a/" with alias "a"; a path without "/" is kept whole.
  const std::string folder = slash == std::string::npos ? path : path.substr(0, slash + 1);
  return {LastComponent(folder), folder};
}

}  // namespace rz
