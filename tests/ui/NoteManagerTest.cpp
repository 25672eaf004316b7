#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/dates/Clock.h"
#include "core/dates/DateFormat.h"
#include "core/dates/Utildate.h"
#include "core/profile/FilesIni.h"
#include "support/StoredNotes.h"
#include "support/TempDir.h"
#include "ui/common/AppState.h"
#include "ui/common/Screen.h"
#include "ui/notes/NoteManager.h"
#include "ui/notes/TFormNewRezur.h"

namespace rz {
namespace {

using test::ReadBytes;
using test::WriteBytes;

const TDateTime kToday = EncodeDate(2007, 12, 25);

std::string Note(const std::string& id, const std::string& keys) {
  return "[" + id + "]\r\n" + keys;
}

// The notes of a run without its toolbar: the manager alone on the run's state.
class NoteManagerTest : public ::testing::Test {
 protected:
  NoteManagerTest() : state(dir.File("rezur")) {
    SetTestScreenSize(QSize(1024, 768));
    SetTestNow(kToday + EncodeTime(9, 30, 5));
    state.options.openTodayOnly = false;
  }
  ~NoteManagerTest() override {
    SetTestScreenSize(std::nullopt);
    SetTestNow(std::nullopt);
  }

  NoteManager& Open(const std::string& notes) {
    WriteBytes(dir.File("rezur.INI"), notes);
    manager.OpenStoredNotes(true);
    EXPECT_TRUE(test::WaitForStoredNotes(manager));
    return manager;
  }
  std::string Stored(const std::string& id, const std::string& key) const {
    return ReadIniString(dir.File("rezur"), id, key, "INI");
  }
  // Every note's title and whether it is shown, as the title list and the calendar ask.
  std::map<std::string, std::pair<std::string, bool>> Asked() const {
    std::map<std::string, std::pair<std::string, bool>> asked;
    manager.ForEachNote([&](const rz::Note& note, bool shown) {
      asked[note.Id()] = {note.Data().title, shown};
    });
    return asked;
  }

  test::TempDir dir;
  AppState state;
  NoteManager manager{state};
};

// A hidden note is data until something shows it: thousands of stored
// notes cost no windows. A note with an alarm has one, to ring from.
TEST_F(NoteManagerTest, HiddenNotesHaveNoWindowUntilShown) {
  std::string stored =
      Note("shown", "POSX=10\r\n") +
      Note("ringing", "OPENONLYCALEN=S\r\nALARMA=" + DateTimeToStr(Now() + 1) + "\r\n");
  for (int n = 0; n < 50; ++n)
    stored += Note("hidden" + std::to_string(n), "TITULO=t\r\nOPENONLYCALEN=S\r\n");
  NoteManager& notes = Open(stored);
  EXPECT_EQ(notes.CountNotes(), 52u);
  EXPECT_EQ(notes.Windows().size(), 2u);
  EXPECT_TRUE(notes.IsShown("shown"));
  EXPECT_FALSE(notes.IsShown("ringing"));
  EXPECT_EQ(notes.WindowOf("hidden7"), nullptr);

  notes.ShowAllNotes(true);
  EXPECT_EQ(notes.Windows().size(), 52u);
  EXPECT_EQ(notes.WindowOf("hidden7")->Title(), QStringLiteral("t"));
  EXPECT_TRUE(notes.IsShown("hidden7"));
}

// What a window changes is what every question sees, shown or hidden, with
// no window built for asking.
TEST_F(NoteManagerTest, NotesAreAskedAlikeWithOrWithoutAWindow) {
  NoteManager& notes =
      Open(Note("A", "TITULO=uno\r\n") + Note("B", "TITULO=dos\r\nOPENONLYCALEN=S\r\n") +
           Note("C", "TITULO=tres\r\nOPENONLYCALEN=S\r\n"));
  notes.WindowOf("A")->SetTitle(QStringLiteral("uno cambiado"));
  notes.ShowableWindow("C").SetTitle(QStringLiteral("tres cambiado"));
  const std::map<std::string, std::pair<std::string, bool>> expected = {
      {"A", {"uno cambiado", true}}, {"B", {"dos", false}}, {"C", {"tres cambiado", false}}};
  EXPECT_EQ(Asked(), expected);
  EXPECT_EQ(notes.WindowOf("B"), nullptr);
}

// Activating a note takes the last-used mark from the one that had it, and
// that note's change reaches the recovery journal like its own would.
TEST_F(NoteManagerTest, ActivatingANoteClearsTheOthersMarkAsTheirChange) {
  NoteManager& notes = Open(Note("A", "") + Note("B", ""));
  TFormNewRezur& a = *notes.WindowOf("A");
  TFormNewRezur& b = *notes.WindowOf("B");
  a.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return a.LastUsedMark() == kLastUsedMark; }));
  std::vector<TFormNewRezur*> changed;
  QObject::connect(&notes, &NoteManager::noteChanged,
                   [&](TFormNewRezur* note) { changed.push_back(note); });
  b.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return b.LastUsedMark() == kLastUsedMark; }));
  EXPECT_EQ(a.LastUsedMark(), 0);
  EXPECT_EQ(notes.LastUsedNoteId(), "B");
  EXPECT_NE(std::find(changed.begin(), changed.end(), &a), changed.end());
  EXPECT_NE(std::find(changed.begin(), changed.end(), &b), changed.end());
}

// The final close saves what changed in every note, shown or not, in one
// write: a calendar-only note of today that a start of today's notes opened
// is no longer for the calendar only, also when the user hid it first.
TEST_F(NoteManagerTest, TheFinalCloseSavesShownAndHiddenNotesAlike) {
  state.options.openTodayOnly = true;
  const std::string today = "FECHAPOSIT=" + DateToStr(kToday) + "\r\n";
  NoteManager& notes =
      Open(Note("A", today + "OPENONLYCALEN=S\r\n") + Note("B", today + "DATOS0=hola\r\n") +
           Note("C", "DATOS0=otro\r\nFECHAPOSIT=01/01/2007\r\n"));
  notes.HideAllNotes();
  notes.WindowOf("B")->SetMemoText("cambiado");
  EXPECT_EQ(notes.WindowOf("C"), nullptr);
  ASSERT_TRUE(notes.CloseAllNotesForGood(true));
  EXPECT_EQ(Stored("A", "OPENONLYCALEN"), "N");
  EXPECT_EQ(Stored("B", "DATOS0"), "cambiado");
  EXPECT_EQ(Stored("C", "DATOS0"), "otro");
  EXPECT_EQ(notes.CountNotes(), 0u);
}

// Notes stored at one spot are placed apart, and a hidden note's spot is
// taken as much as a shown one's.
TEST_F(NoteManagerTest, HiddenNotesTakeTheirSpots) {
  const std::string place = "POSX=100\r\nPOSY=100\r\nPOSW=200\r\nPOSH=150\r\n";
  NoteManager& notes = Open(Note("A", place) + Note("B", place + "OPENONLYCALEN=S\r\n"));
  const QPoint a = notes.WindowOf("A")->pos();
  EXPECT_EQ(a, QPoint(100, 100));
  EXPECT_EQ(notes.WindowOf("B"), nullptr);
  const NoteCorner b = notes.NoteAt(*notes.IndexOf("B")).Corner();
  EXPECT_NE(QPoint(b.x, b.y), a);
  EXPECT_TRUE(notes.IsPositionTaken(QPoint(b.x, b.y), notes.WindowOf("A")));
  EXPECT_EQ(notes.ShowableWindow("B").pos(), QPoint(b.x, b.y));
}

}  // namespace
}  // namespace rz
