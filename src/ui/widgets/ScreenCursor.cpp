#include "ui/widgets/ScreenCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace rz {

bool& ScreenCursor::Overriding() {
  static bool overriding = false;
  return overriding;
}

// One override of our own, changed in place, so that repeated moves never
// pile up cursors that a single reset could not take away.
void ScreenCursor::Set(Qt::CursorShape shape) {
  if (Overriding()) {
    QGuiApplication::changeOverrideCursor(QCursor(shape));
    return;
  }
  QGuiApplication::setOverrideCursor(QCursor(shape));
  Overriding() = true;
}

void ScreenCursor::Reset() {
  if (!Overriding()) return;
  QGuiApplication::restoreOverrideCursor();
  Overriding() = false;
}

}  // namespace rz
