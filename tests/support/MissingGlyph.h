#pragma once
// A sign no installed font has comes out as the same empty box as an
// unassigned code point of as many UTF-16 units.
#include <QColor>
#include <QImage>
#include <QString>

#include "ui/widgets/ButtonPictures.h"

namespace rz::test {

inline bool IsMissingGlyphBox(const QImage& picture, const QColor& ink) {
  const int size = picture.width();
  for (const char32_t unassigned : {U'\u0378', U'\U0003FFFD'}) {
    const QString glyph = QString::fromUcs4(&unassigned, 1);
    if (picture == GlyphPicture(glyph, ink, size).pixmap(size).toImage()) return true;
  }
  return false;
}

}  // namespace rz::test
