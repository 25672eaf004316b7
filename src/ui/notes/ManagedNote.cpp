#include "ui/notes/ManagedNote.h"

#include "core/notes/AlarmRules.h"
#include "ui/notes/TFormNewRezur.h"

namespace rz {

std::string ManagedNote::Id() const { return window ? window->NoteId() : stored->section.NoteId(); }

int ManagedNote::LastUsedMark() const {
  return window ? window->LastUsedMark() : stored->data.lastUsedMark;
}

bool ManagedNote::IsOpenOnlyFromCalendar() const {
  return window ? window->IsOpenOnlyFromCalendar() : stored->data.openOnlyCalendar;
}

// geometry() is read because x() and y() ask the window system for frame
// margins each time, which a frameless note does not have.
QPoint ManagedNote::Corner() const { return window ? window->geometry().topLeft() : corner; }

bool HasAlarm(const LoadedNote& note) {
  return Ran(note.steps, NoteStep::Alarm) && note.data.alarmTime != kNoAlarm;
}

}  // namespace rz
