// Property: a favourites file read, written and read again gives the same
// list, and the written form holds one line per entry.
#include <algorithm>

#include "FuzzInput.h"
#include "core/launcher/FavouritesList.h"

using rz::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const rz::FavouritesList list = rz::ParseFavourites(bytes);
  const std::string written = rz::FormatFavourites(list);
  Check(static_cast<std::size_t>(std::count(written.begin(), written.end(), '\n')) == list.size(),
        "one line per entry");
  Check(rz::ParseFavourites(written) == list, "what is written reads back as the same list");
  return 0;
}
