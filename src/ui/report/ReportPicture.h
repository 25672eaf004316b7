#pragma once
// A picture element: a bitmap the size of its design, handed out as a drawing
// surface and printed stretched to fill the element's box. What is drawn stays
// until the report is destroyed, so the preview and a print from it agree.
#include <QImage>
#include <QRectF>
#include <QSize>

namespace rz {

class ReportPicture {
 public:
  // boxMm: left, top, width and height in millimetres within the band;
  // designSize: the surface in design pixels.
  ReportPicture(const QRectF& boxMm, QSize designSize);

  const QRectF& BoxMm() const { return boxMm_; }
  QSize DesignSize() const { return designSize_; }
  // A white bitmap of the design size, made when first asked for; painters
  // on it work in design pixels while it holds finer detail for printing.
  QImage& Surface();
  bool HasPicture() const { return !image_.isNull(); }
  const QImage& Image() const { return image_; }

 private:
  QRectF boxMm_;
  QSize designSize_;
  QImage image_;
};

}  // namespace rz
