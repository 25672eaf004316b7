#pragma once
// Scroll bars of a given width, drawn flat. A style sheet would do it too,
// but it gives every widget it touches a style of its own, and a few hundred
// notes each with one took a tenth of the start; this style is made once per
// width and shared by every scroll bar that asks for it.
class QScrollBar;
class QStyle;

namespace rz {

void SetScrollBarWidth(QScrollBar& bar, int width);
// The style those bars are drawn with, for a control that paints one itself.
QStyle& ScrollBarStyle(int width);

}  // namespace rz
