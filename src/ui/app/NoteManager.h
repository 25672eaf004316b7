#pragma once
// The toolbar's side of the notes: creating note windows (new or from the
// notes file), deciding which show at start, placing them apart, showing and
// hiding them all, and closing them when the toolbar closes.
#include <functional>
#include <string>

#include "core/dates/Utildate.h"

namespace rz {

struct AppState;
class TFormMain;
class TFormNewRezur;

class NoteManager {
 public:
  NoteManager(AppState& state, TFormMain& formMain);

  // id empty: a new note that follows the mouse until it is placed.
  TFormNewRezur* CreateNote(const std::string& id, bool show, TDateTime date, bool calendarOnly);
  void OpenStoredNotes(bool show);
  int CountNotes() const;
  TFormNewRezur* FindLastUsedNote() const;
  void HideAllNotes();
  void ShowAllNotes(bool includeCalendarOnly);
  void ShowLastUsedNote();
  void CloseVisibleNotes();
  // Every note saves its section and is destroyed, all in one write of the
  // notes file; unattended, a failure goes to standard error instead of a box.
  void CloseAllNotesForGood(bool unattended);
  void SetNoteButtonsVisible(bool visible);

 private:
  void SaveAsOne(bool unattended, const std::function<void()>& closes);

  AppState& state_;
  TFormMain& formMain_;
};

}  // namespace rz
