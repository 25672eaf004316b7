/*
 * Opens a twelve-month window parented to a note for each of the note's two date commands. The
 * picked day is acted on only when the window is accepted, and every window deletes itself once
 * finished, however it closes.
 */
#include "ui/calendar/NoteDateCommand.h"

#include "core/dates/Clock.h"
#include "core/dates/DateFormat.h"
#include "ui/calendar/TForm12Meses.h"
#include "ui/common/TextCodec.h"
#include "ui/notes/TFormNewRezur.h"

namespace rz {

NoteDateCommand::NoteDateCommand(NoteManager& notes, AppState& state, QObject* parent)
    : QObject(parent), dates_(notes, state) {}

// The window belongs to the note, so it goes with a note deleted meanwhile.
void NoteDateCommand::AssignDate(TFormNewRezur* note) {
  auto* window = new TForm12Meses(dates_, note);
  // deleteLater defers the deletion, so the window is still alive when the accepted handler reads
  // SelectedDate.
  connect(window, &QDialog::finished, window, &QObject::deleteLater);
  connect(window, &QDialog::accepted, note,
          [note, window] { note->AssignNoteDate(window->SelectedDate()); });
  const TDateTime date = note->NoteDate();
  const int year = YearOfDate(date);
  window->SelectDate(year, date, dates_.NoteDaysOfYear(year), true, false);
}

void NoteDateCommand::TypeDate(TFormNewRezur* note, const QString& pattern) {
  auto* window = new TForm12Meses(dates_, note);
  connect(window, &QDialog::finished, window, &QObject::deleteLater);
  // pattern is captured by value, so it outlives this call.
  connect(window, &QDialog::accepted, note, [note, window, pattern] {
    note->TypeText(ToQ(FormatDateTime(FromQ(pattern), window->SelectedDate())));
  });
  const TDateTime today = Today();
  window->SelectDate(YearOfDate(today), today, YearDayMarks(), false, true);
}

}  // namespace rz
