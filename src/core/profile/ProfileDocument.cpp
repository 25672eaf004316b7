#include "core/profile/ProfileDocument.h"

#include <algorithm>
#include <array>

#include "core/text/Utiles.h"

namespace rz {
namespace {

bool IsComment(const std::string& text) {
  const std::string t = Trim(text);
  return !t.empty() && (t[0] == ';' || t[0] == '#');
}

// "[name]" (blanks around allowed) gives name; any other line gives nothing.
bool HeaderName(const std::string& text, std::string& name) {
  const std::string t = Trim(text);
  if (t.size() < 2 || t.front() != '[') return false;
  const std::size_t close = t.find(']');
  if (close == std::string::npos) return false;
  name = Trim(t.substr(1, close - 1));
  return true;
}

// A line end or a NUL inside a name or value would break the file's structure.
std::string OneLine(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';
  return out;
}

// Files from other systems end lines in LF or CR alone, and a CR LF file that
// went through a text-mode copy on Windows in CR CR LF: each is one line end.
std::size_t LineEndLength(std::string_view bytes, std::size_t at) {
  if (bytes.substr(at, 3) == "\r\r\n") return 3;
  if (bytes.substr(at, 2) == "\r\n") return 2;
  return 1;
}

bool IsSpaceOrTab(char c) { return c == ' ' || c == '\t'; }

// UpperChar for every byte, looked up rather than worked out: names are
// hashed and compared at every read of a value.
const std::array<unsigned char, 256> kUpperChar = [] {
  std::array<unsigned char, 256> table{};
  for (std::size_t c = 0; c < table.size(); ++c)
    table[c] = static_cast<unsigned char>(UpperChar(static_cast<char>(c)));
  return table;
}();

unsigned char Upper(char c) { return kUpperChar[static_cast<unsigned char>(c)]; }

// Where the line at pos ends, or npos. A plain scan: find_first_of looks
// each byte up in its set of two, a tenth of the start with many notes.
std::size_t LineEndFrom(std::string_view bytes, std::size_t pos) {
  const auto end = std::find_if(bytes.begin() + static_cast<std::ptrdiff_t>(pos), bytes.end(),
                                [](char c) { return c == '\r' || c == '\n'; });
  return end == bytes.end() ? std::string_view::npos
                            : static_cast<std::size_t>(end - bytes.begin());
}

}  // namespace

std::size_t ProfileDocument::NoCaseHash::operator()(std::string_view text) const {
  std::size_t hash = 14695981039346656037ULL;  // FNV-1a
  for (const char c : text) hash = (hash ^ Upper(c)) * 1099511628211ULL;
  return hash;
}

// Names are mostly asked for as they are stored.
bool ProfileDocument::NoCaseEqual::operator()(std::string_view a, std::string_view b) const {
  return a == b ||
         (a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                             [](char x, char y) { return Upper(x) == Upper(y); }));
}

ProfileDocument ProfileDocument::Parse(std::string_view bytes) {
  ProfileDocument doc;
  doc.sections_.push_back(Section{});
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t end = LineEndFrom(bytes, pos);
    Line line;
    if (end == std::string_view::npos) {
      line.text = std::string(bytes.substr(pos));
      pos = bytes.size();
    } else {
      line.text = std::string(bytes.substr(pos, end - pos));
      line.end = std::string(bytes.substr(end, LineEndLength(bytes, end)));
      pos = end + line.end.size();
    }
    std::string name;
    if (HeaderName(line.text, name)) doc.sections_.push_back(Section{name, {}, {}});
    doc.sections_.back().lines.push_back(std::move(line));
  }
  for (std::size_t i = 1; i < doc.sections_.size(); ++i) doc.Index(i);
  return doc;
}

std::string ProfileDocument::Serialize() const {
  std::string out;
  for (const Section& s : sections_)
    for (const Line& l : s.lines) out.append(l.text).append(l.end);
  return out;
}

std::string ProfileDocument::KeyOfLine(const std::string& text) {
  if (IsComment(text)) return {};
  const std::size_t eq = text.find('=');
  if (eq == std::string::npos) return {};
  return Trim(std::string_view(text).substr(0, eq));
}

std::string ProfileDocument::ValueOfLine(const std::string& text) {
  return text.substr(text.find('=') + 1);
}

