#include "ui/widgets/NarrowScrollBars.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>

namespace rz {
namespace {

class NarrowScrollBarStyle : public QProxyStyle {
 public:
  explicit NarrowScrollBarStyle(int width) : width_(width) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_ScrollBarExtent) return width_;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

 private:
  int width_;
};

}  // namespace

void SetScrollBarWidth(QScrollBar& bar, int width) {
  // Owned by the application, so they go with it and never outlive it.
  static QHash<int, QPointer<QStyle>> styles;
  QPointer<QStyle>& style = styles[width];
  if (!style) {
    style = new NarrowScrollBarStyle(width);
    style->setParent(qApp);
  }
  bar.setStyle(style);
}

}  // namespace rz
