#pragma once
// A window manager taking a window in may report it, for a moment, where the
// new frame stood before it was placed: openbox makes its frames at 0,0, and
// Qt keeps such a report when no later one corrects it. The window stays
// where it was on the screen, but the program believes it at 0,0, saves that
// place and shows it there next time. Installed on a top-level window, this
// checks a place reported before the window was on the screen against the
// X server once it is, and asks again for the place the program gave.
#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;
class QWindow;

namespace rz {

class ReportedPlaceCheck : public QObject {
  Q_OBJECT

 public:
  explicit ReportedPlaceCheck(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void WatchWindowHandle();
  void Moved(bool reported);
  void CheckPlace();

  QWidget& window_;
  QPointer<QWindow> handle_;
  QPoint asked_;            // where the program last put the window
  bool unchecked_ = false;  // a reported place awaits the window on the screen
};

}  // namespace rz
