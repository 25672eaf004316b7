#pragma once
// What the window system shows of a window its program has not painted yet.
// X shows whatever was on the screen there before; a window given a colour
// shows that colour from the moment it is mapped.
class QColor;
class QWindow;

namespace rz {

// The window (created already) shows the colour wherever it is not painted.
// Does nothing where there is no X server.
void FillUntilPainted(QWindow& window, const QColor& colour);

// Back to showing nothing of its own: once painted, a colour would flash over
// the picture each time part of the window is uncovered, before the program
// draws it again.
void StopFilling(QWindow& window);

}  // namespace rz
