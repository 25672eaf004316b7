/*
 * Opens the year window in browse mode on today's date from the toolbar and, when the window is
 * accepted, acts on the chosen day through NoteManager and NoteDates.
 */
#include "ui/calendar/ToolbarDateCommand.h"

#include "core/dates/Clock.h"
#include "ui/calendar/TForm12Meses.h"
#include "ui/notes/NoteManager.h"
#include "ui/notes/TFormNewRezur.h"

namespace rz {
namespace {

void ShowAndFocus(TFormNewRezur* note) {
  // When no note is found, the windows are left as they are.
  if (!note) return;
  note->show();
  note->raise();
  note->activateWindow();
}

}  // namespace

ToolbarDateCommand::ToolbarDateCommand(QWidget& toolbar, NoteManager& notes, AppState& state)
    : QObject(&toolbar), toolbar_(toolbar), notes_(notes), dates_(notes, state) {}

void ToolbarDateCommand::Open() {
  auto* window = new TForm12Meses(dates_, &toolbar_);
  // deleteLater waits for the event loop, so the window is still alive when the accepted handler
  // reads it; a cancelled window is simply deleted.
  connect(window, &QDialog::finished, window, &QObject::deleteLater);
  connect(window, &QDialog::accepted, this, [this, window] { Chosen(*window); });
  const TDateTime today = Today();
  const int year = YearOfDate(today);
  window->SelectDate(year, today, dates_.NoteDaysOfYear(year), false, false);
}

// In the alarm view a day only opens its alarm notes: nothing is created.
void ToolbarDateCommand::Chosen(const TForm12Meses& window) {
  // The tests run in order: open all wins, then the alarm view, then creating a note when the day
  // has none or a new one was asked for, and otherwise opening the day's notes.
  const TDateTime day = window.SelectedDate();
  if (window.OpenAllRequested()) {
    notes_.ShowAllNotes(true);
  } else if (window.AlarmView()) {
    if (dates_.OpenNotesWithAlarmOnDay(day) > 0)
      ShowAndFocus(dates_.FindNoteWithAlarmOnDay(day, true));
  } else if (dates_.CountAllNotesOfDate(day) == 0 || window.CreateNewRequested()) {
    notes_.CreateNote(std::string(), true, day, true);
  } else if (dates_.OpenNotesOfDate(day) > 0) {
    ShowAndFocus(dates_.FindNoteOfDate(day, true));
  }
}

}  // namespace rz
