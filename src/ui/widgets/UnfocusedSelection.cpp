#include "ui/widgets/UnfocusedSelection.h"

#include <QFocusEvent>
#include <QPlainTextEdit>

namespace rz {

UnfocusedSelection::UnfocusedSelection(QPlainTextEdit& editor) : QObject(&editor), editor_(editor) {
  editor_.installEventFilter(this);
  Paint(editor_.hasFocus());
}

void UnfocusedSelection::SetShownUnfocused(bool shown) {
  shownUnfocused_ = shown;
  Paint(editor_.hasFocus());
}

bool UnfocusedSelection::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() == QEvent::FocusIn) Paint(true);
  if (event->type() == QEvent::FocusOut &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
    Paint(false);
  return false;
}

// The editor paints its selection in the palette's inactive colours while it
// has no focus; without brushes there, the text shows as if unselected. Every
// other colour stays inherited from the note.
void UnfocusedSelection::Paint(bool focused) {
  if (focused || shownUnfocused_) {
    editor_.setPalette(QPalette());
    return;
  }
  QPalette hidden = editor_.palette();
  hidden.setBrush(QPalette::Inactive, QPalette::Highlight, Qt::NoBrush);
  hidden.setBrush(QPalette::Inactive, QPalette::HighlightedText, Qt::NoBrush);
  editor_.setPalette(hidden);
}

}  // namespace rz
