#pragma once
// What the toolbar holds for the whole run and the note windows read: the
// data-file locations, the start options, the placing and alarm flags and
// the access password. Tests build one directly, without a toolbar.
#include <functional>
#include <string>

#include "core/options/ColorText.h"
#include "core/options/Options.h"
#include "core/password/PasswordState.h"

namespace rz {

struct AppState {
  explicit AppState(std::string basePath) : basePath(basePath), password(basePath) {}

  std::string basePath;  // `AppDir` + `AppBaseName`: the notes file is basePath + ".INI"
  StartOptions options;  // `OpenAtStart`, `NoteButtonsVisible`, `EdgeAttraction`, `EdgeMargin`, ...
  bool placingNewNote = false;   // `PlacingNewNote`
  bool alarmsSuspended = false;  // `AlarmsSuspended`
  // Recolours the toolbar's top strip while a note's alarm rings; empty
  // while there is no toolbar.
  std::function<void(TColor)> setToolbarStripColor;
  MailSettings mail;
  PasswordState password;
};

}  // namespace rz
