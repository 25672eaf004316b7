#pragma once
// The lines of one profile file held in memory. Every line keeps its own bytes
// and its own line end (CR LF, LF, CR or CR CR LF), so lines that no write
// touches are written back as they were read (comments, blank lines, lines
// without "=", spaces around "="). New lines end in CR LF.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rz {

class ProfileDocument {
 public:
  // Keys as written, each with its value exactly as stored after the "=".
  using Entries = std::vector<std::pair<std::string, std::string>>;

  static ProfileDocument Parse(std::string_view bytes);
  std::string Serialize() const;

  bool HasValue(std::string_view section, std::string_view key) const;
  // The value with blanks and one pair of enclosing quotes removed, as settings are read.
  std::string Value(std::string_view section, std::string_view key) const;
  // What to store so that Value (and the Windows profile functions) give value back.
  static std::string Quoted(std::string_view value);
  // The value exactly as stored after the "=": chunks of text keep their blanks.
  std::string RawValue(std::string_view section, std::string_view key) const;
  // Distinct names in first-write order.
  std::vector<std::string> Keys(std::string_view section) const;
  // Keys and RawValue at once, for a reader that wants the whole section:
  // the section is found once, not once per key.
  Entries SectionEntries(std::string_view section) const;
  // A raw value as Value gives it.
  static std::string Unquoted(std::string_view raw);
  std::vector<std::string> Sections() const;
  bool SectionExists(std::string_view section) const;

  void SetValue(std::string_view section, std::string_view key, std::string_view value);
  // The section's keys become exactly these, in this order, and the section
  // moves to the end of the file; its lines without a key go along unchanged.
  void ReplaceKeys(std::string_view section,
                   const std::vector<std::pair<std::string, std::string>>& keyValues);
  // Every section of that name, duplicates of a hand-edited file included.
  void EraseSection(std::string_view section);
  // Erased sections leave empty slots behind until the document is parsed anew.
  bool MostlyErased() const { return erasedCount_ * 2 > sections_.size(); }

 private:
  // Names are found whatever their letter case, without an upper-case copy per look-up.
  struct NoCaseHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const;
  };
  struct NoCaseEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };
  template <typename T>
  using NoCaseMap = std::unordered_map<std::string, T, NoCaseHash, NoCaseEqual>;

  struct Line {
    std::string text;
    std::string end;  // "\r\n", "\n", "\r", "\r\r\n" or "" for a last line without one
  };
  struct Section {
    std::string name;
    std::vector<Line> lines;         // the header line first, when there is one
    NoCaseMap<std::size_t> keyLine;  // upper-case key -> first line
    bool erased = false;
  };

  static std::string KeyOfLine(const std::string& text);
  static std::string ValueOfLine(const std::string& text);
  void Index(std::size_t section);
  static void IndexKeys(Section& s);
  void EndLastLine();
  void Erase(std::size_t section);
  const Section* Find(std::string_view section) const;
  bool IsLive(std::size_t section) const;
  Section& FindOrAppend(std::string_view section);

  std::vector<Section> sections_;  // sections_[0] holds the lines before the first header
  std::size_t erasedCount_ = 0;
  // Upper-case name -> every section of that name in file order. The last is
  // the live one: a section written again goes to the end of the file, so the
  // same one answers before and after the next start.
  NoCaseMap<std::vector<std::size_t>> sectionIndex_;
};

}  // namespace rz