void ProfileDocument::Index(std::size_t section) {
  sectionIndex_[sections_[section].name].push_back(section);
  IndexKeys(sections_[section]);
}

void ProfileDocument::IndexKeys(Section& s) {
  s.keyLine.clear();
  for (std::size_t l = 1; l < s.lines.size(); ++l) {
    std::string key = KeyOfLine(s.lines[l].text);
    if (!key.empty()) s.keyLine.try_emplace(std::move(key), l);
  }
}

const ProfileDocument::Section* ProfileDocument::Find(std::string_view section) const {
  const auto it = sectionIndex_.find(section);
  return it == sectionIndex_.end() ? nullptr : &sections_[it->second.back()];
}

bool ProfileDocument::HasValue(std::string_view section, std::string_view key) const {
  const Section* s = Find(section);
  return s && s->keyLine.count(key) > 0;
}

std::string ProfileDocument::RawValue(std::string_view section, std::string_view key) const {
  const Section* s = Find(section);
  if (!s) return {};
  const auto it = s->keyLine.find(key);
  return it == s->keyLine.end() ? std::string() : ValueOfLine(s->lines[it->second].text);
}

std::string ProfileDocument::Value(std::string_view section, std::string_view key) const {
  return Unquoted(RawValue(section, key));
}

std::string ProfileDocument::Unquoted(std::string_view v) {
  std::size_t first = 0;
  std::size_t last = v.size();
  while (first < last && IsSpaceOrTab(v[first])) ++first;
  while (last > first && IsSpaceOrTab(v[last - 1])) --last;
  if (last - first >= 2 && v[first] == '"' && v[last - 1] == '"') {
    ++first;
    --last;
  }
  return std::string(v.substr(first, last - first));
}

// The Windows functions also drop single quotes that enclose a value; one more
// pair of double quotes keeps such a value whole for both readers.
std::string ProfileDocument::Quoted(std::string_view value) {
  std::string text = OneLine(value);
  const bool blankEnds = !text.empty() && (IsSpaceOrTab(text.front()) || IsSpaceOrTab(text.back()));
  const bool enclosed = text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
                        text.back() == text.front();
  return blankEnds || enclosed ? "\"" + text + "\"" : text;
}

std::vector<std::string> ProfileDocument::Keys(std::string_view section) const {
  std::vector<std::string> keys;
  for (auto& [key, value] : SectionEntries(section)) keys.push_back(std::move(key));
  return keys;
}

ProfileDocument::Entries ProfileDocument::SectionEntries(std::string_view section) const {
  Entries entries;
  const Section* s = Find(section);
  if (!s) return entries;
  for (std::size_t l = 1; l < s->lines.size(); ++l) {
    std::string key = KeyOfLine(s->lines[l].text);
    if (!key.empty() && s->keyLine.find(key)->second == l)
      entries.emplace_back(std::move(key), ValueOfLine(s->lines[l].text));
  }
  return entries;
}

bool ProfileDocument::IsLive(std::size_t section) const {
  const auto it = sectionIndex_.find(sections_[section].name);
  return it != sectionIndex_.end() && it->second.back() == section;
}

std::vector<std::string> ProfileDocument::Sections() const {
  std::vector<std::string> names;
  for (std::size_t i = 1; i < sections_.size(); ++i)
    if (!sections_[i].erased && IsLive(i)) names.push_back(sections_[i].name);
  return names;
}

bool ProfileDocument::SectionExists(std::string_view section) const {
  const Section* s = Find(section);
  return s && !s->keyLine.empty();
}

// The file's last line must end before anything is appended, or the next line would join it.
void ProfileDocument::EndLastLine() {
  for (auto s = sections_.rbegin(); s != sections_.rend(); ++s) {
    if (s->lines.empty()) continue;  // tombstones
    if (s->lines.back().end.empty()) s->lines.back().end = kCrLf;
    break;
  }
}

ProfileDocument::Section& ProfileDocument::FindOrAppend(std::string_view section) {
  const std::string upper = UpperCase(section);
  if (const auto it = sectionIndex_.find(upper); it != sectionIndex_.end())
    return sections_[it->second.back()];
  EndLastLine();
  const std::string name = OneLine(section);
  sections_.push_back(Section{name, {Line{"[" + name + "]", std::string(kCrLf)}}, {}});
  sectionIndex_[upper].push_back(sections_.size() - 1);
  return sections_.back();
}

