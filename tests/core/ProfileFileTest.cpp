#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>

#include "core/errors/Errors.h"
#include "core/profile/ProfileFile.h"
#include "core/text/Cp1252.h"
#include "support/FailingWrites.h"
#include "support/OddFiles.h"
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

TEST(ProfileFile, NamesMatchWhateverTheLetterCaseOfWindows1252Letters) {
  TempDir dir;
  WriteBytes(dir.File("a.INI"), "[Ca\xF1\xF3n]\r\nA\xF1o=1\r\n[CA\xD1\xD3NES]\r\nx=2\r\n");
  ProfileFile file(dir.File("a.INI"));
  EXPECT_EQ(file.ReadValue("CA\xD1\xD3N", "a\xD1O"), "1");
  EXPECT_EQ(file.ReadValue("ca\xF1\xF3nes", "X"), "2");
  EXPECT_EQ(file.ReadValue("ca\xF1on", "A\xF1o", "none"), "none");
  file.WriteValue("CA\xD1\xD3N", "A\xD1O", "3");
  EXPECT_EQ(file.ListSections(), (Names{"Ca\xF1\xF3n", "CA\xD1\xD3NES"}));
  EXPECT_EQ(file.ListKeys("ca\xF1\xF3n"), (Names{"A\xD1O"}));  // spelt as written last
  EXPECT_EQ(file.ReadValue("Ca\xF1\xF3n", "A\xF1o"), "3");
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
  const std::string stored = "\"" + blanks + "\"";
  file.WriteValue("B", "k2", longValue);
  file.WriteValue("A", "k1", "1");
  file.WriteValue("B", "k1", blanks);
  file.WriteValue("b", "K2", "again");
  EXPECT_EQ(file.ListSections(), (Names{"B", "A"}));
  EXPECT_EQ(file.ListKeys("B"), (Names{"K2", "k1"}));
  EXPECT_EQ(file.ReadValue("B", "k1"), blanks);
  EXPECT_EQ(file.ReadRawValue("B", "k1"), stored);
  EXPECT_EQ(file.ReadSectionValues("B"), (Names{"K2=again", "k1=" + stored}));
  EXPECT_EQ(ReadBytes(dir.File("n.INI")),
            "[B]\r\nK2=again\r\nk1=" + stored + "\r\n[A]\r\nk1=1\r\n");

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

TEST(ProfileFile, EraseSectionErasesEveryCopyOfADuplicate) {
  TempDir dir;
  const std::string dup = "[A]\r\nX=1\r\n[B]\r\nY=2\r\n[a]\r\nX=3\r\nZ=4\r\n";
  WriteBytes(dir.File("n.INI"), dup);
  ProfileFile file(dir.File("n.INI"));
  EXPECT_EQ(file.ListSections(), (Names{"B", "a"}));  // the last of duplicates is the section
  EXPECT_EQ(file.ReadValue("A", "X"), "3");
  // A copy left behind would bring an erased note back at the next start.
  file.EraseSection("A");
  EXPECT_EQ(ReadBytes(dir.File("n.INI")), "[B]\r\nY=2\r\n");
  file.WriteValue("A", "X", "5");
  EXPECT_EQ(ReadBytes(dir.File("n.INI")), "[B]\r\nY=2\r\n[A]\r\nX=5\r\n");
  file.EraseSection("B");
  EXPECT_EQ(file.ListSections(), (Names{"A"}));
}

// Settings are read with blanks and enclosing quotes trimmed; whatever was
// written must still come back exactly, here and at the next start.
TEST(ProfileFile, ValuesComeBackExactlyThroughTheTrimmingReader) {
  TempDir dir;
  const std::string values[] = {"\"Compras\"  ", "  lead",    "trail\t", "\"\"", "'single'", "\"",
                                "\"x",           "a \"b\" c", "plain",   ""};
  ProfileFile file(dir.File("n.INI"));
  for (std::size_t i = 0; i < std::size(values); ++i) {
    file.WriteValue("S", "K" + std::to_string(i), values[i]);
    EXPECT_EQ(file.ReadValue("S", "K" + std::to_string(i)), values[i]) << i;
  }
  WriteBytes(dir.File("copy.INI"), ReadBytes(dir.File("n.INI")));  // read afresh
  ProfileFile copy(dir.File("copy.INI"));
  for (std::size_t i = 0; i < std::size(values); ++i)
    EXPECT_EQ(copy.ReadValue("S", "K" + std::to_string(i)), values[i]) << i;
  // One more pair of quotes, which the Windows functions also take off; plain values stay plain.
  EXPECT_EQ(copy.ReadRawValue("S", "K0"), "\"\"Compras\"  \"");
  EXPECT_EQ(copy.ReadRawValue("S", "K8"), "plain");
}

TEST(ProfileFile, EveryKindOfLineEndEndsALineAndUntouchedLinesKeepTheirs) {
  const struct {
    const char* name;
    std::string end;
  } cases[] = {{"LF", "\n"}, {"CR", "\r"}, {"CR LF", "\r\n"}, {"CR CR LF", "\r\r\n"}};
  for (const auto& c : cases) {
    TempDir dir;
    const std::string before = "[A]" + c.end + "X=1" + c.end + "[B]" + c.end + "Y=2" + c.end;
    WriteBytes(dir.File("n.INI"), before);
    ProfileFile file(dir.File("n.INI"));
    EXPECT_EQ(file.ListSections(), (Names{"A", "B"})) << c.name;
    EXPECT_EQ(file.ReadValue("A", "X"), "1") << c.name;
    EXPECT_EQ(file.ReadValue("B", "Y"), "2") << c.name;
    file.WriteValue("B", "Z", "3");
    EXPECT_EQ(ReadBytes(dir.File("n.INI")), before + "Z=3\r\n") << c.name;
  }
}

// UTF-16 bytes of text, with the byte-order mark.
std::string Utf16(std::u16string_view text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

TEST(ProfileFile, ReadsUnicodeFilesAndWritesThemBackInTheirOwnEncoding) {
  // "Café ☺" has a character Windows-1252 has no byte for.
  const std::string utf8Text = "[Ñota]\r\nTITULO=Caf\xC3\xA9 \xE2\x98\xBA\r\n";
  const struct {
    const char* name;
    std::string before, after;
  } cases[] = {
      {"UTF-8 with a mark", "\xEF\xBB\xBF" + utf8Text,
       "\xEF\xBB\xBF" + utf8Text + "K=\xC3\xA1\r\n"},
      {"UTF-16LE", Utf16(u"[Ñota]\r\nTITULO=Café ☺\r\n", false),
       Utf16(u"[Ñota]\r\nTITULO=Café ☺\r\nK=á\r\n", false)},
      {"UTF-16BE", Utf16(u"[Ñota]\r\nTITULO=Café ☺\r\n", true),
       Utf16(u"[Ñota]\r\nTITULO=Café ☺\r\nK=á\r\n", true)},
  };
  for (const auto& c : cases) {
    TempDir dir;
    WriteBytes(dir.File("n.INI"), c.before);
    ProfileFile file(dir.File("n.INI"));
    EXPECT_EQ(file.ListSections(), (Names{"\xD1ota"})) << c.name;
    EXPECT_EQ(file.ReadValue("\xD1OTA", "TITULO"), Utf8ToCp1252("Caf\xC3\xA9 \xE2\x98\xBA"))
        << c.name;
    file.WriteValue("\xD1ota", "K", "\xE1");
    EXPECT_EQ(ReadBytes(dir.File("n.INI")), c.after) << c.name;
  }
}

// The failure must name the file and the system's reason.
void ExpectWriteRefused(ProfileFile& file, const std::string& reason) {
  const std::string& fileName = file.FileName();
  try {
    file.WriteValue("A", "NEW", std::string(5000, 'x'));
    ADD_FAILURE() << "the write should have failed";
  } catch (const EWriteError& e) {
    const std::string text = e.what();
    EXPECT_EQ(text.substr(0, text.find('\n')), "Unable to write to " + fileName);
    EXPECT_NE(text.find('\n'), std::string::npos);
    EXPECT_NE(text.find(reason), std::string::npos) << text;
  }
}

// Runs body as an ordinary user: as root in a child process, since root reads
// and writes anywhere.
void AsOrdinaryUser(const std::function<void()>& body) {
  if (::geteuid() != 0) {
    body();
    return;
  }
  const pid_t child = fork();
  if (child == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
    body();
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

// What could not be read reads as nothing and is never written over: the
// next save would otherwise keep only what this run knows of.
void ExpectUnreadable(const std::string& fileName, const std::string& reason) {
  ProfileFile file(fileName);
  const std::optional<EReadError> problem = file.ReadProblem();
  ASSERT_TRUE(problem.has_value()) << fileName;
  EXPECT_EQ(std::string(problem->what()), "No se puede leer " + fileName + ": " + reason);
  EXPECT_EQ(problem->FileName(), fileName);
  EXPECT_EQ(file.ListSections(), Names{});
  EXPECT_EQ(file.ReadValue("A", "X", "def"), "def");
  ExpectWriteRefused(file, reason);
  EXPECT_THROW(file.WriteAsOne([&] { file.EraseSection("A"); }), EWriteError);
  EXPECT_THROW(file.EraseSection("A"), EWriteError);
}

TEST(ProfileFile, AFileTheUserCannotReadIsNeverWritten) {
  const struct {
    uid_t owner;
    mode_t mode;
  } cases[] = {{0, 0600}, {65534, 0000}};  // left by a start as root; taken away by the user
  for (const auto& c : cases) {
    if (::geteuid() != 0 && c.owner == 0) continue;  // an ordinary user cannot give a file away
    TempDir dir;
    const std::string name = dir.File("n.INI");
    const std::string before = "[A]\r\nX=1\r\n[B]\r\nY=2\r\n";
    WriteBytes(name, before);
    // The folder is open to everyone: a replacement of the file would succeed.
    ::chmod(dir.Path().c_str(), 0777);
    if (::geteuid() == 0) {
      ASSERT_EQ(::chown(name.c_str(), c.owner, c.owner), 0);
    }
    ::chmod(name.c_str(), c.mode);
    AsOrdinaryUser([&] { ExpectUnreadable(name, std::strerror(EACCES)); });
    struct stat st {};
    ASSERT_EQ(::stat(name.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.mode);
    ::chmod(name.c_str(), 0600);
    EXPECT_EQ(ReadBytes(name), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              1);
  }
}

TEST(ProfileFile, AReadErrorMakesTheFileUnreadable) {
  // The process's own memory file fails every read at offset 0 with EIO.
  ExpectUnreadable(std::filesystem::canonical("/proc/self/mem").string(), std::strerror(EIO));
}

TEST(ProfileFile, AFileThatMakesNoSenseIsNeverWritten) {
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"NUL bytes in an 8-bit file", std::string("[A]\r\nX=1\0\r\n", 11)},
      {"UTF-16 of odd length", Utf16(u"[A]\r\nX=1\r\n", false) + "\n"},
      {"UTF-16 with a lone surrogate", Utf16(u"[A]\r\nX=\xD800\r\n", false)},
      {"UTF-8 mark before invalid UTF-8", "\xEF\xBB\xBF[A]\r\nX=\xC3\r\n"},
      {"UTF-16 with a NUL character", Utf16(std::u16string(u"[A]\r\nX=\0\r\n", 10), true)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string name = dir.File("n.INI");
    WriteBytes(name, c.bytes);
    ProfileFile file(name);
    ASSERT_TRUE(file.ReadProblem().has_value());
    EXPECT_THROW(file.WriteValue("A", "X", "2"), EWriteError);
    EXPECT_EQ(ReadBytes(name), c.bytes);
    // Unreadable for the rest of the run, even once the file is mended.
    WriteBytes(name, "[A]\r\nX=1\r\n");
    EXPECT_TRUE(file.ReadProblem().has_value());
    EXPECT_THROW(file.WriteValue("A", "X", "2"), EWriteError);
    EXPECT_EQ(ReadBytes(name), "[A]\r\nX=1\r\n");
  }
}

// Something in a data file's place that is no file: a pipe blocked the start
// until a writer came, a device was read without end or written over.
TEST(ProfileFile, APipeOrADeviceInTheFilesPlaceIsNeverReadNorWritten) {
  for (const test::OddFile& c : test::OddFiles()) {
    SCOPED_TRACE(c.name);
    if (c.needsRoot && ::geteuid() != 0) continue;
    TempDir dir;
    const std::string name = dir.File("n.INI");
    ASSERT_EQ(c.make(name), 0) << std::strerror(errno);
    const auto before = test::KindAt(name);
    ProfileFile file(name);
    const std::optional<EReadError> problem = file.ReadProblem();
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->Reason().find("no es un archivo normal"), std::string::npos)
        << problem->Reason();
    EXPECT_EQ(file.ReadValue("A", "X", "def"), "def");
    EXPECT_THROW(file.WriteValue("A", "X", "1"), EWriteError);
    EXPECT_EQ(test::KindAt(name), before);
  }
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

// Two copies of the program on one folder save at the same moment: each
// replacement is made from a fresh read of the other's, so neither loses a
// value, and neither takes the other's temporary file for a leftover.
TEST(ProfileFile, TwoProcessesSavingAtOnceLoseNothing) {
  TempDir dir;
  const std::string name = dir.File("n.INI");
  constexpr int kSaves = 40;
  const auto saveAll = [&](const std::string& key) {
    ProfileFile file(name);
    for (int n = 0; n < kSaves; ++n) {
      file.WriteValue("S", key + std::to_string(n), "x");
      file.RemoveLeftoverTempFiles();
    }
  };
  const pid_t child = fork();
  if (child == 0) {
    try {
      saveAll("CHILD");
    } catch (...) {
      _exit(1);
    }
    _exit(0);
  }
  EXPECT_NO_THROW(saveAll("PARENT"));
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_EQ(ProfileFile(name).ListKeys("S").size(), 2u * kSaves);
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

// The failure must leave the old file byte for byte, and nothing of the
// failed write in what the file reads.
void ExpectFailedWriteKeepsOldFile(ProfileFile& file, const std::string& before,
                                   const std::string& reason) {
  ExpectWriteRefused(file, reason);
  EXPECT_EQ(ReadBytes(file.FileName()), before);
  EXPECT_EQ(file.ReadValue("A", "NEW"), "");
}

TEST(ProfileFile, FullDiskLeavesTheOldFileByteIdentical) {
  TempDir dir;
  const std::string name = dir.File("n.INI");
  WriteBytes(name, "[A]\r\nX=1\r\n");
  ProfileFile file(name);
  file.ReadValue("A", "X");  // parsed before the failure
  {
    test::FailingWrites full;
    ExpectFailedWriteKeepsOldFile(file, "[A]\r\nX=1\r\n", std::strerror(EFBIG));
  }
  EXPECT_EQ(ReadBytes(dir.Path() + "/n.INI"), "[A]\r\nX=1\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                          std::filesystem::directory_iterator()),
            2);  // no temporary file left behind: the file and the writers' lock
}

TEST(ProfileFile, ReadOnlyFolderLeavesTheOldFileByteIdentical) {
  TempDir dir;
  const std::string name = dir.File("n.INI");
  WriteBytes(name, "[A]\r\nX=1\r\n");
  ::chmod(dir.Path().c_str(), 0555);
  ::chmod(name.c_str(), 0644);
  AsOrdinaryUser([&] {
    ProfileFile file(name);
    ExpectFailedWriteKeepsOldFile(file, "[A]\r\nX=1\r\n", std::strerror(EACCES));
  });
}

TEST(ProfileFile, RemovesOnlyItsOwnLeftoverTemporaryFiles) {
  TempDir dir;
  const std::vector<std::string> leftovers = {".n.INI.Ab12Z9", ".n.INI.zzzzzz", ".n.INI.000000"};
  const std::vector<std::string> others = {
      "n.INI",         ".n.INI.bak",    ".n.INI.Ab12Z", ".n.INI.Ab12Z9x", ".n.INI.Ab-2Z9",
      ".n.OPC.Ab12Z9", ".m.INI.Ab12Z9", "n.INI.Ab12Z9", ".N.INI.Ab12Z9",  ".n.INI.Ab12Z9.x"};
  for (const std::string& name : leftovers) WriteBytes(dir.File(name), "[A]\r\n");
  for (const std::string& name : others) WriteBytes(dir.File(name), "[A]\r\n");
  std::filesystem::create_directory(dir.File(".n.INI.folder"));
  std::filesystem::create_symlink(dir.File("n.INI"), dir.File(".n.INI.link00"));
  ProfileFile(dir.File("n.INI")).RemoveLeftoverTempFiles();
  Names left;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  Names expected = others;
  expected.push_back(".n.INI.lock");  // held while it looks, as by every writer
  expected.push_back(".n.INI.folder");
  expected.push_back(".n.INI.link00");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);
  ProfileFile(dir.File("missing/n.INI")).RemoveLeftoverTempFiles();  // no folder: nothing to do
}

}  // namespace
}  // namespace rz
