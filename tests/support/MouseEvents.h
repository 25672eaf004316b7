#pragma once
// Mouse events aimed at a point of the screen and sent straight to a widget;
// deterministic on the offscreen platform. The local position is taken from
// where the target stands now, so a window that follows the mouse does not
// add its own moves to the next step.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace rz::test {

inline void SendMouse(QWidget* target, QEvent::Type type, QPoint global, Qt::MouseButton button,
                      Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(target->mapFromGlobal(global)), QPointF(global), button, held,
                    Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

inline void Press(QWidget* target, QPoint global, Qt::MouseButton button = Qt::LeftButton) {
  SendMouse(target, QEvent::MouseButtonPress, global, button, button);
}

inline void Release(QWidget* target, QPoint global, Qt::MouseButton button = Qt::LeftButton) {
  SendMouse(target, QEvent::MouseButtonRelease, global, button, Qt::NoButton);
}

inline void MoveHolding(QWidget* target, QPoint global, Qt::MouseButtons held = Qt::LeftButton) {
  SendMouse(target, QEvent::MouseMove, global, Qt::NoButton, held);
}

inline void Click(QWidget* target, QPoint global) {
  Press(target, global);
  Release(target, global);
}

inline void DoubleClick(QWidget* target, QPoint global) {
  Click(target, global);
  SendMouse(target, QEvent::MouseButtonDblClick, global, Qt::LeftButton, Qt::LeftButton);
  Release(target, global);
}

}  // namespace rz::test
