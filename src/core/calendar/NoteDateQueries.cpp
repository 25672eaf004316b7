/*
 * Answers the calendar's questions about notes by scanning the notes vector in its stored order.
 * Every per-day lookup goes through Matches, so both DayMatch kinds follow one rule. Year marks
 * come from MarksOf, which skips dates that YearOfDate rejects and alarm values of 0. Find, Next
 * and FindById return indexes into Notes().
 */
#include "core/calendar/NoteDateQueries.h"

#include "core/errors/Errors.h"

namespace rz {
namespace {

// A hand-edited notes file may hold a date no calendar shows; such a note
// simply belongs to no year.
std::optional<int> YearOf(TDateTime value) {
  try {
    return YearOfDate(value);
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

YearDayMarks MarksOf(const std::vector<NoteDateFacts>& notes, int year, bool alarms) {
  YearDayMarks marks;
  for (const NoteDateFacts& note : notes) {
    const TDateTime value = alarms ? note.alarm : note.date;
    // An alarm of 0 means no alarm. Without this skip, every note without an alarm would mark 30
    // December 1899 when that year is asked for.
    if (alarms && value == 0) continue;
    // Comparing an empty optional with an int gives false, so a note whose value cannot be decoded
    // marks nothing.
    if (YearOf(value) == year) MarkDayInYear(marks, value);
  }
  return marks;
}

}  // namespace

YearDayMarks NoteDateQueries::NoteDaysOfYear(int year) const {
  return MarksOf(notes_, year, false);
}

YearDayMarks NoteDateQueries::AlarmDaysOfYear(int year) const {
  return MarksOf(notes_, year, true);
}

bool NoteDateQueries::Matches(const NoteDateFacts& note, DayMatch match, TDateTime day) const {
  // NoteDate compares the whole values, so it relies on note dates being whole days. AlarmDay
  // compares only the day parts, so an alarm at 14:30 matches every time of that day.
  if (match == DayMatch::NoteDate) return note.date == day;
  return DatePart(note.alarm) == DatePart(day);
}

int NoteDateQueries::Count(DayMatch match, TDateTime day) const {
  int count = 0;
  for (const NoteDateFacts& note : notes_)
    if (Matches(note, match, day)) ++count;
  return count;
}

int NoteDateQueries::CountShown(DayMatch match, TDateTime day, bool shown) const {
  int count = 0;
  for (const NoteDateFacts& note : notes_)
    if (Matches(note, match, day) && note.shown == shown) ++count;
  return count;
}

std::optional<std::size_t> NoteDateQueries::Find(DayMatch match, TDateTime day,
                                                 bool hiddenFirst) const {
  // The first pass looks only at hidden notes. If it finds none, the second pass takes the first
  // note of the day whether it is shown or not.
  if (hiddenFirst)
    for (std::size_t i = 0; i < notes_.size(); ++i)
      if (Matches(notes_[i], match, day) && !notes_[i].shown) return i;
  for (std::size_t i = 0; i < notes_.size(); ++i)
    if (Matches(notes_[i], match, day)) return i;
  return std::nullopt;
}

// Two passes, the hidden notes first, with `found` carried from the first
// into the second: so the hidden notes come first, then every note of the day.
std::optional<std::size_t> NoteDateQueries::Next(DayMatch match, const std::string& noteId,
                                                 TDateTime day) const {
  // An empty noteId starts with found already set, so the first hidden note of the day is
  // returned, or the first note when none is hidden. Example: hidden A, shown B, hidden C, all on
  // the day: Next("A") sets found at A, skips B in the hidden pass and returns C.
  bool found = noteId.empty();
  for (const bool hiddenOnly : {true, false}) {
    for (std::size_t i = 0; i < notes_.size(); ++i) {
      const NoteDateFacts& note = notes_[i];
      if (!Matches(note, match, day) || (hiddenOnly && note.shown)) continue;
      if (found) return i;
      // found is set only after the check above, so the note named noteId is not returned as its
      // own successor within that pass.
      if (note.id == noteId) found = true;
    }
  }
  return std::nullopt;
}

TDateTime NoteDateQueries::AlarmOfNote(const std::string& noteId, TDateTime day) const {
  for (const NoteDateFacts& note : notes_)
    if (Matches(note, DayMatch::AlarmDay, day) && note.id == noteId) return note.alarm;
  return 0;
}

std::optional<std::size_t> NoteDateQueries::FindById(const std::string& noteId) const {
  // Returns the first position with that id, so a later note with the same id is never reached.
  for (std::size_t i = 0; i < notes_.size(); ++i)
    if (notes_[i].id == noteId) return i;
  return std::nullopt;
}

}  // namespace rz
