/*
 * Checks the calendar's pure parts: where a month's days fall in the grid, the weekday titles,
 * changing one date element, cell sizes, and the note-date queries behind the day marks and the
 * stepping from note to note. Layout cases use grids of seven columns whose row 0 holds the
 * titles. Query cases build notes from an id, a date, an alarm and a shown flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calendar/MonthLayout.h"
#include "core/calendar/NoteDateQueries.h"
#include "core/dates/Utildate.h"

namespace rz {
namespace {

struct LayoutCase {
  // offset is 1 minus the column of day 1. Every expected cell fits index = day + 7 − offset, with
  // column = index mod 7 and row = index / 7; with offset −5, day 31 gives index 43, so column 1,
  // row 6.
  int year, month, startOfWeek, offset;
  GridCell first, last;
};

TEST(MonthLayout, PlacesTheFirstAndLastDay) {
  const LayoutCase cases[] = {
      {2001, 1, 1, 1, {0, 1}, {2, 5}},    // starts on a Monday
      {2002, 12, 1, -5, {6, 1}, {1, 6}},  // starts on a Sunday: 30 and 31 in row 6
      {2002, 12, 0, 1, {0, 1}, {2, 5}},   // the same month with Sunday first
      {2015, 2, 0, 1, {0, 1}, {6, 4}},    // 28 days filling four rows exactly
      {2000, 2, 1, 0, {1, 1}, {1, 5}},    // 29 February 2000 (a Tuesday start)
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
    const int offset = MonthOffset(c.year, c.month, c.startOfWeek);
    EXPECT_EQ(offset, c.offset);
    const int days = DaysInMonth(c.year, c.month);
    EXPECT_EQ(CellOfDay(offset, 1), c.first);
    EXPECT_EQ(CellOfDay(offset, days), c.last);
    // DayOfCell must give back the day at both ends of the month.
    EXPECT_EQ(DayOfCell(offset, days, c.first), 1);
    EXPECT_EQ(DayOfCell(offset, days, c.last), days);
  }
}

TEST(MonthLayout, CellsOutsideTheMonthShowNoDay) {
  const int offset = MonthOffset(2002, 12, 1);  // -5
  EXPECT_EQ(DayOfCell(offset, 31, {0, 0}), 0);  // the title row
  // With offset −5, cell (5,1) is index 12, one cell before day 1, and (2,6) is index 44, which
  // would be day 32.
  EXPECT_EQ(DayOfCell(offset, 31, {5, 1}), 0);  // before day 1
  EXPECT_EQ(DayOfCell(offset, 31, {2, 6}), 0);  // after day 31
  // Column 7 lies outside the seven columns.
  EXPECT_EQ(DayOfCell(offset, 31, {7, 1}), 0);
}

TEST(MonthLayout, DayTitlesTakeTheFirstLetters) {
  std::vector<std::string> mondayFirst;
  // (col + 1) % 7 + 1 maps columns 0–6 to weekdays 2–7 and then 1, so weekday 1 is the last title
  // and the list starts on the Monday. The second argument is the number of letters.
  for (int col = 0; col < 7; ++col) mondayFirst.push_back(DayTitle((col + 1) % 7 + 1, 2));
  EXPECT_EQ(mondayFirst, (std::vector<std::string>{"Lu", "Ma", "Mi", "Ju", "Vi", "S\xE1", "Do"}));
  EXPECT_EQ(DayTitle(4, 3), "Mi\xE9");
  EXPECT_EQ(DayTitle(4, 1), "M");
}

struct ElementCase {
  DateParts shown;
  int element, value;
  std::optional<DateParts> expected;
};

bool Same(const std::optional<DateParts>& a, const std::optional<DateParts>& b) {
  // Two empty results match, while one empty and one set do not; only year, month and day are
  // compared.
  if (!a || !b) return a.has_value() == b.has_value();
  return a->Year == b->Year && a->Month == b->Month && a->Day == b->Day;
}

TEST(MonthLayout, SettingADateElementClampsTheDayOrRefuses) {
  // Element 1 is the year, 2 the month and 3 the day. A new month or year clamps the day to that
  // month's length, as 31 January becomes 28 or 29 February.
  const ElementCase cases[] = {
      {{2001, 1, 31}, 2, 2, DateParts{2001, 2, 28}},
      {{2000, 1, 31}, 2, 2, DateParts{2000, 2, 29}},
      {{2000, 2, 29}, 1, 1900, DateParts{1900, 2, 28}},
      {{2001, 4, 10}, 3, 31, std::nullopt},  // beyond a 30-day month
      {{2001, 4, 10}, 3, 30, DateParts{2001, 4, 30}},
      {{2001, 4, 10}, 2, 4, std::nullopt},  // the month already shown
      {{2001, 4, 10}, 2, 13, std::nullopt},
      {{2001, 4, 10}, 1, 0, std::nullopt},
      {{2001, 4, 10}, 4, 5, std::nullopt},                 // no such element
      {{9999, 4, 10}, 1, 10000, DateParts{10000, 4, 10}},  // encoding refuses it
  };
  for (const ElementCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.element) + "=" + std::to_string(c.value));
    EXPECT_TRUE(Same(WithDateElement(c.shown, c.element, c.value), c.expected));
  }
}

TEST(MonthLayout, CellAndCornerBlockSizes) {
  EXPECT_EQ(CellExtent(140, 1), 19);
  EXPECT_EQ(CellExtent(97, 1), 13);
  EXPECT_EQ(CornerBlock(19, 140, 97), (BlockSize{4, 2}));
  EXPECT_EQ(CornerBlock(11, 140, 97), (BlockSize{3, 2}));  // narrower than 12: 3 wide
  EXPECT_EQ(CornerBlock(40, 100, 100), (BlockSize{10, 10}));
}

const TDateTime kMay5 = EncodeDate(2024, 5, 5);

NoteDateFacts Note(std::string id, TDateTime date, bool shown, TDateTime alarm = 0) {
  return {std::move(id), date, alarm, shown};
}

// The notes Next gives, one call after another from an empty id, at most limit.
std::vector<std::string> Sequence(const NoteDateQueries& queries, DayMatch match, TDateTime day,
                                  int limit = 10) {
  std::vector<std::string> ids;
  std::string id;
  // The limit is what ends the loop, because Next wraps round, as the mixed case shows.
  for (int i = 0; i < limit; ++i) {
    // The last id found is passed back so that Next continues after it.
    const auto next = queries.Next(match, id, day);
    if (!next) break;
    id = queries.Notes()[*next].id;
    ids.push_back(id);
  }
  return ids;
}

TEST(NoteDateQueries, NextGoesThroughHiddenNotesFirstThenAll) {
  const NoteDateQueries shown({Note("A", kMay5, true), Note("X", kMay5 + 1, true),
                               Note("B", kMay5, true), Note("C", kMay5, true)});
  EXPECT_EQ(Sequence(shown, DayMatch::NoteDate, kMay5), (std::vector<std::string>{"A", "B", "C"}));
  // With every note shown, Next stops after the last match instead of wrapping.
  EXPECT_FALSE(shown.Next(DayMatch::NoteDate, "C", kMay5));

  const NoteDateQueries mixed({Note("A", kMay5, true), Note("B", kMay5, false)});
  EXPECT_EQ(mixed.Count(DayMatch::NoteDate, kMay5), 2);
  EXPECT_EQ(mixed.CountShown(DayMatch::NoteDate, kMay5, false), 1);
  // The hidden B comes first, then A, then B again as the search wraps.
  EXPECT_EQ(Sequence(mixed, DayMatch::NoteDate, kMay5, 3),
            (std::vector<std::string>{"B", "A", "B"}));
  EXPECT_EQ(mixed.Find(DayMatch::NoteDate, kMay5, true), 1u);
  EXPECT_EQ(mixed.Find(DayMatch::NoteDate, kMay5, false), 0u);
  EXPECT_FALSE(mixed.Find(DayMatch::NoteDate, kMay5 + 1, true));
}

TEST(NoteDateQueries, AlarmDaysMatchByDayAndMarkOnlyRealAlarms) {
  // 9.5 / 24 of a day is 09:30.
  const TDateTime alarm = kMay5 + 9.5 / 24;
  const NoteDateQueries queries(
      {Note("A", kMay5 - 10, true, alarm), Note("B", kMay5, true), Note("C", kMay5, false)});
  EXPECT_EQ(queries.Count(DayMatch::AlarmDay, kMay5), 1);
  // Any time on the alarm's day matches it.
  EXPECT_EQ(queries.Count(DayMatch::AlarmDay, kMay5 + 0.99), 1);
  EXPECT_EQ(queries.AlarmOfNote("A", kMay5 + 0.2), alarm);
  EXPECT_EQ(queries.AlarmOfNote("B", kMay5), 0);
  // A note without an alarm counts as having it on 30 December 1899 ...
  EXPECT_EQ(queries.Count(DayMatch::AlarmDay, 0.3), 2);
  // ... but marks no day.
  EXPECT_TRUE(queries.AlarmDaysOfYear(1899) == YearDayMarks());
  const YearDayMarks alarms = queries.AlarmDaysOfYear(2024);
  // Bit n stands for day n of the month: A's alarm marks 5 May, and the note dates mark 5 May and,
  // for A, 25 April.
  EXPECT_EQ(alarms.LowDays(5), 1u << 5);
  const YearDayMarks dates = queries.NoteDaysOfYear(2024);
  EXPECT_EQ(dates.LowDays(5), 1u << 5);
  EXPECT_EQ(dates.LowDays(4), 1u << 25);
  EXPECT_TRUE(queries.NoteDaysOfYear(2023) == YearDayMarks());
}

TEST(NoteDateQueries, ADateNoCalendarHoldsBelongsToNoYear) {
  // A date of 1e9 days lies past any calendar date; it is left out of the year marks without
  // disturbing B's mark.
  const NoteDateQueries queries({Note("A", 1e9, true), Note("B", kMay5, true)});
  EXPECT_EQ(queries.NoteDaysOfYear(2024).LowDays(5), 1u << 5);
  EXPECT_EQ(queries.FindById("B"), 1u);
  // FindById is case-sensitive, so lower-case b finds nothing.
  EXPECT_FALSE(queries.FindById("b"));
}

}  // namespace
}  // namespace rz
