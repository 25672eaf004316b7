#pragma once
// The toolbar's date command: the twelve-month window of this year in browse
// mode; the day picked opens its notes, or gets a new calendar-only note.
#include <QObject>

#include "ui/calendar/NoteDates.h"

class QWidget;

namespace rz {

class TForm12Meses;

class ToolbarDateCommand : public QObject {
  Q_OBJECT

 public:
  ToolbarDateCommand(QWidget& toolbar, NoteManager& notes, AppState& state);

  // The toolbar's BtnFecha: the window opens, modal in the main event loop.
  void Open();

 private:
  void Chosen(const TForm12Meses& window);

  QWidget& toolbar_;
  NoteManager& notes_;
  NoteDates dates_;
};

}  // namespace rz
