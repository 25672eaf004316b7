#pragma once
// A data file read whole, or replaced whole so that a failure at any point
// leaves the old file byte for byte: a temporary file in the same folder,
// flushed, renamed over the target, folder flushed.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace rz {

// The errno of the call that failed, or 0 when the whole file was read.
int ReadWholeFile(const std::string& path, std::string& bytes);
// The errno of the call that failed, or 0. A new file is readable by its owner only.
int ReplaceFile(const std::string& path, const std::string& bytes);
// The system's words for an errno.
std::string SystemMessage(int error);

// Temporary files are ".NAME." followed by six letters or digits.
std::string TempPrefix(const std::filesystem::path& target);
bool IsTempFileName(std::string_view name, std::string_view prefix);

}  // namespace rz
