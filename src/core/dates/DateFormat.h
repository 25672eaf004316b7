#pragma once
// Date and time patterns, and the locale's date and time forms in which stored
// dates are written and read back.
//
// Pattern elements (letters in either case): d dd (day), ddd dddd (weekday
// name), m mm (month; minutes right after an hour element), mmm mmmm (month
// name), yy (two-digit year), yyyy (four-digit year), h hh (hour 0..23),
// n nn (minutes), s ss (seconds), "/" and ":" (the current date and time
// separators), text in double or single quotes (copied without the quotes);
// any other character is copied.
#include <string>
#include <string_view>

#include "core/dates/Utildate.h"

namespace rz {

struct DateSettings {
  std::string ShortDateFormat = "dd/mm/yyyy";
  std::string LongTimeFormat = "hh:mm:ss";
  char DateSeparator = '/';
  char TimeSeparator = ':';

  bool operator==(const DateSettings&) const = default;

  // The settings every conversion of the program uses.
  static const DateSettings& Current();
  static void SetCurrent(const DateSettings& settings);

  // The user's LC_TIME forms; the C and POSIX locales give the defaults above.
  static DateSettings FromLocale();
  // strftime forms (%d %e %m %y %Y %H %I %M %S, glibc's "-" flag, %D %F %T %R %r)
  // in the pattern language, always on a 24-hour clock (%p is dropped). Each
  // separator is the locale's punctuation between the first two fields.
  static DateSettings FromStrftime(std::string_view dateFormat, std::string_view timeFormat);
};

// The short date format with a four-digit year: the first two-digit year element
// becomes "yyyy"; a pattern that has a four-digit year is kept; a pattern without
// any year gets "/yyyy" at its end, so stored dates always keep their year.
std::string WidenYear(std::string_view pattern);

// The settings stored dates are written in under a locale of the given settings:
// the short date format widened, and the long time format given seconds after its
// minutes when it has none, so that every stored date and alarm reads back whole.
DateSettings StoredDateSettings(DateSettings localeSettings);

// Start-up: the stored settings of the user's locale, made current.
void InstallLocaleDateSettings();

std::string FormatDateTime(std::string_view pattern, TDateTime value,
                           const DateSettings& settings = DateSettings::Current());

// The stored forms: short date format; long time format; the date, one blank and
// the time, the time left out when it is exactly 00:00:00.
std::string DateToStr(TDateTime value);
std::string TimeToStr(TDateTime value);
std::string DateTimeToStr(TDateTime value);

// Read what the writers above write under the current settings: the fields in the
// order of the short date format, leading zeros optional, a year of one or two
// digits put within 50 years of today; StrToDateTime also takes an optional time
// in the long time format, which may stop after its minutes. Anything else throws
// EConvertError.
TDateTime StrToDate(std::string_view text);
TDateTime StrToDateTime(std::string_view text);

}  // namespace rz
