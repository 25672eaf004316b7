#pragma once
// One note of the run as the note manager holds it: what was read from its
// section until it has a window, then the window, which holds the note from
// then on. Its questions are answered from whichever of the two it has.
#include <QPoint>

#include <memory>
#include <optional>
#include <string>

#include "core/notes/NotesStore.h"

namespace rz {

class TFormNewRezur;

struct ManagedNote {
  std::string Id() const;
  int LastUsedMark() const;
  bool IsOpenOnlyFromCalendar() const;
  QPoint Corner() const;

  std::optional<LoadedNote> stored;
  std::unique_ptr<TFormNewRezur> window;
  QPoint corner;  // where it stands while it has no window
};

// A stored note whose alarm is set.
bool HasAlarm(const LoadedNote& note);

}  // namespace rz
