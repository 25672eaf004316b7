#pragma once
// The toolbar's two launcher buttons: a left click opens the pop-up of the
// favourite programs (BtnExec) or folders (BtnExplorer), hovering opens it
// when automatic menus are on and a 500 ms timer closes it once the pointer
// has left both the pop-up and the button, and a right click opens the
// favourites editor.
#include <QObject>
#include <QPointer>
#include <QString>

class QToolButton;
class QWidget;

namespace rz {

struct AppState;
class HoverPopup;
class TFormOpenFolder;

class LauncherButtons : public QObject {
  Q_OBJECT

 public:
  LauncherButtons(QWidget& toolbar, QToolButton& programs, QToolButton& folders, AppState& state);

  // The favourites editor of one list, shown modal, with a dropped path to
  // add when there is one.
  void EditList(bool folders, const QString& droppedPath = {});
  bool HoverLauncherOpen() const { return hoverLauncherOpen_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BtnExplorerClick(bool folders);
  void BtnExplorerMouseDown(bool folders);
  void BtnExplorerMouseMove(bool folders);
  TFormOpenFolder* FindLauncher() const;
  void CloseHoverLauncher();
  void ShowLauncher(bool modal, bool folders);
  void ShowHoverLauncher(bool folders);
  TFormOpenFolder* NewLauncher(bool modal, bool folders);
  void LauncherClosed();
  void BringToolbarToFront();
  bool IsFoldersButton(const QObject* button) const;

  QWidget& toolbar_;
  QToolButton& programs_;  // `BtnExec`
  QToolButton& folders_;   // `BtnExplorer`
  AppState& state_;
  HoverPopup* popup_;                   // its timer is `TimerShowFormOpenFolder`
  QPointer<TFormOpenFolder> launcher_;  // the one pop-up, until it closes
  bool hoverLauncherOpen_ = false;      // `HoverLauncherOpen`
};

}  // namespace rz
