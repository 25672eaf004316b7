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
  // Recovers ended copies where no journal is too large to be replayed.
  static std::size_t Recover(const CopyLock& copy) {
    return copy.RecoverEndedCopies([](const std::string& journal, const std::string&) {
      ADD_FAILURE() << journal << " was set aside";
    });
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
  EXPECT_EQ(Recover(starting), 0u);
  EXPECT_TRUE(std::filesystem::exists(running->Journal().FileName()));
  EXPECT_EQ(Text(), "old");

  const std::string journal = running->Journal().FileName();
  running.reset();  // killed: the lock goes with the process, the journal stays
  EXPECT_TRUE(starting.OtherCopies().empty());
  EXPECT_EQ(Recover(CopyLock(Base())), 1u);
  EXPECT_EQ(Text(), "typed in the running copy");
  EXPECT_FALSE(std::filesystem::exists(journal));
}

// A journal left by a program from before copies had journals of their own
// is replayed too; a clean end leaves no file of the copy behind.
TEST_F(CopyLockTest, AnOlderJournalIsReplayedAndACleanEndLeavesNothing) {
  Journal(NotesJournal(Base()), "typed before the update");
  CopyLock copy(Base());
  EXPECT_EQ(Recover(copy), 1u);
  EXPECT_EQ(Text(), "typed before the update");
  copy.Release();
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".rezur.INI.copy"))
        << entry.path();
}

// A journal far larger than any the program writes is set aside under a name
// no start takes for a copy's journal, and said so; nothing of it is replayed.
TEST_F(CopyLockTest, AnEndedCopysHugeJournalIsSetAsideAndNamed) {
  const std::string journal = NotesJournal(Base()).FileName();
  WriteBytes(journal, "");
  std::filesystem::resize_file(journal, std::uintmax_t{1} << 30);  // sparse
  std::vector<std::string> named;
  CopyLock copy(Base());
  EXPECT_EQ(copy.RecoverEndedCopies([&](const std::string& from, const std::string& to) {
    named = {from, to};
  }), 0u);
  ASSERT_EQ(named.size(), 2u);
  EXPECT_EQ(named[0], journal);
  EXPECT_FALSE(std::filesystem::exists(journal));
  EXPECT_EQ(std::filesystem::file_size(named[1]), std::uintmax_t{1} << 30);
  EXPECT_EQ(Recover(CopyLock(Base())), 0u);  // the set-aside file is no copy's journal
  EXPECT_EQ(Text(), "old");
}

}  // namespace
}  // namespace rz
