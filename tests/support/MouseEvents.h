#pragma once
// Mouse events sent straight to a widget, with the global position computed
// from where the widget is now; deterministic on the offscreen platform.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace rz::test {

inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint local, Qt::MouseButton button,
                      Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(local), QPointF(local), QPointF(widget->mapToGlobal(local)), button,
                    held, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

inline void Press(QWidget* w, QPoint at, Qt::MouseButton b = Qt::LeftButton) {
  SendMouse(w, QEvent::MouseButtonPress, at, b, b);
}
inline void MoveHeld(QWidget* w, QPoint at, Qt::MouseButtons held = Qt::LeftButton) {
  SendMouse(w, QEvent::MouseMove, at, Qt::NoButton, held);
}
inline void Release(QWidget* w, QPoint at, Qt::MouseButton b = Qt::LeftButton) {
  SendMouse(w, QEvent::MouseButtonRelease, at, b, Qt::NoButton);
}

}  // namespace rz::test
