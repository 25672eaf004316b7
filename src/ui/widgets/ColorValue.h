#pragma once
// Windows keep colours as the stored TColor values and turn them into QColor
// only when they paint.
#include <QColor>

#include "core/options/ColorText.h"

namespace rz {

// A system colour takes the matching role of the application's palette, so
// the program follows the desktop's colour scheme. An index the system table
// does not have gives black.
QColor ToQColor(TColor value);
TColor FromQColor(const QColor& color);

}  // namespace rz
