#pragma once
// A note's dates from the twelve-month window: the note's date button (the
// note's year with the days that carry notes marked; the day picked becomes
// the note's date, written to the notes file at once) and its text menu's
// dates (this year, the day picked typed into the text).
#include <QObject>
#include <QString>

#include "ui/calendar/NoteDates.h"

namespace rz {

class TFormNewRezur;

class NoteDateCommand : public QObject {
  Q_OBJECT

 public:
  NoteDateCommand(NoteManager& notes, AppState& state, QObject* parent);

  void AssignDate(TFormNewRezur* note);
  void TypeDate(TFormNewRezur* note, const QString& pattern);

 private:
  NoteDates dates_;
};

}  // namespace rz
