/*
 * These tests check the scrambling layer only through its results. EncryptText and DecryptText
 * must undo each other for every key and length, and EncryptToHex and DecryptFromHex add a hex
 * form on top of them. PositionMask is a change that depends only on each byte's position, and it
 * is also tested on its own. The hex test shows the order of the layers: the position mask, the
 * inner key, the caller's key, the position mask again, and then two hex digits per byte. Other
 * tests pin hand-worked outputs, where the key stream stops and only the mask applies, and how
 * damaged hex is rejected.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/errors/Errors.h"
#include "core/scramble/Scramble.h"

namespace rz {
namespace {

// Bytes of every value, zeros included, varying with the seed.
std::string SampleText(std::size_t length, unsigned seed) {
  std::string text(length, '\0');
  for (std::size_t i = 0; i < length; ++i) {
    // Masking with 0xFF keeps the low byte before the narrowing cast. For example, i = 1 and seed
    // = 1 give 131 + 17 + 0 = 148. The seed shifts the whole sequence, so each key gets its own
    // text.
    text[i] = static_cast<char>((i * 131 + seed * 17 + (i >> 3)) & 0xFF);
  }
  return text;
}

// The keys cover zero, a lone low byte, a lone high byte, both sides of the sign bit, all ones and
// the program's named keys.
constexpr std::uint16_t Keys[] = {
    0, 1, 0x00FF, 0x0100, 0x7FFF, 0x8000, 0xFFFF, 12345, InnerKey, PasswordRecordKey, LiteralKey};

TEST(Scramble, EncryptTextIsUndoneForEveryLengthAndKey) {
  for (const std::uint16_t key : Keys) {
    // Lengths up to 600 pass 256 and 512, where the count of key-streamed bytes starts again from
    // zero.
    for (std::size_t length = 0; length <= 600; ++length) {
      const std::string text = SampleText(length, key);
      const std::string scrambled = EncryptText(text, key);
      // ASSERT stops at the first failing length, so one bad key reports once instead of 601
      // times.
      ASSERT_EQ(scrambled.size(), length);
      ASSERT_EQ(DecryptText(scrambled, key), text) << "length " << length << " key " << key;
    }
  }
  const std::string zeros(300, '\0');
  EXPECT_EQ(DecryptText(EncryptText(zeros, 0xBEEF), 0xBEEF), zeros);
}

TEST(Scramble, HexFormIsUndoneForEveryLengthAndKey) {
  for (const std::uint16_t key : Keys) {
    for (std::size_t length = 0; length <= 600; ++length) {
      // The sum is computed as unsigned, so key 0xFFFF gives seed 65536 rather than wrapping to 0.
      // The text also differs from the first test's text for the same key.
      const std::string text = SampleText(length, key + 1u);
      const std::string hex = EncryptToHex(text, key, InnerKey);
      // Each byte becomes exactly two upper-case hex digits, with nothing between pairs.
      ASSERT_EQ(hex.size(), 2 * length);
      ASSERT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos) << hex;
      ASSERT_EQ(DecryptFromHex(hex, key), text) << "length " << length << " key " << key;
    }
  }
}

TEST(Scramble, KeyStreamFollowsTheRegisterArithmetic) {
  // Worked by hand: 'A' ^ 0x01 = 0x40; register (0x0100 + 0x40) * 7524 + 36902
  // = 0x4D26 (mod 65536); 'B' ^ 0x4D = 0x0F. Positions 1 and 2 are not masked.
  EXPECT_EQ(EncryptText("AB", 0x0100), std::string("\x40\x0F"));
  // With a key whose high byte is 0 the first byte passes unchanged.
  EXPECT_EQ(EncryptText("Zulu", 0x00AB)[0], 'Z');
  EXPECT_EQ(EncryptText("", 0x1234), "");
  EXPECT_EQ(DecryptText("", 0x1234), "");
}

TEST(Scramble, PositionMaskDependsOnPositionOnly) {
  const std::string zeros(600, '\0');
  // On zeros, each output byte shows what its position alone contributes.
  const std::string mask = PositionMask(zeros);
  const std::pair<std::size_t, int> expected[] = {{1, 0x00},   {15, 0x00},  {16, 0x01}, {255, 0x0F},
                                                  {256, 0x01}, {511, 0x01}, {512, 0x02}};
  for (const auto& [position, value] : expected) {
    // Positions are counted from 1, so position p is read at index p - 1.
    EXPECT_EQ(static_cast<unsigned char>(mask[position - 1]), value) << "position " << position;
  }
  const std::string text = SampleText(600, 7);
  // Applying the mask twice gives back the input, which is why one function serves both
  // directions.
  EXPECT_EQ(PositionMask(PositionMask(text)), text);
  EXPECT_EQ(PositionMask(""), "");
}

TEST(Scramble, OnlyLengthModulo256BytesGoThroughTheKeyStream) {
  const std::string text256 = SampleText(256, 3);
  // At length 256 the key stream takes 256 mod 256 = 0 bytes, so every key gives the bare mask.
  for (const std::uint16_t key : Keys) EXPECT_EQ(EncryptText(text256, key), PositionMask(text256));

  const std::string text300 = SampleText(300, 4);
  const std::string scrambled = EncryptText(text300, 0xC0DE);
  const std::string masked = PositionMask(text300);
  // 300 mod 256 = 44. The first 44 bytes go through the key stream and differ from the mask, while
  // bytes 45 to 300 only get the mask.
  EXPECT_NE(scrambled.substr(0, 44), masked.substr(0, 44));
  EXPECT_EQ(scrambled.substr(44), masked.substr(44));
  EXPECT_EQ(DecryptText(scrambled, 0xC0DE), text300);
}

TEST(Scramble, HexFormIsLowDigitFirst) {
  const std::uint16_t key = 0x4242;
  const std::string bytes("\x3A\x05\xFF", 3);
  // Running the decoding layers backwards over the wanted bytes builds a plain text whose encoding
  // must end in 3A 05 FF before the hex step.
  const std::string plain =
      PositionMask(DecryptText(DecryptText(PositionMask(bytes), key), InnerKey));
  // Each byte's low digit comes first: 0x3A gives "A3", 0x05 gives "50" and 0xFF gives "FF".
  EXPECT_EQ(EncryptToHex(plain, key, InnerKey), "A350FF");
  EXPECT_EQ(DecryptFromHex("A350FF", key), plain);
  // Lower-case digits are accepted on input, even though output is always upper case.
  EXPECT_EQ(DecryptFromHex("a350ff", key), plain);
  EXPECT_EQ(EncryptToHex("", key, InnerKey), "");
  EXPECT_EQ(DecryptFromHex("", key), "");
}

TEST(Scramble, DecryptFromHexRejectsTextThatIsNotHexadecimal) {
  // A digit without its pair is a damaged text, never a shorter one.
  const std::string hex = EncryptToHex("secreto", 999, InnerKey);
  // The bad texts cover odd lengths, letters beyond F, a blank, a "0x" prefix, NUL bytes and the
  // UTF-8 bytes of an accented letter.
  const std::string bad[] = {
      "G1",         "1G",      "A3 0",    "0x", "--",         std::string("\0\0", 2),
      "A3\xC3\xA9", hex + "7", hex + "Z", "5",  hex.substr(1)};
  for (const std::string& text : bad) {
    EXPECT_THROW(DecryptFromHex(text, 1), EConvertError) << text;
  }
  try {
    DecryptFromHex("A3ZZ", 1);
    FAIL();
  } catch (const EConvertError& error) {
    // The error message quotes the pair that failed, so a damaged stored value can be found.
    EXPECT_NE(std::string(error.what()).find("ZZ"), std::string::npos) << error.what();
  }
}

TEST(Scramble, EncipheredLiteralsGiveTheirTexts) {
  EXPECT_EQ(ToolbarCaption(), "Rezur Zelvano");
  EXPECT_EQ(NoteWindowCaption(), "Rezur");
  EXPECT_EQ(MakerWebAddress(), "https://rezur-zelvano.example/");
}

}  // namespace
}  // namespace rz
