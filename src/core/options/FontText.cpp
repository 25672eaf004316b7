/*
 * Packs a FontSpec into its slash-separated stored text and back, with the four style flags as
 * bits: bold 1, italic 2, underline 4, strike-out 8. Bold underlined is therefore 5.
 */
#include "core/options/FontText.h"

#include "core/text/Convert.h"
#include "core/text/Utiles.h"

namespace rz {

int FontStyleToInt(const FontSpec& font) {
  return (font.bold ? 1 : 0) + (font.italic ? 2 : 0) + (font.underline ? 4 : 0) +
         (font.strikeOut ? 8 : 0);
}

void IntToFontStyle(int bits, FontSpec& font) {
  font.bold = bits & 1;
  font.italic = bits & 2;
  font.underline = bits & 4;
  font.strikeOut = bits & 8;
}

std::string FontToString(const FontSpec& font) {
  return font.name + "/" + std::to_string(font.color) + "/" + std::to_string(font.size) + "/" +
         std::to_string(FontStyleToInt(font));
}

void StringToFont(std::string_view text, FontSpec& font) {
  // Empty text leaves every field of font as it was, so a missing key keeps the defaults.
  if (text.empty()) return;
  std::string rest(text);
  font.name = NextField(rest, "/", false);
  font.color = StrToInt(NextField(rest, "/", false));
  font.size = StrToInt(NextField(rest, "/", false));
  IntToFontStyle(StrToInt(NextField(rest, "/", false)), font);
}

}  // namespace rz
