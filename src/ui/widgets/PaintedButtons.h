#pragma once
// A control that paints a few buttons of its own instead of holding a tool
// button for each: the hand pointer and a hint over a button, and a click as
// a press and a release on one button. The mouse away from the buttons goes
// on to the control's parent. The control says where its buttons stand, what
// each one's hint is and what a click on it does, and paints them.
#include <QWidget>

namespace rz {

class PaintedButtons : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

 protected:
  // The button under a point of the control, or -1.
  virtual int ButtonAt(QPoint point) const = 0;
  // Where the button stands in the control now.
  virtual QRect ShownPlace(int index) const = 0;
  virtual QString Hint(int index) const = 0;
  virtual void Click(int index) = 0;

  // The button under the pointer and the one held down, or -1.
  int Hovered() const { return hovered_; }
  int Pressed() const { return pressed_; }
  // -1 when the buttons go away under the pointer.
  void SetHovered(int index);

  bool event(QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  int hovered_ = -1;
  int pressed_ = -1;
};

}  // namespace rz
