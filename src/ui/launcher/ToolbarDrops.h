#pragma once
// Files dropped on the toolbar: on "Nuevo Rezur" the first file becomes a new
// note with its text; on the programs or folders button (when shown) it is
// proposed as a new favourite in the editor; anywhere else nothing happens.
#include <QObject>
#include <QPoint>
#include <QString>

class QToolButton;
class QWidget;

namespace rz {

class LauncherButtons;
class NoteManager;

class ToolbarDrops : public QObject {
  Q_OBJECT

 public:
  struct Targets {
    QToolButton* newNote;   // `BtnNuevo`
    QToolButton* programs;  // `BtnExec`
    QToolButton* folders;   // `BtnExplorer`
  };

  ToolbarDrops(QWidget& toolbar, Targets targets, NoteManager& notes, LauncherButtons& launcher);

  // The drop of path at a point of the screen.
  void DropAt(const QString& path, QPoint screenPoint);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void NewNoteFromFile(const QString& path);

  QWidget& toolbar_;
  Targets targets_;
  NoteManager& notes_;
  LauncherButtons& launcher_;
};

}  // namespace rz
