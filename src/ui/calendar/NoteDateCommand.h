#pragma once
// A note's date button: the twelve-month window of the note's year, with the
// days that carry notes marked; the day picked becomes the note's date,
// written to the notes file at once.
#include <QObject>

namespace rz {

class NoteButtonColumn;
class NoteDates;
class TFormNewRezur;

class NoteDateCommand : public QObject {
  Q_OBJECT

 public:
  NoteDateCommand(TFormNewRezur& note, NoteDates& dates, NoteButtonColumn& column);

 private:
  void BtnFechaClick();

  TFormNewRezur& note_;
  NoteDates& dates_;
};

}  // namespace rz
