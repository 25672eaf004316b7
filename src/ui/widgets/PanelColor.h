#pragma once
// Panels of the note windows are plain widgets filled with a colour value
// (0x00BBGGRR or a system colour, see ColorValue.h).
#include <cstdint>

class QWidget;

namespace rz {

void SetPanelColor(QWidget& panel, uint32_t color);
// The colour of a label's or a button's text.
void SetTextColor(QWidget& widget, uint32_t color);

}  // namespace rz
