#pragma once
// A window that stays on every workspace (virtual desktop) of a window
// manager that has them: the toolbar is the program's handle and must be
// there wherever the user switched to.
class QWindow;

namespace rz {

// Asks before the window is mapped, as window managers read it then, and
// again while it is on the screen. Does nothing where there is no X server.
void ShowOnAllWorkspaces(QWindow& window);

}  // namespace rz
