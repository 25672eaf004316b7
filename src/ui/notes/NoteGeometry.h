#pragma once
// The arithmetic of a note window's moves and sizes, apart from any widget:
// the pull to the nearest screen edge, the move back onto the screen when the
// button column slides out, and one step of mouse resizing.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

#include <optional>

namespace rz {

class NoteGeometry {
 public:
  // The top-left corner of a window pulled to the screen edges nearer than
  // margin. Only the nearest edge acts; edges that tie as nearest all act,
  // so a window near a corner goes into the corner. All gaps are measured
  // before any move.
  static QPoint SnapToEdges(const QRect& window, const QSize& screen, int margin);

  // Whether the window reaches past any edge of the screen.
  static bool PastScreenEdge(const QRect& window, const QSize& screen);
  // The top-left corner that puts the window back inside the screen: left and
  // top edges first, then right and bottom, so a window larger than the screen
  // keeps its right and bottom edges on it.
  static QPoint OnScreen(const QRect& window, const QSize& screen);

  // Where a note stored at these numbers shows: no smaller than minimum, no
  // larger than the screen, and wholly on it, so that its caption buttons are
  // within reach. A note past an edge keeps its size and stands against it.
  static QRect StoredBounds(int left, int top, int width, int height, QSize screen, QSize minimum);

  struct ResizeStep {
    QSize size;
    std::optional<Qt::CursorShape> cursor;  // the sizing cursor of the last step taken
    bool refused = false;
  };
  // One mouse move of resize mode from anchor to mouse. A step is refused when
  // the window is already wider or taller than the screen (growing) or narrower
  // or lower than minimum (shrinking); a refusal ends the move, so a refused
  // horizontal step also drops the vertical one. Growing limits are tested
  // before the step, so one step may end past the screen; a shrinking step
  // stops at minimum, or one quick move could leave a note too small to
  // ever be seen again.
  static ResizeStep Resize(QSize size, QPoint anchor, QPoint mouse, QSize screen, QSize minimum);
};

}  // namespace rz
