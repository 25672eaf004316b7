#include "ui/widgets/ReportedPlaceCheck.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <optional>

#include "platform/WindowPlace.h"

namespace rz {

ReportedPlaceCheck::ReportedPlaceCheck(QWidget& window)
    : QObject(&window), window_(window), asked_(window.pos()) {
  window.installEventFilter(this);
}

bool ReportedPlaceCheck::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_) {
    // The native window exists by the show event, before it is mapped.
    if (event->type() == QEvent::Show) WatchWindowHandle();
    if (event->type() == QEvent::Move) Moved(event->spontaneous());
  } else if (watched == handle_ && event->type() == QEvent::Expose && handle_->isExposed() &&
             unchecked_) {
    CheckPlace();
  }
  return false;
}

void ReportedPlaceCheck::WatchWindowHandle() {
  QWindow* handle = window_.windowHandle();
  if (handle == handle_) return;
  if (handle_) handle_->removeEventFilter(this);
  handle_ = handle;
  if (handle_) handle_->installEventFilter(this);
}

// Once the window is on the screen, its frame is placed too, and a report
// then is the truth.
void ReportedPlaceCheck::Moved(bool reported) {
  if (!reported) asked_ = window_.pos();
  unchecked_ = reported && !(handle_ && handle_->isExposed());
}

void ReportedPlaceCheck::CheckPlace() {
  unchecked_ = false;
  const std::optional<QPoint> real = PlaceOnXServer(*handle_);
  if (real && *real != window_.geometry().topLeft()) window_.move(asked_);
}

}  // namespace rz
