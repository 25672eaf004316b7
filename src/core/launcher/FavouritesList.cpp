/*
 * Reads and writes the favourites files. LoadFavourites reads the file whole under a size limit,
 * converts it to Windows-1252 and splits it into lines, each parsed into alias and path.
 * SaveFavourites writes each entry as an alias|path line ended by CR LF and replaces the file
 * whole. A missing file gives an empty list; other file errors become EReadError or EWriteError.
 */
#include "core/launcher/FavouritesList.h"

#include <cerrno>

#include "core/errors/Errors.h"
#include "core/profile/WholeFile.h"
#include "core/text/TextDetect.h"
#include "core/text/Utiles.h"

namespace rz {

std::string FavouritesFileName(const std::string& basePath, FavouritesKind kind) {
  return basePath + (kind == FavouritesKind::Folders ? ".fol" : ".ese");
}

FavouriteEntry ParseFavouriteLine(std::string_view line) {
  const std::size_t start = line.find_first_not_of('|');
  // An empty line, or one of bars only, gives an entry with both fields empty.
  if (start == std::string_view::npos) return {};
  line.remove_prefix(start);
  const std::size_t bar = line.find('|');
  if (bar == std::string_view::npos) return {Trim(line), {}};
  // Later bars stay in the path: "a|b|c" gives alias "a", path "b|c".
  return {Trim(line.substr(0, bar)), std::string(line.substr(bar + 1))};
}

FavouritesList ParseFavourites(std::string_view bytes) {
  const std::string text = Cp1252FromDetected(bytes);
  FavouritesList list;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", at);
    const std::size_t stop = end == std::string::npos ? text.size() : end;
    list.push_back(ParseFavouriteLine(std::string_view(text).substr(at, stop - at)));
    if (end == std::string::npos) break;
    // CR LF is taken as one line end. A blank line between two ends gives an empty entry, but a
    // final line end adds none, since the loop stops at the text's end.
    at = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return list;
}

std::string FormatFavourites(const FavouritesList& list) {
  std::string text;
  for (const FavouriteEntry& entry : list) {
    // Leading bars are skipped on reading: an empty alias goes as a blank, or
    // the path would come back as the alias.
    text += entry.alias.empty() ? std::string(" ") : entry.alias;
    text += '|';
    text += entry.path;
    text += kCrLf;
  }
  return DetectableBytes(text);
}

FavouritesList LoadFavourites(const std::string& fileName) {
  std::string bytes;
  const int error = ReadWholeFile(fileName, bytes, kLargestFavouritesFile);
  if (error == ENOENT) return {};
  if (error == EFBIG) throw EReadError(fileName, "es demasiado grande para una lista de favoritos");
  if (error != 0) throw EReadError(fileName, SystemMessage(error));
  return ParseFavourites(bytes);
}

void SaveFavourites(const std::string& fileName, const FavouritesList& list) {
  const int error = ReplaceFile(fileName, FormatFavourites(list));
  if (error != 0) throw EWriteError(fileName, SystemMessage(error));
}

}  // namespace rz
