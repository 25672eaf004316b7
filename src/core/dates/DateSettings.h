#pragma once
// The locale's date and time forms, in the pattern language of DateFormat.h,
// and the forms stored dates are written in under them.
#include <string>
#include <string_view>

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

}  // namespace rz
