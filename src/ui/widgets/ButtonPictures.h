#pragma once
// The small pictures of the tool buttons, drawn in code so that they stay
// sharp at any scale: a short glyph on a soft rounded square.
#include <QColor>
#include <QIcon>
#include <QRect>
#include <QString>

class QPainter;
class QToolButton;
class QWidget;

namespace rz {

// The glyph must be in an installed font (fonts-dejavu-core has them all);
// a sign no font has is a DrawnSign.
QIcon GlyphPicture(const QString& glyph, const QColor& ink, int size = 16);

// Signs no font on a fresh machine has, drawn with lines on the same square.
enum class DrawnSign { Power, Printer, AlarmClock, Note };
QIcon SignPicture(DrawnSign sign, const QColor& ink, int size = 16);

// The shade a flat button takes under the pointer on a panel of the given
// colour: a step away from it, so the picture stays readable.
QColor HoverShade(const QColor& panel);

// A flat button painted by the control that holds it: the picture alone, on
// the hover shade of its panel while the pointer is over it, a deeper shade
// while it is held down.
void PaintFlatButton(QPainter& painter, const QRect& place, const QIcon& picture,
                     const QColor& panel, bool hovered, bool pressed);

// A flat tool button with a hand cursor, a hint and a glyph picture that fills
// it, at place; it never takes the keyboard focus from the text.
QToolButton* GlyphButton(QWidget* parent, QRect place, const QString& hint, const QString& glyph,
                         const QColor& ink);
QToolButton* SignButton(QWidget* parent, QRect place, const QString& hint, DrawnSign sign,
                        const QColor& ink);

}  // namespace rz
