#include <gtest/gtest.h>

#include "core/profile/FilesIni.h"
#include "support/TempDir.h"

namespace rz {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

class FilesIniTest : public ::testing::Test {
 protected:
  std::string Base() const { return dir.File("rezur"); }
  std::string File() const { return dir.File("rezur.INI"); }
  std::string ReadText(const std::string& section, std::string start = "untouched") const {
    ReadIniText(Base(), section, "DATOS", "INI", start);
    return start;
  }
  TempDir dir;
};

TEST_F(FilesIniTest, ChunksAreHundredCharactersAndComeBackWhole) {
  const struct {
    std::string text;
    std::vector<std::string> chunkLines;
  } cases[] = {
      {std::string(100, 'a'), {"DATOS0=" + std::string(100, 'a')}},
      {std::string(100, 'a') + "b", {"DATOS0=" + std::string(100, 'a'), "DATOS1=b"}},
      {"ab\r\ncd", {"DATOS0=ab<<CRCF>>cd"}},
      // A line break across a chunk boundary is split inside its marker.
      {std::string(96, 'x') + "\r\nyy",
       {"DATOS0=" + std::string(96, 'x') + "<<CR", "DATOS1=CF>>yy"}},
      // Blanks at the ends of chunks are kept.
      {std::string(99, 'x') + "  middle  " + std::string(91, ' '),
       {"DATOS0=" + std::string(99, 'x') + " ", "DATOS1= middle  " + std::string(91, ' ')}},
  };
  for (const auto& c : cases) {
    WriteIniText(Base(), "N", "DATOS", "INI", c.text);
    Lines lines;
    ReadIniSection(Base(), "N", lines, "INI");
    EXPECT_EQ(lines, c.chunkLines);
    EXPECT_EQ(ReadText("N"), c.text);
  }
}

TEST_F(FilesIniTest, RewritingTextKeepsOtherKeysAndDropsEmptyOnes) {
  WriteBytes(File(),
             "[N]\r\nPOSX=5\r\nEMPTY=\r\nDATOS0=old\r\nDATOS1=old\r\nTITULO=t\r\n[M]\r\nX=1\r\n");
  WriteIniText(Base(), "N", "DATOS", "INI", "new");
  // The rewritten section moves to the end of the file, its text where the old
  // text began (so saving again writes the same bytes); other sections stay untouched.
  EXPECT_EQ(ReadBytes(File()), "[M]\r\nX=1\r\n[N]\r\nPOSX=5\r\nDATOS0=new\r\nTITULO=t\r\n");
  WriteIniText(Base(), "N", "DATOS", "INI", "");
  EXPECT_EQ(ReadText("N"), "");
  EXPECT_EQ(ReadIniString(Base(), "N", "POSX", "INI"), "5");
  WriteIniText(Base(), "NEW", "DATOS", "INI", "t");
  Lines lines;
  ReadIniSection(Base(), "NEW", lines, "INI");
  EXPECT_EQ(lines, (Lines{"DATOS0=t"}));
}

TEST_F(FilesIniTest, ReadsChunksInKeyOrderAnyCaseAndOnlyNumberedKeys) {
  WriteBytes(File(),
             "[N]\r\nDATOS=no\r\nDATOS1=b<<cr\r\nDATOSX1=no\r\ndatos0=cf>>a\r\ndatos2=<<CrCf>>\r\n"
             "[EMPTY]\r\nPOSX=1\r\n");
  EXPECT_EQ(ReadText("N"), "b\r\na\r\n");
  EXPECT_EQ(ReadText("EMPTY"), "");
  std::string target = "kept";
  ReadIniText(dir.File("missing"), "N", "DATOS", "INI", target);
  EXPECT_EQ(target, "kept");
}

TEST_F(FilesIniTest, ChunkKeysInOtherLetterCaseAreReplacedNotRepeated) {
  WriteBytes(File(), "[N]\r\ndatos0=stale\r\nDATOSX1=kept\r\n");
  WriteIniText(Base(), "N", "DATOS", "INI", "fresh");
  EXPECT_EQ(ReadText("N"), "fresh");
  EXPECT_EQ(ReadIniString(Base(), "N", "DATOSX1", "INI"), "kept");
}

TEST_F(FilesIniTest, SectionsStringsAndErasing) {
  Lines sections{"keep"};
  ReadIniSections(Base(), sections, "INI");
  EXPECT_EQ(sections, (Lines{"keep"}));  // no file: the list is left as it was
  EXPECT_EQ(ReadIniString(Base(), "A", "K", "INI"), "");
  WriteIniString(Base(), "A", "K", "INI", "v");
  WriteIniSection(Base(), "B", {"X = 1", "", "Y=2"}, "INI");
  ReadIniSections(Base(), sections, "INI");
  EXPECT_EQ(sections, (Lines{"A", "B"}));
  EXPECT_EQ(ReadIniString(Base(), "B", "X", "INI"), "1");
  EraseIniSection(Base(), "A", "INI");
  EraseIniSection(Base(), "absent", "INI");
  ReadIniSections(Base(), sections, "INI");
  EXPECT_EQ(sections, (Lines{"B"}));
  EXPECT_EQ(SplitIniLine(" KEY = a=b "), (std::pair<std::string, std::string>{"KEY", " a=b "}));
  EXPECT_EQ(SplitIniLine("novalue"), (std::pair<std::string, std::string>{"novalue", ""}));
  EXPECT_EQ(IniFileName("/x/base", ""), "/x/base");
}

// Lines nobody wrote stay byte for byte, with their line ends; the keys that
// stay keep theirs, and the section still moves to the end of the file.
TEST_F(FilesIniTest, RewritingTextKeepsEveryLineThatIsNoKey) {
  WriteBytes(File(),
             "[N]\n; mine\nPOSX=5\nrecordar llamar\r\nDATOS0=old\nTITULO = t \n\n[M]\r\nX=1");
  WriteIniText(Base(), "N", "DATOS", "INI", "new");
  EXPECT_EQ(ReadBytes(File()),
            "[M]\r\nX=1\r\n"
            "[N]\n; mine\nPOSX=5\nDATOS0=new\nTITULO = t \nrecordar llamar\r\n\n");
  EXPECT_EQ(ReadText("N"), "new");
  // With no key left the section goes, unless it holds lines that are no key.
  WriteIniSection(Base(), "N", {}, "INI");
  EXPECT_EQ(ReadBytes(File()), "[M]\r\nX=1\r\n[N]\n; mine\nrecordar llamar\r\n\n");
  WriteIniSection(Base(), "M", {}, "INI");
  EXPECT_EQ(ReadBytes(File()), "[N]\n; mine\nrecordar llamar\r\n\n");
}

TEST_F(FilesIniTest, ErasingASectionErasesEveryCopy) {
  WriteBytes(File(),
             "[N]\r\nTITULO=PRIMERA copia\r\n[M]\r\nX=1\r\n[N]\r\nTITULO=SEGUNDA copia\r\n");
  EraseIniSection(Base(), "N", "INI");
  Lines sections;
  ReadIniSections(Base(), sections, "INI");
  EXPECT_EQ(sections, (Lines{"M"}));
  EXPECT_EQ(ReadBytes(File()), "[M]\r\nX=1\r\n");
}

}  // namespace
}  // namespace rz
