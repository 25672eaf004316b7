#pragma once
// The program's own connection to the X server, for the few window-system
// requests Qt has no call for.
#include <xcb/xcb.h>

namespace rz {

// Null where the program does not run on an X server (offscreen, Wayland).
xcb_connection_t* XConnection();

}  // namespace rz
