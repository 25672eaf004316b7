#include "ui/calendar/NoteDateCommand.h"

#include "ui/calendar/NoteDates.h"
#include "ui/calendar/TForm12Meses.h"
#include "ui/notes/NoteButtonColumn.h"
#include "ui/notes/TFormNewRezur.h"

namespace rz {

NoteDateCommand::NoteDateCommand(TFormNewRezur& note, NoteDates& dates, NoteButtonColumn& column)
    : QObject(&note), note_(note), dates_(dates) {
  connect(&column, &NoteButtonColumn::dateClicked, this, &NoteDateCommand::BtnFechaClick);
}

void NoteDateCommand::BtnFechaClick() {
  auto* window = new TForm12Meses(dates_, &note_);
  connect(window, &QDialog::finished, window, &QObject::deleteLater);
  connect(window, &QDialog::accepted, this,
          [this, window] { note_.AssignNoteDate(window->SelectedDate()); });
  const TDateTime date = note_.NoteDate();
  const int year = YearOfDate(date);
  window->SelectDate(year, date, dates_.NoteDaysOfYear(year), true, false);
}

}  // namespace rz
