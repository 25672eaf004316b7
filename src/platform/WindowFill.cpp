#include "platform/WindowFill.h"

#include <QColor>
#include <QWindow>

#include <cstdint>

#include "platform/XConnection.h"

namespace rz {
namespace {

void SetBackground(QWindow& window, std::uint32_t mask, std::uint32_t value) {
  xcb_connection_t* connection = XConnection();
  if (!connection) return;
  xcb_change_window_attributes(connection, static_cast<xcb_window_t>(window.winId()), mask, &value);
}

}  // namespace

// The program's windows use a true-colour visual, whose pixel values are the
// red, green and blue bytes; the alpha byte keeps a window of 32 bits opaque
// and lies beyond a window of 24.
void FillUntilPainted(QWindow& window, const QColor& colour) {
  SetBackground(window, XCB_CW_BACK_PIXEL, colour.rgba());
}

void StopFilling(QWindow& window) {
  SetBackground(window, XCB_CW_BACK_PIXMAP, XCB_BACK_PIXMAP_NONE);
}

}  // namespace rz
