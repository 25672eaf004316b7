/*
 * An event filter on both strips turns their left-button press, move and release into moves of the
 * window. The press records the grabbed point, and each move shifts the window by the pointer's
 * distance from it.
 */
#include "ui/app/ToolbarDrag.h"

#include <QMouseEvent>
#include <QWidget>

#include "ui/widgets/ScreenCursor.h"

namespace rz {

ToolbarDrag::ToolbarDrag(QWidget& window, QWidget& topStrip, QWidget& dateStrip)
    : QObject(&window), window_(window) {
  topStrip.installEventFilter(this);
  dateStrip.installEventFilter(this);
}

bool ToolbarDrag::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      MouseDown(static_cast<QMouseEvent&>(*event));
      // All three mouse events are consumed, whatever the button.
      return true;
    case QEvent::MouseMove:
      MouseMove(static_cast<QMouseEvent&>(*event));
      return true;
    case QEvent::MouseButtonRelease:
      MouseUp(static_cast<QMouseEvent&>(*event));
      return true;
    default:
      return false;
  }
}

void ToolbarDrag::MouseDown(const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton) return;
  dragging_ = true;
  dragOffset_ = event.position().toPoint();
  ScreenCursor::Set(Qt::SizeAllCursor);
}

// The position inside the strip is taken as if it were relative to the
// window's origin.
void ToolbarDrag::MouseMove(const QMouseEvent& event) {
  if (!dragging_ || !(event.buttons() & Qt::LeftButton)) return;
  // Grabbed at (10, 4), a move to (15, 6) shifts the window by (5, 2); the strip moves with it, so
  // the grabbed point is back under the pointer.
  window_.move(window_.pos() + event.position().toPoint() - dragOffset_);
}

void ToolbarDrag::MouseUp(const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton || !dragging_) return;
  dragging_ = false;
  ScreenCursor::Reset();
}

}  // namespace rz
