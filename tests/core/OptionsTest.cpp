/*
 * Tests the options file and the text forms it stores, using a temporary folder for each file
 * test. An OptionsFile is built from a base path, and its reads and writes go to that base with
 * ".OPC" added. Read and write results are checked against exact file bytes. Colours and fonts are
 * checked as text in both directions. Program and data folders are derived from the program file,
 * and the data folder falls back when the program folder cannot be written.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/errors/Errors.h"
#include "core/options/ColorText.h"
#include "core/options/FontText.h"
#include "core/options/Options.h"
#include "core/paths/AppPaths.h"
#include "support/TempDir.h"

namespace rz {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// With no file, every read returns its default, and reading must not create the file.
TEST(Options, DefaultsWithNoFile) {
  TempDir dir;
  OptionsFile options(dir.File("rezur"));
  const StartOptions o = options.ReadStartOptions(1024, 768);
  EXPECT_TRUE(o.openAtStart && o.openTodayOnly && o.edgeAttraction && o.showHints);
  EXPECT_TRUE(o.noteButtonsVisible && o.dateVisible && o.execButtonVisible &&
              o.foldersButtonVisible);
  EXPECT_FALSE(o.autoMenus);
  EXPECT_EQ(o.edgeMargin, 100);
  EXPECT_EQ(options.ReadToolbarPosition().x, 10);
  EXPECT_EQ(options.ReadToolbarPosition().y, 10);
  EXPECT_FALSE(options.ReadSortIcons());
  EXPECT_EQ(options.ReadMailSettings().host, "");
  EXPECT_EQ(options.ReadPaletteColor(3), kNoteYellow);
  EXPECT_EQ(options.ReadPasswordRecord(), "");
  EXPECT_FALSE(std::filesystem::exists(dir.File("rezur.OPC")));  // reading creates nothing
}

// The second and third arguments are the screen size. Empty, zero or non-numeric text gives 100.
// With a height of 768, "767" is kept but "768" and "5000" become 256.
TEST(Options, ReadingRules) {
  const struct {
    const char* campo;
    int margin;
  } margins[] = {{"", 100},    {"0", 100},   {"abc", 100}, {"5000", 256},
                 {"768", 256}, {"767", 767}, {"40", 40}};
  for (const auto& m : margins)
    EXPECT_EQ(EdgeMarginFromText(m.campo, 1024, 768), m.margin) << m.campo;

  TempDir dir;
  // The lower-case "s", the empty ATRACCION, the negative POSX and the non-numeric POSY each test
  // one reading rule. The four COLORES entries give the same red as a name, as $-hexadecimal and
  // as decimal, and then as an unknown name.
  WriteBytes(dir.File("rezur.OPC"),
             "[INICIO]\r\nABRIRPOSIT=s\r\nATRACCION=\r\nCAMPO=5000\r\nACTIVARMENUAUTO=S\r\n"
             "[POSICION]\r\nPOSX=-300\r\nPOSY=abc\r\n[GENERAL]\r\nSortIcons=si\r\n"
             "[COLORES]\r\n001=clRed\r\n002=$000000FF\r\n003=255\r\n004=rojo\r\n");
  OptionsFile options(dir.File("rezur"));
  const StartOptions o = options.ReadStartOptions(1024, 768);
  EXPECT_FALSE(o.openAtStart);     // "s" is not "S"
  EXPECT_FALSE(o.edgeAttraction);  // present but empty reads as no
  EXPECT_TRUE(o.autoMenus);
  EXPECT_EQ(o.edgeMargin, 256);
  EXPECT_EQ(options.ReadToolbarPosition().x, -300);
  EXPECT_EQ(options.ReadToolbarPosition().y, 10);
  EXPECT_TRUE(options.ReadSortIcons());
  for (int button : {1, 2, 3}) EXPECT_EQ(options.ReadPaletteColor(button), clRed);
  // An unknown colour name throws instead of falling back to the default colour.
  EXPECT_THROW(options.ReadPaletteColor(4), EConvertError);
}

TEST(Options, WritesInTheStatedOrder) {
  TempDir dir;
  OptionsFile options(dir.File("rezur"));
  StartOptions o;
  o.edgeMargin = 40;
  o.autoMenus = true;
  // Every [INICIO] key is written, in a fixed order, including the fields left at their defaults.
  options.WriteStartOptions(o);
  options.WriteToolbarPosition({12, -4});
  options.WriteMailSettings({"smtp.example", "yo@example", "Yo", ""});
  // Button 3 is written as key "003", with its value as $ and eight hexadecimal digits.
  options.WritePaletteColor(3, 0x00DBFFFF);
  EXPECT_EQ(ReadBytes(dir.File("rezur.OPC")),
            "[INICIO]\r\nABRIRPOSIT=S\r\nABRIRPOSITDELDIA=S\r\nATRACCION=S\r\nCAMPO=40\r\n"
            "MOSTRARAYUDA=S\r\nBOTONESVISIBLES=S\r\nFECHAVISIBLE=S\r\nACTIVAREXES=S\r\n"
            "ACTIVARFOLDERS=S\r\nACTIVARMENUAUTO=S\r\n"
            "[POSICION]\r\nPOSX=12\r\nPOSY=-4\r\n"
            "[MAILOUT]\r\nHost=smtp.example\r\nEMail=yo@example\r\nName=Yo\r\nPort=\r\n"
            "[COLORES]\r\n003=$00DBFFFF\r\n");
  // With true as the second argument, the words are "Si" and "No".
  EXPECT_EQ(BoolToString(true, true), "Si");
  EXPECT_EQ(BoolToString(false, true), "No");
  EXPECT_FALSE(StringToBool(""));
}

TEST(ColorText, NamesHexadecimalAndDecimal) {
  EXPECT_EQ(ColorToString(255), "clRed");
  EXPECT_EQ(ColorToString(0x00DBFFFF), "$00DBFFFF");
  // 0x80000008 reads back from "clWindowText", yet it is written in hexadecimal, not by name.
  EXPECT_EQ(ColorToString(0x80000008), "$80000008");
  const struct {
    const char* text;
    TColor color;
  } cases[] = {{"clLime", 65280},
               {"CLLIME", 65280},
               {"65280", 65280},
               {"$0000FF00", 65280},
               {"clWindowText", 0x80000008},
               {"clInfoBk", 0x80000018},
               {"clNone", 0x1FFFFFFF},
               {"-2147483640", 0x80000008},
               {"clscrollbar", 0x80000000}};
  // Names match in any letter case. Negative decimals are taken as 32-bit values, so -2147483640
  // is 2^32 - 2147483640 = 0x80000008.
  for (const auto& c : cases) EXPECT_EQ(StringToColor(c.text), c.color) << c.text;
  for (const char* bad : {"", "verde", "$GG", "cl"})
    EXPECT_THROW(StringToColor(bad), EConvertError);
}

TEST(FontText, StringFormAndStyleBits) {
  FontSpec font;
  font.bold = true;
  // The form is name/color/size/style. The default colour is written in decimal, and bold alone
  // gives style 1.
  EXPECT_EQ(FontToString(font), "Arial/-2147483640/9/1");

  FontSpec read;
  StringToFont("Liberation Serif/255/14/10", read);
  EXPECT_EQ(read.name, "Liberation Serif");
  EXPECT_EQ(read.color, 255);
  EXPECT_EQ(read.size, 14);
  // Style 10 is 8 + 2, which sets italic and strikeOut, as the next line checks.
  EXPECT_EQ(FontStyleToInt(read), 10);
  EXPECT_TRUE(read.italic && read.strikeOut && !read.bold && !read.underline);

  FontSpec unchanged = read;
  // Empty text leaves every field as it was.
  StringToFont("", unchanged);
  EXPECT_EQ(FontToString(unchanged), FontToString(read));

  FontSpec partial;
  // Fields are applied in order: the name and the colour ($FF is 255) are set before "big" fails
  // as a size.
  EXPECT_THROW(StringToFont("Courier/$FF/big/0", partial), EConvertError);
  EXPECT_EQ(partial.name, "Courier");  // fields before the bad one were applied
  EXPECT_EQ(partial.color, 255);
}

TEST(AppPaths, FromTheProgramFile) {
  // Only the last extension is removed, and the folder keeps its trailing slash.
  const AppPaths p = AppPathsFromProgramFile("/opt/prog/notas.old.exe");
  EXPECT_EQ(p.appDir, "/opt/prog/");
  EXPECT_EQ(p.appBaseName, "notas.old");
  EXPECT_EQ(AppPathsFromProgramFile("/usr/bin/rezur").BasePath() + ".OPC", "/usr/bin/rezur.OPC");
}

TEST(AppPaths, DataFolderFallsBackWhenTheProgramFolderCannotBeWritten) {
  TempDir dir;
  // A writable program folder is used as it is. Otherwise the fallback is created with owner-only
  // permissions and returned with a slash added.
  EXPECT_EQ(ChooseDataDir(dir.Path() + "/", dir.File("unused")), dir.Path() + "/");
  const std::string fallback = dir.File("data/rezur-zelvano");
  EXPECT_EQ(ChooseDataDir("/nonexistent/program/", fallback), fallback + "/");
  EXPECT_EQ(std::filesystem::status(fallback).permissions(), std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace rz
