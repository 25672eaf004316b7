/*
 * Checks the date layer: pattern formatting with FormatDateTime, calendar encoding and decoding of
 * TDateTime day counts, the per-month day bitmaps, the conversion of strftime forms into
 * DateSettings, and the StrToDate and StrToDateTime readers against what DateTimeToStr and
 * DateToStr write. The Dates fixture pins the test clock in SetUp and releases it in TearDown. Its
 * ScopedDateSettings member restores the process-wide settings, so a test may call
 * DateSettings::SetCurrent freely. The expected strings assume the defaults: dd/mm/yyyy dates, '/'
 * and ':' separators and Spanish day and month names.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "core/dates/Clock.h"
#include "core/dates/DateFormat.h"
#include "core/dates/Utildate.h"
#include "core/errors/Errors.h"
#include "support/ScopedDateSettings.h"

namespace rz {
namespace {

// Takes its arguments in reading order (short date, its separator, long time, its separator),
// while the aggregate initializer wants both formats before both separators, so the call sites
// stay readable.
DateSettings Settings(std::string shortDate, char dateSeparator, std::string longTime,
                      char timeSeparator) {
  return {std::move(shortDate), std::move(longTime), dateSeparator, timeSeparator};
}

// Every test starts from the defaults and 1 June 2025 at noon, and leaves the
// process-wide settings and clock as it found them.
class Dates : public ::testing::Test {
 protected:
  // EncodeDate gives a whole day count and 0.5 adds half a day, so Now is noon and anything that
  // depends on the current date sees one fixed instant.
  void SetUp() override { SetTestNow(EncodeDate(2025, 6, 1) + 0.5); }
  // Passing nullopt hands Now back to the real clock; without it the pinned instant would leak
  // into later tests.
  void TearDown() override { SetTestNow(std::nullopt); }

  // Monday 23 December 2002 at 14:05:09.
  const TDateTime sample_ = EncodeDate(2002, 12, 23) + EncodeTime(14, 5, 9);

 private:
  // Declared last and destroyed first; its destructor puts back the settings that were current
  // before the test.
  test::ScopedDateSettings settings_;
};

// Covers the main pattern features. Text in double or single quotes is copied as is, and an
// unterminated quote takes the rest of the pattern. Upper-case letters act like lower-case ones,
// and letters that are no field, such as x, pass through.
TEST_F(Dates, PatternElements) {
  struct Case {
    const char* pattern;
    const char* expected;
  };
  const Case cases[] = {
      {"dd/mm/yy", "23/12/02"},
      {"dd/mmm/yy", "23/Dic/02"},
      {"dd/mmm/yy  hh:mm:ss", "23/Dic/02  14:05:09"},
      {"ddd dd mmm  hh:mm", "Lun 23 Dic  14:05"},
      {"hh:mm:ss", "14:05:09"},
      {"dddd, dd \"de\" mmmm \"de\" yyyy", "Lunes, 23 de Diciembre de 2002"},
      {"dddd, dd  \"de\"  mmmm  \"de\"  yyyy", "Lunes, 23  de  Diciembre  de  2002"},
      {"dd/mm/yyyy", "23/12/2002"},
      {"DD/MM/YYYY", "23/12/2002"},
      {"dddd, dd/mmm/yy", "Lunes, 23/Dic/02"},
      {"dd/mmm/yyyy hh:mm:ss", "23/Dic/2002 14:05:09"},
      {"hh:nn", "14:05"},
      {"'at' h 'h'", "at 14 h"},
      {"\"unterminated", "unterminated"},
      {"yyyy, x", "2002, x"},
  };
  for (const Case& c : cases) {
    // Streaming the pattern names the failing row, since all rows share one EXPECT.
    EXPECT_EQ(FormatDateTime(c.pattern, sample_), c.expected) << c.pattern;
  }

  // Every field here has a single digit, so single letters print no leading zero while doubled
  // letters pad to two, for example 5 against 05.
  const TDateTime early = EncodeDate(2003, 3, 5) + EncodeTime(7, 8, 9);
  EXPECT_EQ(FormatDateTime("d/m/yy h:n:s", early), "5/3/03 7:8:9");
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:mm:ss", early), "05/03/2003 07:08:09");
  // Year 33 shows that yyyy zero-pads to four digits rather than printing 33.
  EXPECT_EQ(FormatDateTime("yyyy", EncodeDate(33, 1, 1)), "0033");
}

// A '/' or ':' in a pattern stands for the separator in the settings, here '-' and '.'; quoting
// "/" keeps a literal slash.
TEST_F(Dates, SeparatorsComeFromTheSettings) {
  EXPECT_EQ(FormatDateTime("dd/mm/yy hh:mm:ss", sample_, Settings("", '-', "", '.')),
            "23-12-02 14.05.09");
  EXPECT_EQ(FormatDateTime("dd\"/\"mm", sample_, Settings("", '-', "", '.')), "23/12");
}

// mm is the month unless it follows an hour field, even across a blank, as in "hh mm". A seconds
// field after it does not make it minutes ("mm:ss" gives 12:09), and mmm is always the month name.
TEST_F(Dates, MmIsMinutesOnlyAfterAnHour) {
  EXPECT_EQ(FormatDateTime("mm", sample_), "12");
  EXPECT_EQ(FormatDateTime("hh:mm", sample_), "14:05");
  EXPECT_EQ(FormatDateTime("mm/dd hh mm", sample_), "12/23 14 05");
  EXPECT_EQ(FormatDateTime("hh:mm:ss mm", sample_), "14:05:09 12");
  EXPECT_EQ(FormatDateTime("mm:ss", sample_), "12:09");
  EXPECT_EQ(FormatDateTime("hh:mmm", sample_), "14:Dic");
}

// The expected names are written as byte escapes, so a UTF-8 rendering of the same names would
// fail.
TEST_F(Dates, SpanishNamesAreWindows1252) {
  const TDateTime wednesday = EncodeDate(2002, 12, 25);
  const TDateTime saturday = EncodeDate(2002, 12, 28);
  EXPECT_EQ(FormatDateTime("ddd dddd", wednesday), "Mi\xE9 Mi\xE9rcoles");
  EXPECT_EQ(FormatDateTime("ddd dddd", saturday),
            "S\xE1"
            "b S\xE1"
            "bado");
  // Three bytes for an accented short name shows one byte per character.
  EXPECT_EQ(DayNamesShort[4].size(), 3u);
  // The same text at index 3 in the day and month tables shows that both are indexed from 1: day 3
  // is Tuesday after Sunday as 1, and month 3 is March.
  EXPECT_EQ(DayNamesShort[3], "Mar");
  EXPECT_EQ(MonthNamesShort[3], "Mar");
  EXPECT_EQ(MonthNamesLong[9], "Septiembre");
  // Index 8 is past the seven days, and the tables throw instead of reading out of bounds.
  EXPECT_THROW((void)DayNamesLong[8], std::out_of_range);
  // Installing twice must leave the same names in place, with no duplicates and no throw.
  InstallSpanishDateNames();
  InstallSpanishDateNames();
  EXPECT_EQ(DayNamesLong[1], "Domingo");
}

// Day zero is 30 December 1899. DayOfWeek counts Sunday as 1, so Saturday is 7 and the Monday
// sample_ is 2.
TEST_F(Dates, DayZeroAndDaysBefore1900) {
  EXPECT_EQ(YearOfDate(0), 1899);
  EXPECT_EQ(MonthOfDate(0), 12);
  EXPECT_EQ(DayOfDate(0), 30);
  EXPECT_EQ(DayOfWeek(0), 7);  // a Saturday
  EXPECT_EQ(DayOfWeek(sample_), 2);

  // Whole days truncate toward zero; the time is the fraction's absolute value.
  const TDateTime beforeDayZero = -1.25;
  // -1.25 truncates to day -1, which is 29 December 1899. Its time is |0.25| = 6:00, not the 18:00
  // that flooring to day -2 would give.
  EXPECT_EQ(DayOfDate(beforeDayZero), 29);
  EXPECT_EQ(DecodeTime(beforeDayZero).Hour, 6);
  // ComposeDateTime subtracts the time for negative days. Plain addition would give -1 + 0.25 =
  // -0.75, another instant.
  EXPECT_EQ(ComposeDateTime(EncodeDate(1899, 12, 29), EncodeTime(6, 0, 0)), beforeDayZero);
  EXPECT_EQ(DatePart(beforeDayZero), -1.0);
  // Day -693593 is 1 January of year 1, and the fraction 0.75 gives 18:00.
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:mm", -693593.75), "01/01/0001 18:00");
}

// Walks every day from 1890 to 2110 and requires each to encode exactly one more than the one
// before, so leap days, including the non-leap 1900 and the leap 2000, leave no gap or overlap.
TEST_F(Dates, EncodeAndDecodeAgreeOverTheCalendar) {
  TDateTime expected = EncodeDate(1890, 1, 1);
  for (int year = 1890; year <= 2110; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= DaysInMonth(year, month); ++day) {
        ASSERT_EQ(EncodeDate(year, month, day), expected) << year << "-" << month << "-" << day;
        // Decoding at noon through ComposeDateTime also exercises the days before day zero.
        const DateParts parts = DecodeDate(ComposeDateTime(expected, 0.5));
        // Packing year, month and day into one yyyymmdd integer compares all three in one
        // assertion. For example, 2002-12-23 becomes 20021223.
        ASSERT_EQ(parts.Year * 10000 + parts.Month * 100 + parts.Day,
                  year * 10000 + month * 100 + day);
        expected += 1;
      }
    }
  }
  // Years 1 and 9999 are the ends of the range that EncodeDate and DecodeDate accept.
  EXPECT_EQ(DecodeDate(EncodeDate(1, 1, 1)).Year, 1);
  EXPECT_EQ(DecodeDate(EncodeDate(9999, 12, 31)).Day, 31);
  EXPECT_EQ(DaysInMonth(2000, 2), 29);
  EXPECT_EQ(DaysInMonth(1900, 2), 28);
  EXPECT_THROW(EncodeDate(2003, 2, 29), EConvertError);
  EXPECT_THROW(EncodeDate(0, 1, 1), EConvertError);
  EXPECT_THROW(EncodeDate(2003, 13, 1), EConvertError);
  EXPECT_THROW(EncodeTime(24, 0, 0), EConvertError);
  // NaN, infinity, a value far past year 9999 and -693594.5, a day before 1 January of year 1,
  // must all throw rather than decode to a wrong date.
  const TDateTime bad[] = {std::nan(""), std::numeric_limits<double>::infinity(), 1e10, -693594.5};
  for (const TDateTime value : bad) EXPECT_THROW(DecodeDate(value), EConvertError) << value;
}

// Every whole second must decode exactly, with no millisecond residue from floating point. The
// days cover an ordinary date, the last day of the range and a negative day, where the time is
// stored with the opposite sign.
TEST_F(Dates, EverySecondOfADayDecodesExactly) {
  const TDateTime days[] = {EncodeDate(2002, 12, 23), EncodeDate(9999, 12, 31),
                            EncodeDate(1899, 12, 29)};
  for (const TDateTime day : days) {
    for (int second = 0; second < 86400; ++second) {
      const TDateTime value =
          ComposeDateTime(day, EncodeTime(second / 3600, second / 60 % 60, second % 60));
      const TimeParts time = DecodeTime(value);
      ASSERT_EQ(time.Hour * 3600 + time.Minute * 60 + time.Second, second) << day;
      ASSERT_EQ(time.Millisecond, 0);
      // DatePart must not round a whole second up into the next day.
      ASSERT_EQ(DatePart(value), day);
    }
  }
  // A value a hair below midnight rounds to the next day.
  EXPECT_EQ(DayOfDate(EncodeDate(2002, 12, 23) + 0.9999999999), 24);
}

TEST_F(Dates, DatePartAndTimePart) {
  const TDateTime day = EncodeDate(2002, 12, 23);
  EXPECT_EQ(DatePart(day + 0.75), day);
  EXPECT_EQ(TimePart(day + 0.75), 0.75);
}

// YearDayMarks holds one bitset per month, indexed 1 to 12, with bit n standing for day n of the
// month.
TEST_F(Dates, MarkDayInYearSetsOneBitPerDate) {
  YearDayMarks marks;
  EXPECT_EQ(marks, YearDayMarks{});
  // The time fraction is ignored; only the day's bit is set.
  MarkDayInYear(marks, EncodeDate(2002, 12, 23) + 0.5);
  MarkDayInYear(marks, EncodeDate(2002, 12, 1));
  const YearDayMarks afterFirst = marks;
  // Marking a day twice leaves the marks unchanged.
  MarkDayInYear(marks, EncodeDate(2002, 12, 1));
  EXPECT_EQ(marks, afterFirst);
  // Day 23 sets bit 23 and day 1 sets bit 1, so bit 0 is never used.
  EXPECT_EQ(marks.LowDays(12), (1u << 23) | (1u << 1));
  EXPECT_EQ(marks[12].count(), 2u);
  MarkDayInYear(marks, EncodeDate(2002, 1, 31));
  // Day 31 uses bit 31, so LowDays must return at least 32 bits.
  EXPECT_EQ(marks.LowDays(1), 1u << 31);
  for (int month = 2; month <= 11; ++month) EXPECT_TRUE(marks[month].none()) << month;
  // Month 13 throws out_of_range instead of reaching past the twelve months.
  EXPECT_THROW((void)marks[13], std::out_of_range);
}

// Any y or yy year becomes yyyy, and a pattern that already has yyyy is left alone. A quoted "yy"
// is text and stays. A pattern with no year gets "/yyyy" appended.
TEST_F(Dates, WidenYearGivesFourDigitYears) {
  const std::pair<const char*, const char*> cases[] = {
      {"d/M/yy", "d/M/yyyy"},
      {"dd.MM.yyyy", "dd.MM.yyyy"},
      {"yy-MM-dd", "yyyy-MM-dd"},
      {"dd/mm/y", "dd/mm/yyyy"},
      {"\"yy\" dd/mm/yy", "\"yy\" dd/mm/yyyy"},
      {"dd/mm", "dd/mm/yyyy"},
  };
  for (const auto& [pattern, widened] : cases) EXPECT_EQ(WidenYear(pattern), widened) << pattern;
}

// Date fields map to pattern letters. The first literal between date fields becomes DateSeparator
// and turns into '/' in the pattern. %r, %T and 12-hour forms with %p all become hh:mm:ss. %-d,
// %e, %k and %l give single letters. Other literals in the time form are quoted, as in hh"h"mm. E
// and O modifiers are ignored. Forms without a day, month and year, or without hours and minutes,
// give DateSettings{} entirely.
TEST_F(Dates, StrftimeFormsBecomePatterns) {
  struct Case {
    const char* dateFormat;
    const char* timeFormat;
    DateSettings expected;
  };
  const Case cases[] = {
      {"%d/%m/%Y", "%H:%M:%S", Settings("dd/mm/yyyy", '/', "hh:mm:ss", ':')},
      {"%m/%d/%Y", "%r", Settings("mm/dd/yyyy", '/', "hh:mm:ss", ':')},
      {"%D", "%I:%M:%S %p", Settings("mm/dd/yy", '/', "hh:mm:ss", ':')},
      {"%d.%m.%Y", "%T", Settings("dd/mm/yyyy", '.', "hh:mm:ss", ':')},
      {"%Y-%m-%d", "%H.%M.%S", Settings("yyyy/mm/dd", '-', "hh:mm:ss", '.')},
      {"%F", "%R", Settings("yyyy/mm/dd", '-', "hh:mm", ':')},
      {"%-d.%-m.%Y", "%k:%M", Settings("d/m/yyyy", '.', "h:mm", ':')},
      {"%e.%m.%Y", "%p %l:%M:%S", Settings("d/mm/yyyy", '.', "h:mm:ss", ':')},
      {"%Y. %m. %d.", "%H:%M:%S", Settings("yyyy/ mm/ dd/", '.', "hh:mm:ss", ':')},
      {"%d %b %Y", "%Hh%M", Settings("dd mmm yyyy", '/', "hh\"h\"mm", ':')},
      {"%Y\xE5\xB9\xB4%m\xE6\x9C\x88%d\xE6\x97\xA5", "%H\xE6\x99\x82%M\xE5\x88\x86%S",
       Settings("yyyy/mm/dd", '/', "hh:mm:ss", ':')},
      {"%Ey/%Om/%d", "%OH:%OM:%OS", Settings("yy/mm/dd", '/', "hh:mm:ss", ':')},
      {"", "%Z", DateSettings{}},
      {"%d", "%H", DateSettings{}},
  };
  for (const Case& c : cases) {
    // Each field is compared on its own so that a failure names the form that went wrong.
    const DateSettings got = DateSettings::FromStrftime(c.dateFormat, c.timeFormat);
    EXPECT_EQ(got.ShortDateFormat, c.expected.ShortDateFormat) << c.dateFormat;
    EXPECT_EQ(got.DateSeparator, c.expected.DateSeparator) << c.dateFormat;
    EXPECT_EQ(got.LongTimeFormat, c.expected.LongTimeFormat) << c.timeFormat;
    EXPECT_EQ(got.TimeSeparator, c.expected.TimeSeparator) << c.timeFormat;
  }
}

// Saves LC_ALL, checks that each plain locale name gives the defaults, then restores the variable
// so later tests see the environment unchanged.
TEST_F(Dates, PlainCLocaleGivesTheDefaults) {
  const char* saved = std::getenv("LC_ALL");
  const std::optional<std::string> previous =
      saved ? std::optional<std::string>(saved) : std::nullopt;
  for (const char* name : {"C", "POSIX", "C.UTF-8"}) {
    setenv("LC_ALL", name, 1);
    EXPECT_EQ(DateSettings::FromLocale(), DateSettings{}) << name;
  }
  // unsetenv is needed when LC_ALL was unset, since setting it to an empty string is not the same.
  if (previous) {
    setenv("LC_ALL", previous->c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }

  // Filling the settings with junk first proves that InstallLocaleDateSettings overwrites them.
  DateSettings::SetCurrent(Settings("x", '-', "y", '.'));
  InstallLocaleDateSettings();
  // The installed short form is the locale's form with its year widened to four digits.
  EXPECT_EQ(DateSettings::Current().ShortDateFormat,
            WidenYear(DateSettings::FromLocale().ShortDateFormat));
}

// Every settings value must read back every instant it writes. The settings include '-' and '.'
// separators, fields with no separator at all (yyyymmdd), month names, quoted words and a leading
// yyyy. The instants include leap days, the range ends and a negative day.
TEST_F(Dates, WhatTheWritersWriteTheReadersRead) {
  const DateSettings settings[] = {
      DateSettings{},
      Settings("yyyy/mm/dd", '-', "hh:mm:ss", ':'),
      Settings("yyyy-mm-dd", '/', "hh:mm:ss", ':'),
      Settings("mm/dd/yyyy", '/', "hh:mm:ss", ':'),
      Settings("dd/mm/yyyy", '.', "hh:mm:ss", '.'),
      Settings("d/m/yyyy", '/', "h:n:s", ':'),
      Settings("yyyy/ mm/ dd/", '.', "hh:mm:ss", ':'),
      Settings("dd mmm yyyy", '/', "hh\"h\"mm:ss", ':'),
      Settings("dddd, dd \"de\" mmmm \"de\" yyyy", '/', "hh:mm:ss", ':'),
      Settings("yyyymmdd", '/', "hhmmss", ':'),
  };
  const TDateTime values[] = {
      sample_,
      EncodeDate(2000, 1, 1),
      EncodeDate(2024, 2, 29) + EncodeTime(23, 59, 59),
      EncodeDate(2003, 3, 5) + EncodeTime(7, 8, 9),
      EncodeDate(9999, 12, 31) + EncodeTime(12, 0, 0),
      EncodeDate(1, 1, 1) + EncodeTime(0, 0, 1),
      ComposeDateTime(EncodeDate(1899, 12, 29), EncodeTime(6, 0, 0)),
  };
  for (const DateSettings& s : settings) {
    DateSettings::SetCurrent(s);
    for (const TDateTime value : values) {
      const std::string written = DateTimeToStr(value);
      // The whole date-time must come back exactly, seconds included.
      EXPECT_EQ(StrToDateTime(written), value) << s.ShortDateFormat << " -> " << written;
      // The date alone must come back as the DatePart of the value.
      EXPECT_EQ(StrToDate(DateToStr(value)), DatePart(value)) << s.ShortDateFormat;
    }
  }
}

// With the default settings, DateTimeToStr writes dd/mm/yyyy hh:mm:ss.
TEST_F(Dates, StoredFormsOfAlarmsAndNoteDates) {
  const TDateTime alarm = EncodeDate(2007, 12, 25) + EncodeTime(9, 30, 0);
  EXPECT_EQ(DateTimeToStr(alarm), "25/12/2007 09:30:00");
  EXPECT_EQ(DateToStr(alarm), "25/12/2007");
  EXPECT_EQ(TimeToStr(alarm), "09:30:00");

  const TDateTime midnight = EncodeDate(2007, 12, 25);
  // At midnight DateTimeToStr leaves the time out, and StrToDateTime reads both the short and the
  // full form as the same value.
  EXPECT_EQ(DateTimeToStr(midnight), "25/12/2007");
  EXPECT_EQ(StrToDateTime("25/12/2007"), midnight);
  EXPECT_EQ(StrToDateTime("25/12/2007 00:00:00"), midnight);
}

// The readers take single-digit fields, blanks around the text and two-digit years. With the clock
// pinned in 2025, 99 and 75 read as 19xx and 74 reads as 2074.
TEST_F(Dates, ReadersAcceptShortFieldsAndTwoDigitYears) {
  const std::pair<const char*, TDateTime> cases[] = {
      {"5/3/2003", EncodeDate(2003, 3, 5)},   {" 05/03/2003 ", EncodeDate(2003, 3, 5)},
      {"23/12/02", EncodeDate(2002, 12, 23)}, {"5/3/99", EncodeDate(1999, 3, 5)},
      {"5/3/75", EncodeDate(1975, 3, 5)},     {"5/3/74", EncodeDate(2074, 3, 5)},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(StrToDate(text), expected) << text;
    EXPECT_EQ(StrToDateTime(text), expected) << text;
  }
  EXPECT_EQ(StrToDateTime("5/3/2003 7:08:09"), EncodeDate(2003, 3, 5) + EncodeTime(7, 8, 9));
  // Locales whose time form has no seconds wrote alarms without them.
  EXPECT_EQ(StrToDateTime("5/3/2003 7:08"), EncodeDate(2003, 3, 5) + EncodeTime(7, 8, 0));
  // Month names read in any letter case, so "dic" matches the stored short name.
  DateSettings::SetCurrent(Settings("dd mmm yyyy", '/', "hh:mm:ss", ':'));
  EXPECT_EQ(StrToDate("23 dic 2002"), EncodeDate(2002, 12, 23));
}

// Refused: empty or blank text, letters, days, months or times out of range, a year of zero, the
// wrong separator, trailing text, a missing year, too many digits, an hour with no minutes,
// embedded NUL bytes, a number too long to fit, and stray high bytes. Each must throw
// EConvertError from both readers.
TEST_F(Dates, ReadersRejectWhatIsNotADate) {
  const std::string bad[] = {
      "",
      "   ",
      "abc",
      "32/12/2002",
      "29/02/2003",
      "23/13/2002",
      "0/12/2002",
      "23/12/0000",
      "23-12-2002",
      "23/12/2002x",
      "23/12/-2002",
      "23/12",
      "123/12/2002",
      "23/12/20021",
      "23/12/2002 25:00:00",
      "23/12/2002 14:60:00",
      "23/12/2002 14:05:60",
      "23/12/2002 14:05:09 x",
      "23/12/2002 14",
      std::string("23/12/2002\0", 11),
      std::string("\0", 1),
      "99999999999999999999/1/1",
      "\xFF\xFE/\x01/\x02",
  };
  for (const std::string& text : bad) {
    EXPECT_THROW(StrToDateTime(text), EConvertError) << text;
    EXPECT_THROW(StrToDate(text), EConvertError) << text;
  }
  // StrToDate refuses a time part that StrToDateTime would accept.
  EXPECT_THROW(StrToDate("23/12/2002 14:05:09"), EConvertError);
  // The message quotes the refused text exactly as given.
  try {
    StrToDate("31/02/2003");
    FAIL();
  } catch (const EConvertError& error) {
    EXPECT_STREQ(error.what(), "'31/02/2003' is not a valid date");
  }
}

// While an instant is set, Now returns it and Today drops its time. After nullopt, the real clock
// answers, checked loosely by its year and by Today having no time part.
TEST_F(Dates, ClockAnswersTheTestInstant) {
  const TDateTime instant = EncodeDate(2002, 12, 23) + 0.75;
  SetTestNow(instant);
  EXPECT_EQ(Now(), instant);
  EXPECT_EQ(Today(), EncodeDate(2002, 12, 23));
  SetTestNow(std::nullopt);
  EXPECT_GE(YearOfDate(Now()), 2024);
  EXPECT_EQ(TimePart(Today()), 0.0);
}

}  // namespace
}  // namespace rz
