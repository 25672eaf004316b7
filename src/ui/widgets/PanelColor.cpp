/*
 * Writes a colour value into a widget's palette after converting it with ToQColor, so a system
 * colour resolves against the application palette at that moment.
 */
#include "ui/widgets/PanelColor.h"

#include <QPalette>
#include <QWidget>

#include "ui/widgets/ColorValue.h"

namespace rz {

void SetPanelColor(QWidget& panel, uint32_t color) {
  panel.setAutoFillBackground(true);
  QPalette palette = panel.palette();
  palette.setColor(QPalette::Window, ToQColor(color));
  panel.setPalette(palette);
}

void SetTextColor(QWidget& widget, uint32_t color) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, ToQColor(color));
  palette.setColor(QPalette::ButtonText, ToQColor(color));
  widget.setPalette(palette);
}

}  // namespace rz
