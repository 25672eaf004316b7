#pragma once
// A banded report on A4 portrait pages: a page-header band at the top of
// every page, a title band once under it on the first page, then the detail
// band. The before-print hook fills the elements before each rendering.
#include <QMarginsF>
#include <QString>

#include <functional>

#include "ui/report/ReportBand.h"

namespace rz {

struct Report {
  static constexpr double kPageWidthMm = 210;
  static constexpr double kPageHeightMm = 297;

  // Shown by the preview and used as the print job's name.
  QString title;
  QMarginsF marginsMm{10, 10, 10, 10};
  ReportBand pageHeader;
  ReportBand titleBand;
  ReportBand detail;
  std::function<void()> beforePrint;

  double PrintableWidthMm() const { return kPageWidthMm - marginsMm.left() - marginsMm.right(); }
  double PrintableHeightMm() const { return kPageHeightMm - marginsMm.top() - marginsMm.bottom(); }
};

}  // namespace rz
