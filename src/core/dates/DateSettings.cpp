/*
 * Builds DateSettings from the C library's locale date and time formats. FromStrftime expands
 * composite conversions and splits each format into fields and gaps. It rewrites them into the
 * pattern language and keeps a date pattern only if it has a day and a month, and a time pattern
 * only if it has an hour and minutes. Otherwise the DateSettings defaults stay. StoredDateSettings
 * then forces a four-digit year and seconds, and InstallLocaleDateSettings makes the result the
 * shared instance that Current returns.
 */
#include "core/dates/DateSettings.h"

#include <algorithm>
#include <clocale>
#include <initializer_list>
#include <vector>

#if __has_include(<langinfo.h>)
#include <langinfo.h>
#endif

#include "core/dates/DatePattern.h"
#include "core/text/Utiles.h"

namespace rz {
namespace {

// The pattern language is DatePattern's; the names here are short for it.
using Element = DateElement;
using Token = DateToken;

bool HasElement(const std::vector<Token>& tokens, std::initializer_list<Element> kinds) {
  for (const Token& token : tokens) {
    for (const Element kind : kinds) {
      if (token.Kind == kind) return true;
    }
  }
  return false;
}

// A strftime form split into its fields, already in the pattern language, and
// the literal text around them: Gaps[k] stands before Fields[k], the last gap
// after the last field.
struct StrftimeForm {
  std::vector<std::string> Fields;
  // Gaps starts with one empty string, and each pushed field adds the gap after it, so there is
  // always one more gap than fields.
  std::vector<std::string> Gaps{std::string()};
};

std::string ExpandComposites(std::string_view format) {
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    // A lone % at the end is copied as it is.
    if (format[i] != '%' || i + 1 == format.size()) {
      out += format[i];
      continue;
    }
    switch (format[++i]) {
      case 'D':
        out += "%m/%d/%y";
        break;
      case 'F':
        out += "%Y-%m-%d";
        break;
      case 'T':
        out += "%H:%M:%S";
        break;
      case 'R':
        out += "%H:%M";
        break;
      case 'r':
        out += "%I:%M:%S %p";
        break;
      default:
        // Other conversions keep their % and letter for SplitStrftime. A flag such as "%-D" also
        // lands here, so its composite is not expanded.
        out += format.substr(i - 1, 2);
    }
  }
  return out;
}

// The pattern element of one conversion; an empty answer drops it (%p, zones,
// and whatever else a stored date cannot use).
std::string ConversionElement(char conversion, bool unpadded, bool afterHour) {
  switch (conversion) {
    case 'd':
      // The '-' and '_' flags set unpadded, which selects the one-letter element.
      return unpadded ? "d" : "dd";
    case 'e':
      return "d";
    case 'm':
      return unpadded ? "m" : "mm";
    case 'y':
      return "yy";
    case 'Y':
      return "yyyy";
    case 'H':
    case 'I':
      return unpadded ? "h" : "hh";
    case 'k':
    case 'l':
      return "h";
    case 'M':
      // After an hour, "m" or "mm" is used for minutes because the tokenizer reads an m run after
      // an hour element as minutes.
      if (afterHour) return unpadded ? "m" : "mm";
      return unpadded ? "n" : "nn";
    case 'S':
      return unpadded ? "s" : "ss";
    case 'a':
      return "ddd";
    case 'A':
      return "dddd";
    case 'b':
    case 'h':
      return "mmm";
    case 'B':
      return "mmmm";
    default:
      return {};
  }
}

bool IsHourConversion(char conversion) {
  return conversion == 'H' || conversion == 'I' || conversion == 'k' || conversion == 'l';
}

bool IsStrftimeFlag(char c) { return c == '-' || c == '_' || c == '0' || c == '^' || c == '#'; }

StrftimeForm SplitStrftime(std::string_view format) {
  StrftimeForm form;
  bool afterHour = false;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      form.Gaps.back() += format[i];
      continue;
    }
    bool unpadded = false;
    std::size_t j = i + 1;
    // Flags may repeat. '0', '^' and '#' are skipped without changing the padding.
    for (; j < format.size() && IsStrftimeFlag(format[j]); ++j) {
      unpadded = unpadded || format[j] == '-' || format[j] == '_';
    }
    // Field widths and the E and O modifiers are skipped, so "%Ey" is read as "%y".
    while (j < format.size() && (IsAsciiDigit(format[j]) || format[j] == 'E' || format[j] == 'O'))
      ++j;
    // A conversion cut off at the end of the format is dropped.
    if (j == format.size()) break;
    i = j;
    const char conversion = format[j];
    if (conversion == '%') {
      form.Gaps.back() += '%';
    } else if (conversion == 'n' || conversion == 't') {
      // %n and %t become a single blank.
      form.Gaps.back() += ' ';
    } else if (std::string element = ConversionElement(conversion, unpadded, afterHour);
               !element.empty()) {
      form.Fields.push_back(element);
      form.Gaps.emplace_back();
      // Dropped conversions do not reach this line, so a %p between an hour and minutes leaves
      // afterHour as it was.
      afterHour = IsHourConversion(conversion);
    }
  }
  return form;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsAsciiPunctuation(char c) {
  return c > ' ' && c < 0x7F && !IsAsciiDigit(c) && !IsAsciiLetter(c);
}

