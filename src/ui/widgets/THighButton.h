#pragma once
// A panel used as a push button: while a mouse button is held on it, it shows
// its "down" background and text colours and a lowered outer bevel; every
// release reports a click. The colour palette's swatches and the note's small
// switches are built from it.
#include <QString>
#include <QWidget>

#include "core/options/ColorText.h"

class QKeyEvent;
class QPainter;
class QPalette;
class QRect;
class QMouseEvent;

namespace rz {

class THighButton : public QWidget {
  Q_OBJECT
  // The panel's own properties. Font, cursor and hint are the widget's
  // (setFont, setCursor, setToolTip); the font follows the parent's.
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(Qt::Alignment Alignment READ Alignment WRITE SetAlignment)
  Q_PROPERTY(Bevel BevelInner READ BevelInner WRITE SetBevelInner)
  Q_PROPERTY(Bevel BevelOuter READ BevelOuter WRITE SetBevelOuter)
  Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
  Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
  Q_PROPERTY(uint Color READ Color WRITE SetColor)
  Q_PROPERTY(uint FontColor READ FontColor WRITE SetFontColor)
  // The button's own properties.
  Q_PROPERTY(bool Cancel READ Cancel WRITE SetCancel)
  Q_PROPERTY(uint UpColor READ UpColor WRITE SetUpColor)
  Q_PROPERTY(uint DownColor READ DownColor WRITE SetDownColor)
  Q_PROPERTY(uint UpColorFont READ UpColorFont WRITE SetUpColorFont)
  Q_PROPERTY(uint DownColorFont READ DownColorFont WRITE SetDownColorFont)
  Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult)
  Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)

 public:
  enum class Bevel { None, Lowered, Raised };
  Q_ENUM(Bevel)

  // Silver (#C0C0C0), the colour of both backgrounds when nothing else is set.
  static constexpr TColor kSilver = clSilver;

  explicit THighButton(QWidget* parent = nullptr);

  // Draws a bevel of width rings round rect in the palette's light and dark
  // colours and shrinks rect to what is left inside; for panels that paint
  // themselves like this one.
  static void DrawBevel(QPainter& painter, QRect& rect, Bevel bevel, int width,
                        const QPalette& palette);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  // Horizontal placement of the caption; it is always centred vertically.
  Qt::Alignment Alignment() const { return alignment_; }
  void SetAlignment(Qt::Alignment alignment);
  Bevel BevelInner() const { return bevelInner_; }
  void SetBevelInner(Bevel bevel);
  Bevel BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(Bevel bevel);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int width);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int width);
  // The background and text colours in force now; ToQColor paints them.
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TColor FontColor() const { return fontColor_; }
  void SetFontColor(TColor color);

  // Escape in the button's window clicks it.
  bool Cancel() const { return cancel_; }
  void SetCancel(bool cancel);
  // Setting an up colour also shows it at once; down colours show at the next press.
  TColor UpColor() const { return upColor_; }
  void SetUpColor(TColor color);
  TColor DownColor() const { return downColor_; }
  void SetDownColor(TColor color) { downColor_ = color; }
  TColor UpColorFont() const { return upColorFont_; }
  void SetUpColorFont(TColor color);
  TColor DownColorFont() const { return downColorFont_; }
  void SetDownColorFont(TColor color) { downColorFont_ = color; }
  // Given to the containing dialog on a left-button release inside the
  // button; a non-zero value closes the dialog when it is modal.
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int result) { modalResult_ = result; }
  // Reachable with the Tab key (it never takes the focus by a click).
  bool TabStop() const { return focusPolicy() == Qt::TabFocus; }
  void SetTabStop(bool tabStop);

 signals:
  // Raised on every mouse-button release, by Enter while the button has the
  // focus, by Escape when Cancel is set and by the caption's "&" accelerator.
  void OnClick();
  void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
  void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
  void OnKeyDown(QKeyEvent* event);
  void OnKeyPress(QKeyEvent* event);
  void OnKeyUp(QKeyEvent* event);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void ShowPressed();
  void ShowReleased();
  void PassModalResult();
  static bool IsEnterKey(const QKeyEvent* event);
  bool CanTakeFocus() const;
  void GrabAccelerator();

  QString caption_;
  Qt::Alignment alignment_ = Qt::AlignHCenter;
  Bevel bevelInner_ = Bevel::None;
  Bevel bevelOuter_ = Bevel::Raised;
  int bevelWidth_ = 1;
  int borderWidth_ = 0;
  TColor color_ = kSilver;
  TColor fontColor_ = clBlack;
  bool cancel_ = false;
  TColor upColor_ = kSilver;
  TColor downColor_ = kSilver;
  TColor upColorFont_ = clBlack;
  TColor downColorFont_ = clBlack;
  int modalResult_ = 0;
  int acceleratorId_ = 0;
  int escapeId_ = 0;

  // The outer bevel in force when the first of the held mouse buttons went down.
  Bevel SavedBevel = Bevel::Raised;
  // True while a mouse button pressed on the button is held.
  bool Pressed = false;
  // True while the button is its window's focus widget.
  bool Active = false;
};

}  // namespace rz
