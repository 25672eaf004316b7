#include "ui/notes/NoteTextView.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTextLayout>

#include <algorithm>

#include "ui/widgets/NarrowScrollBars.h"
#include "ui/widgets/UnfocusedSelection.h"

namespace rz {
namespace {

// The editor's margin around its text (its document's own).
constexpr qreal kMargin = 4;

}  // namespace

NoteTextView::NoteTextView(QWidget* parent) : QWidget(parent), text_(QStringLiteral("\n")) {
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::IBeamCursor);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QPlainTextEdit& NoteTextView::Editor() {
  if (!editor_) MakeEditor();
  return *editor_;
}

void NoteTextView::MakeEditor() {
  editor_ = new QPlainTextEdit(this);
  editor_->setFrameShape(QFrame::NoFrame);
  editor_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  editor_->setWordWrapMode(wrap_);
  editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The style's own width, drawn flat like the column's.
  SetScrollBarWidth(*editor_->verticalScrollBar(), ScrollBarWidth());
  editor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  editor_->setPlainText(text_);
  text_.clear();  // the editor's document holds the text from now on
  editor_->viewport()->setMouseTracking(true);
  selection_ = new UnfocusedSelection(*editor_);
  editor_->setGeometry(rect());
  // Making the editor changes nothing the note stores.
  connect(editor_, &QPlainTextEdit::textChanged, this, &NoteTextView::textChanged);
  // The editor takes the view's place as the window's focus widget even
  // while the window is not active yet: the keys typed right after the
  // click that activates it go where the focus widget stands.
  const bool focusWidget = window()->focusWidget() == this;
  setFocusProxy(editor_);
  editor_->show();
  if (focusWidget) editor_->setFocus();
  emit editorMade(*editor_);
}

QString NoteTextView::Text() const {
  if (!editor_) return text_;
  // The raw text keeps every character (toPlainText would turn no-break
  // spaces into blanks); blocks end in paragraph separators.
  QString text = editor_->document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return text;
}

void NoteTextView::SetText(const QString& text, QTextOption::WrapMode wrap) {
  wrap_ = wrap;
  if (!editor_) {
    text_ = text;
    update();
    emit textChanged();
    return;
  }
  editor_->setWordWrapMode(wrap);
  // Replacing a one-line text with another lays the new line out twice (the
  // old block's size, then the new one's); from an empty text, once. A 1 MB
  // line shows in half the time.
  editor_->clear();
  editor_->setPlainText(text);
}

void NoteTextView::ShowSelectionUnfocused(bool shown) {
  // Without an editor there is no selection to show.
  if (editor_) selection_->SetShownUnfocused(shown);
}

int NoteTextView::ScrollBarWidth() const {
  return style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void NoteTextView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  painter.setPen(palette().color(QPalette::Text));
  const Extent extent =
      LayOut([&painter](const QTextLayout& layout) { layout.draw(&painter, {}); });
  PaintScrollBar(painter, extent);
}

NoteTextView::Extent NoteTextView::LayOut(
    const std::function<void(const QTextLayout&)>& draw) const {
  const qreal lineWidth = std::max<qreal>(0, width() - ScrollBarWidth() - 2 * kMargin);
  // No more characters than one pixel each over every line in sight: a
  // megabyte of text is laid out only about as far as it can be seen.
  const QFontMetrics metrics(font(), this);
  const qsizetype inSight = qsizetype(height() / std::max(1, metrics.lineSpacing()) + 2) *
                            qsizetype(std::max(1, width()));
  QTextOption option;
  option.setWrapMode(wrap_);
  qreal top = kMargin;
  Extent extent;
  qsizetype start = 0;
  while (start <= text_.size() && start < inSight) {
    qsizetype end = text_.indexOf(QLatin1Char('\n'), start);
    if (end < 0) end = text_.size();
    const qsizetype taken = std::min(end - start, inSight);
    QTextLayout layout(text_.mid(start, taken), font(), this);
    layout.setTextOption(option);
    const bool seen = top < height();
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(lineWidth);
      line.setPosition(QPointF(kMargin, top));
      top += line.height();
      ++extent.lines;
    }
    layout.endLayout();
    if (seen) draw(layout);
    start += taken < end - start ? taken : taken + 1;
  }
  // The lines of the text beyond, guessed from those laid out.
  if (start < text_.size())
    extent.lines +=
        int(qint64(extent.lines) * (text_.size() - start) / std::max<qsizetype>(1, start));
  extent.shown = std::max(1, int((height() - 2 * kMargin) / std::max(1, metrics.lineSpacing())));
  return extent;
}

