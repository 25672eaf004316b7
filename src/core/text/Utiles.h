#pragma once
// Text routines shared by every part of the program. Texts are Windows-1252
// byte strings; positions count from 1, as the stored formats were defined.
#include <cstdint>
#include <string>
#include <string_view>

namespace rz {

// The line end of every file the program writes.
inline constexpr std::string_view kCrLf = "\r\n";

// Windows-1252 upper case, accented letters included (á -> Á, ñ -> Ñ, ÿ -> Ÿ).
char UpperChar(char c);
std::string UpperCase(std::string_view text);
bool SameTextNoCase(std::string_view a, std::string_view b);

// A blank is any character with a code of 32 or below.
bool IsBlank(char c);
std::string Trim(std::string_view text);

std::string PadLeft(std::string_view text, int width);
// The decimal digits of value, at least the given number of them with leading
// zeros after any sign; a longer number is never cut.
std::string ZeroPadded(std::int64_t value, int digits);
std::string ReplaceChar(std::string_view text, char a, char b);
std::string ReplaceText(std::string_view text, std::string_view oldText, std::string_view newText,
                        bool ignoreCase);
// Takes the text before the first separator (any letter case) off the front of source.
std::string NextToken(std::string& source, std::string_view separator, bool trim);
// Takes the next non-empty field delimited by any of the separator characters.
std::string NextField(std::string& source, std::string_view separators, bool trim);
// 0 to 9 only, whatever the locale says a digit is.
inline bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAllDigits(std::string_view text);
// 1-based position of needle in haystack ignoring letter case, 0 when absent.
std::size_t PosNoCase(std::string_view needle, std::string_view haystack);

}  // namespace rz
