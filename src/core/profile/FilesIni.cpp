/*
 * Builds a profile file name from a base path and an extension. For each job it either opens a
 * ProfileFile that lives for that one call or works on one the caller holds. A multi-line text is
 * kept in a section as numbered keys, prefix plus 0, 1, 2 and so on, each holding up to
 * kChunkLength characters, with every CR LF stored as kLineBreakMarker. ReadIniText joins the
 * chunk values and turns the markers back into line breaks. Section rewrites go through
 * ReplaceSectionKeys, so the section's whole key set changes in one write.
 */
#include "core/profile/FilesIni.h"

#include <algorithm>

#include "core/profile/ProfileFile.h"
#include "core/text/Utiles.h"

namespace rz {
// For example, with prefix "Nota", the keys "nota0" and "NOTA12" match, while "Nota1a" does not.
bool IsTextChunkKey(std::string_view key, std::string_view prefix) {
  return key.size() >= prefix.size() && SameTextNoCase(key.substr(0, prefix.size()), prefix) &&
         IsAllDigits(key.substr(prefix.size()));
}

std::string IniFileName(std::string_view basePath, std::string_view extension) {
  std::string name(basePath);
  if (!extension.empty()) name.append(".").append(extension);
  return name;
}

std::pair<std::string, std::string> SplitIniLine(std::string_view line) {
  std::string rest(line);
  std::string key = NextToken(rest, "=", true);
  // Values keep their blanks: a chunk of text may begin or end with them.
  return {std::move(key), std::move(rest)};
}

namespace {

void WriteSectionLines(ProfileFile& file, std::string_view section, const Lines& lines) {
  std::vector<std::pair<std::string, std::string>> keyValues;
  // Empty lines are skipped so that none of them becomes a key.
  for (const std::string& line : lines)
    if (!line.empty()) keyValues.push_back(SplitIniLine(line));
  file.ReplaceSectionKeys(section, keyValues);
}

}  // namespace

void WriteIniSection(std::string_view basePath, std::string_view section, const Lines& lines,
                     std::string_view extension) {
  ProfileFile file(IniFileName(basePath, extension));
  WriteSectionLines(file, section, lines);
}

void ReadIniSection(std::string_view basePath, std::string_view section, Lines& lines,
                    std::string_view extension) {
  ReadIniSection(ProfileFile(IniFileName(basePath, extension)), section, lines);
}

void ReadIniSection(const ProfileFile& file, std::string_view section, Lines& lines) {
  // Cleared first, so a missing file yields no lines. ReadSectionValues also leaves out keys whose
  // value is empty.
  lines.clear();
  if (file.Exists()) lines = file.ReadSectionValues(section);
}

void WriteIniString(std::string_view basePath, std::string_view section, std::string_view key,
                    std::string_view extension, std::string_view value) {
  ProfileFile(IniFileName(basePath, extension)).WriteValue(section, key, value);
}

std::string ReadIniString(std::string_view basePath, std::string_view section, std::string_view key,
                          std::string_view extension) {
  ProfileFile file(IniFileName(basePath, extension));
  // A missing file gives an empty string without being parsed.
  return file.Exists() ? file.ReadValue(section, key) : std::string();
}

void ReadIniSections(std::string_view basePath, Lines& sections, std::string_view extension) {
  ReadIniSections(ProfileFile(IniFileName(basePath, extension)), sections);
}

void ReadIniSections(const ProfileFile& file, Lines& sections) {
  if (file.Exists()) sections = file.ListSections();
}

void EraseIniSection(std::string_view basePath, std::string_view section,
                     std::string_view extension) {
  ProfileFile file(IniFileName(basePath, extension));
  // The existence checks keep a missing file from being written.
  if (file.Exists() && file.SectionExists(section)) file.EraseSection(section);
}

void WriteIniText(std::string_view basePath, std::string_view section, std::string_view prefix,
                  std::string_view extension, std::string_view text) {
  ProfileFile file(IniFileName(basePath, extension));
  WriteIniText(file, section, prefix, text);
}

void WriteIniText(ProfileFile& file, std::string_view section, std::string_view prefix,
                  std::string_view text) {
  Lines lines;
  // Reading through the same file object keeps the section's other keys, so they are written back
  // with their values.
  ReadIniSection(file, section, lines);
  // Exactly the keys that ReadIniText takes as chunks go, whatever their letter
  // case, so an old chunk can never be read back into the new text. The new
  // chunks stand where the old ones began, so saving the same note again
  // writes the same bytes.
  const auto isChunk = [&](const std::string& line) {
    return IsTextChunkKey(SplitIniLine(line).first, prefix);
  };
  // This is the index of the first chunk line, or lines.size() when there is none. Every line
  // before it stays in place when the chunks are erased, so the index still fits afterwards.
  const auto firstChunk = std::find_if(lines.begin(), lines.end(), isChunk) - lines.begin();
  std::erase_if(lines, isChunk);
  // The marker is inserted before the text is cut, so one marker may span two chunks; TextOfChunks
  // joins the chunks before restoring line breaks, so the marker comes back whole.
  const std::string joined = ReplaceText(text, "\r\n", kLineBreakMarker, false);
  Lines chunks;
  // A 250-character joined text gives chunks 0, 1 and 2 of 100, 100 and 50 characters. An empty
  // text gives no chunks, so every old chunk is removed.
  for (std::size_t n = 0; n * kChunkLength < joined.size(); ++n)
    chunks.push_back(std::string(prefix) + std::to_string(n) + "=" +
                     joined.substr(n * kChunkLength, kChunkLength));
  // The min keeps the insert position within the shrunk list; with no old chunks, the new ones go
  // at the end.
  lines.insert(lines.begin() + std::min<std::ptrdiff_t>(firstChunk, lines.size()), chunks.begin(),
               chunks.end());
  WriteSectionLines(file, section, lines);
}

void ReadIniText(std::string_view basePath, std::string_view section, std::string_view prefix,
                 std::string_view extension, std::string& text) {
  ReadIniText(ProfileFile(IniFileName(basePath, extension)), section, prefix, text);
}

void ReadIniText(const ProfileFile& file, std::string_view section, std::string_view prefix,
                 std::string& text) {
  // text is left as it was when the file is missing.
  if (file.Exists()) text = TextOfChunks(file.ReadSectionEntries(section), prefix);
}

std::string TextOfChunks(const ProfileDocument::Entries& entries, std::string_view prefix) {
  std::string joined;
  // Values are joined in the order their keys stand in the section, not by their numbers;
  // WriteIniText writes them in number order.
  for (const auto& [key, value] : entries)
    if (IsTextChunkKey(key, prefix)) joined += value;
  return ReplaceText(joined, kLineBreakMarker, "\r\n", true);
}

void WriteIniAsOne(std::string_view basePath, std::string_view extension,
                   const std::function<void()>& writes) {
  ProfileFile(IniFileName(basePath, extension)).WriteAsOne(writes);
}

}  // namespace rz
