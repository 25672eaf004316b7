#pragma once
// The date and time pattern language: d, dd (day), ddd, dddd (day names), m, mm
// (month, or minutes right after an hour), mmm, mmmm (month names), yy, yyyy,
// h, hh, n, nn, s, ss, "/" and ":" (the locale's separators) and quoted text.
// The formatter, the parser and the date pickers all read patterns through it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rz {

enum class DateElement {
  Literal,
  Day,
  DayNameShort,
  DayNameLong,
  Month,
  MonthNameShort,
  MonthNameLong,
  Year,
  Hour,
  Minute,
  Second,
  DateSeparator,
  TimeSeparator
};

struct DateToken {
  DateElement Kind = DateElement::Literal;
  int Digits = 0;         // numeric elements: 1 without a leading zero, else 2 or 4 digits
  std::string Text;       // literal text
  std::size_t Begin = 0;  // where the element stands in its pattern
  std::size_t End = 0;
};

std::vector<DateToken> TokenizeDatePattern(std::string_view pattern);

}  // namespace rz
