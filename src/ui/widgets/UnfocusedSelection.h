#pragma once
// A text editor's selection painted only while the editor has the keyboard
// focus, as a note's text area does, unless it is kept in sight: a search
// shows its match while its prompt has the focus. The selection itself stays,
// only its painting goes; a pop-up menu opened on the text takes no focus
// from it.
#include <QObject>

class QPlainTextEdit;

namespace rz {

class UnfocusedSelection : public QObject {
  Q_OBJECT

 public:
  // Lives as a child of editor.
  explicit UnfocusedSelection(QPlainTextEdit& editor);

  void SetShownUnfocused(bool shown);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Paint(bool focused);

  QPlainTextEdit& editor_;
  bool shownUnfocused_ = false;
};

}  // namespace rz
