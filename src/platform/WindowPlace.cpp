/*
 * Asks the X server to translate the window's point (0,0) into root-window coordinates. This is a
 * blocking round trip that bypasses any geometry Qt has cached.
 */
#include "platform/WindowPlace.h"

#include <QWindow>

#include <cstdlib>

#include "platform/XConnection.h"

namespace rz {

std::optional<QPoint> PlaceOnXServer(QWindow& window) {
  xcb_connection_t* connection = XConnection();
  if (!connection) return std::nullopt;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const auto cookie =
      xcb_translate_coordinates(connection, static_cast<xcb_window_t>(window.winId()), root, 0, 0);
  xcb_translate_coordinates_reply_t* reply =
      xcb_translate_coordinates_reply(connection, cookie, nullptr);
  // When no reply arrives (the request failed), there is no position.
  if (!reply) return std::nullopt;
  const QPoint place(reply->dst_x, reply->dst_y);
  free(reply);
  return place;
}

}  // namespace rz
