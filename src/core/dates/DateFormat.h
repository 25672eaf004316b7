#pragma once
// Date and time patterns: stored dates written and read back in the forms of
// DateSettings.
//
// Pattern elements (letters in either case): d dd (day), ddd dddd (weekday
// name), m mm (month; minutes right after an hour element), mmm mmmm (month
// name), yy (two-digit year), yyyy (four-digit year), h hh (hour 0..23),
// n nn (minutes), s ss (seconds), "/" and ":" (the current date and time
// separators), text in double or single quotes (copied without the quotes);
// any other character is copied.
#include <string>
#include <string_view>

#include "core/dates/DateSettings.h"
#include "core/dates/Utildate.h"

namespace rz {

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
