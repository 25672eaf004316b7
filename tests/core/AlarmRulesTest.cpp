/*
 * Checks the alarm rules one function at a time: when a timer tick rings, when an alarm is due,
 * what time the alarm dialog proposes, what closing the dialog leaves, and the texts of the hints.
 */
#include <gtest/gtest.h>

#include "core/dates/DateSettings.h"
#include "core/dates/Utildate.h"
#include "core/notes/AlarmRules.h"
#include "support/ScopedDateSettings.h"

namespace rz {
namespace {

// Monday 23 December 2002 at 14:05:09.
const TDateTime kAlarm = EncodeDate(2002, 12, 23) + EncodeTime(14, 5, 9);
// One second as a fraction of a day; the whole numbers added to times below count in days.
const TDateTime kSecond = EncodeTime(0, 0, 1);

TEST(AlarmRules, TimerTickRingsOnlyWhenDueAndNotSuspended) {
  struct Case {
    const char* name;
    TDateTime alarm;
    TDateTime now;
    bool firstRing;
    bool suspended;
    AlarmTick expected;
  };
  // Suspension skips whatever the time. Otherwise a due alarm rings as FirstRing or Ring, chosen
  // by the firstRing flag.
  const Case cases[] = {
      {"no alarm", kNoAlarm, kAlarm, true, false, AlarmTick::Skip},
      {"a second early", kAlarm, kAlarm - kSecond, true, false, AlarmTick::Skip},
      {"exactly due, first ring", kAlarm, kAlarm, true, false, AlarmTick::FirstRing},
      {"past, later ring", kAlarm, kAlarm + 3, false, false, AlarmTick::Ring},
      {"due but suspended", kAlarm, kAlarm + kSecond, true, true, AlarmTick::Skip},
      {"past but suspended", kAlarm, kAlarm + kSecond, false, true, AlarmTick::Skip},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AlarmTimerTick(c.alarm, c.now, c.firstRing, c.suspended), c.expected) << c.name;
  }
}

TEST(AlarmRules, DueFromTheAlarmTimeOn) {
  // kNoAlarm is never due, whatever the current time.
  EXPECT_FALSE(IsAlarmDue(kNoAlarm, kAlarm));
  EXPECT_FALSE(IsAlarmDue(kAlarm, kAlarm - kSecond));
  EXPECT_TRUE(IsAlarmDue(kAlarm, kAlarm));
  EXPECT_TRUE(IsAlarmDue(kAlarm, kAlarm + 1));
}

TEST(AlarmRules, DialogProposesTheAlarmOrTheNoteDayAtTheCurrentTime) {
  const TDateTime noteDate = EncodeDate(2003, 1, 15);
  const TDateTime now = EncodeDate(2002, 12, 20) + EncodeTime(9, 30, 0);
  EXPECT_EQ(ProposedAlarmTime(kAlarm, noteDate, now), kAlarm);
  // With no alarm set, the proposal is the note's day at the current time of day, 9:30 here.
  EXPECT_EQ(ProposedAlarmTime(kNoAlarm, noteDate, now), noteDate + EncodeTime(9, 30, 0));
}

TEST(AlarmRules, CancelInTheDialogAlwaysLeavesNoAlarm) {
  EXPECT_EQ(AlarmAfterDialog(kAlarm, false), kAlarm);
  // True discards the alarm, whatever it was.
  EXPECT_EQ(AlarmAfterDialog(kAlarm, true), kNoAlarm);
}

TEST(AlarmRules, HintsNameTheTime) {
  // The hint texts follow the date settings, and this holds the default settings while the test
  // runs.
  const test::ScopedDateSettings defaults;
  EXPECT_EQ(AlarmHintAfterSet(kAlarm), "ALARMA= 23/Dic/2002    14:05:09");
  EXPECT_EQ(AlarmHintAfterLoad(kAlarm), "ALARMA= 23/Dic/2002 14:05:09 // \"Clic\" Desactivar");
}

}  // namespace
}  // namespace rz
