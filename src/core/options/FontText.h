#pragma once
// The font of a note's text area as stored: "name/colour/size/style bits",
// for example "Arial/-2147483640/9/1" for 9-point bold Arial in the
// window-text colour.
#include <cstdint>
#include <string>
#include <string_view>

namespace rz {

struct FontSpec {
  std::string name = "Arial";
  std::int32_t color = static_cast<std::int32_t>(0x80000008);  // window text
  int size = 9;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
};

int FontStyleToInt(const FontSpec& font);
void IntToFontStyle(int bits, FontSpec& font);
std::string FontToString(const FontSpec& font);
// Applies the fields in order; a colour, size or style field that is not an
// integer throws EConvertError with the earlier fields already applied.
void StringToFont(std::string_view text, FontSpec& font);

}  // namespace rz
