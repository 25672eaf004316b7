#pragma once
// The rules of the favourites editor's grid that do not depend on widgets:
// how many rows it needs, which rows a save keeps, and what a dropped path
// becomes.
#include <string>
#include <vector>

#include "core/launcher/FavouritesList.h"

namespace rz {

// Rows of a new grid, the header row included.
inline constexpr int kGridRows = 50;
// Rows added beyond the entries when a list does not fit.
inline constexpr int kGridSpareRows = 20;

// Rows (header included) a grid of `rows` needs to hold `entries` and, when
// asked, one more free row: it grows to the entries plus 20.
int GridRowsFor(int entries, int rows, bool oneFreeRow = false);

// A save keeps, in order, every row whose path is not blank; a blank alias
// becomes the path.
FavouritesList KeptRows(const std::vector<FavouriteEntry>& rows);

// What a path dropped on the toolbar adds to a list. Folders: a file stands
// for its folder (ending in "/"); the alias is the last component. Programs:
// the path as dropped, the file name as alias.
FavouriteEntry EntryForDroppedPath(const std::string& path, FavouritesKind kind, bool isFile);

}  // namespace rz
