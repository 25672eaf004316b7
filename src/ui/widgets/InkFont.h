#pragma once
// A font as a window draws text with it: Qt fonts carry no colour, and the
// colour stays a TColor so that a system colour follows the desktop.
#include <QFont>

#include "core/options/ColorText.h"

namespace rz {

struct InkFont {
  QFont font;
  TColor color = clBlack;
};

}  // namespace rz
