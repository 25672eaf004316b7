// Two copies of the program on one folder (two sessions sharing the program's
// folder), here as two run states and note managers in one process: neither
// may lose what the other changed, whatever order they close in.
#include <gtest/gtest.h>

#include <QTest>

#include <filesystem>
#include <memory>
#include <string>

#include "core/profile/FilesIni.h"
#include "support/ScopedDateSettings.h"
#include "support/StoredNotes.h"
#include "support/TempDir.h"
#include "ui/common/AppState.h"
#include "ui/common/Screen.h"
#include "ui/notes/NoteManager.h"
#include "ui/notes/NoteSafetyNet.h"
#include "ui/notes/TFormNewRezur.h"

namespace rz {
namespace {

using test::WriteBytes;

// One running copy: its state, its notes and its journal, every stored note shown.
struct Copy {
  explicit Copy(const std::string& base) : state(base) {
    state.options.openTodayOnly = false;
    notes.OpenStoredNotes(true);
    EXPECT_TRUE(test::WaitForStoredNotes(notes));
  }
  TFormNewRezur& Note(const std::string& id) { return notes.ShowableWindow(id); }
  // The final close.
  void Close() { net.FinalCloseDone(notes.CloseAllNotesForGood(true), true); }

  AppState state;
  NoteManager notes{state};
  NoteSafetyNet net{state.copy.Journal(), notes};
};

class TwoCopies : public ::testing::Test {
 protected:
  TwoCopies() { SetTestScreenSize(QSize(1024, 768)); }
  ~TwoCopies() override { SetTestScreenSize(std::nullopt); }

  std::string Base() const { return dir.File("rezur"); }
  std::string Stored(const std::string& id, const char* key) const {
    return ReadIniString(Base(), id, key, "INI");
  }
  std::string StoredText(const std::string& id) const {
    std::string text;
    ReadIniText(Base(), id, "DATOS", "INI", text);
    return text;
  }
  void WriteNotes() const {
    WriteBytes(dir.File("rezur.INI"),
               "[A]\r\nDATOS0=texto a\r\nTITULO=uno\r\nPOSX=100\r\nPOSY=100\r\n"
               "[B]\r\nDATOS0=texto b\r\nTITULO=dos\r\nPOSX=400\r\nPOSY=100\r\n");
  }

  test::ScopedDateSettings settings;
  test::TempDir dir;
};

// Each changes its own properties of a note both show, and both change one
// property of the same note: that one is the later save's.
TEST_F(TwoCopies, EachKeepsWhatTheOtherChangedWhicheverClosesFirst) {
  for (const bool firstClosesFirst : {true, false}) {
    WriteNotes();
    auto first = std::make_unique<Copy>(Base());
    auto second = std::make_unique<Copy>(Base());
    first->Note("A").SetMemoText("texto a, escrito en la primera");
    second->Note("A").SetTitle(QStringLiteral("uno, de la segunda"));
    second->Note("B").SetMemoText("texto b, escrito en la segunda");
    first->Note("B").SetMemoColor(0x0000FF);
    second->Note("B").SetMemoColor(0xFF0000);
    // A note closed by hand saves as the final close does.
    first->Note("A").close();
    Copy& early = firstClosesFirst ? *first : *second;
    Copy& late = firstClosesFirst ? *second : *first;
    early.Close();
    late.Close();

    SCOPED_TRACE(firstClosesFirst ? "first closes first" : "second closes first");
    EXPECT_EQ(StoredText("A"), "texto a, escrito en la primera");
    EXPECT_EQ(Stored("A", "TITULO"), "uno, de la segunda");
    EXPECT_EQ(StoredText("B"), "texto b, escrito en la segunda");
    EXPECT_EQ(Stored("B", "COLOR"), firstClosesFirst ? "clBlue" : "clRed");
    EXPECT_EQ(Stored("B", "TITULO"), "dos");
  }
}

// A note one copy deletes stays deleted unless the user changes it in the
// other afterwards: then it comes back whole, not as a note of defaults.
TEST_F(TwoCopies, ANoteDeletedInOneComesBackWholeOnlyWhenChangedInTheOtherLater) {
  WriteNotes();
  Copy first(Base());
  Copy second(Base());
  first.Note("A").EraseSection();
  first.Note("B").EraseSection();
  second.Note("B").SetMemoText("texto b, cambiado despu\xE9s");
  second.Note("A").activateWindow();  // the last-used marks move: no change of the user's
  second.Note("B").activateWindow();
  first.Close();
  second.Close();

  EXPECT_FALSE(ProfileFile(dir.File("rezur.INI")).SectionExists("A"));
  EXPECT_EQ(StoredText("B"), "texto b, cambiado despu\xE9s");
  EXPECT_EQ(Stored("B", "TITULO"), "dos");
  EXPECT_EQ(Stored("B", "POSX"), "400");
}

// The first copy to close must not take the other's journal with it: what the
// other typed comes back at the next start after it is killed.
TEST_F(TwoCopies, ACleanCloseOfOneLeavesTheOthersJournalToItsNextStart) {
  WriteNotes();
  auto typing = std::make_unique<Copy>(Base());
  auto other = std::make_unique<Copy>(Base());
  typing->Note("A").SetMemoText("texto a, escrito antes del fallo");
  typing->net.SecureNow();
  const std::string journal = typing->net.Journal().FileName();
  ASSERT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(journal); }));
  other->Close();
  other.reset();
  // A start while the typing copy still runs leaves its journal alone.
  EXPECT_EQ(CopyLock(Base()).RecoverEndedCopies(), 0u);
  ASSERT_TRUE(std::filesystem::exists(journal));
  typing->net.FinalCloseDone(false, true);  // everything handed over is on disk
  typing.reset();                     // killed: no final close

  EXPECT_GE(CopyLock(Base()).RecoverEndedCopies(), 1u);
  EXPECT_EQ(StoredText("A"), "texto a, escrito antes del fallo");
  EXPECT_FALSE(std::filesystem::exists(journal));
}

}  // namespace
}  // namespace rz
