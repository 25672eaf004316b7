#pragma once
// The panel that floats by the pointer over the twelve-month window. In
// browse mode it shows the hovered day's notes one at a time, with a button
// that steps to the next one (or, in the alarm view, the notes whose alarm
// falls on the day); in assign mode only the date the note is being given.
// Its controls carry their designed names as object names, for tests to find.
#include <QFrame>

#include <string>

#include "core/dates/Utildate.h"

class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace rz {

class DesignScale;
class NoteDates;

class DayNotesPanel : public QFrame {
  Q_OBJECT

 public:
  // Created hidden, `PanelRezur`, in its place on parent.
  DayNotesPanel(NoteDates& dates, const DesignScale& scale, QWidget* parent);

  // Assign mode: the note picture over date, and nothing else.
  void ShowOnlyDate(TDateTime date);
  // Browse mode: the header over the notes' text, without picture or date.
  void ShowOnlyNotes();
  // Which notes the panel counts and steps through: those whose alarm falls
  // on the day, or those dated on it.
  void SetAlarmView(bool alarmView);
  // A new day under the pointer: the panel starts again at its first note.
  void SetDay(TDateTime day);
  // The day's first note; on a day that is not highlighted, the date and the
  // offer of a new note instead.
  void ShowDayNotes(bool highlighted);
  bool OffersNewNote() const;
  // Puts the panel (dx, dy) from position in its parent, on the other side
  // of position where it would cross the parent's right or bottom edge.
  void PlaceBy(QPoint position, int dx, int dy);

 private:
  void Build(const DesignScale& scale);
  void BtnVerOtroClick();
  void ShowNoteLook();

  NoteDates& dates_;
  bool alarmView_ = false;
  std::string noteId_;
  TDateTime day_;

  QLabel* PanelNumRezur;
  QToolButton* BtnVerOtro;
  QLabel* ImageRezur;
  QLabel* LabelFecha;
  QLabel* LabelNuevo;
  QPlainTextEdit* Memo1;
};

}  // namespace rz
