#pragma once
// The note date queries as the calendar and the toolbar ask them: over every
// note of the run in creation order, hidden notes (which may have no window
// yet) included. Opening a note builds its window when it has none.
#include <QString>

#include <optional>
#include <string>

#include "core/calendar/NoteDateQueries.h"
#include "core/options/ColorText.h"
#include "ui/widgets/InkFont.h"

class QWidget;

namespace rz {

struct AppState;
class NoteManager;
class TFormNewRezur;

class NoteDates {
 public:
  NoteDates(NoteManager& notes, AppState& state) : notes_(notes), state_(state) {}

  YearDayMarks NoteDaysOfYear(int year) const;
  YearDayMarks AlarmDaysOfYear(int year) const;

  int CountAllNotesOfDate(TDateTime day) const;
  int CountNotesOfDate(TDateTime day, bool shown) const;
  // Shows the hidden notes of the day; the number of all its notes.
  int OpenNotesOfDate(TDateTime day);
  // The note's window (built when it has none), or nullptr.
  TFormNewRezur* FindNoteOfDate(TDateTime day, bool hiddenFirst);
  // The note after noteId to show in the hover panel, and its text
  // ("-- Encriptado --" while access is not granted); noteId becomes the
  // picked note's. Nothing picked: text empty, noteId unchanged.
  void NextNoteOfDate(std::string& noteId, QString& text, TDateTime day) const;

  int CountAlarmsOfDay(TDateTime day) const;
  int OpenNotesWithAlarmOnDay(TDateTime day);
  TFormNewRezur* FindNoteWithAlarmOnDay(TDateTime day, bool hiddenFirst);
  void NextNoteWithAlarmOnDay(std::string& noteId, QString& text, TDateTime day) const;
  TDateTime AlarmOfNote(const std::string& noteId, TDateTime day) const;

  // The look of a note's text area, for the hover panel: its background and
  // its font in its text colour, as the note shows them on shownOn's screen
  // (also while it has no window yet).
  struct TextLook {
    TColor color = kNoteYellow;
    InkFont font;
  };
  std::optional<TextLook> LookOfNote(const std::string& noteId, const QWidget& shownOn) const;

  // The day the pointer last stood on in any twelve-month window of the run.
  TDateTime& LastHoverDate();

 private:
  NoteDateQueries Queries() const;
  int OpenNotes(DayMatch match, TDateTime day);
  TFormNewRezur* FindNote(DayMatch match, TDateTime day, bool hiddenFirst);
  void NextNote(DayMatch match, std::string& noteId, QString& text, TDateTime day) const;
  QString TextOf(const std::string& noteId) const;
  bool HasAccess() const;

  NoteManager& notes_;
  AppState& state_;
};

}  // namespace rz
