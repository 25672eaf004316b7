#pragma once
// The toolbar started on a 1024 x 768 screen at a fixed moment, over a
// temporary data folder, with scripted dialogs.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/dates/Clock.h"
#include "support/ScopedDateSettings.h"
#include "support/ScriptedDialogs.h"
#include "support/StoredNotes.h"
#include "support/TempDir.h"
#include "ui/app/TFormMain.h"
#include "ui/common/AppState.h"
#include "ui/common/Screen.h"
#include "ui/notes/NoteManager.h"
#include "ui/notes/TFormNewRezur.h"

namespace rz::test {

class ToolbarFixture : public ::testing::Test {
 protected:
  // Monday 23 December 2002, 14:05:09.
  static inline const TDateTime kNow = EncodeDate(2002, 12, 23) + EncodeTime(14, 5, 9);

  ToolbarFixture() {
    SetTestScreenSize(QSize(1024, 768));
    SetTestNow(kNow);
  }
  ~ToolbarFixture() override {
    form.reset();
    SetTestNow(std::nullopt);
    SetTestScreenSize(std::nullopt);
  }

  std::string Base() const { return dir.File("rezur"); }
  std::string Options() const { return dir.File("rezur.OPC"); }
  std::string NotesFile() const { return dir.File("rezur.INI"); }
  // The toolbar as its constructor leaves it, before the event loop has run.
  TFormMain& Construct() {
    form.reset();  // a toolbar from an earlier start goes before its state
    state = std::make_unique<AppState>(Base());
    form = std::make_unique<TFormMain>(*state);
    return *form;
  }
  // The program as the user finds it once the start has shown its notes.
  TFormMain& Start() {
    Construct();
    EXPECT_TRUE(test::WaitForStoredNotes(form->Notes()));
    return *form;
  }
  // Every note's window; a hidden note's window is built for the asking, as
  // showing it would.
  std::vector<TFormNewRezur*> Notes() const {
    std::vector<TFormNewRezur*> windows;
    for (const std::string& id : form->Notes().NoteIds())
      windows.push_back(&form->Notes().ShowableWindow(id));
    return windows;
  }

  test::ScopedDateSettings settings;
  test::TempDir dir;
  test::ScriptedDialogs dialogs;
  std::unique_ptr<AppState> state;
  std::unique_ptr<TFormMain> form;
};

// A note's section, named id, holding keys.
inline std::string Note(const std::string& id, const std::string& keys) {
  return "[" + id + "]\r\n" + keys;
}

}  // namespace rz::test
