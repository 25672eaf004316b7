#pragma once
// The calendar's questions about the notes of a day: which days of a year
// carry notes or alarms, how many notes a day has, which note to show next.
// They work on what each note holds in creation order, whether its window
// is built or not.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/dates/Utildate.h"

namespace rz {

inline constexpr std::string_view kEncryptedPlaceholder = "-- Encriptado --";

struct NoteDateFacts {
  std::string id;
  TDateTime date = 0;   // a whole day
  TDateTime alarm = 0;  // 0: no alarm
  bool shown = false;
};

// How a note belongs to a day d: its date equals d, or its alarm falls on the
// day of d (a note without an alarm is on 30 December 1899).
enum class DayMatch { NoteDate, AlarmDay };

class NoteDateQueries {
 public:
  explicit NoteDateQueries(std::vector<NoteDateFacts> notes) : notes_(std::move(notes)) {}

  const std::vector<NoteDateFacts>& Notes() const { return notes_; }

  YearDayMarks NoteDaysOfYear(int year) const;
  // Notes without an alarm mark nothing.
  YearDayMarks AlarmDaysOfYear(int year) const;

  bool Matches(const NoteDateFacts& note, DayMatch match, TDateTime day) const;
  int Count(DayMatch match, TDateTime day) const;
  // Only the shown (shown true) or only the hidden notes of the day.
  int CountShown(DayMatch match, TDateTime day, bool shown) const;
  // The position of the first hidden note of the day when hiddenFirst and
  // there is one, else of the first note of the day.
  std::optional<std::size_t> Find(DayMatch match, TDateTime day, bool hiddenFirst) const;
  // The note after noteId among the hidden notes of the day, then among all of
  // them; an empty noteId starts from the first. Nothing after the last.
  std::optional<std::size_t> Next(DayMatch match, const std::string& noteId, TDateTime day) const;
  // The alarm of the note noteId when it falls on the day; 0 otherwise.
  TDateTime AlarmOfNote(const std::string& noteId, TDateTime day) const;
  std::optional<std::size_t> FindById(const std::string& noteId) const;

 private:
  std::vector<NoteDateFacts> notes_;
};

}  // namespace rz
