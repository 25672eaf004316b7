#pragma once
// The primary screen's size in pixels; tests set their own (1024 x 768 in the examples).
#include <QSize>

#include <optional>

namespace rz {

QSize ScreenSize();
void SetTestScreenSize(std::optional<QSize> size);

}  // namespace rz
