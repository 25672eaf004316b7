#pragma once
// What a note's text area shows, mapped to and from what its section stores:
// the text (CR LF lines in Windows-1252), the background colour, and the font
// as its stored text (FONT, ESTILOFONT) with the text colour; and what the
// features above the note do with its text.
#include <QFont>
#include <QString>

#include <string>

#include "core/notes/NoteData.h"
#include "core/options/ColorText.h"
#include "ui/widgets/InkFont.h"

namespace rz {

class NoteTextView;

class NoteTextArea {
 public:
  explicit NoteTextArea(NoteTextView& memo) : memo_(memo) {}

  std::string Text() const;
  void SetText(const std::string& text);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  // The font and the text's colour.
  InkFont Font() const;
  // A font and text colour chosen by the user.
  void SetFont(const InkFont& chosen);
  // The stored font, when the note has one of its own.
  void ApplyStoredFont(const std::string& fontString, int fontStyleBits);
  // The font as the section stores it; empty while the note keeps the default.
  const std::string& FontString() const { return fontString_; }
  int FontStyleBits() const { return fontStyleBits_; }

  // Lines end in '\n'; every character is kept.
  QString ShownText() const;
  // The selection's line breaks become '\n'; its no-break spaces stay.
  QString SelectedOrWholeText() const;
  // Typed at the caret: it replaces the selection, and one undo takes it back.
  void TypeText(const QString& text);
  // The editor gets the focus and the selection, shown while another
  // window has the focus until the match is released.
  void SelectMatch(int at, int length);
  void ReleaseMatch();

 private:
  void Apply(const InkFont& font);

  NoteTextView& memo_;
  std::string fontString_;
  int fontStyleBits_ = 0;
  TColor textColor_ = clWindowText;
  TColor color_ = kNoteYellow;
};

}  // namespace rz
