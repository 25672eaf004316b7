#include "ui/notes/NoteFont.h"

#include <algorithm>

#include "ui/common/TextCodec.h"
#include "ui/widgets/DesignScale.h"

namespace rz {
namespace {

// Font sizes outside this are not fonts anyone can read; stored ones are brought within it.
constexpr int kLargestFontSize = 400;

}  // namespace

InkFont DefaultNoteFont(const DesignScale& scale) {
  return {scale.Font(QStringLiteral("Arial"), 15), clWindowText};
}

FontSpec NoteFontSpec(const InkFont& font, double screenDpi) {
  FontSpec spec;
  spec.name = FromQ(font.font.family());
  spec.color = static_cast<std::int32_t>(font.color);
  spec.size = font.font.pointSize() > 0 ? font.font.pointSize()
                                        : qRound(font.font.pixelSize() * 72.0 / screenDpi);
  spec.bold = font.font.bold();
  spec.italic = font.font.italic();
  spec.underline = font.font.underline();
  spec.strikeOut = font.font.strikeOut();
  return spec;
}

// A positive size is in points, a negative one in pixels; 0 keeps the size.
InkFont ApplyNoteFontSpec(QFont base, const FontSpec& spec) {
  base.setFamily(ToQ(spec.name));
  const int size = std::clamp(spec.size, -kLargestFontSize, kLargestFontSize);
  if (size > 0) base.setPointSize(size);
  if (size < 0) base.setPixelSize(-size);
  base.setBold(spec.bold);
  base.setItalic(spec.italic);
  base.setUnderline(spec.underline);
  base.setStrikeOut(spec.strikeOut);
  return {base, static_cast<TColor>(spec.color)};
}

InkFont StoredNoteFont(const InkFont& base, const std::string& fontString, int fontStyleBits,
                       double screenDpi) {
  if (fontString.empty()) return base;
  FontSpec spec = NoteFontSpec(base, screenDpi);
  StringToFont(fontString, spec);
  if (fontStyleBits > 0) IntToFontStyle(fontStyleBits, spec);
  return ApplyNoteFontSpec(base.font, spec);
}

}  // namespace rz
