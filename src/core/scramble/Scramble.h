#pragma once
// Reversible scrambling of byte strings: a key stream driven by a 16-bit key
// register, a position-dependent mask and a hexadecimal text form. It keeps the
// stored password, the text of encrypted notes and a few of the program's own
// literals unreadable at a glance; it is not a cipher. Stored data depends on
// every detail here, the 8-bit count and the 16-bit wrapping included.
#include <cstdint>
#include <string>
#include <string_view>

namespace rz {

// Inner key of the hexadecimal form: every caller of EncryptToHex passes it.
inline constexpr std::uint16_t InnerKey = 0x5CA7;
// Outer key of the stored access password record.
inline constexpr std::uint16_t PasswordRecordKey = 0xA0F3;
// Key under which the program's enciphered literals are held.
inline constexpr std::uint16_t LiteralKey = 0x776B;

// XORs the byte at position p (from 1) with p >> 4 below 256, with the low byte
// of p >> 8 from 256 on. Its own inverse.
std::string PositionMask(std::string_view text);

// Only the first (length mod 256) bytes go through the key stream; the whole
// result then goes through PositionMask.
std::string EncryptText(std::string_view text, std::uint16_t key);
std::string DecryptText(std::string_view text, std::uint16_t key);

// Scrambles under innerKey, then key, and writes each byte as two upper-case
// hexadecimal digits, low digit first.
std::string EncryptToHex(std::string_view text, std::uint16_t key, std::uint16_t innerKey);
// Undoes EncryptToHex made with InnerKey. An odd number of characters, or a pair
// that is not two hexadecimal digits (either letter case), throws EConvertError.
std::string DecryptFromHex(std::string_view hex, std::uint16_t key);

// The enciphered literals, unscrambled each time they are asked for.
std::string ToolbarCaption();
std::string NoteWindowCaption();
std::string MakerWebAddress();

}  // namespace rz
