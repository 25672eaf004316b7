#pragma once
// The cursor shown over every window of the program while a note is moved,
// placed or resized, until it goes back to the default.
#include <Qt>

namespace rz {

class ScreenCursor {
 public:
  static void Set(Qt::CursorShape shape);
  static void Reset();

 private:
  static bool& Overriding();
};

}  // namespace rz
