/*
 * Windows-1252 byte-string helpers for case folding, trimming, padding, replacing and splitting.
 * UpperChar is the single case rule, and UpperCase, SameTextNoCase, ReplaceText and PosNoCase all
 * build on it. NextToken relies on the 1-based positions of PosNoCase, where 0 means not found.
 */
#include "core/text/Utiles.h"

#include <algorithm>

namespace rz {

char UpperChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 'a' && u <= 'z') return static_cast<char>(u - 0x20);
  // Latin-1 lower-case letters sit 0x20 above their capitals; 0xF7 is the division sign.
  if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 0x20);
  // The lower-case letters that Windows-1252 adds outside Latin-1 have capitals at unrelated
  // codes, so each is mapped by hand.
  switch (u) {
    case 0x9A:
      return static_cast<char>(0x8A);  // š
    case 0x9C:
      return static_cast<char>(0x8C);  // œ
    case 0x9E:
      return static_cast<char>(0x8E);  // ž
    case 0xFF:
      return static_cast<char>(0x9F);  // ÿ
    default:
      return c;
  }
}

std::string UpperCase(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), UpperChar);
  return out;
}

bool SameTextNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return UpperChar(x) == UpperChar(y);
         });
}

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string Trim(std::string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return std::string(text.substr(first, last - first));
}

std::string PadLeft(std::string_view text, int width) {
  if (width < 0) width = 0;
  const auto w = static_cast<std::size_t>(width);
  // Longer text is cut to the width, keeping its start: "12345" with width 3 gives "123".
  if (text.size() >= w) return std::string(text.substr(0, w));
  return std::string(w - text.size(), ' ') + std::string(text);
}

std::string ZeroPadded(std::int64_t value, int digits) {
  std::string text = std::to_string(value);
  const std::size_t signs = value < 0 ? 1 : 0;
  const std::size_t wanted = static_cast<std::size_t>(std::max(digits, 0)) + signs;
  // Zeros go after the sign: -7 with 3 digits gives text "-7" and wanted 4, so two zeros are
  // inserted at 1, giving "-007".
  if (text.size() < wanted) text.insert(signs, wanted - text.size(), '0');
  return text;
}

std::string ReplaceChar(std::string_view text, char a, char b) {
  std::string out(text);
  if (a != b) std::replace(out.begin(), out.end(), a, b);
  return out;
}

std::string ReplaceText(std::string_view text, std::string_view oldText, std::string_view newText,
                        bool ignoreCase) {
  if (text.empty() || oldText.empty()) return std::string(text);
  // Replacing a text with an equal one (in the chosen case mode) changes nothing, so the copy is
  // returned at once.
  if (ignoreCase ? SameTextNoCase(oldText, newText) : oldText == newText) return std::string(text);
  // UpperChar maps one byte to one byte, so positions found in the upper-case copies are also
  // valid in text.
  const std::string haystack = ignoreCase ? UpperCase(text) : std::string(text);
  const std::string needle = ignoreCase ? UpperCase(oldText) : std::string(oldText);
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t at = haystack.find(needle); at != std::string::npos;
       at = haystack.find(needle, from)) {
    // Pieces are copied from the original text, so the unmatched parts keep their case.
    out.append(text.substr(from, at - from)).append(newText);
    // The search resumes after the match, so matches never overlap and newText is never searched
    // again.
    from = at + needle.size();
  }
  out.append(text.substr(from));
  return out;
}

std::string NextToken(std::string& source, std::string_view separator, bool trim) {
  if (source.empty()) return {};
  // A separator at the very front is dropped first: for source ",a,b" and separator ",", the
  // result is "a", not an empty token.
  if (!separator.empty() && PosNoCase(separator, source) == 1) source.erase(0, separator.size());
  const std::size_t p = separator.empty() ? 0 : PosNoCase(separator, source);
  std::string token;
  if (p == 0) {
    token = std::move(source);
    source.clear();
  } else if (p == 1) {
    source.erase(0, separator.size());
    return {};
  } else {
    // For "ab;c" with ";", p is 3, so the token is "ab" and three bytes are erased, leaving "c".
    token = source.substr(0, p - 1);
    source.erase(0, p - 1 + separator.size());
  }
  return trim ? Trim(token) : token;
}

std::string NextField(std::string& source, std::string_view separators, bool trim) {
  const auto isSeparator = [&](char c) { return separators.find(c) != std::string_view::npos; };
  std::size_t start = 0;
  while (start < source.size() && isSeparator(source[start])) ++start;
  std::size_t end = start;
  while (end < source.size() && !isSeparator(source[end])) ++end;
  std::string field = source.substr(start, end - start);
  // end + 1 also drops the separator that ended the field. The min keeps the erase in range when
  // the field ran to the end of source.
  source.erase(0, std::min(source.size(), end + 1));
  return trim ? Trim(field) : field;
}

bool IsAllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsAsciiDigit);
}

// Called for every line of a profile file: no upper-case copies.
std::size_t PosNoCase(std::string_view needle, std::string_view haystack) {
  // An empty needle counts as found at the first position.
  if (needle.empty()) return 1;
  const auto at = std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(),
                              [](char a, char b) { return UpperChar(a) == UpperChar(b); });
  // The iterator distance becomes a 1-based position, so a match at the start gives 1.
  return at == haystack.end() ? 0 : static_cast<std::size_t>(at - haystack.begin()) + 1;
}

}  // namespace rz
