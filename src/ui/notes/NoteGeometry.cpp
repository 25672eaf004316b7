/*
 * Pure arithmetic on a window rectangle and a screen size: each function returns a corner,
 * rectangle or size for the caller to apply, touching no widget and sharing no state, so they may
 * be called in any order.
 */
#include "ui/notes/NoteGeometry.h"

#include <algorithm>

namespace rz {

QPoint NoteGeometry::SnapToEdges(const QRect& window, const QSize& screen, int margin) {
  const int right = screen.width() - (window.x() + window.width());
  const int left = window.x();
  const int bottom = screen.height() - (window.y() + window.height());
  const int top = window.y();
  // Example: screen 800 wide, window at x 5 and 100 wide gives left 5 and right 695; with margin
  // 10 only the left edge acts and x becomes 0.
  const int nearest = std::min({right, left, bottom, top});
  QPoint to = window.topLeft();
  // max(0, …) keeps a window wider than the screen at x 0 rather than at a negative x.
  if (right < margin && right == nearest) to.setX(std::max(0, screen.width() - window.width()));
  if (left < margin && left == nearest) to.setX(0);
  if (bottom < margin && bottom == nearest) to.setY(std::max(0, screen.height() - window.height()));
  if (top < margin && top == nearest) to.setY(0);
  return to;
}

bool NoteGeometry::PastScreenEdge(const QRect& window, const QSize& screen) {
  return window.x() < 0 || window.y() < 0 || window.x() + window.width() > screen.width() ||
         window.y() + window.height() > screen.height();
}

QPoint NoteGeometry::OnScreen(const QRect& window, const QSize& screen) {
  QPoint to = window.topLeft();
  if (to.x() < 0) to.setX(0);
  if (to.y() < 0) to.setY(0);
  if (to.x() + window.width() > screen.width()) to.setX(screen.width() - window.width());
  if (to.y() + window.height() > screen.height()) to.setY(screen.height() - window.height());
  return to;
}

QRect NoteGeometry::StoredBounds(int left, int top, int width, int height, QSize screen,
                                 QSize minimum) {
  // The upper bound is at least minimum, because std::clamp needs lo <= hi on a screen smaller
  // than minimum; a stored width of 5000 on a 1920 screen becomes 1920.
  const QSize size(
      std::clamp(width, minimum.width(), std::max(minimum.width(), screen.width())),
      std::clamp(height, minimum.height(), std::max(minimum.height(), screen.height())));
  // The position is clamped with the already clamped size, so the note fits whole.
  return {std::clamp(left, 0, std::max(0, screen.width() - size.width())),
          std::clamp(top, 0, std::max(0, screen.height() - size.height())), size.width(),
          size.height()};
}

NoteGeometry::ResizeStep NoteGeometry::Resize(QSize size, QPoint anchor, QPoint mouse, QSize screen,
                                              QSize minimum) {
  ResizeStep step{size, std::nullopt, false};
  if (mouse.x() != anchor.x()) {
    const bool growing = mouse.x() > anchor.x();
    if (growing ? size.width() > screen.width() : size.width() < minimum.width()) {
      step.refused = true;
      return step;
    }
    // Example: width 300, anchor x 100, mouse x 60 gives 260; a larger pull stops at minimum.
    step.size.setWidth(std::max(minimum.width(), size.width() + (mouse.x() - anchor.x())));
    step.cursor = Qt::SizeHorCursor;
  }
  if (mouse.y() != anchor.y()) {
    const bool growing = mouse.y() > anchor.y();
    if (growing ? size.height() > screen.height() : size.height() < minimum.height()) {
      step.refused = true;
      return step;
    }
    step.size.setHeight(std::max(minimum.height(), size.height() + (mouse.y() - anchor.y())));
    // When both axes move, this vertical cursor replaces the horizontal one.
    step.cursor = Qt::SizeVerCursor;
  }
  return step;
}

}  // namespace rz
