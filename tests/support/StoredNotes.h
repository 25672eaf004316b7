#pragma once
// The start builds the windows of its stored notes from the event loop, a few
// at a time, then paints them: a test that looks at them as the user finds
// them once the program is up waits for the last.
#include <QSignalSpy>
#include <QTest>

#include "ui/notes/NoteManager.h"

namespace rz::test {

// Serves the event loop until the start has built and painted its windows;
// false when that took more than half a minute. Called before the event loop
// has run since OpenStoredNotes.
inline bool WaitForStoredNotes(NoteManager& notes) {
  QSignalSpy shown(&notes, &NoteManager::storedNotesShown);
  return QTest::qWaitFor([&] { return !shown.isEmpty(); }, 30000);
}

}  // namespace rz::test
