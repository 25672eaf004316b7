#pragma once
// The notes of the run. Every note is a Note from its load to its last save;
// its window is built the first time it is shown (or when it has an alarm to
// ring), so thousands of hidden notes cost little memory and no time. The
// manager owns every note and its window, decides which show at start, places
// them apart, shows and hides them all, and saves them all in one write of
// the notes file.
#include <QObject>
#include <QPoint>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/dates/Utildate.h"
#include "core/notes/Note.h"
#include "core/options/ColorText.h"
#include "ui/notes/UnreadableNotes.h"

namespace rz {

struct AppState;
class StartWindows;
class TFormNewRezur;

class NoteManager : public QObject {
  Q_OBJECT

 public:
  explicit NoteManager(AppState& state, QObject* parent = nullptr);
  ~NoteManager() override;

  // id empty: a new note that follows the mouse until it is placed.
  TFormNewRezur* CreateNote(const std::string& id, bool show, TDateTime date, bool calendarOnly);
  // Reads every stored note at once. The windows of the notes shown at start
  // (and of those with an alarm set) are built afterwards, in file order, a
  // few at a time from the event loop (StartWindows), so the toolbar shows
  // first and the program answers meanwhile; storedNotesShown tells when
  // they are done.
  void OpenStoredNotes(bool show);
  // The notes OpenStoredNotes could not read whole, in file order.
  const std::vector<UnreadableNote>& UnreadableNotes() const { return unreadable_; }
  // A blank note and its window, before it is loaded.
  TFormNewRezur* AddNote();
  // A new note dated today and its hidden window, where it was built: a
  // fresh name and a first line of when it was made. Nothing is written
  // until its first save.
  TFormNewRezur* AddNewNote();

  std::size_t CountNotes() const { return notes_.size(); }
  // The notes oldest first, by their place in that order.
  const Note& NoteAt(std::size_t index) const { return *notes_[index].note; }
  // Its window, nullptr while it has none.
  TFormNewRezur* WindowAt(std::size_t index) const { return notes_[index].window.get(); }
  // Its window, built when it has none yet.
  TFormNewRezur& ShowableWindowAt(std::size_t index);
  std::optional<std::size_t> IndexOf(const std::string& id) const;
  // Every note's name, oldest first.
  std::vector<std::string> NoteIds() const;
  // The windows built so far, oldest first.
  std::vector<TFormNewRezur*> Windows() const;
  // The note's window, nullptr while it has none.
  TFormNewRezur* WindowOf(const std::string& id) const;
  // The note's window, built when it has none yet.
  TFormNewRezur& ShowableWindow(const std::string& id);
  bool IsShown(const std::string& id) const;
  // Every note, oldest first, and whether it is on the screen: what the
  // calendar and the title list work on, without building windows.
  void ForEachNote(const std::function<void(const Note& note, bool shown)>& visit) const;
  // The name of the note activated last, empty when there is none.
  std::string LastUsedNoteId() const;
  // True when a note other than except stands less than 3 pixels from corner
  // in both directions; hidden notes count.
  bool IsPositionTaken(QPoint corner, const TFormNewRezur* except) const;
  // A new note follows the mouse from CreateNote until its first click or key.
  bool PlacingNewNote() const { return placingNewNote_; }
  void EndPlacingNewNote() { placingNewNote_ = false; }
  // No alarm rings while suspended; rings missed meanwhile are skipped, not queued.
  bool AlarmsSuspended() const { return alarmsSuspended_; }
  void SuspendAlarms(bool suspended) { alarmsSuspended_ = suspended; }

  void HideAllNotes();
  void ShowAllNotes(bool includeCalendarOnly);
  void ShowLastUsedNote();
  void SetNoteButtonsVisible(bool visible);
  // Closes (and so saves) the notes on the screen in one write; a failure is shown.
  void CloseVisibleNotes();
  // Every note saved in one write, then every window destroyed. Unattended, a
  // failure goes to standard error instead of a box. False when the write failed.
  bool CloseAllNotesForGood(bool unattended);
  // Every encrypted note's text written again under password, in one write:
  // a changed password is the key of every note at once. Throws EWriteError,
  // writing nothing.
  void RescrambleEncryptedNotes(std::uint16_t password);

 signals:
  // The number of notes may have changed; exceptCalendar picks the hint of a new note.
  void noteCountChanged(bool exceptCalendar);
  // A ringing note's blink recolours the toolbar's top strip.
  void toolbarStripColorChanged(TColor color);
  // Something a note saves changed (for the recovery journal).
  void noteChanged(TFormNewRezur* note);
  // A note's requests to the features above it (see TFormNewRezur's).
  void mailRequested(TFormNewRezur* note);
  void printRequested(TFormNewRezur* note);
  void noteDateRequested(TFormNewRezur* note);
  void typedDateRequested(TFormNewRezur* note, const QString& pattern);
  // The start has built and painted its stored notes' windows: emitted once
  // after OpenStoredNotes, from the event loop, even when there was none to build.
  void storedNotesShown();

 private:
  // A note and, once something showed it, its window, which goes first.
  struct Entry {
    std::unique_ptr<Note> note;
    std::unique_ptr<TFormNewRezur> window;
  };

  Entry& AddEntry(Note note);
  TFormNewRezur& AddWindow(Entry& entry);
  TFormNewRezur& WindowFor(Entry& entry);
  TFormNewRezur* BuildNote(const std::string& id, bool show, TDateTime date, bool calendarOnly);
  bool ShowsAtStart(Note& note) const;
  void PlaceApart(TFormNewRezur& note);
  void RecordUnreadable(const Note& note);
  std::vector<Note*> Notes() const;
  void NoteActivated(TFormNewRezur* active);
  void NoteErased(TFormNewRezur* note);
  void DestroyRetired();

  AppState& state_;
  std::vector<Entry> notes_;
  // Deleted notes wait here until the handler that deleted them has returned.
  std::vector<Entry> retired_;
  std::vector<UnreadableNote> unreadable_;
  StartWindows* start_;
  bool placingNewNote_ = false;
  bool alarmsSuspended_ = false;
};

}  // namespace rz
