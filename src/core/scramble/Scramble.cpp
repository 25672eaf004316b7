/*
 * Implements the scrambling layers and the hexadecimal text form on top of them. EncryptText runs
 * a key stream over the first length-mod-256 bytes, XORing each byte with the register's high
 * byte, and then masks by position; DecryptText undoes the mask first and then the stream.
 * EncryptToHex and DecryptFromHex wrap two such passes between two more position masks, in mirror
 * order. The literal accessors unscramble fixed byte arrays under LiteralKey on every call.
 */
#include "core/scramble/Scramble.h"

#include <array>

#include "core/errors/Errors.h"
#include "core/text/Convert.h"

namespace rz {
namespace {

std::uint8_t MaskAt(std::size_t position) {
  // Positions 1 to 15 give 0, 16 gives 1 and 255 gives 15; from 256 on, 256 gives 1 and 512 gives
  // 2, and the cast keeps only the low byte.
  return static_cast<std::uint8_t>(position < 256 ? position >> 4 : position >> 8);
}

std::uint8_t HighByte(std::uint16_t keyRegister) {
  return static_cast<std::uint8_t>(keyRegister >> 8);
}

// The register advances with the scrambled byte, so both directions see the
// same sequence of register values.
std::uint16_t NextKey(std::uint16_t keyRegister, std::uint8_t scrambled) {
  // All arithmetic wraps at 16 bits: with a register of 0 and a byte of 10, the sum is 10, the
  // product 75240 wraps to 9704, and the result is 46606.
  const auto sum = static_cast<std::uint16_t>(keyRegister + scrambled);
  const auto product = static_cast<std::uint16_t>(sum * 7524u);
  return static_cast<std::uint16_t>(product + 36902u);
}

// The number of bytes that go through the key stream is held in 8 bits.
std::size_t KeyStreamLength(std::string_view text) { return text.size() % 256; }

std::string BytesFromLowFirstHex(std::string_view hex) {
  if (hex.size() % 2 != 0) {
    throw EConvertError(QuotedValue(hex.substr(hex.size() - 1)) +
                        " at the end is a hexadecimal digit without its pair");
  }
  std::string bytes;
  bytes.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    // The first digit of each pair is the low nibble, so "3A" gives the byte 0xA3.
    const int low = HexDigitValue(hex[i]);
    const int high = HexDigitValue(hex[i + 1]);
    if (low < 0 || high < 0) {
      throw EConvertError(QuotedValue(hex.substr(i, 2)) + " is not a valid hexadecimal value");
    }
    bytes.push_back(static_cast<char>(high * 16 + low));
  }
  return bytes;
}

std::string LowFirstHexFromBytes(std::string_view bytes) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto b = static_cast<std::uint8_t>(c);
    hex.push_back(Digits[b & 0x0F]);
    hex.push_back(Digits[b >> 4]);
  }
  return hex;
}

template <std::size_t N>
std::string_view AsText(const std::array<unsigned char, N>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// EncryptText output under LiteralKey; the plain texts are not in the program file.
constexpr std::array<unsigned char, 13> ScrambledToolbarCaption = {
    0x25, 0xF1, 0xBB, 0x26, 0x28, 0x7E, 0xB9, 0x65, 0x0F, 0x43, 0x15, 0x9C, 0x54};
constexpr std::array<unsigned char, 5> ScrambledNoteWindowCaption = {0x25, 0xF1, 0xBB, 0x26, 0x28};
constexpr std::array<unsigned char, 30> ScrambledMakerWebAddress = {
    0x1F, 0x90, 0xB7, 0x4B, 0xFE, 0x41, 0x5B, 0x6B, 0x6E, 0xAA, 0x83, 0x33, 0xE7, 0x66, 0xCD,
    0x99, 0x85, 0xD2, 0xE5, 0xE6, 0x65, 0x7C, 0x44, 0x12, 0x43, 0xBB, 0x1C, 0x43, 0xE1, 0x57};

}  // namespace

std::string PositionMask(std::string_view text) {
  std::string out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<char>(static_cast<std::uint8_t>(out[i]) ^ MaskAt(i + 1));
  }
  return out;
}

std::string EncryptText(std::string_view text, std::uint16_t key) {
  std::string out(text);
  std::uint16_t keyRegister = key;
  // For a 300-byte text only the first 44 bytes are keyed, and a 256-byte text gets none; the rest
  // is copied unchanged and only masked.
  for (std::size_t i = 0; i < KeyStreamLength(text); ++i) {
    const auto scrambled =
        static_cast<std::uint8_t>(static_cast<std::uint8_t>(text[i]) ^ HighByte(keyRegister));
    out[i] = static_cast<char>(scrambled);
    keyRegister = NextKey(keyRegister, scrambled);
  }
  return PositionMask(out);
}

std::string DecryptText(std::string_view text, std::uint16_t key) {
  // The mask is undone before the stream, mirroring EncryptText, which masks last.
  const std::string unmasked = PositionMask(text);
  std::string out = unmasked;
  std::uint16_t keyRegister = key;
  for (std::size_t i = 0; i < KeyStreamLength(text); ++i) {
    const auto scrambled = static_cast<std::uint8_t>(unmasked[i]);
    out[i] = static_cast<char>(scrambled ^ HighByte(keyRegister));
    keyRegister = NextKey(keyRegister, scrambled);
  }
  return out;
}

std::string EncryptToHex(std::string_view text, std::uint16_t key, std::uint16_t innerKey) {
  // Masks outermost and innermost around the two keyed passes, and each keyed pass also masks its
  // own output.
  const std::string scrambled =
      PositionMask(EncryptText(EncryptText(PositionMask(text), innerKey), key));
  return LowFirstHexFromBytes(scrambled);
}

std::string DecryptFromHex(std::string_view hex, std::uint16_t key) {
  const std::string scrambled = BytesFromLowFirstHex(hex);
  return PositionMask(DecryptText(DecryptText(PositionMask(scrambled), key), InnerKey));
}

// Uses DecryptText alone, so these arrays hold a single EncryptText pass, not the hexadecimal
// form.
std::string ToolbarCaption() { return DecryptText(AsText(ScrambledToolbarCaption), LiteralKey); }

std::string NoteWindowCaption() {
  return DecryptText(AsText(ScrambledNoteWindowCaption), LiteralKey);
}

std::string MakerWebAddress() { return DecryptText(AsText(ScrambledMakerWebAddress), LiteralKey); }

}  // namespace rz
