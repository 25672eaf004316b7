#pragma once
// What a note's alarm does, apart from the windows that show it: when it is
// due, what each tick of its timer does, the time the alarm dialog proposes,
// what the dialog's answer leaves, and the texts and colours of its signs.
#include <array>
#include <string>
#include <string_view>

#include "core/dates/Utildate.h"
#include "core/options/ColorText.h"

namespace rz {

// An alarm time of 0 means the note has no alarm.
inline constexpr TDateTime kNoAlarm = 0;

// The alarm button's hint while no alarm is set.
inline constexpr std::string_view kNoAlarmHint = "Fijar Alarma";
// The panel at the left of the caption strip: red while an alarm is set.
inline constexpr TColor kAlarmSetPanelColor = clRed;
inline constexpr TColor kNoAlarmPanelColor = kNoteYellow;

// One step of a ring's blink: the note's caption strip and the toolbar's top strip.
struct AlarmBlinkStep {
  TColor caption;
  TColor toolbar;
};
// A ring shows these four steps in turn, waiting kAlarmBlinkPauseMs between two of them.
inline constexpr std::array<AlarmBlinkStep, 4> kAlarmBlinkSteps{{
    {clRed, clRed},
    {clLime, kToolbarStripGreen},
    {clRed, clRed},
    {clLime, kToolbarStripGreen},
}};
inline constexpr int kAlarmBlinkPauseMs = 100;

// An alarm is set and its time has come: it rings, or rings at the next tick.
bool IsAlarmDue(TDateTime alarmTime, TDateTime now);

enum class AlarmTick {
  Skip,       // not due, or rings are suspended: nothing happens this time
  FirstRing,  // hide, show and bring the note to the front, then blink; the first ring is spent
  Ring,       // show the note where it is in the stacking order, then blink
};
// What one tick of the alarm timer does.
AlarmTick AlarmTimerTick(TDateTime alarmTime, TDateTime now, bool firstRing, bool suspended);

// The time the alarm dialog opens on: the alarm when one is set, otherwise
// the note's day at the current time of day.
TDateTime ProposedAlarmTime(TDateTime alarmTime, TDateTime noteDate, TDateTime now);

// The alarm once the dialog was closed with its OK button: none when
// "Anular Alarma" was down, otherwise the chosen time.
TDateTime AlarmAfterDialog(TDateTime chosen, bool cancelPressed);

// The alarm button's hint for an alarm set through the dialog, and for one
// read back from the notes file.
std::string AlarmHintAfterSet(TDateTime alarmTime);
std::string AlarmHintAfterLoad(TDateTime alarmTime);

}  // namespace rz
