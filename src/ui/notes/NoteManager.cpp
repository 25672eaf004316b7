#include "ui/notes/NoteManager.h"

#include <QElapsedTimer>
#include <QWindow>

#include <algorithm>

#include "core/dates/Clock.h"
#include "core/errors/Errors.h"
#include "core/notes/AlarmRules.h"
#include "core/notes/NotePlacement.h"
#include "platform/WindowFill.h"
#include "ui/common/AppState.h"
#include "ui/common/Dialogs.h"
#include "ui/common/Screen.h"
#include "ui/common/TextCodec.h"
#include "ui/notes/NoteGeometry.h"
#include "ui/notes/NoteMoveAndSize.h"
#include "ui/notes/TFormNewRezur.h"
#include "ui/widgets/ColorValue.h"

namespace rz {
namespace {

constexpr int kNewNoteWidth = 200;
constexpr int kNewNoteHeight = 350;
// Long enough that going back to the event loop costs little beside the
// windows built, short enough that painting, signals and clicks wait no
// longer than a frame or so.
constexpr qint64 kStartSliceMs = 10;

QRect NewNoteBounds() {
  const QSize screen = ScreenSize();
  return {screen.width() / 2 - kNewNoteWidth / 2, screen.height() / 4, kNewNoteWidth,
          kNewNoteHeight};
}

// Where a stored note would stand once its window applies its position.
QRect LoadedBounds(const LoadedNote& note) {
  if (!Ran(note.steps, NoteStep::Position)) return NewNoteBounds();
  const NoteData& d = note.data;
  const QSize smallest(NoteMoveAndSize::kSmallSize, NoteMoveAndSize::kSmallSize);
  return NoteGeometry::StoredBounds(d.left, d.top, d.width, d.height, ScreenSize(), smallest);
}

// The farthest a note's corner may stand with the note still on the screen.
NoteCorner FarthestCorner(QSize note) {
  const QSize screen = ScreenSize();
  return {screen.width() - note.width(), screen.height() - note.height()};
}

TDateTime StoredNoteDate(const LoadedNote& note) {
  return Ran(note.steps, NoteStep::NoteDate) ? note.data.noteDate : Today();
}

}  // namespace

NoteManager::NoteManager(AppState& state, QObject* parent)
    : QObject(parent), state_(state), startTimer_(this) {
  startTimer_.setInterval(0);
  connect(&startTimer_, &QTimer::timeout, this, &NoteManager::RunStartSlice);
}

// Windows go before the run's state they refer to; nothing is saved here.
NoteManager::~NoteManager() = default;

TFormNewRezur* NoteManager::AddWindow(ManagedNote& note) {
  note.window = std::make_unique<TFormNewRezur>(state_, *this);
  TFormNewRezur* window = note.window.get();
  connect(window, &TFormNewRezur::activated, this, &NoteManager::NoteActivated);
  connect(window, &TFormNewRezur::erased, this, &NoteManager::NoteErased);
  connect(window, &TFormNewRezur::toolbarStripColorChanged, this,
          &NoteManager::toolbarStripColorChanged);
  connect(window, &TFormNewRezur::changed, this, &NoteManager::noteChanged);
  return window;
}

TFormNewRezur* NoteManager::AddNote() { return AddWindow(notes_.emplace_back()); }

TFormNewRezur& NoteManager::WindowFor(ManagedNote& note) {
  if (note.window) return *note.window;
  TFormNewRezur& window = *AddWindow(note);
  window.setGeometry(NewNoteBounds());
  window.ShowLoaded(std::move(*note.stored));
  note.stored.reset();
  window.move(note.corner);
  return window;
}

TFormNewRezur& NoteManager::ShowableWindow(const std::string& id) {
  ManagedNote* note = Find(id);
  if (!note) throw std::out_of_range("no note " + id);
  return WindowFor(*note);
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
  if (id.empty()) placingNewNote_ = true;
  TFormNewRezur* note = AddNote();
  note->setGeometry(NewNoteBounds());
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

// Every stored note's data at once, so counts, searches and the final close
// know them all from the start: a placement that remembers the spots it found
// taken keeps this near linear when thousands of notes share one place. The
// windows are left to the event loop: built here, hundreds of them kept the
// toolbar, signals and posted events waiting for seconds.
void NoteManager::OpenStoredNotes(bool show) {
  NotePlacement placement;
  for (LoadedNote& loaded : state_.store.LoadNotes(state_.password.PasswordForTexts())) {
    RecordUnreadable(loaded);
    const QRect stored = LoadedBounds(loaded);
    const NoteCorner placed =
        placement.Place({stored.x(), stored.y()}, FarthestCorner(stored.size()));
    const bool shown = show && ShowsAtStart(loaded);
    // An alarm rings from its note's window.
    if (shown || HasAlarm(loaded)) startWindows_.push_back({loaded.section.NoteId(), shown});
    ManagedNote& note = notes_.emplace_back();
    note.corner = QPoint(placed.x, placed.y);
    note.stored = std::move(loaded);
  }
  startCursor_ = 0;
  startTimer_.start();
  emit noteCountChanged(true);
}

// With only today's notes to open, a note of today opens even when it was
// for the calendar only, and is no longer so: that is decided here, on the
// data, so it holds whenever the window comes and whatever the user does first.
bool NoteManager::ShowsAtStart(LoadedNote& note) const {
  if (!state_.options.openTodayOnly) return !note.data.openOnlyCalendar;
  if (StoredNoteDate(note) != Today()) return false;
  note.data.openOnlyCalendar = false;
  note.section.MarkChanged(NoteStep::OpenOnlyCalendar);
  return true;
}

// One slice of the start: windows in file order until the slice's time is
// up, then back to the event loop; once all are mapped, their painting in
// slices the same way. A note erased meanwhile is gone; one the user opened
// already (search, calendar, "show all") is the user's to show.
void NoteManager::RunStartSlice() {
  QElapsedTimer slice;
  slice.start();
  while (!startWindows_.empty() && !slice.hasExpired(kStartSliceMs)) BuildStartWindow();
  while (startWindows_.empty() && !unpainted_.empty() && !slice.hasExpired(kStartSliceMs))
    PaintStartWindow();
  if (!startWindows_.empty() || !unpainted_.empty()) return;
  startTimer_.stop();
  emit storedNotesShown();
}

void NoteManager::BuildStartWindow() {
  const StartWindow next = std::move(startWindows_.front());
  startWindows_.pop_front();
  ManagedNote* note = FindStartNote(next.id);
  if (!note || note->window) return;
  if (next.show)
    ShowUnpainted(WindowFor(*note));
  else if (HasAlarm(*note->stored))
    WindowFor(*note);
}

// Painting is half of a start's work: held until every window is mapped, it
// lets the user see where all the notes stand, each in its colour, in half
// the time, and the text follows.
void NoteManager::ShowUnpainted(TFormNewRezur& window) {
  window.setUpdatesEnabled(false);
  window.winId();  // the native window the fill goes on, before it is mapped
  FillUntilPainted(*window.windowHandle(), ToQColor(window.MemoColor()));
  window.windowHandle()->installEventFilter(this);
  window.show();
  unpainted_.emplace_back(&window);
}

// The last shown stands above the others, so painting from the last fills the
// screen first and leaves the covered notes for the end.
void NoteManager::PaintStartWindow() {
  const QPointer<TFormNewRezur> window = unpainted_.back();
  unpainted_.pop_back();
  if (!window) return;
  EndHold(*window);
  window->repaint();
}

void NoteManager::EndHold(TFormNewRezur& window) {
  window.windowHandle()->removeEventFilter(this);
  window.setUpdatesEnabled(true);
  StopFilling(*window.windowHandle());
}

// A held note the user clicks or types into is painted at once, not when its
// turn comes: with thousands of notes that could be seconds.
bool NoteManager::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::KeyPress) return false;
  for (const QPointer<TFormNewRezur>& window : unpainted_)
    if (window && window->windowHandle() == watched) EndHold(*window);
  return false;
}