void ProfileDocument::SetValue(std::string_view section, std::string_view key,
                               std::string_view value) {
  Section& s = FindOrAppend(section);
  const std::string cleanKey = Trim(OneLine(key));
  const std::string text = cleanKey + "=" + OneLine(value);
  const std::string upper = UpperCase(cleanKey);
  if (const auto it = s.keyLine.find(upper); it != s.keyLine.end()) {
    s.lines[it->second].text = text;
    return;
  }
  // A new key goes after the section's last key, before any blank or comment
  // lines that separate it from the next section.
  std::size_t at = 1;
  for (std::size_t l = s.lines.size(); l > 1; --l)
    if (!KeyOfLine(s.lines[l - 1].text).empty()) {
      at = l;
      break;
    }
  if (at == s.lines.size() && !s.lines.empty() && s.lines.back().end.empty())
    s.lines.back().end = kCrLf;
  const bool appended = at == s.lines.size();
  s.lines.insert(s.lines.begin() + static_cast<std::ptrdiff_t>(at), Line{text, std::string(kCrLf)});
  if (!appended)  // keys after the new line moved down one place
    for (auto& [k, line] : s.keyLine)
      if (line >= at) ++line;
  s.keyLine.emplace(upper, at);
}

void ProfileDocument::ReplaceKeys(
    std::string_view section, const std::vector<std::pair<std::string, std::string>>& keyValues) {
  const std::string upper = UpperCase(section);
  Section old{OneLine(section), {Line{"[" + OneLine(section) + "]", std::string(kCrLf)}}, {}};
  if (const auto it = sectionIndex_.find(upper); it != sectionIndex_.end()) {
    old = std::move(sections_[it->second.back()]);
    Erase(it->second.back());
    it->second.pop_back();
  }
  // Lines that are no key stay in their order; the keys go where the first key stood.
  std::vector<Line> lines{old.lines.front()};
  std::unordered_map<std::string, Line> oldKeyLines;
  std::size_t keysAt = 0;
  for (std::size_t l = 1; l < old.lines.size(); ++l) {
    const std::string key = KeyOfLine(old.lines[l].text);
    if (key.empty()) {
      lines.push_back(old.lines[l]);
      continue;
    }
    if (keysAt == 0) keysAt = lines.size();
    oldKeyLines.try_emplace(UpperCase(key), old.lines[l]);
  }
  std::vector<Line> keyLines;
  std::unordered_map<std::string, std::size_t> placed;
  for (const auto& [key, value] : keyValues) {
    const std::string cleanKey = Trim(OneLine(key));
    const std::string cleanValue = OneLine(value);
    const std::string keyUpper = UpperCase(cleanKey);
    // An unchanged line keeps its bytes; a changed one its line end.
    Line line{cleanKey + "=" + cleanValue, std::string(kCrLf)};
    if (const auto it = oldKeyLines.find(keyUpper); it != oldKeyLines.end()) {
      line.end = it->second.end;
      if (KeyOfLine(it->second.text) == cleanKey && ValueOfLine(it->second.text) == cleanValue)
        line.text = it->second.text;
    }
    if (const auto [at, fresh] = placed.try_emplace(keyUpper, keyLines.size()); !fresh)
      keyLines[at->second].text = line.text;
    else
      keyLines.push_back(std::move(line));
  }
  if (keyLines.empty() && lines.size() == 1) {
    EraseSection(section);
    return;
  }
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(keysAt == 0 ? 1 : keysAt),
               keyLines.begin(), keyLines.end());
  for (std::size_t l = 0; l + 1 < lines.size(); ++l)
    if (lines[l].end.empty()) lines[l].end = kCrLf;
  EndLastLine();
  sections_.push_back(Section{old.name, std::move(lines), {}});
  Index(sections_.size() - 1);
}

void ProfileDocument::Erase(std::size_t section) {
  // The slot stays as an empty tombstone so that every other index stays valid.
  Section& s = sections_[section];
  s.lines.clear();
  s.keyLine.clear();
  s.erased = true;
  ++erasedCount_;
}

void ProfileDocument::EraseSection(std::string_view section) {
  const auto it = sectionIndex_.find(section);
  if (it == sectionIndex_.end()) return;
  // A copy left behind would answer to the name again at the next start.
  for (const std::size_t copy : it->second) Erase(copy);
  sectionIndex_.erase(it);
}

}  // namespace rz
