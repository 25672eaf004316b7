#include "mail/MimeText.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/text/Cp1252.h"
#include "core/text/Utiles.h"

namespace rz {
namespace {

// The longest encoded word RFC 2047 allows.
constexpr std::size_t kEncodedWordMax = 75;
constexpr std::string_view kHex = "0123456789ABCDEF";

bool IsPlainAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c < '\x7F'; });
}

void AppendHex(std::string& out, unsigned char byte, char mark) {
  out += mark;
  out += kHex[byte >> 4];
  out += kHex[byte & 0x0F];
}

// Q encoding (RFC 2047 section 4.2) of one character's bytes, with the
// stricter rules for a phrase so that the result fits a display name too.
std::string QEncoded(std::string_view bytes) {
  std::string out;
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b == ' ')
      out += '_';
    else if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
             b == '!' || b == '*' || b == '+' || b == '-' || b == '/')
      out += c;
    else
      AppendHex(out, b, '=');
  }
  return out;
}

// Length in bytes of the character that starts at byte b of the given charset.
std::size_t CharacterLength(std::string_view bytes, std::size_t pos, bool utf8) {
  if (!utf8) return 1;
  const auto b = static_cast<unsigned char>(bytes[pos]);
  std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
  while (pos + length > bytes.size()) --length;
  return length;
}

std::string EncodedWords(std::string_view utf8) {
  const CharsetText text = InMailCharset(utf8);
  const std::string open = "=?" + text.charset + "?Q?";
  const std::size_t room = kEncodedWordMax - open.size() - 2;
  std::string out;
  std::string word;
  for (std::size_t pos = 0; pos < text.bytes.size();) {
    const std::size_t length = CharacterLength(text.bytes, pos, text.charset == "utf-8");
    const std::string piece = QEncoded(std::string_view(text.bytes).substr(pos, length));
    if (word.size() + piece.size() > room) {
      out += open + word + "?=\r\n ";
      word.clear();
    }
    word += piece;
    pos += length;
  }
  return out + open + word + "?=";
}

}  // namespace

CharsetText InMailCharset(std::string_view utf8) {
  std::string cp1252 = Utf8ToCp1252(utf8);
  // The escape marks a character Windows-1252 cannot hold (or typed text
  // that looks like one): such text goes out as it was typed, in UTF-8.
  if (cp1252.find("<<U+") == std::string::npos) return {std::move(cp1252), "windows-1252"};
  return {std::string(utf8), "utf-8"};
}

std::string ToCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += kCrLf;
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (text[i] == '\n') {
      out += kCrLf;
    } else {
      out += text[i];
    }
  }
  return out;
}

// A line break pasted into a one-line text would reach the reader inside
// the encoded words; a header's text is one line.
std::string EncodeHeaderText(std::string_view utf8) {
  std::string line = ToCrLf(utf8);
  for (std::size_t at; (at = line.find(kCrLf)) != std::string::npos;) line.replace(at, 2, " ");
  if (IsPlainAscii(line)) return line;
  return EncodedWords(line);
}

std::string EncodeDisplayName(std::string_view utf8) {
  if (!IsPlainAscii(utf8)) return EncodedWords(utf8);
  constexpr std::string_view kSpecials = "()<>[]:;@\\,.\"";
  if (utf8.find_first_of(kSpecials) == std::string_view::npos) return std::string(utf8);
  std::string quoted = "\"";
  for (char c : utf8) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

std::string AddressHeaderValue(std::string_view name, std::string_view address) {
  if (name.empty()) return std::string(address);
  return EncodeDisplayName(name) + " <" + std::string(address) + ">";
}

std::string AttachmentDisposition(std::string_view fileName) {
  const std::string header = "Content-Disposition: attachment; ";
  if (IsPlainAscii(fileName)) {
    std::string quoted;
    for (char c : fileName) {
      if (c == '"' || c == '\\') quoted += '\\';
      quoted += c;
    }
    return header + "filename=\"" + quoted + "\"";
  }
  // RFC 2231: the name's bytes percent-encoded, except the attribute characters.
  std::string encoded;
  for (char c : fileName) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
        std::string_view("!#$&+-.^_`|~").find(c) != std::string_view::npos)
      encoded += c;
    else
      AppendHex(encoded, b, '%');
  }
  return header + "filename*=utf-8''" + encoded;
}

std::string MailDate(std::time_t time) {
  static constexpr std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed",
                                                       "Thu", "Fri", "Sat"};
  static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm utc{};
  gmtime_r(&time, &utc);
  char text[40];
  std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", kDays[utc.tm_wday],
                utc.tm_mday, kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min,
                utc.tm_sec);
  return text;
}

}  // namespace rz
