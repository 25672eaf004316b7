#include "ui/notes/NoteManager.h"

#include <QTimer>

#include <algorithm>
#include <cstdio>

#include "core/dates/Clock.h"
#include "core/errors/Errors.h"
#include "core/notes/NotePlacement.h"
#include "core/options/ColorText.h"
#include "ui/common/AppState.h"
#include "ui/common/Dialogs.h"
#include "ui/common/Screen.h"
#include "ui/common/TextCodec.h"
#include "ui/notes/TFormNewRezur.h"

namespace rz {
namespace {

constexpr int kNewNoteWidth = 200;
constexpr int kNewNoteHeight = 350;

}  // namespace

NoteManager::NoteManager(AppState& state, QObject* parent) : QObject(parent), state_(state) {}

// Windows go before the run's state they refer to; nothing is saved here.
NoteManager::~NoteManager() = default;

TFormNewRezur* NoteManager::AddNote() {
  notes_.push_back(std::make_unique<TFormNewRezur>(state_, *this));
  TFormNewRezur* note = notes_.back().get();
  connect(note, &TFormNewRezur::activated, this, &NoteManager::NoteActivated);
  connect(note, &TFormNewRezur::erased, this, &NoteManager::NoteErased);
  connect(note, &TFormNewRezur::toolbarStripColorChanged, this,
          &NoteManager::toolbarStripColorChanged);
  connect(note, &TFormNewRezur::changed, this, &NoteManager::noteChanged);
  return note;
}

TFormNewRezur* NoteManager::CreateNote(const std::string& id, bool show, TDateTime date,
                                       bool calendarOnly) {
  TFormNewRezur* note = BuildNote(id, show, date, calendarOnly);
  PlaceApart(*note);
  emit noteCountChanged(true);
  return note;
}

TFormNewRezur* NoteManager::BuildNote(const std::string& id, bool show, TDateTime date,
                                      bool calendarOnly) {
  if (id.empty()) state_.placingNewNote = true;
  TFormNewRezur* note = AddNote();
  const QSize screen = ScreenSize();
  note->setGeometry(screen.width() / 2 - kNewNoteWidth / 2, screen.height() / 4, kNewNoteWidth,
                    kNewNoteHeight);
  if (!id.empty()) {
    note->LoadFromSection(id);
  } else {
    note->InitNewNote();
    if (date != 0) note->SetNoteDate(date);
    note->SetOpenOnlyFromCalendar(calendarOnly);
    if (calendarOnly) note->show();
  }
  if (show) {
    if (state_.options.openTodayOnly && !id.empty()) {
      if (note->NoteDate() == Today()) {
        note->SetOpenOnlyFromCalendar(false);
        note->show();
      }
    } else if (!note->IsOpenOnlyFromCalendar()) {
      note->show();
    }
  }
  return note;
}

void NoteManager::PlaceApart(TFormNewRezur& note) {
  QPoint corner = note.geometry().topLeft();
  while (IsPositionTaken(corner, &note))
    corner += QPoint(NotePlacement::kStep, NotePlacement::kStep);
  note.move(corner);
}

// Every stored note at once: a placement that remembers the spots it found
// taken keeps this near linear when thousands of notes share one place. A
// section without a name is no note: taking it for a new one would add a
// note at every start.
void NoteManager::OpenStoredNotes(bool show) {
  NotePlacement placement;
  for (const std::string& id : state_.store.NoteIds()) {
    if (id.empty()) continue;
    TFormNewRezur* note = BuildNote(id, show, 0, false);
    const QPoint stored = note->geometry().topLeft();
    const NoteCorner placed = placement.Place({stored.x(), stored.y()});
    note->move(placed.x, placed.y);
  }
  emit noteCountChanged(true);
}

std::vector<TFormNewRezur*> NoteManager::Notes() const {
  std::vector<TFormNewRezur*> notes;
  notes.reserve(notes_.size());
  for (const auto& note : notes_) notes.push_back(note.get());
  return notes;
}

TFormNewRezur* NoteManager::FindLastUsedNote() const {
  for (const auto& note : notes_)
    if (note->LastUsedMark() != 0) return note.get();
  return nullptr;
}

// geometry() is read because x() and y() ask the window system for frame
// margins each time, which a frameless note does not have.
bool NoteManager::IsPositionTaken(QPoint corner, const TFormNewRezur* except) const {
  return std::any_of(notes_.begin(), notes_.end(), [&](const auto& note) {
    const QPoint at = note->geometry().topLeft();
    return note.get() != except && std::abs(at.x() - corner.x()) < NotePlacement::kSameSpot &&
           std::abs(at.y() - corner.y()) < NotePlacement::kSameSpot;
  });
}

void NoteManager::NoteActivated(TFormNewRezur* active) {
  for (const auto& note : notes_)
    if (note.get() != active) note->ClearLastUsedMark();
}

// The note's own delete button is still on the stack: the window goes once
// control is back in the event loop. A toolbar strip left mid-blink gets its
// own colour back.
void NoteManager::NoteErased(TFormNewRezur* note) {
  const auto it = std::find_if(notes_.begin(), notes_.end(),
                               [note](const auto& owned) { return owned.get() == note; });
  if (it == notes_.end()) return;
  if (note->IsBlinking()) emit toolbarStripColorChanged(kToolbarStripGreen);
  note->hide();
  retired_.push_back(std::move(*it));
  notes_.erase(it);
  QTimer::singleShot(0, this, &NoteManager::DestroyRetired);
  emit noteCountChanged(false);
}

void NoteManager::DestroyRetired() { retired_.clear(); }

void NoteManager::HideAllNotes() {
  for (const auto& note : notes_) note->hide();
  emit noteCountChanged(false);
}

void NoteManager::ShowAllNotes(bool includeCalendarOnly) {
  TFormNewRezur* last = FindLastUsedNote();
  HideAllNotes();
  for (const auto& note : notes_)
    if (!note->IsOpenOnlyFromCalendar() || includeCalendarOnly || note->ShownInSession())
      note->show();
  if (last) {
    last->show();
    last->raise();
    last->activateWindow();
  }
  emit noteCountChanged(false);
}

void NoteManager::ShowLastUsedNote() {
  HideAllNotes();
  if (TFormNewRezur* last = FindLastUsedNote()) {
    last->setAttribute(Qt::WA_ShowWithoutActivating);
    last->show();
    last->setAttribute(Qt::WA_ShowWithoutActivating, false);
  }
  emit noteCountChanged(false);
}

void NoteManager::SetNoteButtonsVisible(bool visible) {
  for (const auto& note : notes_) note->SetButtonColumnVisible(visible);
}

void NoteManager::CloseVisibleNotes() {
  SaveAsOne(false, [&] {
    for (const auto& note : notes_)
      if (note->isVisible()) note->close();
  });
}

// The notes' saves reach the disk in one write at the end; when that write
// fails the user must hear of it, since the notes file then holds the old
// state. Nobody is there to answer a box at the end of a session.
bool NoteManager::SaveAsOne(bool unattended, const std::function<void()>& saves) {
  try {
    state_.store.SaveAsOne(saves);
    return true;
  } catch (const EWriteError& error) {
    if (unattended)
      std::fprintf(stderr, "Rezur Zelvano: %s\n", error.what());
    else
      ShowMessageBox(ErrorText(error), MessageType::Error);
    return false;
  }
}

// A note on the screen is saved whole, as when it closes; a hidden one only
// with what changed in this run, so an edit made to its section from outside
// meanwhile is not undone by the copy held here.
bool NoteManager::CloseAllNotesForGood(bool unattended) {
  const bool saved = SaveAsOne(unattended, [&] {
    for (const auto& note : notes_) {
      if (note->isVisible())
        note->Save();
      else
        note->SaveChanges();
    }
  });
  notes_.clear();
  retired_.clear();
  emit noteCountChanged(false);
  return saved;
}

}  // namespace rz
