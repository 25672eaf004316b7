#include "ui/notes/NoteMoveAndSize.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWindow>

#include "ui/common/AppState.h"
#include "ui/common/Screen.h"
#include "ui/notes/NoteButtonColumn.h"
#include "ui/notes/NoteGeometry.h"
#include "ui/notes/NoteManager.h"
#include "ui/notes/NoteTextView.h"
#include "ui/notes/TFormNewRezur.h"
#include "ui/widgets/ScreenCursor.h"

namespace rz {
namespace {

constexpr int kStepOff = 5;
constexpr int kHoldKeysAtMostMs = 1000;
constexpr Qt::CursorShape kMovingCursor = Qt::ClosedHandCursor;
constexpr Qt::CursorShape kResizeModeCursor = Qt::SizeAllCursor;

}  // namespace

NoteMoveAndSize::NoteMoveAndSize(TFormNewRezur& note, AppState& state, NoteManager& owner,
                                 QLabel& caption, NoteTextView& memo, NoteButtonColumn& column)
    : QObject(&note),
      note_(note),
      state_(state),
      owner_(owner),
      caption_(caption),
      memo_(memo),
      column_(column),
      placing_(owner.PlacingNewNote()) {
  caption_.installEventFilter(this);
  connect(&memo_, &NoteTextView::editorMade, this, [this](QPlainTextEdit& editor) {
    editor.viewport()->installEventFilter(this);
    memoViewport_ = editor.viewport();
  });
}

QSize NoteMoveAndSize::MinimumSize() const {
  return {column_.ScrollBoxWidth() + 100, caption_.height() + 100};
}

bool NoteMoveAndSize::eventFilter(QObject* watched, QEvent* event) {
  // Compared by address only: the watched objects send events while the note
  // is being destroyed, when nothing may be asked of them any more.
  if (watched == placingWindow_ && event->type() == QEvent::Expose) GrabWhenExposed();
  if (watched == &caption_) return CaptionEvent(event);
  if (watched == memoViewport_) return MemoEvent(event);
  return false;
}

// Placing a new note.

// A new note holds the mouse until it is placed with a click, and the
// keyboard too: a window system gives a freshly mapped window no focus, and
// what the user types meanwhile belongs in the note. A window system may
// refuse the grabs until the window is really on the screen, so they are
// asked again when the window is exposed.
void NoteMoveAndSize::StartPlacing() {
  if (!placing_ || !owner_.PlacingNewNote()) return;
  Grab();
  placingWindow_ = note_.windowHandle();
  placingWindow_->installEventFilter(this);
}

void NoteMoveAndSize::GrabWhenExposed() {
  if (placing_ && owner_.PlacingNewNote() && note_.windowHandle()->isExposed()) Grab();
}

void NoteMoveAndSize::Grab() {
  note_.grabMouse();
  note_.grabKeyboard();
}

void NoteMoveAndSize::PlacingMouseMove(const QMouseEvent& event) {
  if (!owner_.PlacingNewNote()) return;
  ScreenCursor::Set(kMovingCursor);
  note_.move(event.globalPosition().toPoint());
}

void NoteMoveAndSize::PlacingMouseDown() {
  EndPlacing();
  ReleaseKeys();
}

// The note keeps the keyboard until the window system has made it active,
// so that no key typed meanwhile goes to the window that had the focus; a
// window system that never activates it gets the keyboard back soon.
bool NoteMoveAndSize::PlacingKeyPress() {
  if (placing_ && owner_.PlacingNewNote()) {
    EndPlacing();
    holdingKeys_ = true;
    QTimer::singleShot(kHoldKeysAtMostMs, this, &NoteMoveAndSize::ReleaseKeys);
    return true;
  }
  return holdingKeys_;
}

void NoteMoveAndSize::Activated() { ReleaseKeys(); }

void NoteMoveAndSize::EndPlacing() {
  if (!owner_.PlacingNewNote()) return;
  owner_.EndPlacingNewNote();
  placing_ = false;
  note_.releaseMouse();
  ScreenCursor::Reset();
}

void NoteMoveAndSize::ReleaseKeys() {
  holdingKeys_ = false;
  if (QWidget::keyboardGrabber() == &note_) note_.releaseKeyboard();
}

// Dragging by the caption strip.

bool NoteMoveAndSize::CaptionEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      CaptionMouseDown(static_cast<QMouseEvent&>(*event));
      return false;
    case QEvent::MouseMove:
      CaptionMouseMove(static_cast<QMouseEvent&>(*event));
      return false;
    case QEvent::MouseButtonRelease:
      CaptionMouseUp(static_cast<QMouseEvent&>(*event));
      return false;
    case QEvent::MouseButtonDblClick:
      note_.close();
      return true;
    default:
      return false;
  }
}

void NoteMoveAndSize::CaptionMouseDown(const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton) return;
  captionDragging_ = true;
  dragAnchor_ = event.position().toPoint();
}

// The strip lies at the window's top-left corner, so its coordinates are the window's.
void NoteMoveAndSize::CaptionMouseMove(const QMouseEvent& event) {
  if (!captionDragging_ || !(event.buttons() & Qt::LeftButton)) return;
  ScreenCursor::Set(kMovingCursor);
  note_.move(event.globalPosition().toPoint() - dragAnchor_);
}

void NoteMoveAndSize::CaptionMouseUp(const QMouseEvent& event) {
  if (!captionDragging_ || event.button() != Qt::LeftButton) return;
  captionDragging_ = false;
  positionRemembered_ = false;
  SnapToEdges();
  note_.PlaceChanged();
}

