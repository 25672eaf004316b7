#include "ui/calendar/NoteDates.h"

#include <set>

#include "core/errors/Errors.h"
#include "ui/common/AppState.h"
#include "ui/common/TextCodec.h"
#include "ui/notes/NoteFont.h"
#include "ui/notes/NoteManager.h"
#include "ui/notes/TFormNewRezur.h"
#include "ui/widgets/DesignScale.h"

namespace rz {

// Shown notes are the visible windows: collected once, so a query stays
// linear in the number of notes.
NoteDateQueries NoteDates::Queries() const {
  std::set<std::string> shown;
  for (const TFormNewRezur* window : notes_.Windows())
    if (window->isVisible()) shown.insert(window->NoteId());
  std::vector<NoteDateFacts> facts;
  facts.reserve(static_cast<std::size_t>(notes_.CountNotes()));
  notes_.ForEachNote([&](const std::string& id, const NoteData& data, bool) {
    facts.push_back({id, data.noteDate, data.alarmTime, shown.count(id) != 0});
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
  QString text;
  bool done = false;
  notes_.ForEachNote([&](const std::string& id, const NoteData& data, bool encrypted) {
    if (done || id != noteId) return;
    done = true;
    text = encrypted && !HasAccess() ? ToQ(kEncryptedPlaceholder) : ToQ(data.text);
  });
  return text;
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
  if (const TFormNewRezur* window = notes_.WindowOf(noteId))
    return TextLook{window->MemoColor(), window->MemoFont()};
  std::optional<TextLook> look;
  notes_.ForEachNote([&](const std::string& id, const NoteData& data, bool) {
    if (look || id != noteId) return;
    const InkFont font = StoredNoteFont(DefaultNoteFont(DesignScale(shownOn)), data.fontString,
                                        data.fontStyleBits, shownOn.logicalDpiY());
    look = TextLook{data.color, font};
  });
  return look;
}

TDateTime& NoteDates::LastHoverDate() { return state_.lastHoverDate; }

}  // namespace rz
