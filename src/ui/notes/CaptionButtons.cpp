/*
 * Paints a note's close and size buttons on one small panel and maps the PaintedButtons base's
 * positions and indexes onto them. Made builds each button once, with a scaled rectangle, a glyph
 * picture, a hint and a pointer to the signal it emits. ButtonAt hit-tests the rectangles in array
 * order, and Click emits through the stored signal pointer. Lookup by name answers the hint and
 * centre queries.
 */
#include "ui/notes/CaptionButtons.h"

#include <QPainter>

#include <algorithm>

#include "ui/widgets/ButtonPictures.h"

namespace rz {
namespace {

const QColor kInk(0x20, 0x30, 0x60);

}  // namespace

CaptionButtons::CaptionButtons(const DesignScale& scale, QWidget* parent)
    : PaintedButtons(parent),
      scale_(scale),
      buttons_{Made("BtnCerrar", 1, QStringLiteral("Cerrar este rezur"), QStringLiteral("\u2715"),
                    &CaptionButtons::closeClicked),
               Made("BtnMaxMin", 20, QStringLiteral("Peque\u00F1o Grande"),
                    QStringLiteral("\u2195"), &CaptionButtons::sizeClicked)} {
  setObjectName(QStringLiteral("PanelCerrarRezur"));
  // At design scale the 40 by 18 panel holds the buttons at x 1 to 17 and x 20 to 36, each 17
  // wide.
  setGeometry(0, 0, scale_(40), scale_(18));
  setMouseTracking(true);
}

CaptionButtons::Button CaptionButtons::Made(const char* name, int left, const QString& hint,
                                            const QString& glyph,
                                            void (CaptionButtons::*clicked)()) const {
  const QRect place(scale_(left), 0, scale_(17), scale_(18));
  // The glyph is two pixels smaller than the button's shorter side: min(17, 18) - 2 = 15 at design
  // scale.
  const int size = std::min(place.width(), place.height()) - 2;
  return {name, place, hint, GlyphPicture(glyph, kInk, size), clicked};
}

const CaptionButtons::Button* CaptionButtons::Find(const char* name) const {
  for (const Button& button : buttons_)
    if (qstrcmp(button.name, name) == 0) return &button;
  return nullptr;
}

QString CaptionButtons::ButtonHint(const char* name) const {
  const Button* button = Find(name);
  return button ? button->hint : QString();
}

QPoint CaptionButtons::ButtonCenter(const char* name) const {
  const Button* button = Find(name);
  // (-1, -1) stands for an unknown name.
  return button ? button->place.center() : QPoint(-1, -1);
}

int CaptionButtons::ButtonAt(QPoint point) const {
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i].place.contains(point)) return static_cast<int>(i);
  // -1 means the point is on neither button, including the gap between x 18 and 19.
  return -1;
}

QRect CaptionButtons::ShownPlace(int index) const { return At(index).place; }

QString CaptionButtons::Hint(int index) const { return At(index).hint; }

// Emits the signal that the button's stored member pointer names.
void CaptionButtons::Click(int index) { emit(this->*At(index).clicked)(); }

void CaptionButtons::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor panel = palette().color(QPalette::Window);
  // The base's Hovered and Pressed indexes pick which button is drawn highlighted or sunken.
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    PaintFlatButton(painter, buttons_[i].place, buttons_[i].picture, panel,
                    Hovered() == static_cast<int>(i), Pressed() == static_cast<int>(i));
}

}  // namespace rz
