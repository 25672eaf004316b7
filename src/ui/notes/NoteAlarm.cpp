/*
 * Keeps one note's alarm time, its signs on the note, and the ringing. Set and ShowLoaded record a
 * time and start a one-second timer. Each tick asks AlarmTimerTick whether to skip, ring for the
 * first time or ring again. A ring shows the note, brings it onto the screen and steps through
 * kAlarmBlinkSteps on a second timer. ButtonClicked clears a due alarm or else opens the alarm
 * dialog.
 */
#include "ui/notes/NoteAlarm.h"

#include <QLabel>

#include "core/dates/Clock.h"
#include "core/notes/AlarmRules.h"
#include "ui/common/Screen.h"
#include "ui/common/TextCodec.h"
#include "ui/notes/NoteButtonColumn.h"
#include "ui/notes/NoteGeometry.h"
#include "ui/notes/NoteManager.h"
#include "ui/notes/TFormSetAlarma.h"
#include "ui/widgets/PanelColor.h"

namespace rz {

NoteAlarm::NoteAlarm(QWidget& note, const Signs& signs, const NoteManager& notes)
    : QObject(&note), note_(note), signs_(signs), notes_(notes), timer_(this), blinkTimer_(this) {
  timer_.setObjectName(QStringLiteral("TimerAlarma"));
  timer_.setInterval(1000);
  blinkTimer_.setInterval(kAlarmBlinkPauseMs);
  connect(&timer_, &QTimer::timeout, this, &NoteAlarm::Tick);
  connect(&blinkTimer_, &QTimer::timeout, this, &NoteAlarm::ShowBlinkStep);
  // Starts in the no-alarm state, which also sets the signs; the changed signal has no receiver
  // connected yet.
  Set(kNoAlarm);
}

void NoteAlarm::Set(TDateTime time) {
  if (time != kNoAlarm) {
    ShowSigns(time, ToQ(AlarmHintAfterSet(time)));
    // Only a newly set alarm is armed for a first ring, which raises and activates the note.
    firstRing_ = true;
  } else {
    time_ = kNoAlarm;
    timer_.stop();
    signs_.column->SetAlarmSign(false, ToQ(kNoAlarmHint));
    SetPanelColor(*signs_.closePanel, kNoAlarmPanelColor);
  }
  emit changed();
}

void NoteAlarm::ShowLoaded(TDateTime time) {
  // A loaded alarm gets its signs and timer but emits no changed and leaves firstRing_ as it was.
  if (time != kNoAlarm) ShowSigns(time, ToQ(AlarmHintAfterLoad(time)));
}

void NoteAlarm::ShowSigns(TDateTime time, const QString& hint) {
  time_ = time;
  timer_.start();
  signs_.column->SetAlarmSign(true, hint);
  SetPanelColor(*signs_.closePanel, kAlarmSetPanelColor);
}

void NoteAlarm::ButtonClicked(TDateTime noteDate) {
  // Clicking the alarm button once the alarm is due clears it instead of opening the dialog.
  if (IsAlarmDue(time_, Now()))
    Set(kNoAlarm);
  else
    OpenDialog(noteDate);
}

// The dialog is modal to the whole program but runs in the main event loop,
// so the alarm timers keep ticking while it is open.
void NoteAlarm::OpenDialog(TDateTime noteDate) {
  auto* dialog = new TFormSetAlarma(&note_);
  connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
  if (!dialog->ShowAlarmTime(ProposedAlarmTime(time_, noteDate, Now()))) {
    // The dialog was never shown, so finished will not come to delete it later.
    delete dialog;
    return;
  }
  connect(dialog, &QDialog::accepted, this, [this, dialog] {
    TDateTime chosen = kNoAlarm;
    bool cancelPressed = false;
    // No choice taken leaves the alarm as it was.
    if (dialog->TakeChoice(chosen, cancelPressed)) Set(AlarmAfterDialog(chosen, cancelPressed));
  });
  dialog->setWindowModality(Qt::ApplicationModal);
  dialog->show();
}

void NoteAlarm::Tick() {
  switch (AlarmTimerTick(time_, Now(), firstRing_, notes_.AlarmsSuspended())) {
    case AlarmTick::Skip:
      return;
    case AlarmTick::FirstRing:
      firstRing_ = false;
      note_.hide();
      note_.show();
      note_.raise();
      note_.activateWindow();
      break;
    case AlarmTick::Ring:
      note_.show();
      break;
  }
  // Both kinds of ring bring the note onto the screen and restart the blink.
  BringOntoScreen();
  StartBlink();
}

// A ringing note must be seen, also when it stands off the visible screen.
void NoteAlarm::BringOntoScreen() {
  const QSize screen = ScreenSize();
  if (NoteGeometry::PastScreenEdge(note_.geometry(), screen))
    note_.move(NoteGeometry::OnScreen(note_.geometry(), screen));
}

// The caption strip and the toolbar's top strip blink together; a ring that
// comes while one still blinks starts it again.
void NoteAlarm::StartBlink() {
  blinkStep_ = 0;
  ShowBlinkStep();
  blinkTimer_.start();
}

void NoteAlarm::ShowBlinkStep() {
  const AlarmBlinkStep& step = kAlarmBlinkSteps[blinkStep_];
  SetPanelColor(*signs_.caption, step.caption);
  emit toolbarStripColorChanged(step.toolbar);
  // The step counter runs from 0 to the table's size, and the timer stops after the last step is
  // shown.
  if (++blinkStep_ == kAlarmBlinkSteps.size()) blinkTimer_.stop();
}

}  // namespace rz
