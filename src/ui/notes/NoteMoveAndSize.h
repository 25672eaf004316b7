#pragma once
// How a note moves and changes size under the mouse: dragged by its caption
// strip, placed with a click after "Nuevo Rezur", resized in resize mode (a
// double click on the text), made small or large, and widened to the left by
// its sliding button column, remembering where it stood when the column
// pushed it back onto the screen.
#include <QObject>
#include <QPoint>
#include <QRect>

class QLabel;
class QMouseEvent;

namespace rz {

struct AppState;
class NoteButtonColumn;
class NoteManager;
class NoteTextView;
class TFormNewRezur;

class NoteMoveAndSize : public QObject {
  Q_OBJECT

 public:
  // The side of a small note, the least a note ever measures.
  static constexpr int kSmallSize = 100;

  NoteMoveAndSize(TFormNewRezur& note, AppState& state, NoteManager& owner, QLabel& caption,
                  NoteTextView& memo, NoteButtonColumn& column);

  bool IsSmall() const { return isSmall_; }
  // The size the note has while it is large.
  QSize LargeSize() const { return {largeWidth_, largeHeight_}; }
  bool ResizeMode() const { return resizeMode_; }
  bool PositionRemembered() const { return positionRemembered_; }
  QPoint RememberedPosition() const { return {rememberedLeft_, rememberedTop_}; }
  // The least size resize mode leaves.
  QSize MinimumSize() const;

  void SnapToEdges();
  void ShowButtonColumn();
  void HideButtonColumn();
  void ToggleSmall();
  // The note was activated or lost the activation.
  void Deactivated();
  // A new note follows the pointer until a click places it.
  void StartPlacing();
  void PlacingMouseMove(const QMouseEvent& event);
  void PlacingMouseDown();
  // A key typed while this note is being placed places it where it stands;
  // true when the key belongs to the text: the placing one, and those typed
  // before the window system has made the note active.
  bool PlacingKeyPress();
  // The note became the active window.
  void Activated();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool CaptionEvent(QEvent* event);
  void CaptionMouseDown(const QMouseEvent& event);
  void CaptionMouseMove(const QMouseEvent& event);
  void CaptionMouseUp(const QMouseEvent& event);
  bool MemoEvent(QEvent* event);
  void MemoClick();
  void MemoDoubleClick(const QMouseEvent& event);
  void MemoMouseMove(const QMouseEvent& event);
  void CollapseMemoSelection();
  void GrabWhenExposed();
  void Grab();
  void EndPlacing();
  void ReleaseKeys();
  void RememberPosition();
  void RestorePosition();

  TFormNewRezur& note_;
  AppState& state_;
  NoteManager& owner_;
  QLabel& caption_;
  NoteTextView& memo_;
  NoteButtonColumn& column_;
  const QObject* memoViewport_ = nullptr;
  QObject* placingWindow_ = nullptr;

  bool placing_ = false;
  bool holdingKeys_ = false;
  bool isSmall_ = false;
  int largeWidth_ = 0;
  int largeHeight_ = 0;
  bool resizeMode_ = false;
  bool captionDragging_ = false;
  QPoint dragAnchor_;
  bool memoPressed_ = false;
  bool positionRemembered_ = false;
  int rememberedLeft_ = 0;
  int rememberedTop_ = 0;
};

}  // namespace rz
