#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "core/errors/Errors.h"
#include "core/profile/ProfileFile.h"
#include "support/FailingWrites.h"
#include "support/TempDir.h"

namespace rz {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;
using Names = std::vector<std::string>;

// Written by hand in another editor: LF-only lines, blanks around "=",
// comments, blank lines, a quoted value and letter case that differs from ours.
const std::string kHandWritten =
    "; my notes settings\n"
    "[Inicio]\n"
    "  abrirposit = N \n"
    "campo=\"250\"\n"
    "# a comment = not a key\n"
    "\n"
    "[POSICION]\r\n"
    "POSX=40\r\n"
    "\r\n";

TEST(ProfileFile, ReadsAFileWrittenByAnotherProgram) {
  TempDir dir;
  WriteBytes(dir.File("a.OPC"), kHandWritten);
  ProfileFile file(dir.File("a.OPC"));
  EXPECT_EQ(file.ReadValue("INICIO", "ABRIRPOSIT"), "N");
  EXPECT_EQ(file.ReadValue("inicio", "Campo"), "250");
  EXPECT_EQ(file.ReadValue("posicion", "posx"), "40");
  EXPECT_EQ(file.ReadValue("POSICION", "POSY", "10"), "10");
  EXPECT_EQ(file.ReadValue("NADA", "X", "def"), "def");
  EXPECT_EQ(file.ListSections(), (Names{"Inicio", "POSICION"}));
  EXPECT_EQ(file.ListKeys("INICIO"), (Names{"abrirposit", "campo"}));
  EXPECT_FALSE(file.SectionExists("nada"));
}

TEST(ProfileFile, WritesTouchOnlyTheirOwnLines) {
  TempDir dir;
  WriteBytes(dir.File("a.OPC"), kHandWritten);
  ProfileFile file(dir.File("a.OPC"));
  file.WriteValue("inicio", "CAMPO", "5");      // replaced where it stands
  file.WriteValue("INICIO", "ATRACCION", "S");  // new key: after the section's last key
  file.WriteValue("MAILOUT", "Host", "smtp");   // new section: at the end
  EXPECT_EQ(ReadBytes(dir.File("a.OPC")),
            "; my notes settings\n"
            "[Inicio]\n"
            "  abrirposit = N \n"
            "CAMPO=5\n"
            "ATRACCION=S\r\n"
            "# a comment = not a key\n"
            "\n"
            "[POSICION]\r\n"
            "POSX=40\r\n"
            "\r\n"
            "[MAILOUT]\r\n"
            "Host=smtp\r\n");
}

TEST(ProfileFile, KeepsFirstWriteOrderAndValuesWithoutLimits) {
  TempDir dir;
  ProfileFile file(dir.File("n.INI"));
  EXPECT_FALSE(file.Exists());
  const std::string longValue(20000, 'v');
  const std::string blanks = "  chunk with blanks at both ends  ";
  file.WriteValue("B", "k2", longValue);
  file.WriteValue("A", "k1", "1");
  file.WriteValue("B", "k1", blanks);
  file.WriteValue("b", "K2", "again");
  EXPECT_EQ(file.ListSections(), (Names{"B", "A"}));
  EXPECT_EQ(file.ListKeys("B"), (Names{"K2", "k1"}));
  EXPECT_EQ(file.ReadRawValue("B", "k1"), blanks);
  EXPECT_EQ(file.ReadSectionValues("B"), (Names{"K2=again", "k1=" + blanks}));
  EXPECT_EQ(ReadBytes(dir.File("n.INI")),
            "[B]\r\nK2=again\r\nk1=" + blanks + "\r\n[A]\r\nk1=1\r\n");

  struct stat st {};
  ASSERT_EQ(::stat(dir.File("n.INI").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  file.WriteValue("B", "big", longValue);
  EXPECT_EQ(ProfileFile(dir.File("n.INI")).ReadValue("B", "BIG"), longValue);
}

TEST(ProfileFile, ValuesCannotBreakTheFileApart) {
  TempDir dir;
  ProfileFile file(dir.File("n.INI"));
  file.WriteValue("S", "TITULO", "line\r\n[EVIL]\r\nX=1");
  EXPECT_EQ(file.ListSections(), (Names{"S"}));
  EXPECT_EQ(file.ReadValue("S", "TITULO"), "line  [EVIL]  X=1");
}

TEST(ProfileFile, EraseSectionAndDuplicates) {
  TempDir dir;
  const std::string dup = "[A]\r\nX=1\r\n[B]\r\nY=2\r\n[a]\r\nX=3\r\nZ=4\r\n";
  WriteBytes(dir.File("n.INI"), dup);
  ProfileFile file(dir.File("n.INI"));
  EXPECT_EQ(file.ListSections(), (Names{"B", "a"}));  // the last of duplicates is the section
  EXPECT_EQ(file.ReadValue("A", "X"), "3");
  // Written again, it goes to the end; the other copy keeps its bytes and is
  // not merged into, so the same section answers at the next start.
  file.EraseSection("A");
  file.WriteValue("A", "X", "5");
  EXPECT_EQ(ReadBytes(dir.File("n.INI")), "[A]\r\nX=1\r\n[B]\r\nY=2\r\n[A]\r\nX=5\r\n");
  EXPECT_EQ(ProfileFile(dir.File("n.INI")).ReadValue("A", "X"), "5");
  file.EraseSection("B");
  EXPECT_EQ(file.ListSections(), (Names{"A"}));
}

TEST(ProfileFile, NeverWritesStaleContentOverAnotherProgramsChange) {
  TempDir dir;
  ProfileFile file(dir.File("n.INI"));
  file.WriteValue("A", "X", "1");
  WriteBytes(dir.File("n.INI"), "[A]\r\nX=1\r\nFROMOUTSIDE=yes\r\n");
  EXPECT_EQ(file.ReadValue("A", "FROMOUTSIDE"), "yes");
  WriteBytes(dir.File("n.INI"), "[A]\r\nX=1\r\nFROMOUTSIDE=again\r\n");
  file.WriteValue("A", "Y", "2");
  EXPECT_EQ(ReadBytes(dir.File("n.INI")), "[A]\r\nX=1\r\nFROMOUTSIDE=again\r\nY=2\r\n");
}

TEST(ProfileFile, WriteAsOneReplacesTheFileOnceAtTheEnd) {
  TempDir dir;
  ProfileFile file(dir.File("n.INI"));
  file.WriteValue("A", "X", "1");
  const std::string before = ReadBytes(dir.File("n.INI"));
  file.WriteAsOne([&] {
    file.WriteValue("A", "Y", "2");
    file.WriteAsOne([&] { file.EraseSection("A"); });
    file.WriteValue("B", "Z", "3");
    EXPECT_EQ(ReadBytes(dir.File("n.INI")), before);  // nothing on disk yet
    EXPECT_EQ(file.ReadValue("B", "Z"), "3");         // but readers see the writes
  });
  EXPECT_EQ(ReadBytes(dir.File("n.INI")), "[B]\r\nZ=3\r\n");

  // Writes made before a failure inside the batch still reach the disk.
  EXPECT_THROW(file.WriteAsOne([&] {
    file.WriteValue("B", "W", "4");
    throw std::runtime_error("stop");
  }),
               std::runtime_error);
  EXPECT_EQ(ProfileFile(dir.File("n.INI")).ReadValue("B", "W"), "4");
}

// The failure must name the file and leave the old file byte for byte.
void ExpectFailedWriteKeepsOldFile(const std::string& fileName, const std::string& before) {
  try {
    ProfileFile(fileName).WriteValue("A", "NEW", std::string(5000, 'x'));
    ADD_FAILURE() << "the write should have failed";
  } catch (const EWriteError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + fileName);
  }
  EXPECT_EQ(ReadBytes(fileName), before);
  EXPECT_EQ(ProfileFile(fileName).ReadValue("A", "NEW"), "");
}

TEST(ProfileFile, FullDiskLeavesTheOldFileByteIdentical) {
  TempDir dir;
  const std::string name = dir.File("n.INI");
  WriteBytes(name, "[A]\r\nX=1\r\n");
  ProfileFile(name).ReadValue("A", "X");  // cached before the failure
  {
    test::FailingWrites full;
    ExpectFailedWriteKeepsOldFile(name, "[A]\r\nX=1\r\n");
  }
  EXPECT_EQ(ReadBytes(dir.Path() + "/n.INI"), "[A]\r\nX=1\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                          std::filesystem::directory_iterator()),
            1);  // no temporary file left behind
}

TEST(ProfileFile, ReadOnlyFolderLeavesTheOldFileByteIdentical) {
  TempDir dir;
  const std::string name = dir.File("n.INI");
  WriteBytes(name, "[A]\r\nX=1\r\n");
  ::chmod(dir.Path().c_str(), 0555);
  if (::geteuid() != 0) {
    ExpectFailedWriteKeepsOldFile(name, "[A]\r\nX=1\r\n");
    return;
  }
  // Root writes anywhere: try as an ordinary user in a child process.
  ::chmod(dir.Path().c_str(), 0755);
  ::chmod(name.c_str(), 0644);
  const pid_t child = fork();
  if (child == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
    ExpectFailedWriteKeepsOldFile(name, "[A]\r\nX=1\r\n");
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

}  // namespace
}  // namespace rz
