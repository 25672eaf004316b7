#pragma once
// A text file taken whole into a note: Windows-1252 or UTF-8 as detected.
// Folders, files that are not text and files too large for a note are
// refused with the reason.
#include <cstdint>
#include <string>

namespace rz {

inline constexpr std::uintmax_t kLargestTextFile = 4 * 1024 * 1024;

// The file's text in Windows-1252; throws EReadError saying why it cannot be
// taken (the file name as the system spells it).
std::string ReadTextFile(const std::string& fileName);

}  // namespace rz
