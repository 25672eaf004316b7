/*
 * Tests PasswordState, which stores the password as an encrypted hexadecimal record under
 * VISUAL/TIPO in the options file and caches what it reads. An optional draw function supplies the
 * random numbers mixed into each record, so equal passwords can still give different records.
 * Access is open when there is no password; otherwise it must be granted. A store that could not
 * read the options file passes that refusal on to later password writes.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/errors/Errors.h"
#include "core/notes/NotesStore.h"
#include "core/password/PasswordState.h"
#include "core/profile/FilesIni.h"
#include "core/scramble/Scramble.h"
#include "support/TempDir.h"

namespace rz {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

class PasswordStateTest : public ::testing::Test {
 protected:
  std::string Base() const { return dir.File("rezur"); }
  std::string File() const { return dir.File("rezur.OPC"); }
  std::string StoredRecord() const { return ReadIniString(Base(), "VISUAL", "TIPO", "OPC"); }
  // Draws that always give the same number, so records of two states differ.
  PasswordState StateDrawing(int number) const {
    // The argument of the draw is ignored.
    return PasswordState(Base(), [number](int) { return number; });
  }
  TempDir dir;
};

TEST_F(PasswordStateTest, NoOptionsFileMeansNoPasswordAndAccess) {
  PasswordState state(Base());
  EXPECT_EQ(state.GetPassword(), 0);
  EXPECT_TRUE(state.NoPassword());
  EXPECT_TRUE(state.HasAccess());
  // Reading with no file must not create one.
  EXPECT_FALSE(std::filesystem::exists(File()));
}

// An options file the start could not read is never written in that run,
// by a password change neither, even once it reads again.
TEST_F(PasswordStateTest, AnOptionsFileTheStoreCouldNotReadIsNeverWritten) {
  // The NUL byte makes the 8-bit file unreadable. The file is then mended before the state is
  // built, to show that the refusal lasts for the run.
  WriteBytes(File(), std::string("[A]\r\nX=1\0\r\n", 11));
  NotesStore store(Base());
  ASSERT_EQ(store.ReadProblems().size(), 1u);
  WriteBytes(File(), "[A]\r\nX=1\r\n");
  PasswordState state(store.Options());
  EXPECT_THROW(state.SetPassword(42), EWriteError);
  EXPECT_EQ(ReadBytes(File()), "[A]\r\nX=1\r\n");
}

TEST_F(PasswordStateTest, StoredRecordsDifferButReadBackAsTheSamePassword) {
  PasswordState first = StateDrawing(1);
  first.SetPassword(42);
  const std::string firstRecord = StoredRecord();
  // 24 hexadecimal characters hold 12 characters of plain text: draw, password and draw, each
  // right-aligned in four columns, here 1, 42 and 1.
  EXPECT_EQ(firstRecord.size(), 24u);
  EXPECT_EQ(DecryptFromHex(firstRecord, PasswordRecordKey), "   1  42   1");

  PasswordState second = StateDrawing(9998);
  second.SetPassword(42);
  EXPECT_NE(StoredRecord(), firstRecord);

  PasswordState reader(Base());
  EXPECT_EQ(reader.GetPassword(), 42);
  // A stored password blocks access until it is granted.
  EXPECT_FALSE(reader.HasAccess());
  reader.SetAccessGranted(true);
  EXPECT_TRUE(reader.HasAccess());
}

TEST_F(PasswordStateTest, SettingThePasswordInForceWritesNothing) {
  int draws = 0;
  PasswordState state(Base(), [&draws](int) { return ++draws; });
  state.SetPassword(7);
  const std::string before = ReadBytes(File());
  state.SetPassword(7);
  EXPECT_EQ(ReadBytes(File()), before);
  // Only the first call drew, twice, once for each number in the record; setting the same password
  // again draws nothing and writes nothing.
  EXPECT_EQ(draws, 2);

  PasswordState reader(Base(), [&draws](int) { return ++draws; });
  EXPECT_EQ(reader.GetPassword(), 7);
  reader.SetPassword(7);
  EXPECT_EQ(ReadBytes(File()), before);
  reader.SetPassword(0);
  EXPECT_TRUE(PasswordState(Base()).NoPassword());
}

TEST_F(PasswordStateTest, DamagedRecordFailsEveryTimeAndStaysUnread) {
  WriteBytes(File(), "[VISUAL]\r\nTIPO=not hexadecimal text\r\n");
  PasswordState state(Base());
  EXPECT_THROW(state.GetPassword(), EConvertError);
  // A failed read leaves the cache unread, so each later call, HasAccess included, reads again and
  // throws again.
  EXPECT_EQ(state.Cache(), kPasswordUnread);
  EXPECT_THROW(state.HasAccess(), EConvertError);
  EXPECT_EQ(state.Cache(), kPasswordUnread);
}

}  // namespace
}  // namespace rz
