#pragma once
// The toolbar is moved by dragging either of its top strips with the left
// button: the grabbed point stays under the pointer.
#include <QObject>
#include <QPoint>

class QMouseEvent;
class QWidget;

namespace rz {

class ToolbarDrag : public QObject {
  Q_OBJECT

 public:
  // window moves; the strips are the places it is grabbed by.
  ToolbarDrag(QWidget& window, QWidget& topStrip, QWidget& dateStrip);

  bool Dragging() const { return dragging_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MouseDown(const QMouseEvent& event);
  void MouseMove(const QMouseEvent& event);
  void MouseUp(const QMouseEvent& event);

  QWidget& window_;
  bool dragging_ = false;  // `Dragging`
  QPoint dragOffset_;      // `DragOffset`
};

}  // namespace rz
