#include "ui/widgets/SecondClickGuard.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>

namespace rz {

// Qt hands the second press of a double click to the widget under the
// pointer as a double-click event alone; the release follows it.
bool SecondClickGuard::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
      type != QEvent::MouseButtonRelease)
    return false;
  const auto* mouse = static_cast<const QMouseEvent*>(event);
  if (mouse->button() != Qt::LeftButton || !watched->isWidgetType()) return false;
  auto* target = static_cast<QWidget*>(watched);
  switch (type) {
    case QEvent::MouseButtonPress:
      // A press nobody took travels on to the parents of the widget it was for.
      if (!IsPassedToParent(*target, *mouse)) Remember(*target, *mouse);
      return false;
    case QEvent::MouseButtonDblClick:
      if (IsSecondClickElsewhere(*target, *mouse)) swallowing_ = true;
      return swallowing_;
    default: {
      const bool swallowed = swallowing_;
      swallowing_ = false;
      return swallowed;
    }
  }
}

bool SecondClickGuard::IsPassedToParent(const QWidget& target, const QMouseEvent& mouse) const {
  return lastTarget_ && mouse.timestamp() == lastTimestamp_ && target.isAncestorOf(lastTarget_);
}

void SecondClickGuard::Remember(QWidget& target, const QMouseEvent& mouse) {
  lastTarget_ = &target;
  lastGlobal_ = mouse.globalPosition();
  lastTimestamp_ = mouse.timestamp();
}

bool SecondClickGuard::IsSecondClickElsewhere(const QWidget& target,
                                              const QMouseEvent& mouse) const {
  if (lastTarget_ && (&target == lastTarget_ || target.isAncestorOf(lastTarget_))) return false;
  const QStyleHints* hints = QGuiApplication::styleHints();
  return mouse.timestamp() - lastTimestamp_ <=
             static_cast<quint64>(hints->mouseDoubleClickInterval()) &&
         (mouse.globalPosition() - lastGlobal_).manhattanLength() <= hints->startDragDistance();
}

}  // namespace rz
