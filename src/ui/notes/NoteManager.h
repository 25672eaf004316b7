#pragma once
// The notes of the run. A stored note is data until something shows it: its
// window is built the first time it is shown (or when it has an alarm to
// ring), so thousands of hidden notes cost little memory and no time. The
// manager owns every note and its window, decides which show at start, places
// them apart, shows and hides them all, answers questions about all of them,
// and saves them all in one write of the notes file.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/dates/Utildate.h"
#include "core/notes/NotesStore.h"
#include "core/options/ColorText.h"
#include "ui/notes/ManagedNote.h"
#include "ui/notes/UnreadableNotes.h"

namespace rz {

struct AppState;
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
  // few at a time from the event loop, so the toolbar shows first and the
  // program answers meanwhile, and painted once all are on the screen;
  // storedNotesShown tells when they are done.
  void OpenStoredNotes(bool show);
  // The notes OpenStoredNotes could not read whole, in file order.
  const std::vector<UnreadableNote>& UnreadableNotes() const { return unreadable_; }
  // A blank window owned here, before it is loaded or made a new note.
  TFormNewRezur* AddNote();

  int CountNotes() const { return static_cast<int>(notes_.size()); }
  // Every note's name, oldest first.
  std::vector<std::string> NoteIds() const;
  // The windows built so far, oldest first.
  std::vector<TFormNewRezur*> Windows() const;
  // The note's window, nullptr while it has none.
  TFormNewRezur* WindowOf(const std::string& id) const;
  // The note's window, built when it has none yet.
  TFormNewRezur& ShowableWindow(const std::string& id);
  bool IsShown(const std::string& id) const;
  // Every note's values as they stand, oldest first, read from its window when
  // it has one and from what was loaded otherwise: what the calendar, the
  // search and the title list work on, without building windows.
  void ForEachNote(const std::function<void(const std::string& id, const NoteData& data,
                                            bool encrypted)>& visit) const;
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
  // The start has built and painted its stored notes' windows: emitted once
  // after OpenStoredNotes, from the event loop, even when there was none to build.
  void storedNotesShown();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A stored note whose window the start is still to build; show goes off
  // when the user hides or closes the notes first.
  struct StartWindow {
    std::string id;
    bool show;
  };

  TFormNewRezur* AddWindow(ManagedNote& note);
  TFormNewRezur& WindowFor(ManagedNote& note);
  TFormNewRezur* BuildNote(const std::string& id, bool show, TDateTime date, bool calendarOnly);
  bool ShowsAtStart(LoadedNote& note) const;
  void RunStartSlice();
  void BuildStartWindow();
  void ShowUnpainted(TFormNewRezur& window);
  void PaintStartWindow();
  void EndHold(TFormNewRezur& window);
  void CancelStartShows();
  ManagedNote* FindStartNote(const std::string& id);
  void PlaceApart(TFormNewRezur& note);
  ManagedNote* Find(const std::string& id);
  const ManagedNote* Find(const std::string& id) const;
  void RecordUnreadable(const LoadedNote& note);
  void NoteActivated(TFormNewRezur* active);
  void NoteErased(TFormNewRezur* note);
  void DestroyRetired();
  bool SaveAsOne(bool unattended, const std::function<void()>& saves);

  AppState& state_;
  std::vector<ManagedNote> notes_;
  // Deleted notes wait here until the handler that deleted them has returned.
  std::vector<std::unique_ptr<TFormNewRezur>> retired_;
  std::vector<UnreadableNote> unreadable_;
  std::deque<StartWindow> startWindows_;
  std::size_t startCursor_ = 0;  // where in notes_ the next start window is looked for
  // Start windows mapped, waiting for their first paint.
  std::vector<QPointer<TFormNewRezur>> unpainted_;
  QTimer startTimer_;
  bool placingNewNote_ = false;
  bool alarmsSuspended_ = false;
};

}  // namespace rz
