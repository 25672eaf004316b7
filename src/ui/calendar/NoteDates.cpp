/*
 * Answers the calendar's date questions from a fresh snapshot of every note (id, date, alarm time,
 * shown flag), taken on each call and handed to NoteDateQueries, so each answer reflects the notes
 * at that moment. Methods that act on notes map the matching snapshot entries back to NoteManager
 * by id, and ShowableWindow builds a window where there is none. Text and look lookups go by id
 * and return nothing for an id no longer present.
 */
#include "ui/calendar/NoteDates.h"

#include "core/errors/Errors.h"
#include "ui/common/AppState.h"
#include "ui/common/TextCodec.h"
#include "ui/notes/NoteFont.h"
#include "ui/notes/NoteManager.h"
#include "ui/notes/TFormNewRezur.h"
#include "ui/widgets/DesignScale.h"

namespace rz {

NoteDateQueries NoteDates::Queries() const {
  std::vector<NoteDateFacts> facts;
  facts.reserve(notes_.CountNotes());
  notes_.ForEachNote([&](const Note& note, bool shown) {
    // Snapshot entries follow ForEachNote's order. The indices that Find and Next return point
    // into this vector, so they are valid only against the same snapshot.
    facts.push_back({note.Id(), note.Data().noteDate, note.Data().alarmTime, shown});
  });
  return NoteDateQueries(std::move(facts));
}

YearDayMarks NoteDates::NoteDaysOfYear(int year) const { return Queries().NoteDaysOfYear(year); }

YearDayMarks NoteDates::AlarmDaysOfYear(int year) const { return Queries().AlarmDaysOfYear(year); }

int NoteDates::CountAllNotesOfDate(TDateTime day) const {
  return Queries().Count(DayMatch::NoteDate, day);
}

int NoteDates::CountNotesOfDate(TDateTime day, bool shown) const {
  return Queries().CountShown(DayMatch::NoteDate, day, shown);
}

int NoteDates::CountAlarmsOfDay(TDateTime day) const {
  return Queries().Count(DayMatch::AlarmDay, day);
}

int NoteDates::OpenNotesOfDate(TDateTime day) { return OpenNotes(DayMatch::NoteDate, day); }

int NoteDates::OpenNotesWithAlarmOnDay(TDateTime day) { return OpenNotes(DayMatch::AlarmDay, day); }

int NoteDates::OpenNotes(DayMatch match, TDateTime day) {
  const NoteDateQueries queries = Queries();
  int count = 0;
  for (const NoteDateFacts& note : queries.Notes()) {
    if (!queries.Matches(note, match, day)) continue;
    ++count;
    // Notes already shown are counted but left alone, so the result is every matching note, not
    // just the ones opened.
    if (!note.shown) notes_.ShowableWindow(note.id).show();
  }
  return count;
}

TFormNewRezur* NoteDates::FindNoteOfDate(TDateTime day, bool hiddenFirst) {
  return FindNote(DayMatch::NoteDate, day, hiddenFirst);
}

TFormNewRezur* NoteDates::FindNoteWithAlarmOnDay(TDateTime day, bool hiddenFirst) {
  return FindNote(DayMatch::AlarmDay, day, hiddenFirst);
}

TFormNewRezur* NoteDates::FindNote(DayMatch match, TDateTime day, bool hiddenFirst) {
  const NoteDateQueries queries = Queries();
  const std::optional<std::size_t> found = queries.Find(match, day, hiddenFirst);
  if (!found) return nullptr;
  // The index is read from the same snapshot that produced it.
  return &notes_.ShowableWindow(queries.Notes()[*found].id);
}

void NoteDates::NextNoteOfDate(std::string& noteId, QString& text, TDateTime day) const {
  NextNote(DayMatch::NoteDate, noteId, text, day);
}

void NoteDates::NextNoteWithAlarmOnDay(std::string& noteId, QString& text, TDateTime day) const {
  NextNote(DayMatch::AlarmDay, noteId, text, day);
}

void NoteDates::NextNote(DayMatch match, std::string& noteId, QString& text, TDateTime day) const {
  const NoteDateQueries queries = Queries();
  // The text is cleared first, so that when nothing is picked it stays empty; noteId is written
  // only when a note is picked.
  text.clear();
  const std::optional<std::size_t> next = queries.Next(match, noteId, day);
  if (!next) return;
  noteId = queries.Notes()[*next].id;
  text = TextOf(noteId);
}

TDateTime NoteDates::AlarmOfNote(const std::string& noteId, TDateTime day) const {
  return Queries().AlarmOfNote(noteId, day);
}

QString NoteDates::TextOf(const std::string& noteId) const {
  const std::optional<std::size_t> at = notes_.IndexOf(noteId);
  if (!at) return {};
  const Note& note = notes_.NoteAt(*at);
  // An encrypted note shows the placeholder unless access is granted; otherwise its stored text is
  // converted.
  return note.IsEncrypted() && !HasAccess() ? ToQ(kEncryptedPlaceholder) : ToQ(note.Data().text);
}

bool NoteDates::HasAccess() const {
  try {
    return state_.password.HasAccess();
  } catch (const EConvertError&) {
    return false;  // an unreadable password record grants nothing
  }
}

std::optional<NoteDates::TextLook> NoteDates::LookOfNote(const std::string& noteId,
                                                         const QWidget& shownOn) const {
  const std::optional<std::size_t> at = notes_.IndexOf(noteId);
  if (!at) return std::nullopt;
  const NoteData& data = notes_.NoteAt(*at).Data();
  // The default font comes from shownOn's design scale, the note's stored font string and style
  // bits override it, and shownOn's DPI sizes it. This works whether or not the note has a window.
  const InkFont font = StoredNoteFont(DefaultNoteFont(DesignScale(shownOn)), data.fontString,
                                      data.fontStyleBits, shownOn.logicalDpiY());
  return TextLook{data.color, font};
}

// A reference into the shared state, so every window of the run reads and writes the same day.
TDateTime& NoteDates::LastHoverDate() { return state_.lastHoverDate; }

}  // namespace rz
