/*
 * Places a toolbar's pop-up just under the toolbar and shows it either application-modal or as a
 * topmost window watched by a timer. Show records the pop-up and its button in guarded pointers.
 * While the timer runs, each tick checks the pointer and rejects the pop-up once the pointer is
 * over neither, stopping the timer first.
 */
#include "ui/widgets/HoverPopup.h"

#include <QCursor>
#include <QDialog>
#include <QTimer>

#include "ui/common/Screen.h"
#include "ui/widgets/ObjectName.h"

namespace rz {
namespace {

constexpr int kWatchIntervalMs = 500;

// Both edges included, as the pointer test of the hover pop-up wants.
bool InsideInclusive(const QRect& rect, QPoint p) {
  return p.x() >= rect.left() && p.x() <= rect.left() + rect.width() && p.y() >= rect.top() &&
         p.y() <= rect.top() + rect.height();
}

}  // namespace

HoverPopup::HoverPopup(QWidget& toolbar, const char* timerName)
    : QObject(&toolbar), toolbar_(toolbar), timer_(Named(new QTimer(&toolbar), timerName)) {
  timer_->setInterval(kWatchIntervalMs);
  connect(timer_, &QTimer::timeout, this, &HoverPopup::ClosePopupThePointerLeft);
}

void HoverPopup::Place(QDialog& popup) const {
  const QSize screen = ScreenSize();
  QPoint at(toolbar_.x(), toolbar_.y() + toolbar_.height());
  // Shifted left so its right edge stays 5 px inside the screen: a 300 px pop-up on a 1920 px
  // screen goes to x 1615.
  if (at.x() + popup.width() > screen.width()) at.setX(screen.width() - popup.width() - 5);
  if (at.y() + popup.height() > screen.height()) at.setY(screen.height() - popup.height());
  popup.move(at);
  if (QRect(at, popup.size()).contains(toolbar_.frameGeometry())) popup.move(0, 0);
}

void HoverPopup::Show(QDialog& popup, bool modal, const QWidget& button) {
  popup_ = &popup;
  button_ = &button;
  popup.setWindowFlag(Qt::WindowStaysOnTopHint, !modal);
  popup.setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
  // A modal pop-up is not watched, so the timer stops.
  if (modal)
    timer_->stop();
  else
    timer_->start();
  popup.show();
  popup.raise();
  popup.activateWindow();
}

void HoverPopup::StopWatching() { timer_->stop(); }

void HoverPopup::ClosePopupThePointerLeft() {
  const QPoint pointer = QCursor::pos();
  // Either guarded pointer reads null once its widget is destroyed, and a null one skips its test.
  if (popup_ && InsideInclusive(popup_->frameGeometry(), pointer)) return;
  if (button_ &&
      InsideInclusive(QRect(button_->mapToGlobal(QPoint(0, 0)), button_->size()), pointer))
    return;
  timer_->stop();
  if (popup_) popup_->reject();
}

}  // namespace rz
