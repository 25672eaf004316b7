/*
 * Paints the caption text itself. It finds the part of the strip that the visible child buttons
 * leave free, then either centres the whole text on the full strip or left-aligns an elided copy
 * in the free part. paintEvent and ShownText both ask FitsCentred, so the drawn text and the
 * reported text agree.
 */
#include "ui/widgets/CaptionLabel.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace rz {

QRect CaptionLabel::FreeRect() const {
  QRect free = contentsRect();
  for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!child->isHidden()) free.setLeft(std::max(free.left(), child->geometry().right() + 1));
  return free;
}

bool CaptionLabel::FitsCentred() const {
  const QRect whole = contentsRect();
  const int width = fontMetrics().horizontalAdvance(text());
  // Centred text starts at half the spare width. With the strip at x 0, a 200 px strip and 120 px
  // of text give a start of 40, which fits only if the buttons end before x 40.
  return whole.left() + (whole.width() - width) / 2 >= FreeRect().left();
}

QString CaptionLabel::ShownText() const {
  if (FitsCentred()) return text();
  return fontMetrics().elidedText(text(), Qt::ElideRight, FreeRect().width());
}

void CaptionLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool centred = FitsCentred();
  const QRect area = centred ? contentsRect() : FreeRect();
  const Qt::Alignment alignment = Qt::AlignVCenter | (centred ? Qt::AlignHCenter : Qt::AlignLeft);
  style()->drawItemText(&painter, area, static_cast<int>(alignment), palette(), isEnabled(),
                        ShownText(), foregroundRole());
}

}  // namespace rz
