/*
 * Hands out Qt's own xcb connection only under the xcb platform plugin, instead of opening
 * another.
 */
#include "platform/XConnection.h"

#include <QGuiApplication>

namespace rz {

xcb_connection_t* XConnection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

}  // namespace rz
