#include "ui/report/ReportPicture.h"

namespace rz {

namespace {
// Design pixels are 120 per inch; three device pixels each print at 360.
constexpr int kDetailRatio = 3;
}  // namespace

ReportPicture::ReportPicture(const QRectF& boxMm, QSize designSize)
    : boxMm_(boxMm), designSize_(designSize) {}

QImage& ReportPicture::Surface() {
  if (image_.isNull()) {
    image_ = QImage(designSize_ * kDetailRatio, QImage::Format_RGB32);
    image_.setDevicePixelRatio(kDetailRatio);
    image_.fill(Qt::white);
  }
  return image_;
}

}  // namespace rz
