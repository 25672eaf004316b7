/*
 * Exercises the launcher's building blocks. Favourites lines parse into an alias and a path, are
 * written with CRLF, and load and save as files under size and encoding rules. The grid grows to
 * fit its rows, and dropped paths become entries. Row labels and keys invert each other, icons are
 * numbered in order of first use, and the launch way is chosen. Text files are read through
 * encoding detection and a UTF-8 check.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/errors/Errors.h"
#include "core/launcher/FavouritesGrid.h"
#include "core/launcher/FavouritesList.h"
#include "core/launcher/IconOrder.h"
#include "core/launcher/LaunchWay.h"
#include "core/launcher/LauncherKeys.h"
#include "core/text/TextDetect.h"
#include "core/text/TextFile.h"
#include "support/TempDir.h"

namespace rz {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// The alias is the text before the first bar, trimmed, and the path is everything after it,
// untrimmed. A line with no bar is all alias and no path. Leading bars are dropped and the rest is
// parsed again, so "||a|/x" gives a and /x.
TEST(FavouritesListTest, ReadsALineAsAliasAndPath) {
  const struct {
    std::string line, alias, path;
  } cases[] = {
      {"M\xFAsica|D:\\M\xFAsica", "M\xFAsica", "D:\\M\xFAsica"},
      {"  M\xFAsica \t|D:\\M\xFAsica", "M\xFAsica", "D:\\M\xFAsica"},
      {"D:\\M\xFAsica", "D:\\M\xFAsica", ""},
      {"|/home/ana", "/home/ana", ""},
      {"||a|/x", "a", "/x"},
      {"Uno|/a|b ", "Uno", "/a|b "},  // further bars and blanks stay in the path
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseFavouriteLine(c.line), (FavouriteEntry{c.alias, c.path})) << c.line;
  }
}

// CRLF, a lone CR and a lone LF each end a line, and a last line with no ending is still read.
// Writing puts CRLF after every entry and keeps blanks as they are.
TEST(FavouritesListTest, ReadsEveryLineEndAndWritesCrLf) {
  const FavouritesList list = ParseFavourites("a|1\r\nb|2\rc|3\nd|4");
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[3], (FavouriteEntry{"d", "4"}));
  EXPECT_EQ(FormatFavourites({{"a", "1"}, {" b ", " 2"}}), "a|1\r\n b | 2\r\n");
}

// UTF-8 input is turned into the single-byte form that entries hold, and a leading UTF-8
// byte-order mark is dropped rather than joining the alias.
TEST(FavouritesListTest, UnicodeTextWrittenElsewhereReadsAsItsCharacters) {
  EXPECT_EQ(ParseFavourites("M\xC3\xBAsica|/m\xC3\xBAsica\n")[0],
            (FavouriteEntry{"M\xFAsica", "/m\xFAsica"}));
  EXPECT_EQ(ParseFavourites("\xEF\xBB\xBFUno|/a")[0], (FavouriteEntry{"Uno", "/a"}));
}

TEST(FavouritesListTest, WhatIsWrittenReadsBackAsTheSameList) {
  // Windows-1252 text whose bytes are also UTF-8 ("\xC3\xA9" is "Ã©") or
  // begin with its mark ("ï»¿") is written as UTF-8 so it reads back whole;
  // any other text stays in Windows-1252, as the Windows program writes it.
  const std::vector<std::pair<FavouritesList, bool>> cases = {
      {{{"M\xFAsica", "/home/ana/M\xFAsica"}}, false},
      {{{"M\xC3\xA9xico", "/srv"}}, true},
      {{{"\xEF\xBB\xBFInicio", "/"}, {"b", "c"}}, true},
      {{{"", "/sin/alias"}, {"", ""}}, false},  // a blank alias keeps its path
  };
  for (const auto& [list, asUtf8] : cases) {
    const std::string written = FormatFavourites(list);
    EXPECT_EQ(ParseFavourites(written), list) << written;
    // starts_with the byte-order mark tells whether the list was written as UTF-8.
    EXPECT_EQ(written.starts_with("\xEF\xBB\xBF"), asUtf8) << written;
  }
}

// The Programs kind maps the base name to the .ese extension. A missing file loads as an empty
// list, and an empty list saves as zero bytes. Writing into a missing folder throws EWriteError,
// and loading a directory throws EReadError.
TEST(FavouritesListTest, FilesLoadAndSaveWhole) {
  test::TempDir dir;
  const std::string file = FavouritesFileName(dir.File("rezur"), FavouritesKind::Programs);
  EXPECT_EQ(file, dir.File("rezur.ese"));
  EXPECT_TRUE(LoadFavourites(file).empty());
  SaveFavourites(file, {{"Uno", "/a"}, {"Dos", "/b"}});
  EXPECT_EQ(ReadBytes(file), "Uno|/a\r\nDos|/b\r\n");
  EXPECT_EQ(LoadFavourites(file).size(), 2u);
  SaveFavourites(file, {});
  EXPECT_EQ(ReadBytes(file), "");
  EXPECT_THROW(SaveFavourites(dir.File("no/such/folder.fol"), {}), EWriteError);
  EXPECT_THROW(LoadFavourites(dir.Path()), EReadError);
}

// Ten thousand long lines plus a last line holding NUL and high bytes must all load. The NUL byte
// survives inside the last path, so parsing does not stop at NUL.
TEST(FavouritesListTest, LargeOrOddFilesLoadWithoutHarm) {
  test::TempDir dir;
  std::string bytes;
  for (int i = 0; i < 10000; ++i)
    bytes += std::string(300, 'a') + "|" + "/p" + std::to_string(i) + "\r\n";
  bytes += std::string("\x00\xFF\x81|\x80\x00", 6);
  WriteBytes(dir.File("l.fol"), bytes);
  const FavouritesList list = LoadFavourites(dir.File("l.fol"));
  ASSERT_EQ(list.size(), 10001u);
  EXPECT_EQ(list[9999].path, "/p9999");
  EXPECT_EQ(list[10000].path, std::string("\x80\x00", 2));
}

TEST(FavouritesListTest, AListFarTooLargeIsRefusedUnread) {
  test::TempDir dir;
  WriteBytes(dir.File("l.fol"), "Uno|/a\r\n");
  // resize_file makes a 1 GiB file without writing its bytes, and LoadFavourites must refuse it by
  // size rather than reading it.
  std::filesystem::resize_file(dir.File("l.fol"), std::uintmax_t{1} << 30);  // sparse
  EXPECT_THROW(LoadFavourites(dir.File("l.fol")), EReadError);
}

// Entries that fit leave the rows alone: 49 entries keep 50 rows, and 50 entries grow to 50 + 20 =
// 70. When a path is being dropped, one free row is needed, so 48 entries fit in 50 while 49 grow
// to 49 + 20 = 69.
TEST(FavouritesGridTest, AGridGrowsByTwentyOnlyWhenTheEntriesDoNotFit) {
  EXPECT_EQ(GridRowsFor(50, kGridRows), 70);
  EXPECT_EQ(GridRowsFor(49, kGridRows), 50);
  EXPECT_EQ(GridRowsFor(48, kGridRows, true), 50);
  EXPECT_EQ(GridRowsFor(49, kGridRows, true), 69);  // a dropped path always finds a row
}

// Rows whose path is empty or blank are dropped. A blank alias takes the path as it stands,
// trailing blank included, while other aliases keep their blanks.
TEST(FavouritesGridTest, SaveKeepsRowsWithAPathInOrder) {
  const FavouritesList kept = KeptRows(
      {{"", ""}, {"Uno", "/a"}, {"Sin ruta", "  "}, {"", ""}, {"   ", "/b "}, {" Tres ", "/c"}});
  EXPECT_EQ(kept, (FavouritesList{{"Uno", "/a"}, {"/b ", "/b "}, {" Tres ", "/c"}}));
}

// For the Folders kind, a dropped file becomes its parent folder with a trailing slash, aliased by
// the folder's name. A folder keeps its path as given, and the root keeps "/" as its alias. For
// Programs, a file stays itself and is aliased by its file name.
TEST(FavouritesGridTest, DroppedPathsBecomeEntries) {
  const struct {
    std::string path;
    FavouritesKind kind;
    bool isFile;
    FavouriteEntry entry;
  } cases[] = {
      {"/Datos/informe.txt", FavouritesKind::Folders, true, {"Datos", "/Datos/"}},
      {"/Datos/Makefile", FavouritesKind::Folders, true, {"Datos", "/Datos/"}},
      {"/Datos", FavouritesKind::Folders, false, {"Datos", "/Datos"}},
      {"/Datos.d/", FavouritesKind::Folders, false, {"Datos.d", "/Datos.d/"}},
      {"/", FavouritesKind::Folders, false, {"/", "/"}},
      {"/Prog/app.exe", FavouritesKind::Programs, true, {"app.exe", "/Prog/app.exe"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EntryForDroppedPath(c.path, c.kind, c.isFile), c.entry) << c.path;
}

// Rows 0 to 9 are labelled with digits and rows 10 to 35 with letters, each padded to three
// characters; from 36 on there is no label. ItemPrefix adds ") " after the key.
TEST(LauncherKeysTest, LabelsPrefixesAndKeysAgree) {
  EXPECT_EQ(RowLabel(0), "  0");
  EXPECT_EQ(RowLabel(9), "  9");
  EXPECT_EQ(RowLabel(10), "  A");
  EXPECT_EQ(RowLabel(35), "  Z");
  EXPECT_EQ(RowLabel(36), "");
  EXPECT_EQ(ItemPrefix(12), "C)  ");
  EXPECT_EQ(ItemPrefix(36), "");
  // EntryForKey must invert the key of every keyed entry.
  for (int i = 0; i < kKeyedEntries; ++i) EXPECT_EQ(EntryForKey(ItemPrefix(i)[0]), i);
  // Keys match in either case, so 'c' finds entry 12 like 'C'. Any other byte gives -1.
  EXPECT_EQ(EntryForKey('c'), 12);
  EXPECT_EQ(EntryForKey('-'), -1);
  EXPECT_EQ(EntryForKey('\xF1'), -1);
}

// Add returns the index an icon got the first time it was seen, and a different size prefix counts
// as a new icon. SortedByIcon orders entry indices by icon index with ties kept in order:
// {1,0,-1,1,0} gives -1 at 2, then 0 at 1 and 4, then 1 at 0 and 3.
TEST(IconOrderTest, EachIconOnceAndEntriesSortedByIt) {
  IconOrder icons;
  EXPECT_EQ(icons.Add("16x16:A"), 0);
  EXPECT_EQ(icons.Add("16x16:B"), 1);
  EXPECT_EQ(icons.Add("16x16:A"), 0);
  EXPECT_EQ(icons.Add("32x32:A"), 2);
  EXPECT_EQ(icons.Count(), 3);
  EXPECT_EQ(SortedByIcon({1, 0, -1, 1, 0}), (std::vector<int>{2, 1, 4, 0, 3}));
}

// Only an executable file without a .desktop extension starts directly; the extension is matched
// in any case. A .EXE file that is not executable still opens through the desktop.
TEST(LaunchWayTest, ProgramFilesStartDirectlyEverythingElseOpens) {
  EXPECT_EQ(LaunchWayFor("/usr/bin/true", true), LaunchWay::StartProgram);
  EXPECT_EQ(LaunchWayFor("/home/a/notas.txt", false), LaunchWay::OpenWithDesktop);
  EXPECT_EQ(LaunchWayFor("/home/a/app.DESKTOP", true), LaunchWay::OpenWithDesktop);
  EXPECT_EQ(LaunchWayFor("/home/a/APP.EXE", false), LaunchWay::OpenWithDesktop);
}

// A UTF-8 file and a Windows-1252 file with the same text read as the same single-byte string.
// Binary content, a file past kLargestTextFile, a directory and a missing file each throw
// EReadError.
TEST(TextFileTest, TextIsDetectedAndWhatIsNotTextIsRefused) {
  test::TempDir dir;
  WriteBytes(dir.File("utf8.txt"), "Canci\xC3\xB3n\r\n");
  WriteBytes(dir.File("ansi.txt"), "Canci\xF3n\r\n");
  EXPECT_EQ(ReadTextFile(dir.File("utf8.txt")), "Canci\xF3n\r\n");
  EXPECT_EQ(ReadTextFile(dir.File("ansi.txt")), "Canci\xF3n\r\n");
  WriteBytes(dir.File("bin"), std::string("ELF\x00\x01", 5));
  WriteBytes(dir.File("big.txt"), std::string(kLargestTextFile + 1, 'a'));
  for (const std::string& refused :
       {dir.File("bin"), dir.File("big.txt"), dir.Path(), dir.File("missing.txt")})
    EXPECT_THROW(ReadTextFile(refused), EReadError) << refused;
}

// Two-, three- and four-byte sequences are accepted. A truncated sequence, an overlong form, a
// surrogate, a code point past the Unicode limit and a lead byte followed by ASCII are refused.
TEST(TextDetectTest, ValidUtf8) {
  EXPECT_TRUE(IsValidUtf8("a\xC3\xB3\xE2\x82\xAC\xF0\x9F\x98\x80"));
  for (const char* bad : {"\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF3n"})
    EXPECT_FALSE(IsValidUtf8(bad)) << bad;
}

}  // namespace
}  // namespace rz
