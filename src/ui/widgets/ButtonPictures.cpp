#include "ui/widgets/ButtonPictures.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include <algorithm>

namespace rz {

namespace {

// Drawn at twice the size for high-density screens, on the soft square.
QPixmap PictureBase(const QColor& ink, int size) {
  QPixmap pixmap(size * 2, size * 2);
  pixmap.setDevicePixelRatio(2.0);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QColor back = ink.lighter(185);
  back.setAlpha(110);
  painter.setPen(Qt::NoPen);
  painter.setBrush(back);
  painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1.0, size - 1.0), 3, 3);
  return pixmap;
}

QIcon DrawGlyphPicture(const QString& glyph, const QColor& ink, int size) {
  QPixmap pixmap = PictureBase(ink, size);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(glyph.size() > 1 ? size * 9 / 16 : size * 12 / 16);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(ink);
  painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, glyph);
  return QIcon(pixmap);
}

}  // namespace

// Every note has the same twenty pictures: each is drawn once and shared.
QIcon GlyphPicture(const QString& glyph, const QColor& ink, int size) {
  static QHash<QString, QIcon> drawn;
  const QString key = glyph + QLatin1Char('/') + ink.name(QColor::HexArgb) + QLatin1Char('/') +
                      QString::number(size);
  const auto it = drawn.constFind(key);
  if (it != drawn.constEnd()) return *it;
  return *drawn.insert(key, DrawGlyphPicture(glyph, ink, size));
}

// No font on a fresh machine has the power sign: it is drawn, a ring open
// at the top with a bar through the gap.
QIcon PowerPicture(const QColor& ink, int size) {
  QPixmap pixmap = PictureBase(ink, size);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen(ink, std::max(1.5, size / 9.0), Qt::SolidLine, Qt::RoundCap);
  painter.setPen(pen);
  const QRectF ring(size * 0.25, size * 0.28, size * 0.5, size * 0.5);
  painter.drawArc(ring, 120 * 16, -240 * 16);
  painter.drawLine(QPointF(size / 2.0, size * 0.18), QPointF(size / 2.0, size * 0.5));
  return QIcon(pixmap);
}

QToolButton* GlyphButton(QWidget* parent, QRect place, const QString& hint, const QString& glyph,
                         const QColor& ink) {
  auto* button = new QToolButton(parent);
  button->setGeometry(place);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setCursor(Qt::PointingHandCursor);
  button->setToolTip(hint);
  const int picture = std::min(place.width(), place.height()) - 2;
  button->setIcon(GlyphPicture(glyph, ink, picture));
  button->setIconSize(QSize(picture, picture));
  // The style lights a hovered button with the button colour; taken from the
  // panel it stands on, a shade away, the picture stays readable on it.
  const QColor panel = parent->palette().color(QPalette::Window);
  QPalette hover = button->palette();
  hover.setColor(QPalette::Button,
                 panel.lightness() < 128 ? panel.lighter(250) : panel.darker(115));
  button->setPalette(hover);
  return button;
}

}  // namespace rz
