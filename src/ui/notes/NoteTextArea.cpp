#include "ui/notes/NoteTextArea.h"

#include <QTextOption>

#include <algorithm>

#include "ui/common/TextCodec.h"
#include "ui/notes/NoteTextView.h"
#include "ui/widgets/ColorValue.h"

namespace rz {
namespace {

// Longer lines wrap anywhere (wrapping 20 000 characters at word boundaries
// takes 0.2 s, 100 000 some 3 s).
constexpr qsizetype kLongestWordWrappedLine = 10000;
// Font sizes outside this are not fonts anyone can read; stored ones are brought within it.
constexpr int kLargestFontSize = 400;

qsizetype LongestLine(const QString& text) {
  qsizetype longest = 0;
  qsizetype start = 0;
  for (qsizetype end = text.indexOf(QLatin1Char('\n'));;
       end = text.indexOf(QLatin1Char('\n'), start)) {
    longest = std::max(longest, (end < 0 ? text.size() : end) - start);
    if (end < 0) return longest;
    start = end + 1;
  }
}

}  // namespace

std::string NoteTextArea::Text() const {
  QString text = memo_.Text();
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return FromQ(text);
}

void NoteTextArea::SetText(const std::string& text) {
  QString shown = ToQ(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // Wrapping at word boundaries costs time that grows with the square of a
  // line's length; wrapping anywhere stays linear, so a very long line (a
  // file of one line, say) is wrapped that way.
  memo_.SetText(shown, LongestLine(shown) > kLongestWordWrappedLine
                           ? QTextOption::WrapAnywhere
                           : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void NoteTextArea::SetColor(TColor color) {
  color_ = color;
  QPalette palette = memo_.palette();
  palette.setColor(QPalette::Base, ToQColor(color));
  memo_.setPalette(palette);
}

QFont NoteTextArea::Font() const { return memo_.font(); }

void NoteTextArea::SetFont(const QFont& chosen) {
  const FontSpec font = SpecOf(chosen);
  fontString_ = FontToString(font);
  fontStyleBits_ = FontStyleToInt(font);
  Apply(font);
}

void NoteTextArea::ApplyStoredFont(const std::string& fontString, int fontStyleBits) {
  if (fontString.empty()) return;
  fontString_ = fontString;
  FontSpec font = SpecOf(memo_.font());
  StringToFont(fontString_, font);
  if (fontStyleBits > 0) {
    fontStyleBits_ = fontStyleBits;
    IntToFontStyle(fontStyleBits_, font);
  }
  Apply(font);
}

// The font in the text area's colour, with its size in points.
FontSpec NoteTextArea::SpecOf(const QFont& font) const {
  FontSpec spec;
  spec.name = FromQ(font.family());
  spec.color = static_cast<std::int32_t>(textColor_);
  spec.size = font.pointSize() > 0 ? font.pointSize()
                                   : qRound(font.pixelSize() * 72.0 / memo_.logicalDpiY());
  spec.bold = font.bold();
  spec.italic = font.italic();
  spec.underline = font.underline();
  spec.strikeOut = font.strikeOut();
  return spec;
}

// A positive size is in points, a negative one in pixels; 0 keeps the size.
void NoteTextArea::Apply(const FontSpec& spec) {
  QFont font = memo_.font();
  font.setFamily(ToQ(spec.name));
  const int size = std::clamp(spec.size, -kLargestFontSize, kLargestFontSize);
  if (size > 0) font.setPointSize(size);
  if (size < 0) font.setPixelSize(-size);
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  font.setUnderline(spec.underline);
  font.setStrikeOut(spec.strikeOut);
  memo_.setFont(font);
  textColor_ = static_cast<TColor>(spec.color);
  QPalette palette = memo_.palette();
  palette.setColor(QPalette::Text, ToQColor(textColor_));
  memo_.setPalette(palette);
}

}  // namespace rz
