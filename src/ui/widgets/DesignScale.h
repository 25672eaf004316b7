#pragma once
// Layouts designed at 120 pixels per inch, scaled to the screen's resolution
// when a window is built. Sizes set by program code are never scaled.
#include <QFont>
#include <QString>

class QWidget;

namespace rz {

class DesignScale {
 public:
  static constexpr double kDesignDpi = 120.0;

  // The ratio of the screen the widget will appear on.
  explicit DesignScale(const QWidget& widget);
  explicit DesignScale(double logicalDpi) : ratio_(logicalDpi / kDesignDpi) {}

  double Ratio() const { return ratio_; }
  // A designed length in pixels of this screen.
  int operator()(int designed) const;
  // A font whose character height was designed in pixels.
  QFont Font(const QString& family, int designedPixelHeight, bool bold = false) const;

 private:
  double ratio_;
};

}  // namespace rz
