#pragma once
// The primary screen's size in pixels; tests set their own (1024 x 768 in the examples).
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace rz {

QSize ScreenSize();
void SetTestScreenSize(std::optional<QSize> size);
// The part of the primary screen that windows may cover (the desktop's panels
// left out); the whole test screen when a test has set one.
QRect AvailableScreenArea();
// Places a window about to be shown in the middle of AvailableScreenArea, its
// top-left corner kept on the screen. Without it a window opens at the
// screen's corner without a window manager, and near it under some.
void CentreOnScreen(QWidget& window);

}  // namespace rz
