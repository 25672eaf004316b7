#include "core/text/Cp1252.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "core/text/Convert.h"

namespace rz {
namespace {

// Code points of the bytes 0x80-0x9F; the five unassigned bytes map to the
// C1 control of the same value, as Windows itself does.
constexpr std::array<char32_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::string_view kEscapeOpen = "<<U+";
constexpr std::string_view kEscapeClose = ">>";
constexpr char32_t kEscapedOpen = '<';

std::optional<unsigned char> ByteOf(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  for (std::size_t i = 0; i < kHighTable.size(); ++i)
    if (kHighTable[i] == cp) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

char32_t CodePointOf(unsigned char b) {
  return (b >= 0x80 && b <= 0x9F) ? kHighTable[b - 0x80] : b;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at pos; malformed input yields U+FFFD for one byte.
char32_t DecodeUtf8(std::string_view s, std::size_t& pos) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  const std::size_t extra = b0 >= 0xF0 && b0 < 0xF5   ? 3
                            : b0 >= 0xE0 && b0 < 0xF0 ? 2
                            : b0 >= 0xC2 && b0 < 0xE0 ? 1
                                                      : 0;
  if (extra == 0 || pos + extra >= s.size()) {
    ++pos;
    return 0xFFFD;
  }
  char32_t cp = b0 & (0x3F >> extra);
  for (std::size_t i = 1; i <= extra; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + i]);
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not characters.
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
    ++pos;
    return 0xFFFD;
  }
  pos += extra + 1;
  return cp;
}

// Four to six upper-case hexadecimal digits and ">>" at pos, in the one form
// they are written (no leading zero beyond four digits): the code point, with
// end set past the ">>". Text in any other form is text as it was typed, so a
// stored text and its Unicode form turn into each other and back unchanged.
std::optional<char32_t> EscapeBodyAt(std::string_view s, std::size_t pos, std::size_t& end) {
  std::size_t i = pos;
  char32_t cp = 0;
  for (; i < s.size() && i - pos < 6; ++i) {
    const int v = s[i] >= 'a' && s[i] <= 'f' ? -1 : HexDigitValue(s[i]);
    if (v < 0) break;
    cp = cp * 16 + static_cast<char32_t>(v);
  }
  const std::size_t digits = i - pos;
  if (digits < 4 || (digits > 4 && s[pos] == '0')) return std::nullopt;
  if (s.substr(i, kEscapeClose.size()) != kEscapeClose) return std::nullopt;
  end = i + kEscapeClose.size();
  return cp;
}

bool StandsForCharacter(char32_t cp) {
  return cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF) && !ByteOf(cp);
}

// Whether "<" followed by the text at pos reads as an escape. Escaped "<"s
// may follow one another, each standing for the "<" of the next.
bool OpensEscape(std::string_view s, std::size_t pos) {
  for (std::size_t end = pos;;) {
    if (s.substr(end, kEscapeOpen.size() - 1) != kEscapeOpen.substr(1)) return false;
    const auto cp = EscapeBodyAt(s, end + kEscapeOpen.size() - 1, end);
    if (!cp) return false;
    if (*cp != kEscapedOpen) return StandsForCharacter(*cp);
  }
}

// An escape stands for a character Windows-1252 cannot hold; "<<U+003C>>"
// stands for the "<" of typed text that would otherwise read as an escape
// right there. Anything else in the escape's form is text as it was typed.
std::optional<char32_t> EscapeAt(std::string_view s, std::size_t pos, std::size_t& length) {
  if (s.substr(pos, kEscapeOpen.size()) != kEscapeOpen) return std::nullopt;
  std::size_t end = 0;
  const auto cp = EscapeBodyAt(s, pos + kEscapeOpen.size(), end);
  if (!cp) return std::nullopt;
  length = end - pos;
  const bool escape = *cp == kEscapedOpen ? OpensEscape(s, end) : StandsForCharacter(*cp);
  return escape ? cp : std::nullopt;
}

void AppendEscape(std::string& out, char32_t cp) {
  char escape[16];
  std::snprintf(escape, sizeof escape, "<<U+%04X>>", static_cast<unsigned>(cp));
  out += escape;
}

}  // namespace

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    // The escape's characters are ASCII, so the typed text reads as an escape
    // exactly where its stored bytes would.
    std::size_t length = 0;
    if (EscapeAt(utf8, pos, length)) {
      AppendEscape(out, kEscapedOpen);
      ++pos;
      continue;
    }
    const char32_t cp = DecodeUtf8(utf8, pos);
    if (const auto b = ByteOf(cp)) {
      out += static_cast<char>(*b);
    } else {
      AppendEscape(out, cp);
    }
  }
  return out;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
  std::string out;
  out.reserve(cp1252.size() + cp1252.size() / 8);
  for (std::size_t pos = 0; pos < cp1252.size();) {
    std::size_t length = 0;
    if (const auto cp = EscapeAt(cp1252, pos, length)) {
      AppendUtf8(out, *cp);
      pos += length;
      continue;
    }
    AppendUtf8(out, CodePointOf(static_cast<unsigned char>(cp1252[pos])));
    ++pos;
  }
  return out;
}

}  // namespace rz
