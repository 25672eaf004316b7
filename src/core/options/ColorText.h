#pragma once
// Colours are 32-bit values 0x00BBGGRR (red in the low byte), or a system
// colour 0x80000000 plus an index. Their text form is a colour name or "$"
// with eight hexadecimal digits; readers also take decimal numbers.
#include <cstdint>
#include <string>
#include <string_view>

namespace rz {

using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor kSystemColorBase = 0x80000000;
inline constexpr TColor clWindowText = kSystemColorBase + 8;
inline constexpr TColor clBtnFace = kSystemColorBase + 15;
// The pale yellow of a new note and of an unset palette button (RGB FFFFDB).
inline constexpr TColor kNoteYellow = 0x00DBFFFF;
// The toolbar's top strip (RGB 80FF80), to which it returns after an alarm's blink.
inline constexpr TColor kToolbarStripGreen = 0x0080FF80;

std::string ColorToString(TColor color);
// Throws EConvertError for text that is neither a colour name nor an integer.
TColor StringToColor(std::string_view text);

}  // namespace rz
