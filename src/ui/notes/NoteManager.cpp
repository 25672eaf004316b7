#include "ui/notes/NoteManager.h"

#include <QTimer>

#include <algorithm>

#include "core/dates/Clock.h"
#include "core/dates/DateFormat.h"
#include "core/errors/Errors.h"
#include "core/notes/NotePlacement.h"
#include "ui/common/AppState.h"
#include "ui/common/Dialogs.h"
#include "ui/common/Screen.h"
#include "ui/common/TextCodec.h"
#include "ui/notes/NoteGeometry.h"
#include "ui/notes/NoteMoveAndSize.h"
#include "ui/notes/StartWindows.h"
#include "ui/notes/TFormNewRezur.h"

namespace rz {
namespace {

constexpr int kNewNoteWidth = 200;
constexpr int kNewNoteHeight = 350;
// A new note's first line: when it was made.
constexpr char kStampPattern[] = "dd/mmm/yy   hh:mm:ss";

QRect NewNoteBounds() {
  const QSize screen = ScreenSize();
  return {screen.width() / 2 - kNewNoteWidth / 2, screen.height() / 4, kNewNoteWidth,
          kNewNoteHeight};
}

// Where a stored note would stand once its window applies its position.
QRect LoadedBounds(const Note& note) {
  if (!note.Loaded(NoteStep::Position)) return NewNoteBounds();
  const NoteData& d = note.Data();
  const QSize smallest(NoteMoveAndSize::kSmallSize, NoteMoveAndSize::kSmallSize);
  return NoteGeometry::StoredBounds(d.left, d.top, d.width, d.height, ScreenSize(), smallest);
}

// The farthest a note's corner may stand with the note still on the screen.
NoteCorner FarthestCorner(QSize note) {
  const QSize screen = ScreenSize();
  return {screen.width() - note.width(), screen.height() - note.height()};
}

// The notes file keeps the old state when a batch fails: the user must hear
// of it. Nobody is there to answer a box at the end of a session.
bool SavedOrReported(const std::function<void()>& save, bool unattended) {
  try {
    save();
    return true;
  } catch (const EWriteError& error) {
    ReportError(ErrorText(error), unattended);
    return false;
  }
}

}  // namespace

NoteManager::NoteManager(AppState& state, QObject* parent)
    : QObject(parent), state_(state), start_(new StartWindows(*this)) {
  connect(start_, &StartWindows::done, this, &NoteManager::storedNotesShown);
}

// Windows go before the run's state they refer to; nothing is saved here.
NoteManager::~NoteManager() = default;

NoteManager::Entry& NoteManager::AddEntry(Note note) {
  return notes_.emplace_back(Entry{std::make_unique<Note>(std::move(note)), nullptr});
}

TFormNewRezur& NoteManager::AddWindow(Entry& entry) {
  entry.window = std::make_unique<TFormNewRezur>(state_, *this, *entry.note);
  TFormNewRezur* window = entry.window.get();
  connect(window, &TFormNewRezur::activated, this, &NoteManager::NoteActivated);
  connect(window, &TFormNewRezur::erased, this, &NoteManager::NoteErased);
  connect(window, &TFormNewRezur::toolbarStripColorChanged, this,
          &NoteManager::toolbarStripColorChanged);
  connect(window, &TFormNewRezur::changed, this, &NoteManager::noteChanged);
  connect(window, &TFormNewRezur::mailRequested, this, &NoteManager::mailRequested);
  connect(window, &TFormNewRezur::printRequested, this, &NoteManager::printRequested);
  connect(window, &TFormNewRezur::noteDateRequested, this, &NoteManager::noteDateRequested);
  connect(window, &TFormNewRezur::typedDateRequested, this, &NoteManager::typedDateRequested);
  return *window;
}

TFormNewRezur* NoteManager::AddNote() {
  return &AddWindow(AddEntry(Note(LoadedNote{state_.store.Section({}), NoteData{}, 0})));
}

TFormNewRezur* NoteManager::AddNewNote() {
  const std::string text = "\r\n" + FormatDateTime(kStampPattern, Now()) + "\r\n";
  return &AddWindow(AddEntry(Note::New(state_.store, text, Today())));
}

// A note without a stored place stands where new notes do, until it is moved
// to the corner it was given.
TFormNewRezur& NoteManager::WindowFor(Entry& entry) {
  if (entry.window) return *entry.window;
  const NoteCorner corner = entry.note->Corner();
  TFormNewRezur& window = AddWindow(entry);
  if (!entry.note->Loaded(NoteStep::Position)) window.SetBounds(NewNoteBounds());
  window.MoveTo(QPoint(corner.x, corner.y));
  return window;
}

TFormNewRezur& NoteManager::ShowableWindowAt(std::size_t index) { return WindowFor(notes_[index]); }

TFormNewRezur& NoteManager::ShowableWindow(const std::string& id) {
  const std::optional<std::size_t> index = IndexOf(id);
  if (!index) throw std::out_of_range("no note " + id);
  return ShowableWindowAt(*index);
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
  TFormNewRezur* note = nullptr;
  if (!id.empty()) {
    note = AddNote();
    note->SetBounds(NewNoteBounds());
    note->LoadFromSection(id);
  } else {
    placingNewNote_ = true;
    note = AddNewNote();
    note->SetBounds(NewNoteBounds());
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
  note.MoveTo(corner);
}

// Every stored note's data at once, so counts, searches and the final close
// know them all from the start: a placement that remembers the spots it found
// taken keeps this near linear when thousands of notes share one place. The
// windows are left to the event loop: built here, hundreds of them kept the
// toolbar, signals and posted events waiting for seconds.
void NoteManager::OpenStoredNotes(bool show) {
  NotePlacement placement;
  for (LoadedNote& loaded : state_.store.LoadNotes(state_.password.PasswordForTexts())) {
    Note& note = *AddEntry(Note(std::move(loaded))).note;
    RecordUnreadable(note);
    const QRect stored = LoadedBounds(note);
    note.SetCorner(placement.Place({stored.x(), stored.y()}, FarthestCorner(stored.size())));
    const bool shown = show && ShowsAtStart(note);
    // An alarm rings from its note's window.
    if (shown || note.HasAlarm()) start_->Add(note.Id(), shown);
  }
  start_->Start();
  emit noteCountChanged(true);
}

// With only today's notes to open, a note of today opens even when it was
// for the calendar only, and is no longer so: that is decided here, on the
// note, so it holds whenever the window comes and whatever the user does first.
bool NoteManager::ShowsAtStart(Note& note) const {
  if (!state_.options.openTodayOnly) return !note.Data().openOnlyCalendar;
  if (note.Data().noteDate != Today()) return false;
  note.SetOpenOnlyCalendar(false);
  return true;
}

void NoteManager::RecordUnreadable(const Note& note) {
  const std::vector<UnreadableKey>& keys = note.UnreadableKeys();
  if (keys.empty()) return;
  const QString title = note.Loaded(NoteStep::Title) ? ToQ(note.Data().title) : QString();
  UnreadableNote unreadable{title, {}};
  for (const UnreadableKey& key : keys) unreadable.keys.push_back(key.key);
  unreadable_.push_back(std::move(unreadable));
}

std::optional<std::size_t> NoteManager::IndexOf(const std::string& id) const {
  const auto it = std::find_if(notes_.begin(), notes_.end(),
                               [&](const Entry& entry) { return entry.note->Id() == id; });
  if (it == notes_.end()) return std::nullopt;
  return static_cast<std::size_t>(it - notes_.begin());
}

std::vector<std::string> NoteManager::NoteIds() const {
  std::vector<std::string> ids;
  ids.reserve(notes_.size());
  for (const Entry& entry : notes_) ids.push_back(entry.note->Id());
  return ids;
}

std::vector<Note*> NoteManager::Notes() const {
  std::vector<Note*> notes;
  notes.reserve(notes_.size());
  for (const Entry& entry : notes_) notes.push_back(entry.note.get());
  return notes;
}

void NoteManager::ForEachNote(
    const std::function<void(const Note& note, bool shown)>& visit) const {
  for (const Entry& entry : notes_) visit(*entry.note, entry.window && entry.window->isVisible());
}

std::vector<TFormNewRezur*> NoteManager::Windows() const {
  std::vector<TFormNewRezur*> windows;
  for (const Entry& entry : notes_)
    if (entry.window) windows.push_back(entry.window.get());
  return windows;
}

TFormNewRezur* NoteManager::WindowOf(const std::string& id) const {
  const std::optional<std::size_t> index = IndexOf(id);
  return index ? WindowAt(*index) : nullptr;
}

bool NoteManager::IsShown(const std::string& id) const {
  const TFormNewRezur* window = WindowOf(id);
  return window && window->isVisible();
}

std::string NoteManager::LastUsedNoteId() const {
  for (const Entry& entry : notes_)
    if (entry.note->Data().lastUsedMark != 0) return entry.note->Id();
  return {};
}

bool NoteManager::IsPositionTaken(QPoint corner, const TFormNewRezur* except) const {
  return std::any_of(notes_.begin(), notes_.end(), [&](const Entry& entry) {
    const NoteCorner at = entry.note->Corner();
    return (!except || entry.window.get() != except) &&
           std::abs(at.x - corner.x()) < NotePlacement::kSameSpot &&
           std::abs(at.y - corner.y()) < NotePlacement::kSameSpot;
  });
}

// Only marks that are set change, so activating a note does not make
// thousands of hidden notes count as changed.
void NoteManager::NoteActivated(TFormNewRezur* active) {
  for (Entry& entry : notes_)
    if (entry.window.get() != active && entry.note->Data().lastUsedMark != 0)
      entry.note->SetLastUsedMark(0);
}

// The note's own delete button is still on the stack: the window goes once
// control is back in the event loop. A toolbar strip left mid-blink gets its
// own colour back.
void NoteManager::NoteErased(TFormNewRezur* window) {
  const auto it = std::find_if(notes_.begin(), notes_.end(), [window](const Entry& entry) {
    return entry.window.get() == window;
  });
  if (it == notes_.end()) return;
  if (window->IsBlinking()) emit toolbarStripColorChanged(kToolbarStripGreen);
  window->hide();
  retired_.push_back(std::move(*it));
  notes_.erase(it);
  QTimer::singleShot(0, this, &NoteManager::DestroyRetired);
  emit noteCountChanged(false);
}

void NoteManager::DestroyRetired() { retired_.clear(); }

void NoteManager::HideAllNotes() {
  start_->CancelShows();
  for (TFormNewRezur* window : Windows()) window->hide();
  emit noteCountChanged(false);
}

void NoteManager::ShowAllNotes(bool includeCalendarOnly) {
  const std::string last = LastUsedNoteId();
  HideAllNotes();
  for (Entry& entry : notes_) {
    const bool shownInSession = entry.window && entry.window->ShownInSession();
    if (!entry.note->Data().openOnlyCalendar || includeCalendarOnly || shownInSession)
      WindowFor(entry).show();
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
  start_->CancelShows();
  SavedOrReported(
      [&] {
        state_.store.SaveAsOne([&] {
          for (TFormNewRezur* window : Windows())
            if (window->isVisible()) window->close();
        });
      },
      false);
}

void NoteManager::RescrambleEncryptedNotes(std::uint16_t password) {
  state_.store.RescrambleNotes(Notes(), password);
}

// Every note is saved only with what changed in this run, so an edit made to
// its section from outside meanwhile (another copy of the program on the same
// folder) is not undone by the copy held here. A note the start had not shown
// yet is saved all the same; its window is no longer built.
bool NoteManager::CloseAllNotesForGood(bool unattended) {
  start_->Stop();
  const bool saved = SavedOrReported(
      [&] { state_.store.SaveNotes(Notes(), state_.password.PasswordForTexts()); }, unattended);
  notes_.clear();
  retired_.clear();
  emit noteCountChanged(false);
  return saved;
}

}  // namespace rz
