/*
 * Turns a pattern string into DateTokens in one left-to-right pass. Quoted text and characters
 * that are not elements become Literal tokens, and adjacent literals are merged. A run of one
 * pattern letter, in either case, becomes one element chosen by the letter and the run's length.
 * "/" and ":" become the separator elements. Each token records its Begin and End in the pattern
 * so callers can splice text around it.
 */
#include "core/dates/DatePattern.h"

namespace rz {
namespace {

// Only ASCII letters are lowered, so bytes above 0x7F are never taken for pattern letters.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool IsPatternLetter(char lower) {
  return lower == 'd' || lower == 'm' || lower == 'y' || lower == 'h' || lower == 'n' ||
         lower == 's';
}

std::size_t RunLength(std::string_view pattern, std::size_t at) {
  std::size_t end = at;
  while (end < pattern.size() && LowerAscii(pattern[end]) == LowerAscii(pattern[at])) ++end;
  return end - at;
}

DateToken ElementToken(DateElement kind, int digits = 0) {
  DateToken token;
  token.Kind = kind;
  token.Digits = digits;
  return token;
}

DateToken LetterToken(char lower, std::size_t count, bool afterHour) {
  // Runs longer than two of d, m, h, n or s still mean two digits.
  const int digits = count >= 2 ? 2 : 1;
  switch (lower) {
    case 'd':
      if (count == 3) return ElementToken(DateElement::DayNameShort);
      if (count >= 4) return ElementToken(DateElement::DayNameLong);
      return ElementToken(DateElement::Day, digits);
    case 'm':
      if (count == 3) return ElementToken(DateElement::MonthNameShort);
      if (count >= 4) return ElementToken(DateElement::MonthNameLong);
      return ElementToken(afterHour ? DateElement::Minute : DateElement::Month, digits);
    case 'y':
      // "y" and "yy" give a two-digit year; "yyy" and longer give four.
      return ElementToken(DateElement::Year, count <= 2 ? 2 : 4);
    case 'h':
      return ElementToken(DateElement::Hour, digits);
    case 'n':
      return ElementToken(DateElement::Minute, digits);
    default:
      // Reached only for 's', because IsPatternLetter admits just six letters.
      return ElementToken(DateElement::Second, digits);
  }
}

void AppendLiteral(std::vector<DateToken>& tokens, std::string_view text, std::size_t begin,
                   std::size_t end) {
  // Merging keeps text such as "kl." as one literal. The first piece's Begin is kept, and End
  // moves to the latest piece.
  if (!tokens.empty() && tokens.back().Kind == DateElement::Literal) {
    tokens.back().Text += text;
    tokens.back().End = end;
  } else {
    tokens.push_back({DateElement::Literal, 0, std::string(text), begin, end});
  }
}

}  // namespace

// Quoted text and characters that are not elements become literals; "mm" right
// after an hour element (separators and literals between them allowed) is minutes.
std::vector<DateToken> TokenizeDatePattern(std::string_view pattern) {
  std::vector<DateToken> tokens;
  bool afterHour = false;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '"' || c == '\'') {
      // find returns npos for an unclosed quote, and min clamps it to the pattern's end, so the
      // literal runs to the end.
      const std::size_t close = std::min(pattern.find(c, i + 1), pattern.size());
      const std::size_t end = std::min(close + 1, pattern.size());
      AppendLiteral(tokens, pattern.substr(i + 1, close - i - 1), i, end);
      i = end;
    } else if (IsPatternLetter(LowerAscii(c))) {
      const std::size_t count = RunLength(pattern, i);
      DateToken token = LetterToken(LowerAscii(c), count, afterHour);
      token.Begin = i;
      token.End = i + count;
      // Separators and literals leave afterHour unchanged, so in both "hh:mm" and "h.mm" the mm
      // means minutes. Any other letter element clears it.
      afterHour = token.Kind == DateElement::Hour;
      tokens.push_back(token);
      i += count;
    } else if (c == '/' || c == ':') {
      DateToken token =
          ElementToken(c == '/' ? DateElement::DateSeparator : DateElement::TimeSeparator);
      token.Begin = i;
      token.End = i + 1;
      tokens.push_back(token);
      ++i;
    } else {
      AppendLiteral(tokens, pattern.substr(i, 1), i, i + 1);
      ++i;
    }
  }
  return tokens;
}

}  // namespace rz
