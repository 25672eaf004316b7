#pragma once
// Where the X server itself has a window, whatever the toolkit believes.
#include <QPoint>

#include <optional>

class QWindow;

namespace rz {

// The screen position of the window's top-left corner (its client area, not
// a window manager's frame); nothing where there is no X server.
std::optional<QPoint> PlaceOnXServer(QWindow& window);

}  // namespace rz
