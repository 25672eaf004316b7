/*
 * Supplies a proxy style that reports a fixed scroll bar extent and paints scroll bars as flat
 * fills, with outlined arrow buttons and slider. ScrollBarStyle keeps one such style per width in
 * a static table, parented to the application. SetScrollBarWidth points a bar at that style.
 */
#include "ui/widgets/NarrowScrollBars.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QPolygon>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include <algorithm>

namespace rz {
namespace {

// A small solid triangle pointing up or down, centred in rect.
void DrawArrow(QPainter& painter, const QRect& rect, bool up, const QColor& ink) {
  // The half-width is a quarter of the rect's shorter side, at least 1. A 16 by 16 button gives
  // half 4 and tip 3, so the triangle is 8 px wide and 6 px tall.
  const int half = std::max(1, std::min(rect.width(), rect.height()) / 4);
  const QPoint c = rect.center();
  const int tip = up ? -half / 2 - 1 : half / 2 + 1;
  const QPolygon arrow({QPoint(c.x() - half, c.y() - tip), QPoint(c.x() + half, c.y() - tip),
                        QPoint(c.x(), c.y() + tip)});
  painter.setPen(ink);
  painter.setBrush(ink);
  painter.drawPolygon(arrow);
}

class NarrowScrollBarStyle : public QProxyStyle {
 public:
  explicit NarrowScrollBarStyle(int width) : width_(width) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    // Only the extent is replaced; other metrics come from the base style.
    if (metric == PM_ScrollBarExtent) return width_;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

  // Flat fills and a plain slider: the base style's shaded bars took a tenth
  // of the start of a few hundred notes, each with two of them.
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    // Other controls, or an option that is not a slider option, go to the base style unchanged.
    if (control != CC_ScrollBar || !bar)
      return QProxyStyle::drawComplexControl(control, option, painter, widget);
    const QPalette& palette = bar->palette;
    const bool enabled = bar->state & State_Enabled;
    painter->fillRect(bar->rect, palette.color(QPalette::Window));
    const auto part = [&](SubControl which) {
      const QRect rect = subControlRect(control, bar, which, widget);
      // A part turns darker only while the bar is sunken and this very sub-control is the active
      // one.
      const bool held = (bar->state & State_Sunken) && (bar->activeSubControls & which);
      const QColor face = palette.color(QPalette::Button);
      painter->fillRect(rect, held ? face.darker(115) : face);
      painter->setPen(palette.color(QPalette::Mid));
      painter->setBrush(Qt::NoBrush);
      painter->drawRect(rect.adjusted(0, 0, -1, -1));
      return rect;
    };
    const QColor ink = palette.color(enabled ? QPalette::ButtonText : QPalette::Mid);
    DrawArrow(*painter, part(SC_ScrollBarSubLine), true, ink);
    DrawArrow(*painter, part(SC_ScrollBarAddLine), false, ink);
    // The slider is left out when the bar is disabled or its range is empty, leaving just the
    // trough and arrows.
    if (enabled && bar->maximum > bar->minimum) part(SC_ScrollBarSlider);
  }

 private:
  int width_;
};

}  // namespace

QStyle& ScrollBarStyle(int width) {
  // Owned by the application, so they go with it and never outlive it.
  static QHash<int, QPointer<QStyle>> styles;
  // operator[] inserts a null pointer for a new width, so the test below creates the style. A
  // style that was deleted also reads null and is made again.
  QPointer<QStyle>& style = styles[width];
  if (!style) {
    style = new NarrowScrollBarStyle(width);
    style->setParent(qApp);
  }
  return *style;
}

void SetScrollBarWidth(QScrollBar& bar, int width) { bar.setStyle(&ScrollBarStyle(width)); }

}  // namespace rz
