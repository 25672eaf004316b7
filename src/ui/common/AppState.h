#pragma once
// What the toolbar holds for the whole run and the note windows read: where
// the notes are stored, the start options, the access password and the last
// day hovered in a calendar. Tests
// build one directly, without a toolbar.
#include <QString>

#include <string>
#include <vector>

#include "core/dates/Utildate.h"
#include "core/notes/CopyLock.h"
#include "core/notes/NotesStore.h"
#include "core/options/Options.h"
#include "core/password/PasswordState.h"
#include "ui/common/Dialogs.h"

namespace rz {

// What the start has to tell before the toolbar exists.
struct StartMessage {
  QString text;
  MessageType type;
};

struct AppState {
  explicit AppState(const std::string& basePath)
      : store(basePath), copy(basePath), password(store.Options()) {}

  NotesStore store;      // the notes file and the options file
  CopyLock copy;         // this copy among those on the same notes file, and its journal
  StartOptions options;  // `OpenAtStart`, `NoteButtonsVisible`, `EdgeAttraction`, `EdgeMargin`, ...
  MailSettings mail;
  PasswordState password;
  // The day the pointer last stood on in any twelve-month window: a window
  // shows that day's notes only once the pointer reaches another day.
  TDateTime lastHoverDate = 0;
  // Told once the toolbar is up: a box shown before then would hold off the
  // final close that a SIGTERM meanwhile asks for.
  std::vector<StartMessage> startMessages;
};

}  // namespace rz