// The locale's separator is its punctuation between the first two fields.
char FindSeparator(const StrftimeForm& form, char fallback) {
  if (form.Fields.size() < 2) return fallback;
  // Gaps[1] is the text between the first two fields. For "%d.%m.%Y" the gaps are "", ".", "." and
  // "", so the separator is '.'. A gap with no ASCII punctuation falls back to the default.
  for (const char c : form.Gaps[1]) {
    if (IsAsciiPunctuation(c)) return c;
  }
  return fallback;
}

// Literal text in the pattern language: the separator becomes its element,
// letters and element characters are quoted, and characters outside ASCII are
// left out (a stored date is Windows-1252 text).
std::string ConvertGap(std::string_view gap, char separator, char separatorElement) {
  std::string out;
  for (const char c : gap) {
    if (c == separator) {
      // Each occurrence of the locale separator becomes the separator element. The writer then
      // puts back whatever the settings' separator is.
      out += separatorElement;
    } else if (static_cast<unsigned char>(c) >= 0x80) {
      continue;
    } else if (c == '"') {
      // A double quote is wrapped in single quotes, because inside double quotes it would close
      // the quoted text.
      out += "'\"'";
    } else if (c == '/' || c == ':' || c == '\'' || IsAsciiLetter(c)) {
      out += '"';
      out += c;
      out += '"';
    } else {
      out += c;
    }
  }
  return out;
}

// Fields whose text between them was all left out are kept apart by the separator.
std::string BuildPattern(const StrftimeForm& form, char separator, char separatorElement) {
  std::string pattern = ConvertGap(form.Gaps[0], separator, separatorElement);
  for (std::size_t k = 0; k < form.Fields.size(); ++k) {
    pattern += form.Fields[k];
    const std::string& gap = form.Gaps[k + 1];
    std::string converted = ConvertGap(gap, separator, separatorElement);
    // Example: two fields separated only by non-ASCII text would otherwise touch, giving "ddmm",
    // which reads as packed fields. The separator keeps them apart.
    if (converted.empty() && !gap.empty() && k + 1 < form.Fields.size()) {
      converted = separatorElement;
    }
    pattern += converted;
  }
  // "%r" shows why the trim is needed: it expands to fields hh, mm and ss with gaps "", ":", ":"
  // and " ". After %p is dropped the pattern is "hh:mm:ss " and the trim removes the final blank.
  return Trim(pattern);
}

// The time separator and "ss" right after the last minutes element of a pattern
// that has no seconds.
std::string WithSeconds(std::string_view pattern) {
  const std::vector<Token> tokens = TokenizeDatePattern(pattern);
  if (HasElement(tokens, {Element::Second})) return std::string(pattern);
  const auto minute = std::find_if(tokens.rbegin(), tokens.rend(), [](const Token& token) {
    return token.Kind == Element::Minute;
  });
  if (minute == tokens.rend()) return std::string(pattern);
  // Example: "hh:nn" becomes "hh:nn:ss" and "h.mm" becomes "h.mm:ss". A pattern with no minutes is
  // returned unchanged.
  return std::string(pattern.substr(0, minute->End)) + ":ss" +
         std::string(pattern.substr(minute->End));
}

