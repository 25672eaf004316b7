#pragma once
// The one-page year calendar: the year in a framed title and the twelve
// months in four rows of three, each month's picture painted by one hidden
// calendar grid just before the page is laid out, with the days that carry
// notes on yellow.
#include <QSize>

#include <cstdint>

#include "core/dates/Utildate.h"
#include "ui/calendar/TCalendarsp.h"
#include "ui/report/Report.h"

class QWidget;

namespace rz {

class TQRPrintAno2 {
 public:
  // A month picture in design pixels (120 per inch).
  static constexpr QSize kMonthPictureSize{264, 201};

  // marks: the days of yearToPrint that carry notes.
  TQRPrintAno2(std::uint16_t yearToPrint, const YearDayMarks& marks);

  Report& Layout() { return report_; }
  // The modal preview; returns once the user has closed it.
  void Preview(QWidget* parent);
  void PrintDirectly(QWidget* parent);

 private:
  void SetUpCalendar();
  void QuickReportBeforePrint();

  std::uint16_t YearToPrint;
  YearDayMarks marks_;
  // Never shown: it only paints the month pictures.
  TCalendarsp CalendarSP0;
  Report report_;
};

}  // namespace rz
