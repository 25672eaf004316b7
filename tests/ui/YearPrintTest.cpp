// The year calendar page, with a plain month grid standing in for the
// calendar's own painting, read back from its PDF file.
#include <gtest/gtest.h>

#include <QDate>
#include <QFontInfo>

#include <cstdlib>
#include <vector>

#include "support/PdfFile.h"
#include "support/TempDir.h"
#include "ui/calendar/TQRPrintAno2.h"
#include "ui/report/ReportOutput.h"

namespace rz {
namespace {

constexpr int kColumns = 7;
constexpr int kRows = 7;  // day names, then six weeks

// The cell of a day in a Monday-first grid under a row of day names.
QPoint Cell(int year, int month, int day) {
  const int offset = QDate(year, month, 1).dayOfWeek() - 1 + day - 1;
  return {offset % kColumns, 1 + offset / kColumns};
}

// Lines between cells and the month's last day on yellow.
void PaintPlainMonth(QPainter& painter, const QRect& rect, int year, int month) {
  const double w = rect.width() / double(kColumns);
  const double h = rect.height() / double(kRows);
  painter.fillRect(rect, Qt::white);
  const QPoint last = Cell(year, month, QDate(year, month, 1).daysInMonth());
  painter.fillRect(QRectF(last.x() * w, last.y() * h, w, h), Qt::yellow);
  painter.setPen(Qt::gray);
  for (int i = 0; i <= kColumns; ++i)
    painter.drawLine(QPointF(i * w, 0), QPointF(i * w, rect.height()));
  for (int i = 0; i <= kRows; ++i)
    painter.drawLine(QPointF(0, i * h), QPointF(rect.width(), i * h));
}

// The PDF keeps pictures compressed, a step or two off in each channel.
bool Near(const QColor& seen, const QColor& expected) {
  return std::abs(seen.red() - expected.red()) <= 4 &&
         std::abs(seen.green() - expected.green()) <= 4 &&
         std::abs(seen.blue() - expected.blue()) <= 4;
}

class YearPrintTest : public ::testing::Test {
 protected:
  test::PdfFile Print(int year) {
    TQRPrintAno2 report(static_cast<std::uint16_t>(year),
                        [this](QPainter& painter, const QRect& rect, int y, int m) {
                          calls.push_back({y, m, rect});
                          PaintPlainMonth(painter, rect, y, m);
                        });
    const QString file = QString::fromStdString(dir.File(std::to_string(year) + ".pdf"));
    SaveReportPdf(report.Layout(), file);
    return test::PdfFile(file);
  }
  // The centre of a day's cell on the paper, in millimetres: February's
  // picture is 55.8 x 42.6 mm at 67.5, 45.2 inside 10 mm margins.
  static QPointF FebruaryDayMm(int year, int day) {
    const QPoint cell = Cell(year, 2, day);
    return {10 + 67.5 + (cell.x() + 0.5) * 55.8 / kColumns,
            10 + 45.2 + (cell.y() + 0.5) * 42.6 / kRows};
  }

  struct Call {
    int year;
    int month;
    QRect rect;
  };
  test::TempDir dir;
  std::vector<Call> calls;
};

TEST_F(YearPrintTest, OnePageWithTheYearAndTwelveMonthsInRowsOfThree) {
  const test::PdfFile pdf = Print(2027);
  EXPECT_EQ(pdf.Pages(), 1);
  EXPECT_TRUE(pdf.PageSize().endsWith(QStringLiteral("(A4)")));
  EXPECT_EQ(pdf.Text().simplified(),
            QStringLiteral("2027 ENERO FEBRERO MARZO ABRIL MAYO JUNIO JULIO AGOSTO SEPTIEMBRE "
                           "OCTUBRE NOVIEMBRE DICIEMBRE"));

  ASSERT_EQ(calls.size(), 12u);
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(calls[m - 1].year, 2027);
    EXPECT_EQ(calls[m - 1].month, m);
    EXPECT_EQ(calls[m - 1].rect, QRect(0, 0, 264, 201));
  }

  // The year's box: pale yellow inside its frame, centred on the 190 mm band.
  EXPECT_EQ(pdf.ColorAt(1, 10 + 57.5 + 2, 10 + 16.5 + 2), QColor(255, 255, 155));
  EXPECT_EQ(pdf.ColorAt(1, 10 + 57.5 - 2, 10 + 16.5 + 2), QColor(Qt::white));
}

// The designed typeface of the year is not on Linux: a bold italic serif stands in.
TEST_F(YearPrintTest, YearTitleFallsBackToABoldItalicSerif) {
  TQRPrintAno2 report(2027, PaintPlainMonth);
  const QFontInfo shown(report.Layout().pageHeader.labels.front().font);
  EXPECT_TRUE(shown.bold());
  EXPECT_TRUE(shown.italic());
  EXPECT_EQ(shown.styleHint(), QFont::Serif) << shown.family().toStdString();
  const QStringList fonts = Print(2027).Fonts();
  EXPECT_TRUE(fonts.filter(QStringLiteral("Serif")).filter(QStringLiteral("BoldItalic")).size() ==
              1)
      << fonts.join(' ').toStdString();
}

// Each picture is stretched over its box: the cell of 29 February shows
// yellow exactly in a leap year.
TEST_F(YearPrintTest, MonthPicturesFillTheirBoxes) {
  struct Case {
    int year;
    int yellowDay;
    int whiteDay;
  };
  for (const Case c : {Case{2028, 29, 28}, Case{2027, 28, 27}, Case{2029, 28, 27}}) {
    const test::PdfFile pdf = Print(c.year);
    const QPointF yellow = FebruaryDayMm(c.year, c.yellowDay);
    const QPointF white = FebruaryDayMm(c.year, c.whiteDay);
    EXPECT_TRUE(Near(pdf.ColorAt(1, yellow.x(), yellow.y()), Qt::yellow)) << c.year;
    EXPECT_TRUE(Near(pdf.ColorAt(1, white.x(), white.y()), Qt::white)) << c.year;
  }
}

}  // namespace
}  // namespace rz
