#pragma once
// Routines that each open a profile file by base path and extension, do one
// job and let it go again, or do it on a profile file their caller holds,
// including multi-line texts kept as numbered
// 100-character chunks with line breaks written as "<<CRCF>>".
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/profile/ProfileDocument.h"

namespace rz {

class ProfileFile;

using Lines = std::vector<std::string>;

inline constexpr std::string_view kLineBreakMarker = "<<CRCF>>";
inline constexpr std::size_t kChunkLength = 100;

// base path + "." + extension, or the base path alone when the extension is empty.
std::string IniFileName(std::string_view basePath, std::string_view extension);

// A key that ReadIniText takes as a chunk: the prefix in any letter case followed by digits.
bool IsTextChunkKey(std::string_view key, std::string_view prefix);

std::pair<std::string, std::string> SplitIniLine(std::string_view line);
// The section's keys become exactly those of lines ("key=value", raw values);
// its lines without a key stay. Throws EWriteError, as every write here does.
void WriteIniSection(std::string_view basePath, std::string_view section, const Lines& lines,
                     std::string_view extension);
void ReadIniSection(std::string_view basePath, std::string_view section, Lines& lines,
                    std::string_view extension);
void ReadIniSection(const ProfileFile& file, std::string_view section, Lines& lines);
void WriteIniString(std::string_view basePath, std::string_view section, std::string_view key,
                    std::string_view extension, std::string_view value);
std::string ReadIniString(std::string_view basePath, std::string_view section, std::string_view key,
                          std::string_view extension);
// Leaves sections as they were when the file does not exist.
void ReadIniSections(std::string_view basePath, Lines& sections, std::string_view extension);
void ReadIniSections(const ProfileFile& file, Lines& sections);
// Every section of that name.
void EraseIniSection(std::string_view basePath, std::string_view section,
                     std::string_view extension);
// text holds the lines joined by CR LF; the section's other keys keep their values.
void WriteIniText(std::string_view basePath, std::string_view section, std::string_view prefix,
                  std::string_view extension, std::string_view text);
void WriteIniText(ProfileFile& file, std::string_view section, std::string_view prefix,
                  std::string_view text);
// The text held in a section's chunks of that prefix, lines joined by CR LF.
std::string TextOfChunks(const ProfileDocument::Entries& entries, std::string_view prefix);
// Leaves text as it was when the file does not exist.
void ReadIniText(std::string_view basePath, std::string_view section, std::string_view prefix,
                 std::string_view extension, std::string& text);
void ReadIniText(const ProfileFile& file, std::string_view section, std::string_view prefix,
                 std::string& text);
// Writes done inside writes reach the file as one replacement.
void WriteIniAsOne(std::string_view basePath, std::string_view extension,
                   const std::function<void()>& writes);

}  // namespace rz
