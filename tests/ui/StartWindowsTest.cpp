#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <string>
#include <vector>

#include "core/dates/Clock.h"
#include "core/dates/DateFormat.h"
#include "support/TempDir.h"
#include "ui/common/AppState.h"
#include "ui/common/Screen.h"
#include "ui/notes/NoteManager.h"
#include "ui/notes/StartWindows.h"
#include "ui/notes/TFormNewRezur.h"

namespace rz {
namespace {

using test::WriteBytes;

// The start's windows over notes already read (none shown by the manager's
// own start), each case adding the notes it builds.
class StartWindowsTest : public ::testing::Test {
 protected:
  StartWindowsTest() : state(dir.File("rezur")) {
    SetTestScreenSize(QSize(1024, 768));
    std::string notes;
    for (const char* id : {"A", "B", "C", "D"}) notes += "[" + std::string(id) + "]\r\nPOSX=10\r\n";
    notes += "[ringing]\r\nALARMA=" + DateTimeToStr(Now() + 1) + "\r\n";
    WriteBytes(dir.File("rezur.INI"), notes);
    manager.OpenStoredNotes(false);
    EXPECT_TRUE(Done(managerDone));
  }
  ~StartWindowsTest() override { SetTestScreenSize(std::nullopt); }

  static bool Done(QSignalSpy& done) {
    return QTest::qWaitFor([&] { return !done.isEmpty(); }, 30000);
  }
  std::vector<std::string> Built() const {
    std::vector<std::string> ids;
    for (TFormNewRezur* window : manager.Windows()) ids.push_back(window->NoteId());
    return ids;
  }

  test::TempDir dir;
  AppState state;
  NoteManager manager{state};
  QSignalSpy managerDone{&manager, &NoteManager::storedNotesShown};
  StartWindows start{manager};
  QSignalSpy done{&start, &StartWindows::done};
};

// Only the note with an alarm has a window after the manager's own start.
TEST_F(StartWindowsTest, TheStartEndsAlsoWithNothingToBuild) {
  start.Start();
  ASSERT_TRUE(Done(done));
  EXPECT_EQ(Built(), std::vector<std::string>{"ringing"});
}

// Shown notes are mapped and, once all are, painted; a note erased before
// its turn is skipped, one the user opened meanwhile is left as the user has it.
TEST_F(StartWindowsTest, NotesAreShownInTheirTurnAndPaintedOnceAllAreMapped) {
  for (const char* id : {"D", "B", "A", "C"}) start.Add(id, true);
  manager.ShowableWindow("A");  // opened by the user, not shown
  manager.ShowableWindow("C").EraseSection();
  start.Start();
  ASSERT_TRUE(Done(done));
  EXPECT_TRUE(manager.IsShown("D"));
  EXPECT_TRUE(manager.IsShown("B"));
  EXPECT_FALSE(manager.IsShown("A"));
  EXPECT_EQ(manager.IndexOf("C"), std::nullopt);
  for (TFormNewRezur* window : manager.Windows())
    EXPECT_TRUE(window->updatesEnabled()) << window->NoteId() << " left unpainted";
}

// Notes hidden before the start showed them stay hidden; a note with an
// alarm still gets its window, the others none.
TEST_F(StartWindowsTest, CancelledShowsBuildOnlyWhatAnAlarmNeeds) {
  manager.WindowOf("ringing")->close();
  for (const char* id : {"A", "B"}) start.Add(id, true);
  start.CancelShows();
  start.Start();
  ASSERT_TRUE(Done(done));
  EXPECT_EQ(Built(), std::vector<std::string>{"ringing"});
}

}  // namespace
}  // namespace rz
