/*
 * Turns raw mouse and tool-tip events into hover, press and click on the buttons a subclass
 * locates through ButtonAt. hovered_ and pressed_ hold button indices, with -1 for none, and each
 * change repaints.
 */
#include "ui/widgets/PaintedButtons.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

#include <utility>

namespace rz {

void PaintedButtons::SetHovered(int index) {
  if (index == hovered_) return;
  hovered_ = index;
  if (index < 0)
    unsetCursor();
  else
    setCursor(Qt::PointingHandCursor);
  update();
}

bool PaintedButtons::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const int index = ButtonAt(help->pos());
  if (index < 0) {
    QToolTip::hideText();
    // Left unaccepted so the request can travel on to the parent.
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), Hint(index), this, ShownPlace(index));
  }
  return true;
}

void PaintedButtons::mouseMoveEvent(QMouseEvent* event) {
  SetHovered(ButtonAt(event->position().toPoint()));
  // Moves made while no button is held are left unaccepted, so the parent sees them too.
  if (pressed_ < 0) event->ignore();
}

void PaintedButtons::mousePressEvent(QMouseEvent* event) {
  const int index = ButtonAt(event->position().toPoint());
  if (event->button() != Qt::LeftButton || index < 0) return QWidget::mousePressEvent(event);
  pressed_ = index;
  update();
}

// Sliding off the button before the release takes the click back.
void PaintedButtons::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || pressed_ < 0) return QWidget::mouseReleaseEvent(event);
  const int pressed = std::exchange(pressed_, -1);
  update();
  // pressed_ is cleared before Click runs, so a click that reshapes the control finds no press
  // held.
  if (pressed == ButtonAt(event->position().toPoint())) Click(pressed);
}

void PaintedButtons::leaveEvent(QEvent* event) {
  SetHovered(-1);
  QWidget::leaveEvent(event);
}

}  // namespace rz