// Notes hidden or closed before the start showed them stay hidden, as if they
// had been shown first; a note with an alarm still gets its window to ring from.
void NoteManager::CancelStartShows() {
  for (StartWindow& pending : startWindows_) pending.show = false;
}

// The notes keep their file order and leave the list only when erased, so the
// next note of the start stands after the one found last unless notes before
// it were erased; then it is looked for from the first.
ManagedNote* NoteManager::FindStartNote(const std::string& id) {
  const auto matches = [&id](const ManagedNote& n) { return n.Id() == id; };
  const auto from =
      notes_.begin() + static_cast<std::ptrdiff_t>(std::min(startCursor_, notes_.size()));
  auto it = std::find_if(from, notes_.end(), matches);
  if (it == notes_.end()) {
    it = std::find_if(notes_.begin(), from, matches);
    if (it == from) return nullptr;
  }
  startCursor_ = static_cast<std::size_t>(it - notes_.begin()) + 1;
  return &*it;
}

void NoteManager::RecordUnreadable(const LoadedNote& note) {
  const std::vector<UnreadableKey>& keys = note.section.UnreadableKeys();
  if (keys.empty()) return;
  const QString title = Ran(note.steps, NoteStep::Title) ? ToQ(note.data.title) : QString();
  UnreadableNote unreadable{title, {}};
  for (const UnreadableKey& key : keys) unreadable.keys.push_back(key.key);
  unreadable_.push_back(std::move(unreadable));
}

