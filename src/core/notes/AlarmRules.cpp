#include "core/notes/AlarmRules.h"

#include "core/dates/DateFormat.h"

namespace rz {

bool IsAlarmDue(TDateTime alarmTime, TDateTime now) {
  return alarmTime != kNoAlarm && now >= alarmTime;
}

AlarmTick AlarmTimerTick(TDateTime alarmTime, TDateTime now, bool firstRing, bool suspended) {
  // Rings missed while suspended are skipped, not queued.
  if (suspended || !IsAlarmDue(alarmTime, now)) return AlarmTick::Skip;
  return firstRing ? AlarmTick::FirstRing : AlarmTick::Ring;
}

TDateTime ProposedAlarmTime(TDateTime alarmTime, TDateTime noteDate, TDateTime now) {
  if (alarmTime != kNoAlarm) return alarmTime;
  return ComposeDateTime(DatePart(noteDate), TimePart(now));
}

// "Anular Alarma" always means no alarm, also on a note that had none: the
// user asked for no alarm, so the dialog's date and time are not set.
TDateTime AlarmAfterDialog(TDateTime chosen, bool cancelPressed) {
  return cancelPressed ? kNoAlarm : chosen;
}

std::string AlarmHintAfterSet(TDateTime alarmTime) {
  return "ALARMA= " + FormatDateTime("dd/mmm/yyyy    hh:mm:ss", alarmTime);
}

std::string AlarmHintAfterLoad(TDateTime alarmTime) {
  return "ALARMA= " + FormatDateTime("dd/mmm/yyyy hh:mm:ss", alarmTime) + " // \"Clic\" Desactivar";
}

}  // namespace rz