void NoteMoveAndSize::SnapToEdges() {
  if (state_.options.edgeAttraction)
    note_.move(
        NoteGeometry::SnapToEdges(note_.geometry(), ScreenSize(), state_.options.edgeMargin));
  ScreenCursor::Reset();
  if (owner_.IsPositionTaken(note_.pos(), &note_))
    note_.move(note_.x() + kStepOff, note_.y() + kStepOff);
}

void NoteMoveAndSize::Deactivated() {
  if (positionRemembered_) RestorePosition();
  if (state_.options.noteButtonsVisible) return;
  HideButtonColumn();
  SnapToEdges();
}

// Small and large.

// The note keeps its left edge, and so its caption buttons stay under the
// pointer: had the hidden column slid it right, a second click on this
// button would land on the close button. A place the column had pushed back
// onto the screen is given up, since the column is gone.
void NoteMoveAndSize::ToggleSmall() {
  const QPoint corner = note_.pos();
  if (!isSmall_) {
    largeWidth_ = note_.width();
    largeHeight_ = note_.height();
    HideButtonColumn();
    positionRemembered_ = false;
    note_.SetBounds(QRect(corner, QSize(kSmallSize, kSmallSize)));
  } else {
    note_.SetBounds(QRect(corner, QSize(largeWidth_, largeHeight_)));
  }
  isSmall_ = !isSmall_;
  note_.PlaceChanged();
}

// The sliding button column.

// The window grows to the left by the column, so the text stays where it was
// on the screen; a window pushed past an edge goes back onto the screen and
// remembers where it stood.
void NoteMoveAndSize::ShowButtonColumn() {
  if (note_.IsButtonColumnShown()) return;
  note_.setUpdatesEnabled(false);
  note_.AlignControls();
  const int column = column_.width();
  column_.show();
  note_.SetBounds(QRect(note_.x() - column, note_.y(), note_.width() + column, note_.height()));
  const QSize screen = ScreenSize();
  if (NoteGeometry::PastScreenEdge(note_.geometry(), screen)) {
    RememberPosition();
    note_.move(NoteGeometry::OnScreen(note_.geometry(), screen));
  }
  note_.setUpdatesEnabled(true);
}

void NoteMoveAndSize::HideButtonColumn() {
  if (!note_.IsButtonColumnShown()) return;
  note_.setUpdatesEnabled(false);
  note_.AlignControls();
  const int column = column_.width();
  column_.hide();
  note_.SetBounds(QRect(note_.x() + column, note_.y(), note_.width() - column, note_.height()));
  note_.setUpdatesEnabled(true);
}

void NoteMoveAndSize::RememberPosition() {
  positionRemembered_ = true;
  rememberedLeft_ = note_.x();
  rememberedTop_ = note_.y();
}

void NoteMoveAndSize::RestorePosition() {
  note_.move(rememberedLeft_, rememberedTop_);
  positionRemembered_ = false;
}

// Clicks on the text and resize mode.

bool NoteMoveAndSize::MemoEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      memoPressed_ = static_cast<QMouseEvent&>(*event).button() == Qt::LeftButton;
      return false;
    case QEvent::MouseButtonRelease:
      if (memoPressed_ && static_cast<QMouseEvent&>(*event).button() == Qt::LeftButton) {
        memoPressed_ = false;
        MemoClick();
      }
      return false;
    case QEvent::MouseButtonDblClick:
      // The release that follows a double click is not another click.
      memoPressed_ = false;
      MemoDoubleClick(static_cast<QMouseEvent&>(*event));
      return true;
    case QEvent::MouseMove:
      if (!resizeMode_) return false;
      MemoMouseMove(static_cast<QMouseEvent&>(*event));
      return true;  // no text selection while the mouse resizes the window
    default:
      return false;
  }
}

void NoteMoveAndSize::MemoClick() {
  if (resizeMode_)
    HideButtonColumn();
  else
    ShowButtonColumn();
}

void NoteMoveAndSize::MemoDoubleClick(const QMouseEvent& event) {
  if (resizeMode_) {
    resizeMode_ = false;
    ScreenCursor::Reset();
    memo_.Editor().viewport()->setCursor(Qt::IBeamCursor);
    CollapseMemoSelection();
    return;
  }
  HideButtonColumn();
  dragAnchor_ = event.position().toPoint();
  memo_.Editor().viewport()->setCursor(kResizeModeCursor);
  resizeMode_ = true;
}

// The window's top-left corner stays put while it is resized, so positions in
// the text area stay comparable from one move to the next.
void NoteMoveAndSize::MemoMouseMove(const QMouseEvent& event) {
  CollapseMemoSelection();
  const QPoint mouse = event.position().toPoint();
  if (!(event.buttons() & Qt::LeftButton)) {
    ScreenCursor::Reset();
    dragAnchor_ = mouse;
    return;
  }
  isSmall_ = false;
  HideButtonColumn();
  const NoteGeometry::ResizeStep step =
      NoteGeometry::Resize(note_.size(), dragAnchor_, mouse, ScreenSize(), MinimumSize());
  dragAnchor_ = mouse;
  if (step.cursor) ScreenCursor::Set(*step.cursor);
  if (step.size == note_.size()) return;
  note_.SetBounds(QRect(note_.pos(), step.size));
  note_.PlaceChanged();
}

void NoteMoveAndSize::CollapseMemoSelection() {
  if (!memo_.HasEditor()) return;
  QTextCursor cursor = memo_.Editor().textCursor();
  if (!cursor.hasSelection()) return;
  cursor.clearSelection();
  memo_.Editor().setTextCursor(cursor);
}

}  // namespace rz
