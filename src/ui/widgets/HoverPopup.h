#pragma once
// A pop-up that a toolbar button opens (the title list, the launcher): placed
// below the toolbar, shown modal after a click, or topmost while the pointer
// rests on the button; a 500 ms timer then closes it once the pointer has left
// both the pop-up and the button.
#include <QObject>
#include <QPointer>

class QDialog;
class QTimer;
class QWidget;

namespace rz {

class HoverPopup : public QObject {
  Q_OBJECT

 public:
  // The timer is the toolbar's child and carries timerName.
  HoverPopup(QWidget& toolbar, const char* timerName);

  // Below the toolbar and on the screen; at the screen's corner when it would
  // cover the toolbar.
  void Place(QDialog& popup) const;
  // Modal, or topmost and watched while the pointer stays on it or on button.
  void Show(QDialog& popup, bool modal, const QWidget& button);
  // A click in the pop-up holds it open, and a closed one needs no watch.
  void StopWatching();

 private:
  void ClosePopupThePointerLeft();

  QWidget& toolbar_;
  QTimer* timer_;
  QPointer<QDialog> popup_;
  QPointer<const QWidget> button_;
};

}  // namespace rz
