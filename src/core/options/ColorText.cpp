/*
 * Converts colours to and from their stored text. The sixteen standard names map to fixed values,
 * and any other colour is written as "$" with eight hex digits. Reading also accepts the system
 * colour names and clNone.
 */
#include "core/options/ColorText.h"

#include <array>
#include <cstdio>
#include <utility>

#include "core/errors/Errors.h"
#include "core/text/Convert.h"
#include "core/text/Utiles.h"

namespace rz {
namespace {

constexpr std::array<std::pair<std::string_view, TColor>, 16> kStandardColors = {{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
}};

// Index n stands for the system colour 0x80000000 + n.
constexpr std::array<std::string_view, 25> kSystemColorNames = {
    "clScrollBar",    "clBackground",  "clActiveCaption", "clInactiveCaption",
    "clMenu",         "clWindow",      "clWindowFrame",   "clMenuText",
    "clWindowText",   "clCaptionText", "clActiveBorder",  "clInactiveBorder",
    "clAppWorkSpace", "clHighlight",   "clHighlightText", "clBtnFace",
    "clBtnShadow",    "clGrayText",    "clBtnText",       "clInactiveCaptionText",
    "clBtnHighlight", "cl3DDkShadow",  "cl3DLight",       "clInfoText",
    "clInfoBk"};

}  // namespace

// Only the sixteen standard names are ever written, so a system colour or clNone goes out in hex:
// clWindowText as "$80000008", kNoteYellow as "$00DBFFFF".
std::string ColorToString(TColor color) {
  for (const auto& [name, value] : kStandardColors)
    if (value == color) return std::string(name);
  char text[16];
  std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(color));
  return text;
}

// Names match without regard to case, tried in order: standard names, then system names, then
// clNone. Only then comes the integer parse, which throws EConvertError for any other text.
TColor StringToColor(std::string_view text) {
  for (const auto& [name, value] : kStandardColors)
    if (SameTextNoCase(name, text)) return value;
  for (std::size_t i = 0; i < kSystemColorNames.size(); ++i)
    if (SameTextNoCase(kSystemColorNames[i], text))
      return kSystemColorBase + static_cast<TColor>(i);
  if (SameTextNoCase("clNone", text)) return clNone;
  return static_cast<TColor>(StrToInt(text));
}

}  // namespace rz
