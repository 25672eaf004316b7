#pragma once
// The small pictures of the tool buttons, drawn in code so that they stay
// sharp at any scale: a short glyph on a soft rounded square.
#include <QColor>
#include <QIcon>
#include <QString>

namespace rz {

QIcon GlyphPicture(const QString& glyph, const QColor& ink, int size = 16);

}  // namespace rz
