/*
 * Routes a file dropped on the toolbar to a new note or to the launcher's list editor, depending
 * on which button lies under the drop point. The constructor makes this object a child of the
 * toolbar, turns drops on and installs itself as the toolbar's event filter. eventFilter accepts a
 * drag only when its first URL is a local file. On a drop it turns the toolbar-relative position
 * into screen coordinates for DropAt, which hit-tests the three target buttons.
 */
#include "ui/launcher/ToolbarDrops.h"

#include <QDropEvent>
#include <QMimeData>
#include <QToolButton>
#include <QUrl>

#include "core/errors/Errors.h"
#include "core/text/TextFile.h"
#include "ui/common/Dialogs.h"
#include "ui/common/TextCodec.h"
#include "ui/launcher/LauncherButtons.h"
#include "ui/notes/NoteManager.h"
#include "ui/notes/TFormNewRezur.h"

namespace rz {
namespace {

// All four edges of the button count.
bool OnButton(const QToolButton* button, QPoint screenPoint) {
  // A null or hidden button never matches, so a folders or programs button that is not shown takes
  // no drops.
  if (!button || button->isHidden()) return false;
  const QPoint topLeft = button->mapToGlobal(QPoint(0, 0));
  return screenPoint.x() >= topLeft.x() && screenPoint.x() <= topLeft.x() + button->width() &&
         screenPoint.y() >= topLeft.y() && screenPoint.y() <= topLeft.y() + button->height();
}

// Only the first URL is looked at: a first URL that is not a local file gives an empty string even
// when later ones are local, and callers treat empty as "nothing to take".
QString FirstLocalFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  const QList<QUrl> urls = data->urls();
  return urls.isEmpty() || !urls.first().isLocalFile() ? QString() : urls.first().toLocalFile();
}

}  // namespace

ToolbarDrops::ToolbarDrops(QWidget& toolbar, Targets targets, NoteManager& notes,
                           LauncherButtons& launcher)
    : QObject(&toolbar), toolbar_(toolbar), targets_(targets), notes_(notes), launcher_(launcher) {
  toolbar.setAcceptDrops(true);
  toolbar.installEventFilter(this);
}

bool ToolbarDrops::eventFilter(QObject* watched, QEvent* event) {
  // Events of any other watched object pass through untouched.
  if (watched != &toolbar_) return false;
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDropEvent*>(event);
      if (!FirstLocalFile(drag->mimeData()).isEmpty()) drag->acceptProposedAction();
      // The drag events are consumed even when not accepted, so the toolbar's own handlers never
      // see them.
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const QString path = FirstLocalFile(drop->mimeData());
      if (path.isEmpty()) return true;
      drop->acceptProposedAction();
      // The position is relative to the toolbar, the watched widget; OnButton compares in screen
      // coordinates.
      DropAt(path, toolbar_.mapToGlobal(drop->position().toPoint()));
      return true;
    }
    default:
      return false;
  }
}

void ToolbarDrops::DropAt(const QString& path, QPoint screenPoint) {
  if (path.isEmpty()) return;
  // Buttons are tried in this order and the first hit wins; a point on none of them does nothing.
  if (OnButton(targets_.newNote, screenPoint)) {
    NewNoteFromFile(path);
  } else if (OnButton(targets_.programs, screenPoint)) {
    // The flag is false for the programs button and true for the folders button.
    launcher_.EditList(false, path);
  } else if (OnButton(targets_.folders, screenPoint)) {
    launcher_.EditList(true, path);
  }
}

// The note is made first; a file that cannot become its text leaves it as a
// new note and says why.
void ToolbarDrops::NewNoteFromFile(const QString& path) {
  toolbar_.raise();
  // The note is created before the file is read, so a read failure still leaves a new empty note
  // over which the message is shown.
  TFormNewRezur* note = notes_.CreateNote({}, true, 0, false);
  try {
    const std::string text = ReadTextFile(path.toStdString());
    // A null note simply discards the text that was read.
    if (note) note->SetMemoText(text);
  } catch (const EReadError& error) {
    // Only EReadError is caught here.
    ShowMessageBox(ErrorText(error), MessageType::Error, note);
  }
}

}  // namespace rz
