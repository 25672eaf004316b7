/*
 * Scales designed lengths and font heights by the widget's logical dpi over 120, rounded to whole
 * pixels.
 */
#include "ui/widgets/DesignScale.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace rz {

DesignScale::DesignScale(const QWidget& widget) : DesignScale(widget.logicalDpiY()) {}

int DesignScale::operator()(int designed) const {
  return static_cast<int>(std::lround(designed * ratio_));
}

QFont DesignScale::Font(const QString& family, int designedPixelHeight, bool bold) const {
  QFont font(family);
  // Keeps the pixel size positive even when scaling rounds it to 0.
  font.setPixelSize(std::max(1, (*this)(designedPixelHeight)));
  font.setBold(bold);
  return font;
}

}  // namespace rz
