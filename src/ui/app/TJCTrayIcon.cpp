#include "ui/app/TJCTrayIcon.h"

#include <QApplication>
#include <QSystemTrayIcon>
#include <QWidget>

namespace rz {
namespace {

// The notification area's tooltip field holds 63 characters.
constexpr int kMaxHint = 63;

}  // namespace

// Qt reports a press from inside the mouse event of the icon's own window,
// which hiding the icon destroys: a final close chosen from the menu a right
// click opens would return into a deleted window. The owner hears of a press
// once that event is over.
TJCTrayIcon::TJCTrayIcon(QWidget* owner)
    : QObject(owner), owner_(owner), tray_(new QSystemTrayIcon(this)) {
  connect(
      tray_, &QSystemTrayIcon::activated, this,
      [this](QSystemTrayIcon::ActivationReason r) {
        if (r == QSystemTrayIcon::Trigger) Dispatch(Press::Left);
        if (r == QSystemTrayIcon::Context) Dispatch(Press::Right);
        if (r == QSystemTrayIcon::DoubleClick) Dispatch(Press::Double);
      },
      Qt::QueuedConnection);
}

TJCTrayIcon::~TJCTrayIcon() { Update(false); }

bool TJCTrayIcon::Available() { return QSystemTrayIcon::isSystemTrayAvailable(); }

void TJCTrayIcon::SetIcon(const QIcon& icon) {
  icon_ = icon;
  Update(visibleIcon_);
}

void TJCTrayIcon::SetHint(const QString& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  Update(visibleIcon_);
}

void TJCTrayIcon::SetVisibleForm(bool visible) {
  visibleForm_ = visible;
  if (visible && firstShow_) {
    owner_->setVisible(true);
    firstShow_ = false;
  }
}

void TJCTrayIcon::SetVisibleIcon(bool visible) {
  Update(visible);
  visibleIcon_ = visible;
}

void TJCTrayIcon::Update(bool visible) {
  if (!visible) {
    tray_->hide();
    return;
  }
  tray_->setIcon(icon_.isNull() ? QApplication::windowIcon() : icon_);
  tray_->setToolTip(hint_.left(kMaxHint));
  tray_->show();
}

void TJCTrayIcon::Dispatch(Press press) {
  if (busy_) return;
  busy_ = true;
  struct BusyReset {
    bool& busy;
    ~BusyReset() { busy = false; }
  } reset{busy_};
  switch (press) {
    case Press::Left:
      emit OnLeftClick();
      break;
    case Press::Right:
      emit OnRightClick();
      break;
    case Press::Double:
      emit OnDblClick();
      break;
  }
}

}  // namespace rz
