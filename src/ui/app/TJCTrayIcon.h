#pragma once
// The icon in the desktop's notification area, with its tooltip, turning
// presses on it into events of its owner window.
#include <QIcon>
#include <QObject>
#include <QString>

class QSystemTrayIcon;
class QWidget;

namespace rz {

class TJCTrayIcon : public QObject {
  Q_OBJECT

 public:
  explicit TJCTrayIcon(QWidget* owner);
  ~TJCTrayIcon() override;

  QIcon Icon() const { return icon_; }
  void SetIcon(const QIcon& icon);
  QString Hint() const { return hint_; }
  void SetHint(const QString& hint);
  bool VisibleForm() const { return visibleForm_; }
  void SetVisibleForm(bool visible);
  bool VisibleIcon() const { return visibleIcon_; }
  void SetVisibleIcon(bool visible);
  // True while an event handler runs; presses meanwhile are ignored.
  bool Busy() const { return busy_; }

  // Whether the desktop has a notification area at all.
  static bool Available();

  // The press dispatch of the shell callback, reachable by tests.
  enum class Press { Left, Right, Double };
  void Dispatch(Press press);

 signals:
  void OnLeftClick();
  void OnRightClick();
  void OnDblClick();

 private:
  void Update(bool visible);

  QWidget* owner_;
  QSystemTrayIcon* tray_;
  QIcon icon_;
  QString hint_;
  bool visibleForm_ = false;
  bool visibleIcon_ = false;
  bool busy_ = false;
  bool firstShow_ = true;
};

}  // namespace rz
