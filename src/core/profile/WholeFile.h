#pragma once
// A data file read whole, or replaced whole so that a failure at any point
// leaves the old file byte for byte: a temporary file in the same folder,
// flushed, renamed over the target, folder flushed.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace rz {

// Not an errno: the name stands for a pipe, a device or a socket, which is
// never read or written as a data file (opening one could block, reading one
// might never end).
inline constexpr int kNotRegularFile = -1;

// The errno of the call that failed, or 0 when the whole file was read. A
// folder gives EISDIR, anything else but a regular file kNotRegularFile, a
// file of more than largest bytes EFBIG; none of them is read.
int ReadWholeFile(const std::string& path, std::string& bytes, std::uint64_t largest = UINT64_MAX);
// The errno of the call that failed, or 0; a path that names anything but a
// regular file (or nothing) is left alone. A new file is readable by its owner only.
int ReplaceFile(const std::string& path, const std::string& bytes);
// The system's words for an errno, or ours for kNotRegularFile.
std::string SystemMessage(int error);

// Temporary files are ".NAME." followed by six letters or digits.
std::string TempPrefix(const std::filesystem::path& target);
bool IsTempFileName(std::string_view name, std::string_view prefix);

}  // namespace rz
