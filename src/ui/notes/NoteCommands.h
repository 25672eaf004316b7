#pragma once
// The commands of a note's button column that change the note itself: the
// title, the font, the calendar-only switch, the encryption mark, the colour
// (palette and default/last toggle) and deleting the note. Commands that work
// on the text or the outside world are classes of their own.
#include <QObject>
#include <QTimer>

#include "core/options/ColorText.h"

namespace rz {

struct AppState;
class NoteAlarm;
class NoteButtonColumn;
class TFormNewRezur;

class NoteCommands : public QObject {
  Q_OBJECT

 public:
  NoteCommands(TFormNewRezur& note, const AppState& state, NoteButtonColumn& column,
               NoteAlarm& alarm);

  // A choice from the palette; the toggle then offers the default colour again.
  void ApplyPaletteColor(TColor color);

 private:
  void BtnTituloClick();
  void BtnFontClick();
  void BtnOpenOnlyCalenClick();
  void BtnEncripClick(bool checked);
  void BtncolorClick();
  void HighButtonColorDefectoClick();
  void SpeedButton2Click();
  void FinishDelete();

  TFormNewRezur& note_;
  const AppState& state_;
  NoteButtonColumn& column_;
  NoteAlarm& alarm_;
  // A ring that may still be blinking gets this long to finish before the note goes.
  QTimer deleteDelay_;
};

}  // namespace rz
