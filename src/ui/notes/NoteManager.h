#pragma once
// The notes of the run: it creates their windows (new or from the notes file),
// owns and destroys them, decides which show at start, places them apart,
// shows and hides them all, answers questions about all of them, and saves
// them all in one write of the notes file.
#include <QObject>
#include <QPoint>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/dates/Utildate.h"
#include "core/options/ColorText.h"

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
  void OpenStoredNotes(bool show);
  // A blank window owned here, before it is loaded or made a new note.
  TFormNewRezur* AddNote();
  // Oldest first.
  std::vector<TFormNewRezur*> Notes() const;
  int CountNotes() const { return static_cast<int>(notes_.size()); }
  TFormNewRezur* FindLastUsedNote() const;
  // True when a note other than except stands less than 3 pixels from corner
  // in both directions; hidden notes count.
  bool IsPositionTaken(QPoint corner, const TFormNewRezur* except) const;

  void HideAllNotes();
  void ShowAllNotes(bool includeCalendarOnly);
  void ShowLastUsedNote();
  void SetNoteButtonsVisible(bool visible);
  // Closes (and so saves) the notes on the screen in one write; a failure is shown.
  void CloseVisibleNotes();
  // Every note saved in one write, then every window destroyed. Unattended, a
  // failure goes to standard error instead of a box. False when the write failed.
  bool CloseAllNotesForGood(bool unattended);

 signals:
  // The number of notes may have changed; exceptCalendar picks the hint of a new note.
  void noteCountChanged(bool exceptCalendar);
  // A ringing note's blink recolours the toolbar's top strip.
  void toolbarStripColorChanged(TColor color);
  // Something a note saves changed (for the recovery journal).
  void noteChanged(TFormNewRezur* note);

 private:
  TFormNewRezur* BuildNote(const std::string& id, bool show, TDateTime date, bool calendarOnly);
  void PlaceApart(TFormNewRezur& note);
  void NoteActivated(TFormNewRezur* active);
  void NoteErased(TFormNewRezur* note);
  void DestroyRetired();
  bool SaveAsOne(bool unattended, const std::function<void()>& saves);

  AppState& state_;
  std::vector<std::unique_ptr<TFormNewRezur>> notes_;
  // Deleted notes wait here until the handler that deleted them has returned.
  std::vector<std::unique_ptr<TFormNewRezur>> retired_;
};

}  // namespace rz