bool IsPlainCLocale(std::string_view name) {
  // Locales named like "C.UTF-8" also count as plain.
  return name == "C" || name == "POSIX" || name.substr(0, 2) == "C.";
}

DateSettings& CurrentSettings() {
  static DateSettings settings;
  return settings;
}

}  // namespace

const DateSettings& DateSettings::Current() { return CurrentSettings(); }

void DateSettings::SetCurrent(const DateSettings& settings) { CurrentSettings() = settings; }

DateSettings DateSettings::FromStrftime(std::string_view dateFormat, std::string_view timeFormat) {
  DateSettings settings;
  const StrftimeForm date = SplitStrftime(ExpandComposites(dateFormat));
  const char dateSeparator = FindSeparator(date, '/');
  const std::string datePattern = BuildPattern(date, dateSeparator, '/');
  const std::vector<Token> dateTokens = TokenizeDatePattern(datePattern);
  if (HasElement(dateTokens, {Element::Day}) &&
      HasElement(dateTokens, {Element::Month, Element::MonthNameShort, Element::MonthNameLong})) {
    settings.ShortDateFormat = datePattern;
    settings.DateSeparator = dateSeparator;
  }
  const StrftimeForm time = SplitStrftime(ExpandComposites(timeFormat));
  const char timeSeparator = FindSeparator(time, ':');
  const std::string timePattern = BuildPattern(time, timeSeparator, ':');
  const std::vector<Token> timeTokens = TokenizeDatePattern(timePattern);
  if (HasElement(timeTokens, {Element::Hour}) && HasElement(timeTokens, {Element::Minute})) {
    settings.LongTimeFormat = timePattern;
    settings.TimeSeparator = timeSeparator;
  }
  return settings;
}

DateSettings DateSettings::FromLocale() {
  DateSettings settings;
#if __has_include(<langinfo.h>)
  const char* previous = std::setlocale(LC_TIME, nullptr);
  // The pointer setlocale returns can be overwritten by the next setlocale call, so the name is
  // copied before LC_TIME is changed.
  const std::string previousName = previous ? previous : "C";
  // An empty name selects the LC_TIME locale from the environment, and only that category is
  // changed.
  const char* chosen = std::setlocale(LC_TIME, "");
  if (chosen && !IsPlainCLocale(chosen)) {
    // nl_langinfo is read while the environment locale is active. Under C or POSIX the defaults
    // are kept.
    settings = FromStrftime(nl_langinfo(D_FMT), nl_langinfo(T_FMT));
  }
  // Puts back the previous LC_TIME so the rest of the program sees the locale it had before.
  std::setlocale(LC_TIME, previousName.c_str());
#endif
  return settings;
}

std::string WidenYear(std::string_view pattern) {
  const std::vector<Token> tokens = TokenizeDatePattern(pattern);
  for (const Token& token : tokens) {
    // A pattern that already has a four-digit year is returned unchanged.
    if (token.Kind == Element::Year && token.Digits == 4) return std::string(pattern);
  }
  for (const Token& token : tokens) {
    if (token.Kind == Element::Year) {
      // Only the first year token is widened: "dd.mm.yy" becomes "dd.mm.yyyy".
      return std::string(pattern.substr(0, token.Begin)) + "yyyy" +
             std::string(pattern.substr(token.End));
    }
  }
  // A pattern without a year gets one after a date separator, so "dd/mm" becomes "dd/mm/yyyy". An
  // empty pattern becomes "yyyy".
  return pattern.empty() ? "yyyy" : std::string(pattern) + "/yyyy";
}

DateSettings StoredDateSettings(DateSettings localeSettings) {
  // With four digits stored, dates read back do not pass through FullYear's 50-year window. The
  // time pattern gains seconds.
  localeSettings.ShortDateFormat = WidenYear(localeSettings.ShortDateFormat);
  localeSettings.LongTimeFormat = WithSeconds(localeSettings.LongTimeFormat);
  return localeSettings;
}

void InstallLocaleDateSettings() {
  DateSettings::SetCurrent(StoredDateSettings(DateSettings::FromLocale()));
}

}  // namespace rz
