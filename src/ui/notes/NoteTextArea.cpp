/*
 * Maps a note's stored fields to its NoteTextView and back. Text crosses through FromQ and ToQ,
 * with CR LF lines stored and '\n' shown. The colour becomes the view's Base palette entry. A font
 * is kept three ways: as stored text and style bits for saving, and through Apply as the view's
 * font plus the Text palette colour that Font() reads back.
 */
#include "ui/notes/NoteTextArea.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextOption>

#include <algorithm>

#include "ui/common/TextCodec.h"
#include "ui/notes/NoteEditCommands.h"
#include "ui/notes/NoteFont.h"
#include "ui/notes/NoteTextView.h"
#include "ui/widgets/ColorValue.h"

namespace rz {
namespace {

// Longer lines wrap anywhere (wrapping 20 000 characters at word boundaries
// takes 0.2 s, 100 000 some 3 s).
constexpr qsizetype kLongestWordWrappedLine = 10000;

// Counts the characters between line breaks; for "ab\ncde" the first run gives 2, then no '\n' is
// left, so the tail gives 6 - 3 = 3.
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
  // Each '\n' the view holds goes back to CR LF for storage.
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

InkFont NoteTextArea::Font() const { return {memo_.font(), textColor_}; }

void NoteTextArea::SetFont(const InkFont& chosen) {
  const FontSpec spec = NoteFontSpec(chosen, memo_.logicalDpiY());
  fontString_ = FontToString(spec);
  fontStyleBits_ = FontStyleToInt(spec);
  // What shows is what a later load will show.
  Apply(ApplyNoteFontSpec(memo_.font(), spec));
}

// An empty string leaves the current font and stored fields untouched.
void NoteTextArea::ApplyStoredFont(const std::string& fontString, int fontStyleBits) {
  if (fontString.empty()) return;
  fontString_ = fontString;
  // Zero or negative bits keep the bits already held, while the string is still replaced.
  if (fontStyleBits > 0) fontStyleBits_ = fontStyleBits;
  Apply(StoredNoteFont(Font(), fontString, fontStyleBits, memo_.logicalDpiY()));
}

QString NoteTextArea::ShownText() const { return memo_.Text(); }

QString NoteTextArea::SelectedOrWholeText() const {
  if (!memo_.HasEditor() || !memo_.Editor().textCursor().hasSelection()) return memo_.Text();
  QString text = memo_.Editor().textCursor().selectedText();
  // selectedText marks breaks with Unicode separators rather than '\n'.
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return text;
}

void NoteTextArea::TypeText(const QString& text) {
  // Editor() makes the editor first if the view still has none.
  NoteEditCommands::TypeIntoMemo(memo_.Editor(), text);
}

void NoteTextArea::SelectMatch(int at, int length) {
  QPlainTextEdit& editor = memo_.Editor();
  editor.setFocus();
  QTextCursor cursor = editor.textCursor();
  cursor.setPosition(at);
  // The anchor stays at the match's start, so the selection spans length characters.
  cursor.setPosition(at + length, QTextCursor::KeepAnchor);
  editor.setTextCursor(cursor);
  memo_.ShowSelectionUnfocused(true);
}

void NoteTextArea::ReleaseMatch() { memo_.ShowSelectionUnfocused(false); }

void NoteTextArea::Apply(const InkFont& font) {
  memo_.setFont(font.font);
  // Kept here so that Font() returns it with the view's font.
  textColor_ = font.color;
  QPalette palette = memo_.palette();
  palette.setColor(QPalette::Text, ToQColor(textColor_));
  memo_.setPalette(palette);
}

}  // namespace rz