ManagedNote* NoteManager::Find(const std::string& id) {
  const auto it = std::find_if(notes_.begin(), notes_.end(),
                               [&](const ManagedNote& n) { return n.Id() == id; });
  return it == notes_.end() ? nullptr : &*it;
}

const ManagedNote* NoteManager::Find(const std::string& id) const {
  return const_cast<NoteManager*>(this)->Find(id);
}

std::vector<std::string> NoteManager::NoteIds() const {
  std::vector<std::string> ids;
  ids.reserve(notes_.size());
  for (const ManagedNote& note : notes_) ids.push_back(note.Id());
  return ids;
}

void NoteManager::ForEachNote(const std::function<void(const std::string& id, const NoteData& data,
                                                       bool encrypted)>& visit) const {
  for (const ManagedNote& note : notes_) {
    if (note.window)
      visit(note.window->NoteId(), note.window->CurrentData(), note.window->IsEncrypted());
    else
      visit(note.stored->section.NoteId(), note.stored->data, note.stored->section.IsEncrypted());
  }
}

std::vector<TFormNewRezur*> NoteManager::Windows() const {
  std::vector<TFormNewRezur*> windows;
  for (const ManagedNote& note : notes_)
    if (note.window) windows.push_back(note.window.get());
  return windows;
}

TFormNewRezur* NoteManager::WindowOf(const std::string& id) const {
  const ManagedNote* note = Find(id);
  return note ? note->window.get() : nullptr;
}

bool NoteManager::IsShown(const std::string& id) const {
  const TFormNewRezur* window = WindowOf(id);
  return window && window->isVisible();
}

std::string NoteManager::LastUsedNoteId() const {
  for (const ManagedNote& note : notes_)
    if (note.LastUsedMark() != 0) return note.Id();
  return {};
}

bool NoteManager::IsPositionTaken(QPoint corner, const TFormNewRezur* except) const {
  return std::any_of(notes_.begin(), notes_.end(), [&](const ManagedNote& note) {
    const QPoint at = note.Corner();
    return (!except || note.window.get() != except) &&
           std::abs(at.x() - corner.x()) < NotePlacement::kSameSpot &&
           std::abs(at.y() - corner.y()) < NotePlacement::kSameSpot;
  });
}

