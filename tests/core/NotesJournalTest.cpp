#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "core/errors/Errors.h"
#include "core/notes/JournalWriter.h"
#include "core/notes/NoteSection.h"
#include "core/notes/NotesJournal.h"
#include "core/profile/FilesIni.h"
#include "support/FailingWrites.h"
#include "support/OddFiles.h"
#include "support/ScopedDateSettings.h"
#include "support/TempDir.h"

namespace rz {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

class NotesJournalTest : public ::testing::Test {
 protected:
  std::string Base() const { return dir.File("rezur"); }
  std::string NotesFile() const { return dir.File("rezur.INI"); }
  NotesJournal Journal() const { return NotesJournal(Base()); }
  std::string Text(const std::string& id) const {
    std::string text;
    ReadIniText(Base(), id, kTextPrefix, "INI", text);
    return text;
  }
  // What a note typed into (text, title) would put in the journal.
  static NoteSection::SavedValues Typed(const std::string& text, const std::string& title = "T") {
    return {{std::string(kTextPrefix), text}, {"TITULO", title}};
  }

  test::ScopedDateSettings settings_;
  TempDir dir;
};

TEST_F(NotesJournalTest, ReplayWritesTheLastEntryOfEachNoteThenRemovesTheJournal) {
  WriteBytes(NotesFile(), "[A]\r\nDATOS0=old\r\nCOLOR=$0\r\n");
  NotesJournal journal = Journal();
  journal.AppendBytes(journal.NoteFrame("A", Typed("first")));
  journal.AppendBytes(journal.NoteFrame("NEW", Typed("brand new\r\nnote")));
  journal.AppendBytes(journal.NoteFrame("A", Typed("second line\r\nand more", "Compras")));

  EXPECT_EQ(Journal().Replay(), 2u);
  EXPECT_EQ(Text("A"), "second line\r\nand more");
  EXPECT_EQ(ReadIniString(Base(), "A", "TITULO", "INI"), "Compras");
  EXPECT_EQ(ReadIniString(Base(), "A", "COLOR", "INI"), "$0");  // not in the entry: kept
  EXPECT_EQ(Text("NEW"), "brand new\r\nnote");
  EXPECT_FALSE(std::filesystem::exists(journal.FileName()));
  EXPECT_EQ(Journal().Replay(), 0u);  // nothing left to do
}

TEST_F(NotesJournalTest, TornOrCorruptEndIsReadUpToTheLastWholeEntry) {
  const std::string first = NotesJournal::Frame({JournalEntry::Kind::Note, "A", 7, Typed("one"), {}});
  const std::string second =
      NotesJournal::Frame({JournalEntry::Kind::Note, "A", 7, Typed("one two"), {}});
  for (std::size_t cut = 0; cut < second.size(); ++cut) {
    const auto entries = NotesJournal::Parse(first + second.substr(0, cut));
    ASSERT_EQ(entries.size(), 1u) << "cut at " << cut;
    EXPECT_EQ(entries[0].values, Typed("one"));
  }
  for (std::size_t flip = 0; flip < second.size(); ++flip) {
    std::string damaged = first + second;
    damaged[first.size() + flip] ^= 0x20;
    EXPECT_EQ(NotesJournal::Parse(damaged).size(), 1u) << "byte " << flip << " damaged";
  }
  EXPECT_EQ(NotesJournal::Parse(first + second).size(), 2u);
}

TEST_F(NotesJournalTest, ReplayFromATornJournalRecoversTheWholeEntries) {
  NotesJournal journal = Journal();
  journal.AppendBytes(journal.NoteFrame("A", Typed("kept")));
  journal.AppendBytes(journal.NoteFrame("A", Typed("kept and torn")));
  const std::string bytes = ReadBytes(journal.FileName());
  WriteBytes(journal.FileName(), bytes.substr(0, bytes.size() - 3));

  EXPECT_EQ(Journal().Replay(), 1u);
  EXPECT_EQ(Text("A"), "kept");
}

// A nearly full disk takes part of an entry and refuses the rest; once there
// is room again, the entries that follow must still be read at the replay.
TEST_F(NotesJournalTest, AnEntryTheDiskCutShortLeavesNothingBeforeTheNextOnes) {
  WriteBytes(NotesFile(), "[A]\r\nDATOS0=old\r\n");
  NotesJournal journal = Journal();
  {
    test::FailingWrites nearlyFull;  // takes the entry's first bytes only
    EXPECT_THROW(journal.AppendBytes(journal.NoteFrame("A", Typed(std::string(200, 'x')))),
                 EWriteError);
  }
  journal.AppendBytes(journal.NoteFrame("A", Typed("typed once there was room")));

  EXPECT_EQ(Journal().Replay(), 1u);
  EXPECT_EQ(Text("A"), "typed once there was room");
}

TEST_F(NotesJournalTest, ANewerSaveOrEraseWinsOverTheJournal) {
  WriteBytes(NotesFile(),
             "[SAVED]\r\nDATOS0=old\r\n[ERASED]\r\nDATOS0=old\r\n[OTHER]\r\nDATOS0=x\r\n");
  NotesJournal journal = Journal();
  journal.AppendBytes(journal.NoteFrame("SAVED", Typed("journaled")));
  journal.AppendBytes(journal.NoteFrame("ERASED", Typed("journaled")));
  journal.AppendBytes(journal.NoteFrame("OTHER", Typed("journaled")));
  journal.AppendBytes(journal.NoteFrame("GONE", Typed("new note, saved, then erased")));
  // After the entries: a save of one note, an erase of another, a new note
  // saved and erased; only OTHER was not written since its entry.
  NoteSection saved(Base(), "SAVED");
  saved.WriteValues(Typed("saved later"));
  EraseIniSection(Base(), "ERASED", "INI");
  NoteSection gone(Base(), "GONE");
  gone.WriteValues(Typed("x"));
  gone.Erase();

  EXPECT_EQ(Journal().Replay(), 2u);  // OTHER, and GONE (absent as when journaled)
  EXPECT_EQ(Text("SAVED"), "saved later");
  EXPECT_FALSE(ProfileFile(NotesFile()).SectionExists("ERASED"));
  EXPECT_EQ(Text("OTHER"), "journaled");
}

// Another copy of the program on the same folder saved other values of the
// note after the entry: what the entry holds that nobody saved since is
// still written; the value saved since is newer and stays.
TEST_F(NotesJournalTest, ValuesSavedSinceByAnotherCopyWinAndTheRestIsWritten) {
  WriteBytes(NotesFile(), "[A]\r\nDATOS0=old\r\nTITULO=T\r\nPOSX=10\r\n");
  NotesJournal journal = Journal();
  journal.AppendBytes(journal.NoteFrame("A", Typed("typed here", "mine")));
  NoteSection other(Base(), "A");
  other.WriteValues({{"POSX", "300"}, {"TITULO", "theirs"}});

  EXPECT_EQ(Journal().Replay(), 1u);
  EXPECT_EQ(Text("A"), "typed here");
  EXPECT_EQ(ReadIniString(Base(), "A", "TITULO", "INI"), "theirs");
  EXPECT_EQ(ReadIniString(Base(), "A", "POSX", "INI"), "300");
}

TEST_F(NotesJournalTest, AForgottenNoteIsNotWritten) {
  NotesJournal journal = Journal();
  journal.AppendBytes(journal.NoteFrame("GONE", Typed("typed, then saved and erased")));
  journal.AppendBytes(NotesJournal::ForgetFrame("GONE"));
  EXPECT_EQ(Journal().Replay(), 0u);
  EXPECT_FALSE(ProfileFile(NotesFile()).SectionExists("GONE"));
}

TEST_F(NotesJournalTest, AnUnreadableNotesFileKeepsTheJournal) {
  std::filesystem::create_directory(NotesFile());  // a folder cannot be read as a file
  NotesJournal journal = Journal();
  journal.AppendBytes(journal.NoteFrame("A", Typed("typed")));
  EXPECT_ANY_THROW(Journal().Replay());
  EXPECT_TRUE(std::filesystem::exists(journal.FileName()));
}

// A pipe in the journal's place held the start (and the writer's appends)
// until a writer (a reader) came; a device was read without end.
TEST_F(NotesJournalTest, APipeOrADeviceInTheJournalsPlaceIsToldAndLeftAsItIs) {
  WriteBytes(NotesFile(), "[A]\r\nDATOS0=old\r\n");
  for (const test::OddFile& c : test::OddFiles()) {
    SCOPED_TRACE(c.name);
    if (c.needsRoot && ::geteuid() != 0) continue;
    NotesJournal journal = Journal();
    ASSERT_EQ(c.make(journal.FileName()), 0) << std::strerror(errno);
    const auto before = test::KindAt(journal.FileName());
    try {
      journal.Replay();
      ADD_FAILURE() << "replayed";
    } catch (const EReadError& e) {
      EXPECT_NE(e.Reason().find("no es un archivo normal"), std::string::npos) << e.what();
    }
    EXPECT_THROW(journal.AppendBytes(journal.NoteFrame("A", Typed("typed"))), EWriteError);
    journal.Remove();
    EXPECT_EQ(test::KindAt(journal.FileName()), before);
    std::filesystem::remove(journal.FileName());
  }
  EXPECT_EQ(Text("A"), "old");
}

// A journal far larger than compacting ever leaves (1 GiB, sparse) took the
// start seconds and a gigabyte; it is set aside under a name of its own.
TEST_F(NotesJournalTest, AJournalFarTooLargeIsSetAsideNeverDeleted) {
  WriteBytes(NotesFile(), "[A]\r\nDATOS0=old\r\n");
  NotesJournal journal = Journal();
  const auto makeHuge = [&] {
    journal.AppendBytes(journal.NoteFrame("A", Typed("typed")));
    std::filesystem::resize_file(journal.FileName(), std::uintmax_t{1} << 30);
  };
  makeHuge();
  EXPECT_THROW(journal.Replay(), EReadError);  // reading it is refused, however asked
  EXPECT_EQ(journal.SetAsideIfTooLarge(), journal.FileName() + ".apartado-1");
  makeHuge();
  EXPECT_EQ(journal.SetAsideIfTooLarge(), journal.FileName() + ".apartado-2");
  for (const char* aside : {".apartado-1", ".apartado-2"})
    EXPECT_EQ(std::filesystem::file_size(journal.FileName() + aside), std::uintmax_t{1} << 30);
  EXPECT_FALSE(std::filesystem::exists(journal.FileName()));
  EXPECT_EQ(Text("A"), "old");

  journal.AppendBytes(journal.NoteFrame("A", Typed("typed")));  // an ordinary one stays
  EXPECT_EQ(journal.SetAsideIfTooLarge(), std::nullopt);
  EXPECT_EQ(journal.Replay(), 1u);
  EXPECT_EQ(Text("A"), "typed");
}

TEST_F(NotesJournalTest, ALongSessionKeepsOnlyTheLastEntriesOnDisk) {
  NotesJournal journal = Journal();
  const std::string line(1000, 'x');
  std::string text;
  for (int n = 0; n < 3000; ++n) {
    text = std::to_string(n) + line;
    journal.AppendBytes(journal.NoteFrame(n % 2 ? "A" : "B", Typed(text)));
  }
  EXPECT_LT(std::filesystem::file_size(journal.FileName()), 2u << 20);
  EXPECT_EQ(Journal().Replay(), 2u);
  EXPECT_EQ(Text("A"), text);
}

TEST_F(NotesJournalTest, SavedValuesOfANoteReplayToTheSameNote) {
  NoteSection original(Base(), "N");
  NoteData data;
  data.text = "l\u00EDnea uno\r\n\r\n" + std::string(250, 'z');
  data.title = "\"Compras\"  ";
  data.left = -20;
  data.color = 0x123456;
  original.Save(data, 0);
  const std::string saved = ReadBytes(NotesFile());

  NoteSection again(Base(), "N");
  NoteData loaded;
  again.Load(loaded, 0);
  NotesJournal journal = Journal();
  NoteSection fresh(Base(), "N");
  journal.AppendBytes(journal.NoteFrame("N", fresh.PendingValues(data, 0)));
  std::filesystem::remove(NotesFile());  // the entry found the section present: now stale
  EXPECT_EQ(Journal().Replay(), 0u);

  NotesJournal second = Journal();
  NoteSection brandNew(Base(), "N");
  second.AppendBytes(second.NoteFrame("N", brandNew.PendingValues(data, 0)));
  EXPECT_EQ(Journal().Replay(), 1u);
  EXPECT_EQ(ReadBytes(NotesFile()), saved);
}

TEST_F(NotesJournalTest, TheWriterKeepsTheOrderOfItsEntriesAndReportsAFailedWrite) {
  NotesJournal journal = Journal();
  std::vector<std::string> failures;
  JournalWriter writer(journal, [&](const std::exception& e) { failures.push_back(e.what()); });
  for (int n = 0; n < 200; ++n) writer.Append(journal.NoteFrame("A", Typed(std::to_string(n))));
  writer.Append(NotesJournal::ForgetFrame("B"));
  writer.Append(journal.NoteFrame("B", Typed("last")));
  writer.Finish();
  writer.Append(journal.NoteFrame("A", Typed("after the end: ignored")));
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(Journal().Replay(), 2u);
  EXPECT_EQ(Text("A"), "199");
  EXPECT_EQ(Text("B"), "last");

  NotesJournal nowhere(dir.File("missing/rezur"));
  JournalWriter failing(nowhere, [&](const std::exception& e) { failures.push_back(e.what()); });
  failing.Append(NotesJournal::ForgetFrame("A"));
  failing.Finish();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("missing"), std::string::npos) << failures[0];
}

