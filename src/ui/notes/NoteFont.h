#pragma once
// The font of a note's text as its section stores it (FONT and ESTILOFONT:
// name, colour, size in points, style bits) and as a window draws with it.
// The note's own text area and the calendar's view of a note that has no
// window yet both read a stored font through here, so they show it alike.
#include <string>

#include "core/options/FontText.h"
#include "ui/widgets/InkFont.h"

namespace rz {

class DesignScale;

// The text area's font before the note has one of its own.
InkFont DefaultNoteFont(const DesignScale& scale);
// The stored fields of font as shown on a screen of screenDpi.
FontSpec NoteFontSpec(const InkFont& font, double screenDpi);
// base with the fields of spec; a size out of all reason is brought within reach.
InkFont ApplyNoteFontSpec(QFont base, const FontSpec& spec);
// base with a section's stored font applied; an empty fontString keeps base,
// style bits of 0 keep the style the font string gives. fontString must read
// (NoteSection takes only such).
InkFont StoredNoteFont(const InkFont& base, const std::string& fontString, int fontStyleBits,
                       double screenDpi);

}  // namespace rz
