/*
 * Draws small pictures for tool buttons, either a text glyph or one of the drawn signs, each on a
 * translucent rounded square tinted from its ink. Every picture is kept in a static cache, so it
 * is drawn once for each picture, ink and size. GlyphButton and SignButton make flat, focusless
 * buttons whose picture fills their place and whose hover colour comes from HoverShade.
 * PaintFlatButton paints the same look with a given QPainter. Pictures are drawn at twice their
 * size with a device pixel ratio of 2, so the drawing code works in logical pixels.
 */
#include "ui/widgets/ButtonPictures.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <tuple>

namespace rz {

namespace {

// Drawn at twice the size for high-density screens, on the soft square.
QPixmap PictureBase(const QColor& ink, int size) {
  QPixmap pixmap(size * 2, size * 2);
  // With ratio 2, painters and layouts see size by size. For example, 20 gives a 40×40 pixmap that
  // is drawn on as 20×20.
  pixmap.setDevicePixelRatio(2.0);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // The backing square is the ink lightened and made partly transparent (alpha 110 of 255), so
  // each button's square takes its own tint.
  QColor back = ink.lighter(185);
  back.setAlpha(110);
  painter.setPen(Qt::NoPen);
  painter.setBrush(back);
  // The half-pixel inset keeps the antialiased edge inside the picture.
  painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1.0, size - 1.0), 3, 3);
  return pixmap;
}

QIcon DrawGlyphPicture(const QString& glyph, const QColor& ink, int size) {
  QPixmap pixmap = PictureBase(ink, size);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QFont font(QStringLiteral("DejaVu Sans"));
  // glyph.size() counts UTF-16 code units, so one character outside the basic plane also gets the
  // smaller font. At size 24 a single glyph is 18 px and longer text 13 px.
  font.setPixelSize(glyph.size() > 1 ? size * 9 / 16 : size * 12 / 16);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(ink);
  painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, glyph);
  return QIcon(pixmap);
}

// A ring open at the top with a bar through the gap.
void DrawPower(QPainter& painter, const QColor& ink, double size) {
  // The pen is never thinner than 1.5 px, so the sign stays visible at small sizes.
  painter.setPen(QPen(ink, std::max(1.5, size / 9.0), Qt::SolidLine, Qt::RoundCap));
  // Qt's arc angles are in sixteenths of a degree, counter-clockwise from three o'clock. Starting
  // at 50° and sweeping 280° clockwise leaves an 80° gap from 50° to 130°, centred at the top,
  // where the bar stands.
  painter.drawArc(QRectF(size * 0.25, size * 0.28, size * 0.5, size * 0.5), 50 * 16, -280 * 16);
  painter.drawLine(QPointF(size / 2.0, size * 0.18), QPointF(size / 2.0, size * 0.5));
}

// A sheet going in at the top, the body, and the printed sheet coming out.
void DrawPrinter(QPainter& painter, const QColor& ink, double size) {
  // Every shape is a fraction of size, so the sign scales, and the pen never gets thinner than one
  // pixel.
  painter.setPen(QPen(ink, std::max(1.0, size / 16.0)));
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(size * 0.3, size * 0.14, size * 0.4, size * 0.3));
  painter.setBrush(ink);
  painter.drawRoundedRect(QRectF(size * 0.14, size * 0.38, size * 0.72, size * 0.3), 1.5, 1.5);
  painter.setBrush(Qt::white);
  // The outgoing sheet is painted after the body, so it covers the body's lower edge; its two
  // lines are the print.
  painter.drawRect(QRectF(size * 0.3, size * 0.58, size * 0.4, size * 0.28));
  painter.drawLine(QPointF(size * 0.37, size * 0.7), QPointF(size * 0.63, size * 0.7));
  painter.drawLine(QPointF(size * 0.37, size * 0.78), QPointF(size * 0.63, size * 0.78));
}