// Only marks that are set change, so activating a note does not make
// thousands of hidden notes count as changed.
void NoteManager::NoteActivated(TFormNewRezur* active) {
  for (ManagedNote& note : notes_) {
    if (note.window.get() == active || note.LastUsedMark() == 0) continue;
    if (note.window) {
      note.window->ClearLastUsedMark();
    } else {
      note.stored->data.lastUsedMark = 0;
      note.stored->section.MarkChanged(NoteStep::LastUsed);
    }
  }
}

// The note's own delete button is still on the stack: the window goes once
// control is back in the event loop. A toolbar strip left mid-blink gets its
// own colour back.
void NoteManager::NoteErased(TFormNewRezur* window) {
  const auto it = std::find_if(notes_.begin(), notes_.end(),
                               [window](const ManagedNote& n) { return n.window.get() == window; });
  if (it == notes_.end()) return;
  if (window->IsBlinking()) emit toolbarStripColorChanged(kToolbarStripGreen);
  window->hide();
  retired_.push_back(std::move(it->window));
  notes_.erase(it);
  QTimer::singleShot(0, this, &NoteManager::DestroyRetired);
  emit noteCountChanged(false);
}

void NoteManager::DestroyRetired() { retired_.clear(); }

void NoteManager::HideAllNotes() {
  CancelStartShows();
  for (ManagedNote& note : notes_)
    if (note.window) note.window->hide();
  emit noteCountChanged(false);
}

void NoteManager::ShowAllNotes(bool includeCalendarOnly) {
  const std::string last = LastUsedNoteId();
  HideAllNotes();
  for (ManagedNote& note : notes_) {
    const bool shownInSession = note.window && note.window->ShownInSession();
    if (!note.IsOpenOnlyFromCalendar() || includeCalendarOnly || shownInSession)
      WindowFor(note).show();
  }
  if (!last.empty()) {
    TFormNewRezur& window = ShowableWindow(last);
    window.show();
    window.raise();
    window.activateWindow();
  }
  emit noteCountChanged(false);
}

void NoteManager::ShowLastUsedNote() {
  const std::string last = LastUsedNoteId();
  HideAllNotes();
  if (!last.empty()) {
    TFormNewRezur& window = ShowableWindow(last);
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    window.show();
    window.setAttribute(Qt::WA_ShowWithoutActivating, false);
  }
  emit noteCountChanged(false);
}

void NoteManager::SetNoteButtonsVisible(bool visible) {
  for (TFormNewRezur* window : Windows()) window->SetButtonColumnVisible(visible);
}

void NoteManager::CloseVisibleNotes() {
  CancelStartShows();
  SaveAsOne(false, [&] {
    for (TFormNewRezur* window : Windows())
      if (window->isVisible()) window->close();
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
    ReportError(ErrorText(error), unattended);
    return false;
  }
}

void NoteManager::RescrambleEncryptedNotes(std::uint16_t password) {
  state_.store.SaveAsOne([&] {
    for (ManagedNote& note : notes_) {
      if (note.window)
        note.window->RescrambleText(password);
      else
        note.stored->section.RescrambleText(note.stored->data, password);
    }
  });
}

// Every note is saved only with what changed in this run, so an edit made to
// its section from outside meanwhile (another copy of the program on the same
// folder) is not undone by the copy held here. A note the start had not shown
// yet is still data and saved as such; its window is no longer built.
bool NoteManager::CloseAllNotesForGood(bool unattended) {
  startTimer_.stop();
  startWindows_.clear();
  const std::uint16_t password = state_.password.PasswordForTexts();
  const bool saved = SaveAsOne(unattended, [&] {
    for (ManagedNote& note : notes_) {
      if (!note.window)
        note.stored->section.SaveChanges(note.stored->data, password);
      else
        note.window->Save();
    }
  });
  notes_.clear();
  retired_.clear();
  emit noteCountChanged(false);
  return saved;
}

}  // namespace rz
