#pragma once
// The favourite folders and favourite programs: ordered (alias, path) entries
// kept beside the program as <base>.fol and <base>.ese, one "alias|path" line
// per entry in Windows-1252, lines ended by CR LF.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rz {

enum class FavouritesKind { Folders, Programs };

struct FavouriteEntry {
  std::string alias;
  std::string path;

  bool operator==(const FavouriteEntry&) const = default;
};

using FavouritesList = std::vector<FavouriteEntry>;

// basePath: `AppDir` + `AppBaseName`.
std::string FavouritesFileName(const std::string& basePath, FavouritesKind kind);

// The first "|" after any leading ones separates; the alias is trimmed, the
// path kept as stored (empty when there is no separator).
FavouriteEntry ParseFavouriteLine(std::string_view line);
// CR LF, a lone CR and a lone LF each end a line; text written elsewhere as
// UTF-8 is read as such.
FavouritesList ParseFavourites(std::string_view bytes);
std::string FormatFavourites(const FavouritesList& list);

// A list is a few kilobytes: one of a gigabyte (a sparse file) took the
// interface thread half a minute to read and is refused unread.
inline constexpr std::uint64_t kLargestFavouritesFile = 16 * 1024 * 1024;

// An empty list when the file does not exist; throws EReadError when it
// exists but cannot be read, or is larger than kLargestFavouritesFile.
FavouritesList LoadFavourites(const std::string& fileName);
// Replaces the file whole; throws EWriteError and leaves the old one intact.
void SaveFavourites(const std::string& fileName, const FavouritesList& list);

}  // namespace rz
