#pragma once
// The first 36 entries of a favourites list are reached by the keys "0" to
// "9" and "A" to "Z"; the editor's row labels and the pop-up's item prefixes
// show those keys.
#include <string>

namespace rz {

inline constexpr int kKeyedEntries = 36;

// "  0" ... "  Z" for entries 0 to 35, empty from 36 on.
std::string RowLabel(int entry);
// "0)  " ... "Z)  " for entries 0 to 35, empty from 36 on.
std::string ItemPrefix(int entry);
// The entry a typed character opens (letters in either case), or -1.
int EntryForKey(char key);

}  // namespace rz
