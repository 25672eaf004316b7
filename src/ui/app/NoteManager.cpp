/*
 * Creates note windows, decides at creation whether each one shows, and shows, hides or closes
 * them all by walking NoteCollection's list. Each operation that changes which notes are shown
 * ends by asking the main form to refresh its note-count hints. Closing goes through SaveAsOne, so
 * every note's save joins one write of the notes file, and a failed write is told in a box or on
 * standard error.
 */
#include "ui/app/NoteManager.h"

#include <QPointer>

#include <cstdio>

#include "core/dates/Clock.h"
#include "core/errors/Errors.h"
#include "core/notes/NoteData.h"
#include "core/profile/FilesIni.h"
#include "ui/app/AppState.h"
#include "ui/app/Dialogs.h"
#include "ui/app/Screen.h"
#include "ui/app/TFormMain.h"
#include "ui/app/TextCodec.h"
#include "ui/notes/NoteCollection.h"
#include "ui/notes/TFormNewRezur.h"

namespace rz {
namespace {

// A note opens 200 by 350 pixels, centred across the screen and a quarter of the way down: on a
// 1920 by 1080 screen it opens at (860, 270).
constexpr int kNewNoteWidth = 200;
constexpr int kNewNoteHeight = 350;
// Each taken position pushes the note 5 pixels right and down, so (860, 270) becomes (865, 275),
// and so on until a free one is found.
constexpr int kStackStep = 5;

}  // namespace

NoteManager::NoteManager(AppState& state, TFormMain& formMain)
    : state_(state), formMain_(formMain) {}

TFormNewRezur* NoteManager::CreateNote(const std::string& id, bool show, TDateTime date,
                                       bool calendarOnly) {
  if (id.empty()) state_.placingNewNote = true;
  auto* note = new TFormNewRezur(state_);
  const QSize screen = ScreenSize();
  note->setGeometry(screen.width() / 2 - kNewNoteWidth / 2, screen.height() / 4, kNewNoteWidth,
                    kNewNoteHeight);
  if (!id.empty()) {
    note->LoadFromSection(id);
  } else {
    note->InitNewNote();
    if (date != 0) note->SetNoteDate(date);
    note->SetOpenOnlyFromCalendar(calendarOnly);
    // A new calendar-only note is shown here whatever show says, since the branch below never
    // shows a calendar-only note that has no id.
    if (calendarOnly) note->show();
  }
  if (show) {
    // With openTodayOnly, a stored note shows only if it is dated today, and it then stops being
    // calendar-only; new notes follow the usual rule.
    if (state_.options.openTodayOnly && !id.empty()) {
      if (note->NoteDate() == Today()) {
        note->SetOpenOnlyFromCalendar(false);
        note->show();
      }
    } else if (!note->IsOpenOnlyFromCalendar()) {
      note->show();
    }
  }
  while (note->IsPositionTaken(note->x(), note->y(), note->NoteId()))
    note->move(note->x() + kStackStep, note->y() + kStackStep);
  formMain_.UpdateNoteCountHints(true);
  return note;
}

void NoteManager::OpenStoredNotes(bool show) {
  Lines sections;
  ReadIniSections(state_.basePath, sections, kNotesExtension);
  // For a stored id, CreateNote uses neither the date nor the calendar flag; only show matters.
  for (const std::string& section : sections) CreateNote(section, show, 0, false);
}

int NoteManager::CountNotes() const { return static_cast<int>(NoteCollection::Notes().size()); }

TFormNewRezur* NoteManager::FindLastUsedNote() const {
  // This is the first note in the collection's order with a non-zero mark; the marks are not
  // compared.
  for (TFormNewRezur* note : NoteCollection::Notes())
    if (note->LastUsedMark() != 0) return note;
  return nullptr;
}

void NoteManager::HideAllNotes() {
  for (TFormNewRezur* note : NoteCollection::Notes()) note->hide();
  formMain_.UpdateNoteCountHints(false);
}

void NoteManager::ShowAllNotes(bool includeCalendarOnly) {
  // It is found before anything is shown, so it can be shown last and raised above the rest.
  TFormNewRezur* last = FindLastUsedNote();
  HideAllNotes();
  for (TFormNewRezur* note : NoteCollection::Notes())
    if (!note->IsOpenOnlyFromCalendar() || includeCalendarOnly || note->ShownInSession())
      note->show();
  if (last) {
    last->show();
    last->raise();
    last->activateWindow();
  }
  formMain_.UpdateNoteCountHints(false);
}

void NoteManager::ShowLastUsedNote() {
  HideAllNotes();
  if (TFormNewRezur* last = FindLastUsedNote()) {
    // The attribute is set only around this show, so the note appears without taking focus while
    // later shows activate as usual.
    last->setAttribute(Qt::WA_ShowWithoutActivating);
    last->show();
    last->setAttribute(Qt::WA_ShowWithoutActivating, false);
  }
  formMain_.UpdateNoteCountHints(false);
}

void NoteManager::CloseVisibleNotes() {
  const std::vector<TFormNewRezur*> notes = NoteCollection::Notes();
  SaveAsOne(false, [&] {
    for (TFormNewRezur* note : notes)
      if (note->isVisible()) note->close();
  });
}

// The notes' saves reach the disk in one write at the end; when that write
// fails the user must hear of it, since the notes file then holds the old
// state. Nobody is there to answer a box at the end of a session.
void NoteManager::SaveAsOne(bool unattended, const std::function<void()>& closes) {
  try {
    WriteIniAsOne(state_.basePath, kNotesExtension, closes);
  } catch (const EWriteError& error) {
    if (unattended)
      std::fprintf(stderr, "Rezur Zelvano: %s\n", error.what());
    else
      ShowMessageBox(ErrorText(error), MessageType::Error);
  }
}

void NoteManager::CloseAllNotesForGood(bool unattended) {
  // Windows leave the collection as they are destroyed: walk a copy.
  const std::vector<TFormNewRezur*> notes = NoteCollection::Notes();
  SaveAsOne(unattended, [&] {
    for (TFormNewRezur* note : notes) {
      // Destroyed here, inside the one write, rather than later by the event loop.
      const QPointer<TFormNewRezur> alive(note);
      note->SetFreeOnClose(true);
      note->close();
      delete alive.data();
    }
  });
}

void NoteManager::SetNoteButtonsVisible(bool visible) {
  for (TFormNewRezur* note : NoteCollection::Notes()) note->SetButtonColumnVisible(visible);
}

}  // namespace rz
