#pragma once
// The note's text area `Memo1`. It paints the text itself until the user
// reaches for it (a click, the keyboard focus, the wheel); then it makes the
// editor, a QPlainTextEdit that covers it and takes the event. Notes shown
// at start are seen far more often than edited, and an editor with its
// document, viewport and bars was a third of a note's build and most of its
// memory beyond the window's pixels.
//
// The font and the palette (Base behind the text, Text for it) are set on
// the view; the editor, its child, inherits them.
#include <QTextOption>
#include <QWidget>

#include <functional>

class QKeyEvent;
class QMouseEvent;
class QPainter;
class QPlainTextEdit;
class QTextLayout;

namespace rz {

class UnfocusedSelection;

class NoteTextView : public QWidget {
  Q_OBJECT

 public:
  explicit NoteTextView(QWidget* parent);

  // The editor, made at the first call.
  QPlainTextEdit& Editor();
  bool HasEditor() const { return editor_ != nullptr; }
  // Lines end in '\n'; every character is kept.
  QString Text() const;
  void SetText(const QString& text, QTextOption::WrapMode wrap);
  // The selection shows only while the text has the keyboard focus, unless
  // it is kept in sight.
  void ShowSelectionUnfocused(bool shown);

 signals:
  // A helper that works on the editor hooks itself in here.
  void editorMade(QPlainTextEdit& editor);
  void textChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void MakeEditor();
  void PassOn(QMouseEvent* event);
  // True when the key went on to the editor.
  bool PassOnKey(QKeyEvent* event);
  int ScrollBarWidth() const;
  // How far the text reaches: its lines (those below the view guessed from
  // the characters left) and the lines the view shows.
  struct Extent {
    int lines = 0;
    int shown = 1;
  };
  // Lays the text out from the top as the editor would, as far as the view
  // shows it, handing each paragraph's layout to draw.
  Extent LayOut(const std::function<void(const QTextLayout&)>& draw) const;
  void PaintScrollBar(QPainter& painter, const Extent& extent) const;

  QString text_;
  QTextOption::WrapMode wrap_ = QTextOption::WrapAtWordBoundaryOrAnywhere;
  QPlainTextEdit* editor_ = nullptr;
  UnfocusedSelection* selection_ = nullptr;
  bool passingOn_ = false;
};

}  // namespace rz