// Two bells over a round face with its hands, on two legs.
void DrawAlarmClock(QPainter& painter, const QColor& ink, double size) {
  const QPointF centre(size * 0.5, size * 0.56);
  painter.setPen(QPen(ink, std::max(1.0, size / 14.0), Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(size * 0.34, size * 0.78), QPointF(size * 0.24, size * 0.9));
  painter.drawLine(QPointF(size * 0.66, size * 0.78), QPointF(size * 0.76, size * 0.9));
  painter.setBrush(ink);
  painter.drawEllipse(QPointF(size * 0.28, size * 0.28), size * 0.13, size * 0.13);
  painter.drawEllipse(QPointF(size * 0.72, size * 0.28), size * 0.13, size * 0.13);
  painter.setBrush(Qt::white);
  // The face is filled white after the ink-filled bells, so it covers the bells' lower halves.
  painter.drawEllipse(centre, size * 0.3, size * 0.3);
  painter.drawLine(centre, centre + QPointF(0, -size * 0.19));
  painter.drawLine(centre, centre + QPointF(size * 0.14, size * 0.06));
}

// A written sheet with a pencil across it.
void DrawNote(QPainter& painter, const QColor& ink, double size) {
  painter.setPen(QPen(ink, std::max(1.0, size / 20.0)));
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(size * 0.18, size * 0.1, size * 0.52, size * 0.78));
  for (const double y : {0.28, 0.4, 0.52, 0.64})
    painter.drawLine(QPointF(size * 0.26, size * y), QPointF(size * 0.6, size * y));
  // The pencil's body is a thick, flat-capped stroke in the ink, and the black, round-capped
  // stroke beyond its lower end is its point.
  painter.setPen(QPen(ink, size * 0.13, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(QPointF(size * 0.88, size * 0.2), QPointF(size * 0.58, size * 0.66));
  painter.setPen(QPen(Qt::black, size * 0.07, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(size * 0.57, size * 0.68), QPointF(size * 0.52, size * 0.76));
}

QIcon DrawSignPicture(DrawnSign sign, const QColor& ink, int size) {
  QPixmap pixmap = PictureBase(ink, size);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  switch (sign) {
    case DrawnSign::Power:
      DrawPower(painter, ink, size);
      break;
    case DrawnSign::Printer:
      DrawPrinter(painter, ink, size);
      break;
    case DrawnSign::AlarmClock:
      DrawAlarmClock(painter, ink, size);
      break;
    case DrawnSign::Note:
      DrawNote(painter, ink, size);
      break;
  }
  return QIcon(pixmap);
}

// Every note has the same twenty pictures: each is drawn once and shared.
// The key is kept in its parts, so finding a picture builds no text.
template <typename What, typename Draw>
QIcon Shared(const What& what, const QColor& ink, int size, Draw draw) {
  using Key = std::tuple<What, QRgb, int>;
  // Each instantiation has its own map, so glyphs and signs are cached apart, and entries last
  // until the program ends. The rgba key keeps colours that differ only in alpha apart.
  static std::map<Key, QIcon> drawn;
  const Key key(what, ink.rgba(), size);
  const auto it = drawn.find(key);
  // A hit returns the stored icon, and draw runs only on a miss.
  if (it != drawn.end()) return it->second;
  return drawn.emplace(key, draw()).first->second;
}

// A flat button at place whose picture fills it.
template <typename Picture>
QToolButton* FlatButton(QWidget* parent, QRect place, const QString& hint, Picture picture) {
  auto* button = new QToolButton(parent);
  button->setGeometry(place);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setCursor(Qt::PointingHandCursor);
  button->setToolTip(hint);
  // The picture is two pixels smaller than the shorter side of place: a 24×20 place gets an 18×18
  // picture.
  const int size = std::min(place.width(), place.height()) - 2;
  button->setIcon(picture(size));
  button->setIconSize(QSize(size, size));
  // The style lights a hovered button with the button colour.
  QPalette hover = button->palette();
  // The shade comes from the parent's window colour, so the hover matches the panel the button
  // sits on.
  hover.setColor(QPalette::Button, HoverShade(parent->palette().color(QPalette::Window)));
  button->setPalette(hover);
  return button;
}

}  // namespace

QColor HoverShade(const QColor& panel) {
  // A dark panel (lightness under 128) gets a much lighter shade and a light one a slightly darker
  // shade, so the hover shows on either.
  return panel.lightness() < 128 ? panel.lighter(250) : panel.darker(115);
}

void PaintFlatButton(QPainter& painter, const QRect& place, const QIcon& picture,
                     const QColor& panel, bool hovered, bool pressed) {
  if (hovered || pressed) {
    const QColor shade = HoverShade(panel);
    // Pressed is one step darker than hovered. The border is darker again, and the rectangle is
    // shrunk by one pixel so that drawRect's outline stays inside place.
    painter.fillRect(place, pressed ? shade.darker(115) : shade);
    painter.setPen(shade.darker(140));
    painter.drawRect(place.adjusted(0, 0, -1, -1));
  }
  const int size = std::min(place.width(), place.height()) - 2;
  QRect area(0, 0, size, size);
  // The picture has the same size as in FlatButton, centred in place, and is nudged one pixel down
  // and right while pressed.
  area.moveCenter(place.center());
  if (pressed) area.translate(1, 1);
  picture.paint(&painter, area);
}

QIcon GlyphPicture(const QString& glyph, const QColor& ink, int size) {
  // Capturing by reference holds because Shared calls the lambda before it returns.
  return Shared(glyph, ink, size, [&] { return DrawGlyphPicture(glyph, ink, size); });
}

QIcon SignPicture(DrawnSign sign, const QColor& ink, int size) {
  return Shared(sign, ink, size, [&] { return DrawSignPicture(sign, ink, size); });
}

QToolButton* GlyphButton(QWidget* parent, QRect place, const QString& hint, const QString& glyph,
                         const QColor& ink) {
  // FlatButton passes the size it computed, so each button size gets its own cache entry.
  return FlatButton(parent, place, hint, [&](int size) { return GlyphPicture(glyph, ink, size); });
}

QToolButton* SignButton(QWidget* parent, QRect place, const QString& hint, DrawnSign sign,
                        const QColor& ink) {
  return FlatButton(parent, place, hint, [&](int size) { return SignPicture(sign, ink, size); });
}

}  // namespace rz
