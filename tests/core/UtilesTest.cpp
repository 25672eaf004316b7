#include <gtest/gtest.h>

#include "core/errors/Errors.h"
#include "core/text/Convert.h"
#include "core/text/Cp1252.h"
#include "core/text/Utiles.h"

namespace rz {
namespace {

TEST(Utiles, PaddingAndReplacing) {
  EXPECT_EQ(PadLeft("42", 4), "  42");
  EXPECT_EQ(PadLeft("12345", 3), "123");
  EXPECT_EQ(PadLeftZeros("7", 3), "007");
  EXPECT_EQ(PadLeftZeros("1 2", 5), "00102");
  EXPECT_EQ(ReplaceChar("a-b-c", '-', '+'), "a+b+c");
  EXPECT_EQ(ReplaceText("ab<<crcf>>cd<<CRCF>>", "<<CRCF>>", "\r\n", true), "ab\r\ncd\r\n");
  EXPECT_EQ(ReplaceText("ab<<crcf>>", "<<CRCF>>", "\r\n", false), "ab<<crcf>>");
  EXPECT_EQ(ReplaceText("aXa", "x", "X", true), "aXa");  // equal ignoring case: unchanged
  EXPECT_EQ(ReplaceText("", "a", "b", false), "");
}

TEST(Utiles, UpperCaseCoversWindows1252Letters) {
  EXPECT_EQ(UpperCase("ma\xF1"
                      "ana \xE1\xE9\xED\xF3\xFA\xFC \x9A\x9C\x9E\xFF \xF7"),
            "MA\xD1"
            "ANA \xC1\xC9\xCD\xD3\xDA\xDC \x8A\x8C\x8E\x9F \xF7");
  EXPECT_EQ(PosNoCase("\xC9XITO", "un \xE9xito"), 4u);
  EXPECT_EQ(PosNoCase("zz", "abc"), 0u);
}

TEST(Utiles, NextTokenTakesTextBeforeTheSeparator) {
  std::string source = "POSX=10";
  EXPECT_EQ(NextToken(source, "=", true), "POSX");
  EXPECT_EQ(source, "10");

  source = "=a==b";  // one leading separator is dropped, a doubled one gives an empty token
  EXPECT_EQ(NextToken(source, "=", false), "a");
  EXPECT_EQ(source, "=b");
  EXPECT_EQ(NextToken(source, "=", false), "b");
  EXPECT_EQ(source, "");
  source = "==b";
  EXPECT_EQ(NextToken(source, "=", false), "");
  EXPECT_EQ(source, "b");

  source = " key  AND value ";  // separator found ignoring case
  EXPECT_EQ(NextToken(source, "and", true), "key");
  EXPECT_EQ(source, " value ");
}

TEST(Utiles, NextFieldSkipsEmptyFieldsAndHasNoLengthLimit) {
  std::string source = "Arial/-2147483640/9/0";
  EXPECT_EQ(NextField(source, "/", false), "Arial");
  EXPECT_EQ(NextField(source, "/", false), "-2147483640");
  EXPECT_EQ(NextField(source, "/", false), "9");
  EXPECT_EQ(NextField(source, "/", false), "0");
  EXPECT_EQ(source, "");

  source = "a//b";
  EXPECT_EQ(NextField(source, "/", false), "a");
  EXPECT_EQ(NextField(source, "/", false), "b");

  const std::string longField(1000, 'x');
  source = longField + ";rest";
  EXPECT_EQ(NextField(source, ";,", true), longField);
  EXPECT_EQ(source, "rest");
}

TEST(Utiles, IsAllDigits) {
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
  for (const char* bad : {"", "abc", "12 ", "1.5", "$", "2147483648", "$1FFFFFFFF", "-"})
    EXPECT_THROW(StrToInt(bad), EConvertError) << bad;
  EXPECT_EQ(StrToIntDef("x", 9), 9);
}

TEST(Cp1252, AccentsAndEuroAreSingleBytes) {
  EXPECT_EQ(Utf8ToCp1252("Mi\u00E9rcoles \u20AC \u00F1"), "Mi\xE9rcoles \x80 \xF1");
  EXPECT_EQ(Cp1252ToUtf8("Mi\xE9rcoles \x80 \xF1"), "Mi\u00E9rcoles \u20AC \u00F1");
}

TEST(Cp1252, CharactersOutsideTheCodePageSurviveARoundTrip) {
  const std::string utf8 = "caf\u00E9 \u4E2D\u6587 \U0001F600 \u03A9";
  const std::string stored = Utf8ToCp1252(utf8);
  EXPECT_EQ(stored, "caf\xE9 <<U+4E2D>><<U+6587>> <<U+1F600>> <<U+03A9>>");
  EXPECT_EQ(Cp1252ToUtf8(stored), utf8);
  // Text that only looks like an escape of a storable character stays as typed.
  EXPECT_EQ(Cp1252ToUtf8("<<U+0041>> <<U+ZZ>> <<U+D800>>"), "<<U+0041>> <<U+ZZ>> <<U+D800>>");
  // Every byte maps to a character and back.
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

}  // namespace
}  // namespace rz