// A program ending without its final close drops the writer with entries
// still queued, maybe while it compacts: what reached the journal is whole
// entries, each note's in the order they were handed in.
TEST_F(NotesJournalTest, AWriterDroppedMidWayLeavesWholeEntriesInOrder) {
  NotesJournal journal = Journal();
  std::vector<std::string> failures;
  {
    JournalWriter writer(journal, [&](const std::exception& e) { failures.push_back(e.what()); });
    // Large enough that the journal passes the size at which it is compacted.
    const std::string page(8000, 'x');
    for (int n = 0; n < 400; ++n)
      writer.Append(
          journal.NoteFrame("N" + std::to_string(n % 3), Typed(std::to_string(n) + page)));
  }
  EXPECT_TRUE(failures.empty());
  std::map<std::string, int> last;
  for (const JournalEntry& entry : NotesJournal::Parse(ReadBytes(journal.FileName()))) {
    const int n = std::stoi(entry.values.at(0).second);
    EXPECT_EQ(n % 3, std::stoi(entry.noteId.substr(1))) << entry.noteId;
    const auto before = last.find(entry.noteId);
    EXPECT_TRUE(before == last.end() || n > before->second) << entry.noteId << " " << n;
    last[entry.noteId] = n;
  }
}

}  // namespace
}  // namespace rz
