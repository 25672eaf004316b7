#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "core/notes/CopyLock.h"
#include "core/profile/FilesIni.h"
#include "support/ScopedDateSettings.h"
#include "support/TempDir.h"

namespace rz {
namespace {

using test::TempDir;
using test::WriteBytes;

class CopyLockTest : public ::testing::Test {
 protected:
  CopyLockTest() { WriteBytes(dir.File("rezur.INI"), "[A]\r\nDATOS0=old\r\n"); }
  std::string Base() const { return dir.File("rezur"); }
  std::string Text() const {
    std::string text;
    ReadIniText(Base(), "A", kTextPrefix, "INI", text);
    return text;
  }
  static void Journal(NotesJournal journal, const std::string& text) {
    journal.AppendBytes(journal.NoteFrame("A", {{std::string(kTextPrefix), text}}));
  }

  test::ScopedDateSettings settings_;
  TempDir dir;
};

TEST_F(CopyLockTest, ALiveCopyIsNamedAndItsJournalIsItsOwnUntilItEnds) {
  auto running = std::make_unique<CopyLock>(Base());
  CopyLock starting(Base());
  ASSERT_NE(running->Journal().FileName(), starting.Journal().FileName());
  const std::vector<CopyOwner> others = starting.OtherCopies();
  ASSERT_EQ(others.size(), 1u);
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  EXPECT_EQ(others[0].host, host);
  EXPECT_EQ(others[0].process, std::to_string(::getpid()));

  Journal(running->Journal(), "typed in the running copy");
  starting.Journal().Remove();  // the other's clean close
  EXPECT_EQ(starting.RecoverEndedCopies(), 0u);
  EXPECT_TRUE(std::filesystem::exists(running->Journal().FileName()));
  EXPECT_EQ(Text(), "old");

  const std::string journal = running->Journal().FileName();
  running.reset();  // killed: the lock goes with the process, the journal stays
  EXPECT_TRUE(starting.OtherCopies().empty());
  EXPECT_EQ(CopyLock(Base()).RecoverEndedCopies(), 1u);
  EXPECT_EQ(Text(), "typed in the running copy");
  EXPECT_FALSE(std::filesystem::exists(journal));
}

// A journal left by a program from before copies had journals of their own
// is replayed too; a clean end leaves no file of the copy behind.
TEST_F(CopyLockTest, AnOlderJournalIsReplayedAndACleanEndLeavesNothing) {
  Journal(NotesJournal(Base()), "typed before the update");
  CopyLock copy(Base());
  EXPECT_EQ(copy.RecoverEndedCopies(), 1u);
  EXPECT_EQ(Text(), "typed before the update");
  copy.Release();
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".rezur.INI.copy"))
        << entry.path();
}

}  // namespace
}  // namespace rz
