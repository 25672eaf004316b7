#pragma once
// A note's alarm: its signs on the note (the closing panel turns red, a frame
// behind the alarm button, the button's hint), the timer that checks it every
// second, the ring that brings the note out and blinks its caption strip and
// the toolbar's strip, and the alarm dialog.
//
// The blink is a timer of its own stepping through the colours, so the rest
// of the program, a final close included, runs between its steps.
#include <QObject>
#include <QTimer>

#include "core/dates/Utildate.h"
#include "core/options/ColorText.h"

class QLabel;
class QWidget;

namespace rz {

class NoteManager;
class NoteButtonColumn;

class NoteAlarm : public QObject {
  Q_OBJECT

 public:
  struct Signs {
    QLabel* caption;           // blinks while the alarm rings
    QWidget* closePanel;       // red while an alarm is set
    NoteButtonColumn* column;  // its alarm button shows the alarm
  };
  NoteAlarm(QWidget& note, const Signs& signs, const NoteManager& notes);

  TDateTime Time() const { return time_; }
  bool IsBlinking() const { return blinkTimer_.isActive(); }
  // Sets (time not kNoAlarm) or clears the alarm and its signs.
  void Set(TDateTime time);
  // An alarm read back from the notes file: its hint tells how to switch it off.
  void ShowLoaded(TDateTime time);
  // A due alarm is switched off; otherwise the alarm dialog opens on the
  // alarm, or on noteDate at the current time; its answer applies when it closes.
  void ButtonClicked(TDateTime noteDate);

 signals:
  void changed();
  void toolbarStripColorChanged(TColor color);

 private:
  void ShowSigns(TDateTime time, const QString& hint);
  void OpenDialog(TDateTime noteDate);
  // Rings when the alarm is due and rings are not suspended.
  void Tick();
  void BringOntoScreen();
  void StartBlink();
  void ShowBlinkStep();

  QWidget& note_;
  Signs signs_;
  const NoteManager& notes_;
  QTimer timer_;
  QTimer blinkTimer_;
  TDateTime time_ = 0;
  bool firstRing_ = true;
  std::size_t blinkStep_ = 0;
};

}  // namespace rz
