/*
 * Paints a panel that acts as a push button and turns mouse, key and shortcut input into its
 * signals. paintEvent draws the outer bevel, then a border ring in the background colour, then the
 * inner bevel, each one shrinking the same rect, and fills what is left before drawing the
 * caption. A press saves the outer bevel and shows the down colours. A release restores them, may
 * pass ModalResult to the dialog and emits OnClick. Escape (when Cancel is set) and the caption's
 * mnemonic are grabbed as window shortcuts and reach event() by their ids.
 */
#include "ui/widgets/THighButton.h"

#include <QDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>

#include <algorithm>

#include "ui/widgets/ColorValue.h"

namespace rz {

namespace {

// Draws width rings round rect, the top and left sides in topColor and the
// bottom and right sides in bottomColor (which owns the two far corners),
// and shrinks rect to what is left inside them.
void DrawFrame(QPainter& painter, QRect& rect, const QColor& topColor, const QColor& bottomColor,
               int width) {
  // Stops early once rect has no area, so a wide frame on a small widget draws no rings past its
  // centre.
  for (int ring = 0; ring < width && rect.width() > 0 && rect.height() > 0; ++ring) {
    // The top edge stops one pixel short and the left edge stops one pixel above the bottom,
    // leaving both far corners to the bottom colour. For a 10×4 rect at 0,0, the top row covers x
    // 0–8, the left column y 0–2, the right column x 9 over y 0–3 and the bottom row y 3 over x
    // 0–9; the rect then becomes 8×2.
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width() - 1, 1), topColor);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height() - 1), topColor);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomColor);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomColor);
    rect.adjust(1, 1, -1, -1);
  }
}

}  // namespace

void THighButton::DrawBevel(QPainter& painter, QRect& rect, Bevel bevel, int width,
                            const QPalette& palette) {
  // None leaves rect unchanged, so that bevel takes up no width.
  if (bevel == Bevel::None) return;
  const QColor light = palette.color(QPalette::Light);
  const QColor shadow = palette.color(QPalette::Dark);
  // Raised puts the light colour top-left; Lowered swaps the two colours so the panel looks sunk.
  if (bevel == Bevel::Raised) {
    DrawFrame(painter, rect, light, shadow, width);
  } else {
    DrawFrame(painter, rect, shadow, light, width);
  }
}

THighButton::THighButton(QWidget* parent) : QWidget(parent) {
  // Qt does not clear the background first, so paintEvent has to cover every pixel with rings and
  // fill.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::TabFocus);
}

void THighButton::SetCaption(const QString& caption) {
  // An unchanged caption keeps its accelerator and skips the repaint.
  if (caption == caption_) return;
  caption_ = caption;
  GrabAccelerator();
  update();
}

void THighButton::SetAlignment(Qt::Alignment alignment) {
  // Vertical bits are dropped because paintEvent always adds AlignVCenter.
  alignment_ = alignment & Qt::AlignHorizontal_Mask;
  update();
}

void THighButton::SetBevelInner(Bevel bevel) {
  bevelInner_ = bevel;
  update();
}

void THighButton::SetBevelOuter(Bevel bevel) {
  bevelOuter_ = bevel;
  update();
}

void THighButton::SetBevelWidth(int width) {
  // A bevel is at least one ring wide, while a border of zero draws no ring at all.
  bevelWidth_ = std::max(1, width);
  update();
}

void THighButton::SetBorderWidth(int width) {
  borderWidth_ = std::max(0, width);
  update();
}

void THighButton::SetColor(TColor color) {
  color_ = color;
  update();
}

void THighButton::SetFontColor(TColor color) {
  fontColor_ = color;
  update();
}

// Escape is a window-wide shortcut: it reaches the button wherever the focus
// is, unless the focused widget wants Escape for itself.
void THighButton::SetCancel(bool cancel) {
  if (cancel == cancel_) return;
  cancel_ = cancel;
  if (cancel_) {
    // grabShortcut's default context is the whole window, which lets Escape reach the button
    // without the focus.
    escapeId_ = grabShortcut(QKeySequence(Qt::Key_Escape));
  } else {
    releaseShortcut(escapeId_);
    // Zero marks no shortcut, and event() never matches it.
    escapeId_ = 0;
  }
}

void THighButton::SetUpColor(TColor color) {
  if (color == upColor_) return;
  upColor_ = color;
  // SetColor repaints at once, even while the button is held.
  SetColor(color);
}

void THighButton::SetUpColorFont(TColor color) {
  if (color == upColorFont_) return;
  upColorFont_ = color;
  SetFontColor(color);
}

void THighButton::SetTabStop(bool tabStop) { setFocusPolicy(tabStop ? Qt::TabFocus : Qt::NoFocus); }

bool THighButton::event(QEvent* event) {
  if (event->type() == QEvent::Shortcut) {
    const int id = static_cast<QShortcutEvent*>(event)->shortcutId();
    // Either id clicks only a visible, enabled button, but the shortcut event is consumed either
    // way.
    if (id != 0 && (id == escapeId_ || id == acceleratorId_)) {
      if (CanTakeFocus()) emit OnClick();
      return true;
    }
  }
  return QWidget::event(event);
}

void THighButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor background = ToQColor(color_);
  QRect rect = this->rect();
  DrawBevel(painter, rect, bevelOuter_, bevelWidth_, palette());
  // The border rings use the background colour, so they show as a gap of that colour between the
  // two bevels.
  DrawFrame(painter, rect, background, background, borderWidth_);
  DrawBevel(painter, rect, bevelInner_, bevelWidth_, palette());
  // The rings used up the whole widget, leaving no room for fill or caption.
  if (rect.isEmpty()) return;
  painter.fillRect(rect, background);
  painter.setFont(font());
  painter.setPen(ToQColor(fontColor_));
  // TextShowMnemonic hides a single & and underlines the letter after it, which is the accelerator
  // GrabAccelerator grabs.
  painter.drawText(rect,
                   static_cast<int>(alignment_ | Qt::AlignVCenter) | Qt::TextSingleLine |
                       Qt::TextShowMnemonic | Qt::TextExpandTabs,
                   caption_);
}

void THighButton::mousePressEvent(QMouseEvent* event) {
  ShowPressed();
  // Any mouse button presses the button; the position is in the widget's own coordinates.
  emit OnMouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void THighButton::mouseReleaseEvent(QMouseEvent* event) {
  const bool releasedInside = rect().contains(event->position().toPoint());
  // The modal result goes only to a left-button release inside, after a press the button saw.
  // OnClick below still follows every release.
  if (Pressed && releasedInside && event->button() == Qt::LeftButton) PassModalResult();
  ShowReleased();
  // Pressed stays set until the last held button is up, so each release restores the saved bevel.
  if (event->buttons() == Qt::NoButton) Pressed = false;
  emit OnMouseUp(event->button(), event->modifiers(), event->position().toPoint());
  emit OnClick();
}

void THighButton::keyPressEvent(QKeyEvent* event) {
  // Enter clicks only while the button holds the focus, and the key is consumed. Other keys go to
  // OnKeyDown and, when they type text, also to OnKeyPress.
  if (IsEnterKey(event) && Active) {
    emit OnClick();
    event->accept();
    return;
  }
  emit OnKeyDown(event);
  if (!event->text().isEmpty()) emit OnKeyPress(event);
  QWidget::keyPressEvent(event);
}

void THighButton::keyReleaseEvent(QKeyEvent* event) {
  emit OnKeyUp(event);
  QWidget::keyReleaseEvent(event);
}

void THighButton::focusInEvent(QFocusEvent* event) {
  Active = true;
  QWidget::focusInEvent(event);
}

void THighButton::focusOutEvent(QFocusEvent* event) {
  // A window losing activation or a pop-up menu keeps its focus widget.
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
    Active = false;
  }
  QWidget::focusOutEvent(event);
}

// A second button pressed while one is held must not save the lowered bevel,
// or the button would stay lowered after both are released.
void THighButton::ShowPressed() {
  if (!Pressed) SavedBevel = bevelOuter_;
  Pressed = true;
  // repaint draws at once rather than waiting for the event loop, so the down look shows before
  // the press signals run.
  bevelOuter_ = Bevel::Lowered;
  color_ = downColor_;
  fontColor_ = downColorFont_;
  repaint();
}

void THighButton::ShowReleased() {
  // The bevel is restored only if a press saved it; the up colours return in any case.
  if (Pressed) bevelOuter_ = SavedBevel;
  color_ = upColor_;
  fontColor_ = upColorFont_;
  repaint();
}

void THighButton::PassModalResult() {
  auto* dialog = qobject_cast<QDialog*>(window());
  if (dialog == nullptr) return;
  // Only a non-zero result closes a modal dialog through done(). Otherwise the result is just
  // recorded and the dialog stays open.
  if (modalResult_ != 0 && dialog->isModal()) {
    dialog->done(modalResult_);
  } else {
    dialog->setResult(modalResult_);
  }
}

// Enter from either key, the keypad's included, with no Shift, Ctrl or Alt held.
bool THighButton::IsEnterKey(const QKeyEvent* event) {
  if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
    return false;
  // Key_Enter is the keypad's Enter; the keypad modifier is not among the refused ones.
  return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool THighButton::CanTakeFocus() const { return isVisible() && isEnabled(); }

void THighButton::GrabAccelerator() {
  // The old accelerator is released first, so a changed caption leaves no stale shortcut behind.
  if (acceleratorId_ != 0) releaseShortcut(acceleratorId_);
  const QKeySequence accelerator = QKeySequence::mnemonic(caption_);
  // mnemonic gives Alt plus the letter after a single &, or an empty sequence when there is none,
  // which is stored as id 0.
  acceleratorId_ = accelerator.isEmpty() ? 0 : grabShortcut(accelerator);
}

}  // namespace rz
