#include "ui/notes/CaptionButtons.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <utility>

#include "ui/widgets/ButtonPictures.h"

namespace rz {
namespace {

const QColor kInk(0x20, 0x30, 0x60);

}  // namespace

CaptionButtons::CaptionButtons(const DesignScale& scale, QWidget* parent)
    : QWidget(parent),
      scale_(scale),
      buttons_{Made("BtnCerrar", 1, QStringLiteral("Cerrar este rezur"), QStringLiteral("\u2715"),
                    &CaptionButtons::closeClicked),
               Made("BtnMaxMin", 20, QStringLiteral("Peque\u00F1o Grande"),
                    QStringLiteral("\u2195"), &CaptionButtons::sizeClicked)} {
  setObjectName(QStringLiteral("PanelCerrarRezur"));
  setGeometry(0, 0, scale_(40), scale_(18));
  setMouseTracking(true);
}

CaptionButtons::Button CaptionButtons::Made(const char* name, int left, const QString& hint,
                                            const QString& glyph,
                                            void (CaptionButtons::*clicked)()) const {
  const QRect place(scale_(left), 0, scale_(17), scale_(18));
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
  return button ? button->place.center() : QPoint(-1, -1);
}

int CaptionButtons::ButtonAt(QPoint point) const {
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i].place.contains(point)) return static_cast<int>(i);
  return -1;
}

void CaptionButtons::SetHovered(int index) {
  if (index == hovered_) return;
  hovered_ = index;
  if (index < 0)
    unsetCursor();
  else
    setCursor(Qt::PointingHandCursor);
  update();
}

bool CaptionButtons::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const int index = ButtonAt(help->pos());
  if (index < 0) {
    QToolTip::hideText();
    event->ignore();
  } else {
    const Button& button = buttons_[static_cast<std::size_t>(index)];
    QToolTip::showText(help->globalPos(), button.hint, this, button.place);
  }
  return true;
}

void CaptionButtons::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor panel = palette().color(QPalette::Window);
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    PaintFlatButton(painter, buttons_[i].place, buttons_[i].picture, panel,
                    hovered_ == static_cast<int>(i), pressed_ == static_cast<int>(i));
}

// Besides the buttons the mouse belongs to the caption, which drags the
// note and hides it at a double click.
void CaptionButtons::mouseMoveEvent(QMouseEvent* event) {
  SetHovered(ButtonAt(event->position().toPoint()));
  if (pressed_ < 0) event->ignore();
}

void CaptionButtons::mousePressEvent(QMouseEvent* event) {
  const int index = ButtonAt(event->position().toPoint());
  if (event->button() != Qt::LeftButton || index < 0) return QWidget::mousePressEvent(event);
  pressed_ = index;
  update();
}

// A click is a release on the button that was pressed; sliding off first
// takes it back.
void CaptionButtons::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || pressed_ < 0) return QWidget::mouseReleaseEvent(event);
  const int pressed = std::exchange(pressed_, -1);
  update();
  if (pressed >= 0 && pressed == ButtonAt(event->position().toPoint()))
    emit(this->*buttons_[static_cast<std::size_t>(pressed)].clicked)();
}

void CaptionButtons::leaveEvent(QEvent* event) {
  SetHovered(-1);
  QWidget::leaveEvent(event);
}

}  // namespace rz
