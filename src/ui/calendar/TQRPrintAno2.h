#pragma once
// The one-page year calendar: the year in a framed title and the twelve
// months in four rows of three, each month's picture painted by a drawing
// callback (the calendar grid) just before the page is laid out.
#include <QPainter>
#include <QRect>

#include <cstdint>
#include <functional>

#include "ui/report/Report.h"

class QWidget;

namespace rz {

class TQRPrintAno2 {
 public:
  // Paints one month of year into rect, whose size is the picture's in
  // design pixels (264 x 201 at 120 pixels per inch).
  using PaintMonth = std::function<void(QPainter&, const QRect&, int year, int month)>;
  static constexpr QSize kMonthPictureSize{264, 201};

  TQRPrintAno2(std::uint16_t yearToPrint, PaintMonth paintMonth);

  Report& Layout() { return report_; }
  // The modal preview; returns once the user has closed it.
  void Preview(QWidget* parent);
  void PrintDirectly(QWidget* parent);

 private:
  void QuickReportBeforePrint();

  std::uint16_t YearToPrint;
  PaintMonth paintMonth_;
  Report report_;
};

}  // namespace rz
