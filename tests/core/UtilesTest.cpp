/*
 * These tests pin the text helpers that the program uses to parse and store values. They cover
 * padding and replacing, Windows-1252 upper-casing and case-blind search, splitting setting
 * strings into tokens and fields, and parsing integers in decimal and hex. The Cp1252 tests hold
 * the round trip in both directions. Characters outside the code page are written as <<U+...>>
 * escapes, and typed text that merely looks like an escape must come back as typed. Stored text of
 * any shape must also survive a trip through its Unicode form. Random texts built from escape
 * fragments, with fixed seeds, add to the hand-picked cases.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <random>

#include "core/errors/Errors.h"
#include "core/text/Convert.h"
#include "core/text/Cp1252.h"
#include "core/text/Utiles.h"

namespace rz {
namespace {

TEST(Utiles, PaddingAndReplacing) {
  EXPECT_EQ(PadLeft("42", 4), "  42");
  // PadLeft pads on the left, but a longer text is cut to its first n characters: "12345" at width
  // 3 gives "123".
  EXPECT_EQ(PadLeft("12345", 3), "123");
  EXPECT_EQ(ZeroPadded(7, 3), "007");
  // ZeroPadded never cuts, and the sign stays in front of the zeros: -7 at width 3 gives "-007".
  EXPECT_EQ(ZeroPadded(12345, 3), "12345");
  EXPECT_EQ(ZeroPadded(-7, 3), "-007");
  EXPECT_EQ(ZeroPadded(0, 0), "0");
  EXPECT_EQ(ReplaceChar("a-b-c", '-', '+'), "a+b+c");
  // With true the pattern matches ignoring case, so both spellings become CR LF. With false, the
  // lower-case spelling is left alone.
  EXPECT_EQ(ReplaceText("ab<<crcf>>cd<<CRCF>>", "<<CRCF>>", "\r\n", true), "ab\r\ncd\r\n");
  EXPECT_EQ(ReplaceText("ab<<crcf>>", "<<CRCF>>", "\r\n", false), "ab<<crcf>>");
  EXPECT_EQ(ReplaceText("aXa", "x", "X", true), "aXa");  // equal ignoring case: unchanged
  EXPECT_EQ(ReplaceText("", "a", "b", false), "");
}

TEST(Utiles, UpperCaseCoversWindows1252Letters) {
  // Lower-case Windows-1252 letters above 0x7F map to their upper forms, even pairs far apart such
  // as 0xFF to 0x9F. 0xF7 is no letter and stays as it is.
  EXPECT_EQ(UpperCase("ma\xF1"
                      "ana \xE1\xE9\xED\xF3\xFA\xFC \x9A\x9C\x9E\xFF \xF7"),
            "MA\xD1"
            "ANA \xC1\xC9\xCD\xD3\xDA\xDC \x8A\x8C\x8E\x9F \xF7");
  // Positions are 1-based. "un éxito" holds the needle from its fourth byte, matched across the
  // case of the accented letter.
  EXPECT_EQ(PosNoCase("\xC9XITO", "un \xE9xito"), 4u);
  EXPECT_EQ(PosNoCase("zz", "abc"), 0u);
  // 0 means not found, and this includes a needle longer than the text. An empty needle is found
  // at 1, even in empty text.
  EXPECT_EQ(PosNoCase("ABCD", "abc"), 0u);
  EXPECT_EQ(PosNoCase("", "abc"), 1u);
  EXPECT_EQ(PosNoCase("", ""), 1u);
}

TEST(Utiles, NextTokenTakesTextBeforeTheSeparator) {
  std::string source = "POSX=10";
  EXPECT_EQ(NextToken(source, "=", true), "POSX");
  // The token and its separator are both cut from the front of source.
  EXPECT_EQ(source, "10");

  source = "=a==b";  // one leading separator is dropped, a doubled one gives an empty token
  EXPECT_EQ(NextToken(source, "=", false), "a");
  // Only the separator after the token is consumed, so the second "=" stays at the front of what
  // remains.
  EXPECT_EQ(source, "=b");
  EXPECT_EQ(NextToken(source, "=", false), "b");
  EXPECT_EQ(source, "");
  source = "==b";
  EXPECT_EQ(NextToken(source, "=", false), "");
  EXPECT_EQ(source, "b");

  source = " key  AND value ";  // separator found ignoring case
  // The token comes back without its blanks, while the rest keeps its leading and trailing blanks.
  EXPECT_EQ(NextToken(source, "and", true), "key");
  EXPECT_EQ(source, " value ");
}

TEST(Utiles, NextFieldSkipsEmptyFieldsAndHasNoLengthLimit) {
  std::string source = "Arial/-2147483640/9/0";
  EXPECT_EQ(NextField(source, "/", false), "Arial");
  // Fields are returned as text, so a large negative number is not parsed or limited here.
  EXPECT_EQ(NextField(source, "/", false), "-2147483640");
  EXPECT_EQ(NextField(source, "/", false), "9");
  EXPECT_EQ(NextField(source, "/", false), "0");
  EXPECT_EQ(source, "");

  source = "a//b";
  EXPECT_EQ(NextField(source, "/", false), "a");
  // The empty field between the two slashes is skipped, not returned as "".
  EXPECT_EQ(NextField(source, "/", false), "b");

  const std::string longField(1000, 'x');
  source = longField + ";rest";
  // The 1000-character field comes back whole, and source keeps only the text after the separator.
  EXPECT_EQ(NextField(source, ";,", true), longField);
  EXPECT_EQ(source, "rest");
}

TEST(Utiles, IsAllDigits) {
  // An empty text counts as not all digits.
  EXPECT_FALSE(IsAllDigits(""));
  EXPECT_TRUE(IsAllDigits("007"));
  EXPECT_FALSE(IsAllDigits("1a"));
}

TEST(Convert, StrToIntForms) {
  const struct {
    const char* text;
    std::int32_t value;
  } cases[] = {{"0", 0},           {"-2147483640", -2147483640},
               {"$000000FF", 255}, {"$80000008", static_cast<std::int32_t>(0x80000008)},
               {" 42", 42},        {"+7", 7},
               {"0x1F", 31},       {"2147483647", 2147483647}};
  for (const auto& c : cases) EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
  // A trailing blank, a decimal point, a bare sign or prefix, and values past 32 bits all throw.
  // 2147483648 is one past INT32_MAX, and $1FFFFFFFF needs 33 bits.
  for (const char* bad : {"", "abc", "12 ", "1.5", "$", "2147483648", "$1FFFFFFFF", "-"})
    EXPECT_THROW(StrToInt(bad), EConvertError) << bad;
  // StrToIntDef returns the given default where StrToInt would throw.
  EXPECT_EQ(StrToIntDef("x", 9), 9);
}

TEST(Convert, HexDigitValueTakesBothLetterCases) {
  // The characters on each side of the ranges 0-9, A-F and a-f give -1, as do a blank, NUL and a
  // byte above 0x7F.
  const std::pair<char, int> cases[] = {{'0', 0},  {'9', 9},  {'A', 10},  {'f', 15},   {'F', 15},
                                        {'/', -1}, {':', -1}, {'@', -1},  {'G', -1},   {'`', -1},
                                        {'g', -1}, {' ', -1}, {'\0', -1}, {'\xC1', -1}};
  for (const auto& [c, value] : cases) EXPECT_EQ(HexDigitValue(c), value) << c;
}

TEST(Cp1252, AccentsAndEuroAreSingleBytes) {
  // é and ñ become the single bytes 0xE9 and 0xF1, and the euro sign becomes 0x80.
  EXPECT_EQ(Utf8ToCp1252("Mi\u00E9rcoles \u20AC \u00F1"), "Mi\xE9rcoles \x80 \xF1");
  EXPECT_EQ(Cp1252ToUtf8("Mi\xE9rcoles \x80 \xF1"), "Mi\u00E9rcoles \u20AC \u00F1");
}

TEST(Cp1252, CharactersOutsideTheCodePageSurviveARoundTrip) {
  const std::string utf8 = "caf\u00E9 \u4E2D\u6587 \U0001F600 \u03A9";
  const std::string stored = Utf8ToCp1252(utf8);
  // Each character outside the code page becomes <<U+hex>> in upper-case digits, padded to four: Ω
  // is <<U+03A9>>, and the emoji takes five digits.
  EXPECT_EQ(stored, "caf\xE9 <<U+4E2D>><<U+6587>> <<U+1F600>> <<U+03A9>>");
  EXPECT_EQ(Cp1252ToUtf8(stored), utf8);
  // Text that only looks like an escape of a storable character stays as typed.
  EXPECT_EQ(Cp1252ToUtf8("<<U+0041>> <<U+ZZ>> <<U+D800>>"), "<<U+0041>> <<U+ZZ>> <<U+D800>>");
  // Every byte maps to a character and back.
  std::string all;
  // The loop covers bytes 1 to 255, and each must convert to UTF-8 and back unchanged.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, TypedTextThatLooksLikeTheEscapeComesBackAsTyped) {
  const std::string texts[] = {
      "",
      "<<U+263A>>",
      "<<U+263a>>",
      "<<U+0041>>",
      "<<U+003C>>",
      "<<U+003C>><U+263A>>",
      "<<U+003C>><<U+263A>>",
      "<<<U+263A>>>",
      "<<U+<<U+263A>>>>",
      "<<U+263A>><<U+263A>>",
      "<<U+1F600>>",
      "<<U+10FFFF>>",
      "<<U+110000>>",
      "<<U+1234567>>",
      "<<U+D800>>",
      "<<U+ZZZZ>>",
      "<<U+",
      "<<U+263A",
      "<<U+263A>",
      "<<",
      "texto<<",
      "<U+263A>>",
      "<<CRCF>>",
      "<<U+263A>>\u263A☺",
      "☺<<U+263A>>☺",
      "<☺<U+263A>>",
      "<<U+263A>>😀<<U+1F600>>",
      "😀𐀀􏿿�￿",
      "Miércoles <<U+00E9>> € <<U+20AC>>",
  };
  for (const std::string& text : texts) {
    const std::string stored = Utf8ToCp1252(text);
    EXPECT_EQ(Cp1252ToUtf8(stored), text) << "stored as " << stored;
  }
  // Texts made of the escape's own pieces, at random but the same each run.
  const std::string pieces[] = {"<", ">", "U", "+", "0", "3", "C", "2", "6", "A", "\u263A", "<<U+"};
  // The fixed seed gives the same sequence on every run, so a failure can be repeated.
  std::mt19937 random(20240601);
  for (int run = 0; run < 20000; ++run) {
    std::string text;
    // Each text has between 0 and 15 pieces.
    const int count = static_cast<int>(random() % 16);
    for (int i = 0; i < count; ++i) text += pieces[random() % std::size(pieces)];
    ASSERT_EQ(Cp1252ToUtf8(Utf8ToCp1252(text)), text) << "stored as " << Utf8ToCp1252(text);
  }
  // Bytes that are not UTF-8 (here an encoded surrogate) are stored as U+FFFD.
  EXPECT_EQ(Cp1252ToUtf8(Utf8ToCp1252("a\xED\xA0\x80z")), "a\uFFFD\uFFFD\uFFFDz");
  // Only the "<" that would begin an escape is itself escaped.
  EXPECT_EQ(Utf8ToCp1252("<<U+263A>>"), "<<U+003C>><U+263A>>");
  // None of these begin a well-formed escape, so no "<" needs escaping.
  EXPECT_EQ(Utf8ToCp1252("<<U+ZZZZ>> << <U+263A>>"), "<<U+ZZZZ>> << <U+263A>>");
}

// Files written by hand or by other programs hold any text; read as Unicode
// (a UTF-8 file, the user interface) and stored again, it must not change.
TEST(Cp1252, StoredTextComesBackFromItsUnicodeForm) {
  // These stored texts are not in the form Utf8ToCp1252 writes, yet reading them and storing them
  // again must change nothing.
  const std::string stored[] = {
      "<<U+0EEEEE>>",           "<<U+0263A>>",
      "<<U+01F600>>",           "<<U+003C>><U+0263A>>",
      "<<U+003C>><U+003C>>",    "<<U+003C>><U+003C>><U+263A>>",
      "<<U+003C>><U+ZZ",        "<<U+003C>><<U+263A>>",
      "<<U+003C>><U+0041>>",    "<<U+003C>><U+003C>><U+0041>>",
  };
  for (const std::string& text : stored) EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(text)), text) << text;
  // Fragments such as "<U+00" build near-escapes with leading zeros and broken ends.
  const std::string pieces[] = {"<", ">", "U", "+", "0", "3", "C", "E", "6", "A", "<<U+", "<U+00"};
  std::mt19937 random(20261213);
  for (int run = 0; run < 20000; ++run) {
    std::string text;
    const int count = static_cast<int>(random() % 16);
    for (int i = 0; i < count; ++i) text += pieces[random() % std::size(pieces)];
    ASSERT_EQ(Utf8ToCp1252(Cp1252ToUtf8(text)), text) << "read as " << Cp1252ToUtf8(text);
  }
}

}  // namespace
}  // namespace rz