// As the editor's bar will stand: a slider only when the text goes on below.
void NoteTextView::PaintScrollBar(QPainter& painter, const Extent& extent) const {
  const int barWidth = ScrollBarWidth();
  QStyleOptionSlider bar;
  bar.initFrom(this);
  bar.rect = QRect(0, 0, barWidth, height());
  bar.orientation = Qt::Vertical;
  bar.subControls = QStyle::SC_All;
  bar.pageStep = extent.shown;
  bar.maximum = std::max(0, extent.lines - extent.shown);
  painter.translate(width() - barWidth, 0);
  ScrollBarStyle(barWidth).drawComplexControl(QStyle::CC_ScrollBar, &bar, &painter, this);
}

void NoteTextView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (editor_) editor_->setGeometry(rect());
}

void NoteTextView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  Editor().setFocus(event->reason());
}

// The first press lands here and makes the editor; the presses, moves and
// releases that still land here go on to it as if they had been its own.
// What the editor leaves (the right button, which opens the menu instead)
// comes back up through the view: from there it goes on up, never down to
// the editor again, or it would go round between the two for ever.
void NoteTextView::PassOn(QMouseEvent* event) {
  if (passingOn_) return event->ignore();
  QWidget* target = Editor().viewport();
  QMouseEvent passed(event->type(), target->mapFrom(this, event->position()),
                     event->scenePosition(), event->globalPosition(), event->button(),
                     event->buttons(), event->modifiers(), event->pointingDevice());
  passingOn_ = true;
  QCoreApplication::sendEvent(target, &passed);
  passingOn_ = false;
  event->accept();  // what the editor left has gone up from it already
}

void NoteTextView::mousePressEvent(QMouseEvent* event) { PassOn(event); }

void NoteTextView::mouseDoubleClickEvent(QMouseEvent* event) { PassOn(event); }

void NoteTextView::mouseMoveEvent(QMouseEvent* event) {
  if (editor_) PassOn(event);
}

void NoteTextView::mouseReleaseEvent(QMouseEvent* event) {
  if (editor_) PassOn(event);
}

// Keys that reach the view before the editor is the window's focus widget
// are the editor's; those the editor leaves come up to the view and go on
// up from there.
void NoteTextView::keyPressEvent(QKeyEvent* event) {
  if (PassOnKey(event)) return;
  QWidget::keyPressEvent(event);
}

void NoteTextView::keyReleaseEvent(QKeyEvent* event) {
  if (PassOnKey(event)) return;
  QWidget::keyReleaseEvent(event);
}

bool NoteTextView::PassOnKey(QKeyEvent* event) {
  if (editor_ && window()->focusWidget() == editor_) return false;
  Editor().setFocus();
  QCoreApplication::sendEvent(editor_, event);
  event->accept();  // it went up from the editor already, if the editor left it
  return true;
}

void NoteTextView::wheelEvent(QWheelEvent* event) {
  QCoreApplication::sendEvent(Editor().viewport(), event);
}

void NoteTextView::contextMenuEvent(QContextMenuEvent* event) {
  QWidget* target = Editor().viewport();
  QContextMenuEvent passed(event->reason(), target->mapFrom(this, event->pos()), event->globalPos(),
                           event->modifiers());
  QCoreApplication::sendEvent(target, &passed);
  event->setAccepted(passed.isAccepted());
}

}  // namespace rz
