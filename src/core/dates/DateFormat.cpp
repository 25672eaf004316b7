/*
 * Writes TDateTime values through tokenized patterns and reads text back with the same patterns.
 * FormatDateTime decodes the value once and turns each token into text. The readers walk the
 * tokens of the short date format, and for StrToDateTime the long time format as well, over the
 * text to fill ReadFields. DateFromFields and TimeFromFields then encode those fields. Any
 * mismatch throws EConvertError. The readers and the Str writers take their patterns and
 * separators from DateSettings::Current().
 */
#include "core/dates/DateFormat.h"

#include <optional>
#include <vector>

#include "core/dates/Clock.h"
#include "core/dates/DatePattern.h"
#include "core/errors/Errors.h"
#include "core/text/Utiles.h"

namespace rz {
namespace {

// The pattern language is DatePattern's; the names here are short for it.
using Element = DateElement;
using Token = DateToken;

// ---- Writing ----------------------------------------------------------------

struct DecodedValue {
  DateParts Date;
  TimeParts Time;
  // DayOfWeek's result is used directly as the index into the day name tables.
  int Weekday;
};

std::string FormatToken(const Token& token, const DecodedValue& v, const DateSettings& settings) {
  switch (token.Kind) {
    case Element::Literal:
      return token.Text;
    case Element::Day:
      return ZeroPadded(v.Date.Day, token.Digits);
    case Element::DayNameShort:
      return std::string(DayNamesShort[v.Weekday]);
    case Element::DayNameLong:
      return std::string(DayNamesLong[v.Weekday]);
    case Element::Month:
      return ZeroPadded(v.Date.Month, token.Digits);
    case Element::MonthNameShort:
      return std::string(MonthNamesShort[v.Date.Month]);
    case Element::MonthNameLong:
      return std::string(MonthNamesLong[v.Date.Month]);
    case Element::Year:
      // yy writes the year modulo 100 at the token's width, so 2024 gives "24". yyyy writes the
      // whole year.
      return ZeroPadded(token.Digits == 2 ? v.Date.Year % 100 : v.Date.Year, token.Digits);
    case Element::Hour:
      return ZeroPadded(v.Time.Hour, token.Digits);
    case Element::Minute:
      return ZeroPadded(v.Time.Minute, token.Digits);
    case Element::Second:
      return ZeroPadded(v.Time.Second, token.Digits);
    case Element::DateSeparator:
      return std::string(1, settings.DateSeparator);
    case Element::TimeSeparator:
      return std::string(1, settings.TimeSeparator);
  }
  // Reached only for a value outside the enum, because the switch covers every DateElement.
  return {};
}

// ---- Reading ----------------------------------------------------------------

struct ReadFields {
  std::optional<int> Year;
  // The number of digits actually read for the year. FullYear uses it to decide whether to widen a
  // short year.
  int YearDigits = 0;
  std::optional<int> Month;
  std::optional<int> Day;
  std::optional<int> Hour;
  std::optional<int> Minute;
  std::optional<int> Second;
};

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

void SkipSpaces(std::string_view text, std::size_t& pos) {
  while (pos < text.size() && IsSpace(text[pos])) ++pos;
}

bool IsNumeric(Element kind) {
  return kind == Element::Day || kind == Element::Month || kind == Element::Year ||
         kind == Element::Hour || kind == Element::Minute || kind == Element::Second;
}

// A year takes up to four digits unless another number follows with nothing
// between them; then each field has exactly its pattern width.
std::size_t MaxDigits(const std::vector<Token>& tokens, std::size_t index) {
  const Token& token = tokens[index];
  const bool packed = index + 1 < tokens.size() && IsNumeric(tokens[index + 1].Kind);
  // Example: in "yyyymmdd" the year is followed by a number, so it takes its 4 digits and
  // "20240315" splits into 2024, 03, 15. A year that ends the pattern, or is followed by a
  // separator, takes up to 4 digits. Every other numeric field takes up to 2, even a one-letter
  // "d".
  if (token.Kind == Element::Year) return packed ? static_cast<std::size_t>(token.Digits) : 4;
  return 2;
}

std::optional<int> ReadNumber(std::string_view text, std::size_t& pos, std::size_t maxDigits,
                              int& digitsRead) {
  SkipSpaces(text, pos);
  std::size_t end = pos;
  while (end < text.size() && end - pos < maxDigits && IsAsciiDigit(text[end])) ++end;
  if (end == pos) return std::nullopt;
  int value = 0;
  // At most four digits are read, so the value cannot overflow an int.
  for (std::size_t i = pos; i < end; ++i) value = value * 10 + (text[i] - '0');
  digitsRead = static_cast<int>(end - pos);
  pos = end;
  return value;
}

template <std::size_t N>
std::optional<int> ReadName(std::string_view text, std::size_t& pos, const NameTable<N>& names) {
  // Names are tried from index 1 in table order, and the first one that matches case-insensitively
  // at pos wins.
  for (int index = 1; index <= names.Count(); ++index) {
    const std::string_view name = names[index];
    if (SameTextNoCase(text.substr(pos, name.size()), name)) {
      pos += name.size();
      return index;
    }
  }
  return std::nullopt;
}

// A blank in the pattern stands for any run of blanks, none included.
bool MatchLiteral(std::string_view text, std::size_t& pos, std::string_view literal) {
  for (const char c : literal) {
    // A blank in the literal consumes zero or more blanks, so ". " matches ".", ". " and ".   ".
    if (IsSpace(c)) {
      SkipSpaces(text, pos);
    } else if (pos < text.size() && UpperChar(text[pos]) == UpperChar(c)) {
      ++pos;
    } else {
      return false;
    }
  }
  return true;
}

std::optional<int>* NumericSlot(Element kind, ReadFields& fields) {
  switch (kind) {
    case Element::Day:
      return &fields.Day;
    case Element::Month:
      return &fields.Month;
    case Element::Year:
      return &fields.Year;
    case Element::Hour:
      return &fields.Hour;
    case Element::Minute:
      return &fields.Minute;
    case Element::Second:
      return &fields.Second;
    default:
      return nullptr;
  }
}

bool ReadToken(const std::vector<Token>& tokens, std::size_t index, std::string_view text,
               std::size_t& pos, ReadFields& fields, const DateSettings& settings) {
  const Token& token = tokens[index];
  switch (token.Kind) {
    case Element::Literal:
      return MatchLiteral(text, pos, token.Text);
    case Element::DateSeparator:
      return MatchLiteral(text, pos, std::string_view(&settings.DateSeparator, 1));
    case Element::TimeSeparator:
      return MatchLiteral(text, pos, std::string_view(&settings.TimeSeparator, 1));
    case Element::DayNameShort:
      return ReadName(text, pos, DayNamesShort).has_value();
    case Element::DayNameLong:
      return ReadName(text, pos, DayNamesLong).has_value();
    case Element::MonthNameShort:
      fields.Month = ReadName(text, pos, MonthNamesShort);
      return fields.Month.has_value();
    case Element::MonthNameLong:
      fields.Month = ReadName(text, pos, MonthNamesLong);
      return fields.Month.has_value();
    default:
      break;
  }
  int digits = 0;
  // NumericSlot gives nullptr for non-numeric kinds. The switch above has already returned for
  // every one of them, so only numeric kinds reach this dereference.
  std::optional<int>& slot = *NumericSlot(token.Kind, fields);
  slot = ReadNumber(text, pos, MaxDigits(tokens, index), digits);
  if (token.Kind == Element::Year) fields.YearDigits = digits;
  return slot.has_value();
}

bool AtEnd(std::string_view text, std::size_t pos) {
  // pos is taken by value, so the check does not consume the caller's trailing blanks.
  SkipSpaces(text, pos);
  return pos == text.size();
}

enum class Ending { Whole, MayStopAfterMinutes };

// A stored time may stop after its minutes: the time forms without seconds of
// some locales wrote none.
bool ReadPattern(std::string_view pattern, std::string_view text, std::size_t& pos,
                 ReadFields& fields, const DateSettings& settings, Ending ending = Ending::Whole) {
  const std::vector<Token> tokens = TokenizeDatePattern(pattern);
  for (std::size_t index = 0; index < tokens.size(); ++index) {
    if (!ReadToken(tokens, index, text, pos, fields, settings)) return false;
    // Stopping here lets "20:57" satisfy "hh:nn:ss", with trailing blanks allowed. If anything but
    // blanks follows the minutes, reading goes on and fails at the separator.
    if (ending == Ending::MayStopAfterMinutes && tokens[index].Kind == Element::Minute &&
        AtEnd(text, pos)) {
      return true;
    }
  }
  return true;
}

// One or two digits: the year within 50 years of the current one.
int FullYear(int year, int digits) {
  if (digits > 2) return year;
  // Example: in 2024, windowStart is 1974 and the century base is 1900. "30" gives 1930, which is
  // below 1974, so it becomes 2030. "80" gives 1980. Two-digit years therefore land in 1974 to
  // 2073, and a one-digit "5" gives 2005.
  const int windowStart = YearOfDate(Now()) - 50;
  const int full = windowStart / 100 * 100 + year;
  return full < windowStart ? full + 100 : full;
}

EConvertError NotValid(std::string_view text, std::string_view what) {
  return EConvertError(QuotedValue(text) + " is not a valid " + std::string(what));
}

TDateTime DateFromFields(const ReadFields& fields, std::string_view text, std::string_view what) {
  // Text that yields no date field at all is refused. A missing year becomes the current year, and
  // a missing month or day becomes 1.
  if (!fields.Year && !fields.Month && !fields.Day) throw NotValid(text, what);
  const int year = fields.Year ? FullYear(*fields.Year, fields.YearDigits) : YearOfDate(Now());
  const auto date = TryEncodeDate(year, fields.Month.value_or(1), fields.Day.value_or(1));
  // TryEncodeDate refuses impossible dates such as 31 February, and they are reported with the
  // same message.
  if (!date) throw NotValid(text, what);
  return *date;
}

TDateTime TimeFromFields(const ReadFields& fields, std::string_view text, std::string_view what) {
  // Missing time fields count as 0, so a date read alone comes out at midnight.
  const auto time =
      TryEncodeTime(fields.Hour.value_or(0), fields.Minute.value_or(0), fields.Second.value_or(0));
  if (!time) throw NotValid(text, what);
  return *time;
}

}  // namespace

std::string FormatDateTime(std::string_view pattern, TDateTime value,
                           const DateSettings& settings) {
  // The value is decoded once so every token reuses the same parts.
  const DecodedValue decoded{DecodeDate(value), DecodeTime(value), DayOfWeek(value)};
  std::string out;
  for (const Token& token : TokenizeDatePattern(pattern))
    out += FormatToken(token, decoded, settings);
  return out;
}

std::string DateToStr(TDateTime value) {
  return FormatDateTime(DateSettings::Current().ShortDateFormat, value);
}

std::string TimeToStr(TDateTime value) {
  return FormatDateTime(DateSettings::Current().LongTimeFormat, value);
}

std::string DateTimeToStr(TDateTime value) {
  const TimeParts time = DecodeTime(value);
  // Only hours, minutes and seconds are compared, so a time of under one second past midnight is
  // written as the date alone.
  if (time.Hour == 0 && time.Minute == 0 && time.Second == 0) return DateToStr(value);
  return DateToStr(value) + " " + TimeToStr(value);
}

TDateTime StrToDate(std::string_view text) {
  const DateSettings& settings = DateSettings::Current();
  ReadFields fields;
  std::size_t pos = 0;
  // The pattern must match and only blanks may follow it, so "1/2/2024x" is refused.
  if (!ReadPattern(settings.ShortDateFormat, text, pos, fields, settings) || !AtEnd(text, pos)) {
    throw NotValid(text, "date");
  }
  return DateFromFields(fields, text, "date");
}

TDateTime StrToDateTime(std::string_view text) {
  static constexpr std::string_view What = "date and time";
  const DateSettings& settings = DateSettings::Current();
  ReadFields fields;
  std::size_t pos = 0;
  // The blank the writer puts between the date and the time is read before the
  // time, whose form may begin with a word ("kl. 20.57").
  const bool read = ReadPattern(settings.ShortDateFormat, text, pos, fields, settings) &&
                    (AtEnd(text, pos) || (MatchLiteral(text, pos, " ") &&
                                          ReadPattern(settings.LongTimeFormat, text, pos, fields,
                                                      settings, Ending::MayStopAfterMinutes)));
  // A date alone passes because AtEnd succeeds right after the date, and TimeFromFields then gives
  // 00:00:00.
  if (!read || !AtEnd(text, pos)) throw NotValid(text, What);
  return ComposeDateTime(DateFromFields(fields, text, What), TimeFromFields(fields, text, What));
}

}  // namespace rz
