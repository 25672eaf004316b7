#pragma once
// A click that changes what stands under the pointer (a note that shrinks, a
// palette that opens over the button) must not hand the second click of a
// double click to the control that has just arrived there. Installed on the
// application, it swallows the second press of a double click, and its
// release, when it lands on another widget than the first press at the same
// spot.
#include <QMouseEvent>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>

namespace rz {

class SecondClickGuard : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool IsPassedToParent(const QWidget& target, const QMouseEvent& mouse) const;
  void Remember(QWidget& target, const QMouseEvent& mouse);
  bool IsSecondClickElsewhere(const QWidget& target, const QMouseEvent& mouse) const;

  QPointer<QWidget> lastTarget_;
  QPointF lastGlobal_;
  quint64 lastTimestamp_ = 0;
  bool swallowing_ = false;
};

}  // namespace rz
