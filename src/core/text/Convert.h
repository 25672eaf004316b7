#pragma once
// Text to integer as the stored files were written: decimal with an optional
// sign, or "$" (or "0x") followed by hexadecimal digits for a 32-bit value.
#include <cstdint>
#include <string_view>

namespace rz {

// The value of a hexadecimal digit (either letter case), -1 for any other character.
int HexDigitValue(char c);

// Throws EConvertError when the text is not an integer of 32 bits.
std::int32_t StrToInt(std::string_view text);
std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback);

}  // namespace rz
