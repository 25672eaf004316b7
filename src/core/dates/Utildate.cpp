/*
 * Converts between TDateTime values and calendar dates and times, and keeps day sets per month.
 * Encoding checks the parts, counts days since 1 January 1970 with DaysFromCivil and shifts them
 * to days since 30 December 1899. Decoding runs the other way: SplitValue rounds to the
 * millisecond and checks the range, then CivilFromDays rebuilds year, month and day. The weekday,
 * year, month and day accessors all decode through SplitValue, so each throws EConvertError for a
 * value outside years 1..9999.
 */
#include "core/dates/Utildate.h"

#include <cmath>
#include <cstdlib>

#include "core/errors/Errors.h"

namespace rz {
namespace {

// 86,400,000; a value times this, rounded, gives whole milliseconds.
constexpr long long MsPerDay = 24LL * 60 * 60 * 1000;
// 30 December 1899 counted from 1 January 1970.
constexpr long long DayZeroFromUnixEpoch = -25569;
// 1 January 0001 and 31 December 9999 as TDateTime days.
constexpr long long FirstDay = -693593;
// SplitValue accepts both bounds.
constexpr long long LastDay = 2958465;

// Days since 1 January 1970 of a proleptic Gregorian date (H. Hinnant's method).
long long DaysFromCivil(int year, int month, int day) {
  // Counts years from March, so January and February belong to the year before and a leap day
  // falls at the year's end. Example: 1 March 2000 gives era 5, day of era 0, 5 * 146097 - 719468
  // = 11017.
  const long long y = year - (month <= 2 ? 1 : 0);
  // Subtracting 399 first makes the division round down for negative years.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yearOfEra = y - era * 400;
  // Days before the month, counted from March; April (index 1) gives 155 / 5 = 31.
  const long long dayOfYear = (153LL * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 719468 is the day count from 1 March of year 0 to 1 January 1970.
  return era * 146097 + dayOfEra - 719468;
}

// Inverse of DaysFromCivil: 11017 gives back 2000-03-01.
DateParts CivilFromDays(long long unixDays) {
  const long long z = unixDays + 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long dayOfEra = z - era * 146097;
  // The subtracted and added terms take out the leap days of each 4, 100 and 400 years before
  // dividing by 365.
  const long long yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long long mp = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  // Month indexes 10 and 11 are January and February.
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

// Day may be negative; Ms is always 0..86399999.
struct DayAndMs {
  long long Day;
  long long Ms;
};

// Whole days truncated toward zero and the time of day as the fraction's
// absolute value, both after rounding to the millisecond.
DayAndMs SplitValue(TDateTime value) {
  // The negated test also rejects NaN, since every comparison with NaN is false.
  if (!(value > FirstDay - 1 && value < LastDay + 1)) {
    throw EConvertError("Invalid date value");
  }
  const long long total = std::llround(value * static_cast<double>(MsPerDay));
  // Integer division truncates toward zero: -1.25 gives -108000000 ms, Day -1 and Ms 21600000
  // (06:00).
  const DayAndMs split{total / MsPerDay, std::llabs(total % MsPerDay)};
  // A value just below LastDay + 1 can round up to the next day; this catches it.
  if (split.Day < FirstDay || split.Day > LastDay) throw EConvertError("Invalid date value");
  return split;
}

std::size_t MonthIndex(int month) {
  if (month < 1 || month > 12) throw std::out_of_range("month of YearDayMarks");
  return static_cast<std::size_t>(month - 1);
}

}  // namespace

void InstallSpanishDateNames() {}

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int year, int month) {
  static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Zero for a bad month makes TryEncodeDate reject it, since no day is both at least 1 and at
  // most 0.
  if (month < 1 || month > 12) return 0;
  return Days[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

std::optional<TDateTime> TryEncodeDate(int year, int month, int day) {
  if (year < 1 || year > 9999 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  // 1 January 1900 is -25567 days from 1970, so -25567 + 25569 = 2.
  return static_cast<TDateTime>(DaysFromCivil(year, month, day) - DayZeroFromUnixEpoch);
}

std::optional<TDateTime> TryEncodeTime(int hour, int minute, int second, int millisecond) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      millisecond < 0 || millisecond > 999) {
    return std::nullopt;
  }
  const long long ms = ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond;
  // 06:00 is 21600000 / 86400000 = 0.25.
  return static_cast<TDateTime>(ms) / static_cast<TDateTime>(MsPerDay);
}

TDateTime EncodeDate(int year, int month, int day) {
  if (const auto date = TryEncodeDate(year, month, day)) return *date;
  throw EConvertError("Invalid argument to date encode");
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
  if (const auto time = TryEncodeTime(hour, minute, second, millisecond)) return *time;
  throw EConvertError("Invalid argument to time encode");
}

TDateTime ComposeDateTime(TDateTime date, TDateTime time) {
  // Subtracting for a negative date matches SplitValue: date -1 with time 0.25 gives -1.25, 29
  // December 1899 at 06:00.
  return date < 0 ? date - std::fabs(time) : date + std::fabs(time);
}

DateParts DecodeDate(TDateTime value) {
  return CivilFromDays(SplitValue(value).Day + DayZeroFromUnixEpoch);
}

TimeParts DecodeTime(TDateTime value) {
  const long long ms = SplitValue(value).Ms;
  return {static_cast<int>(ms / 3600000), static_cast<int>(ms / 60000 % 60),
          static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000)};
}

int DayOfWeek(TDateTime value) {
  // 1 January 1970 was a Thursday, weekday 4 counted from Sunday = 0.
  const long long unixDays = SplitValue(value).Day + DayZeroFromUnixEpoch;
  // The second modulo keeps days before 1970 positive: -1 gives 3, plus 1 is 4, Wednesday.
  return static_cast<int>(((unixDays + 4) % 7 + 7) % 7) + 1;
}

std::uint16_t YearOfDate(TDateTime value) {
  // Years 1..9999 fit in 16 bits.
  return static_cast<std::uint16_t>(DecodeDate(value).Year);
}

std::uint16_t MonthOfDate(TDateTime value) {
  return static_cast<std::uint16_t>(DecodeDate(value).Month);
}

std::uint16_t DayOfDate(TDateTime value) {
  return static_cast<std::uint16_t>(DecodeDate(value).Day);
}

// A negative value keeps its sign in both parts: -1.25 gives -1 and -0.25.
TDateTime DatePart(TDateTime value) { return std::trunc(value); }

TDateTime TimePart(TDateTime value) { return value - DatePart(value); }

std::bitset<256>& YearDayMarks::operator[](int month) { return months_[MonthIndex(month)]; }

const std::bitset<256>& YearDayMarks::operator[](int month) const {
  return months_[MonthIndex(month)];
}

std::uint32_t YearDayMarks::LowDays(int month) const {
  const std::bitset<256>& days = (*this)[month];
  std::uint32_t low = 0;
  for (std::size_t day = 0; day < 32; ++day) {
    if (days.test(day)) low |= 1u << day;
  }
  return low;
}

void MarkDayInYear(YearDayMarks& marks, TDateTime value) {
  const DateParts parts = DecodeDate(value);
  // Decoded days are 1..31, so only bits 1..31 are set here.
  marks[parts.Month].set(static_cast<std::size_t>(parts.Day % 256));
}

}  // namespace rz
