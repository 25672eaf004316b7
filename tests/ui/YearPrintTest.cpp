// The year calendar page as it prints, the months painted by the calendar
// grid itself, read back from its PDF file.
#include <gtest/gtest.h>

#include <QDate>
#include <QFontInfo>

#include <array>
#include <cstdlib>

#include "core/dates/Clock.h"
#include "support/PdfFile.h"
#include "support/TempDir.h"
#include "ui/calendar/TQRPrintAno2.h"
#include "ui/report/ReportOutput.h"

namespace rz {
namespace {

// Where each month's picture stands on the paper (inside 10 mm margins), in
// millimetres, and how a design pixel of it measures.
constexpr std::array<QPointF, 12> kPictureMm{{{13.7, 55.2},
                                              {77.5, 55.2},
                                              {140.4, 55.2},
                                              {14.0, 115.3},
                                              {77.7, 115.3},
                                              {140.7, 115.0},
                                              {13.7, 175.4},
                                              {77.5, 175.4},
                                              {140.4, 175.1},
                                              {13.7, 235.2},
                                              {77.5, 235.2},
                                              {140.4, 234.9}}};
constexpr QSizeF kMmPerDesignPixel{55.8 / 264, 42.6 / 201};
// A 264 x 201 grid with lines of 1: cells of 36 x 27 every 37 and 28 pixels.
constexpr int kCellStep = 37;
constexpr int kRowStep = 28;
constexpr int kDpi = 200;

// The cell of a day in a Monday-first grid under a row of day names.
QPoint Cell(int year, int month, int day) {
  const int offset = QDate(year, month, 1).dayOfWeek() - 1 + day - 1;
  return {offset % 7, 1 + offset / 7};
}

// The PDF keeps pictures compressed, a step or two off in each channel.
bool Near(const QColor& seen, const QColor& expected) {
  return std::abs(seen.red() - expected.red()) <= 4 &&
         std::abs(seen.green() - expected.green()) <= 4 &&
         std::abs(seen.blue() - expected.blue()) <= 4;
}

// A day's cell on the printed page: its background and the ink of its number.
struct PrintedDay {
  QColor background;
  int black = 0;  // dark grey to black pixels
  int red = 0;
};

PrintedDay ReadDay(const QImage& page, int year, int month, int day) {
  const QPoint cell = Cell(year, month, day);
  const QPointF picture = kPictureMm[static_cast<std::size_t>(month - 1)];
  const auto toPage = [&](double x, double y) {
    return QPoint(qRound((picture.x() + x * kMmPerDesignPixel.width()) * kDpi / 25.4),
                  qRound((picture.y() + y * kMmPerDesignPixel.height()) * kDpi / 25.4));
  };
  const QPoint topLeft = toPage(cell.x() * kCellStep + 1, cell.y() * kRowStep + 1);
  const QPoint bottomRight = toPage(cell.x() * kCellStep + 35, cell.y() * kRowStep + 26);
  PrintedDay printed{page.pixelColor(topLeft + QPoint(2, 2))};
  for (int y = topLeft.y(); y <= bottomRight.y(); ++y)
    for (int x = topLeft.x(); x <= bottomRight.x(); ++x) {
      const QColor c = page.pixelColor(x, y);
      if (c.red() < 90 && c.green() < 90 && c.blue() < 90) ++printed.black;
      if (c.red() > 160 && c.green() < 90 && c.blue() < 90) ++printed.red;
    }
  return printed;
}

class YearPrintTest : public ::testing::Test {
 protected:
  test::PdfFile Print(int year, const YearDayMarks& marks = {}) {
    TQRPrintAno2 report(static_cast<std::uint16_t>(year), marks);
    const QString file = QString::fromStdString(dir.File(std::to_string(year) + ".pdf"));
    SaveReportPdf(report.Layout(), file);
    return test::PdfFile(file);
  }
  static YearDayMarks Marked(std::initializer_list<QDate> days) {
    YearDayMarks marks;
    for (const QDate& day : days) marks[day.month()].set(static_cast<std::size_t>(day.day()));
    return marks;
  }

  test::TempDir dir;
};

TEST_F(YearPrintTest, OnePageWithTheYearAndTwelveMonthsInRowsOfThree) {
  const test::PdfFile pdf = Print(2027);
  EXPECT_EQ(pdf.Pages(), 1);
  EXPECT_TRUE(pdf.PageSize().endsWith(QStringLiteral("(A4)")));
  EXPECT_EQ(pdf.Text().simplified(),
            QStringLiteral("2027 ENERO FEBRERO MARZO ABRIL MAYO JUNIO JULIO AGOSTO SEPTIEMBRE "
                           "OCTUBRE NOVIEMBRE DICIEMBRE"));

  // The year's box: pale yellow inside its frame, centred on the 190 mm band.
  EXPECT_EQ(pdf.ColorAt(1, 10 + 57.5 + 2, 10 + 16.5 + 2), QColor(255, 255, 155));
  EXPECT_EQ(pdf.ColorAt(1, 10 + 57.5 - 2, 10 + 16.5 + 2), QColor(Qt::white));
}

// The designed typeface of the year is not on Linux: a bold italic serif stands in.
TEST_F(YearPrintTest, YearTitleFallsBackToABoldItalicSerif) {
  TQRPrintAno2 report(2027, {});
  const QFontInfo shown(report.Layout().pageHeader.labels.front().font);
  EXPECT_TRUE(shown.bold());
  EXPECT_TRUE(shown.italic());
  EXPECT_EQ(shown.styleHint(), QFont::Serif) << shown.family().toStdString();
  const QStringList fonts = Print(2027).Fonts();
  EXPECT_TRUE(fonts.filter(QStringLiteral("Serif")).filter(QStringLiteral("BoldItalic")).size() ==
              1)
      << fonts.join(' ').toStdString();
}

// The grid's screen looks stay off the paper: a day with notes prints on
// yellow in bold black (a Sunday's red too), today and the first of the
// month (the grid's selected day) print as any other day.
TEST_F(YearPrintTest, DaysWithNotesPrintOnYellowInBoldBlackWithoutScreenHighlights) {
  SetTestNow(EncodeDate(2027, 3, 10) + 0.5);
  const QImage page =
      Print(2027, Marked({QDate(2027, 6, 1), QDate(2027, 2, 14)})).PageImage(1, kDpi);
  SetTestNow(std::nullopt);

  const PrintedDay firstOfJune = ReadDay(page, 2027, 6, 1);  // a Tuesday with a note
  const PrintedDay firstOfJuly = ReadDay(page, 2027, 7, 1);  // a Thursday without
  EXPECT_TRUE(Near(firstOfJune.background, Qt::yellow))
      << firstOfJune.background.name().toStdString();
  EXPECT_EQ(firstOfJune.red, 0);
  EXPECT_GT(firstOfJune.black, firstOfJuly.black * 6 / 5) << "bold";
  EXPECT_TRUE(Near(firstOfJuly.background, Qt::white))
      << firstOfJuly.background.name().toStdString();
  EXPECT_GT(firstOfJuly.black, 0);

  const PrintedDay sundayWithNote = ReadDay(page, 2027, 2, 14);
  const PrintedDay sunday = ReadDay(page, 2027, 2, 21);
  EXPECT_TRUE(Near(sundayWithNote.background, Qt::yellow));
  EXPECT_EQ(sundayWithNote.red, 0);
  EXPECT_GT(sundayWithNote.black, 0);
  EXPECT_GT(sunday.red, 0);

  for (const QDate day : {QDate(2027, 3, 10), QDate(2027, 3, 1), QDate(2027, 12, 1)}) {
    const PrintedDay printed = ReadDay(page, day.year(), day.month(), day.day());
    EXPECT_TRUE(Near(printed.background, Qt::white))
        << day.toString().toStdString() << ": " << printed.background.name().toStdString();
    EXPECT_EQ(printed.red, 0) << day.toString().toStdString();
    EXPECT_GT(printed.black, 0) << day.toString().toStdString();
  }
}

// A note on 29 February shows in a leap year only: the years around it have
// no such day to mark.
TEST_F(YearPrintTest, TwentyNinthOfFebruaryIsMarkedInLeapYearsOnly) {
  struct Case {
    int year;
    bool shown;
  };
  for (const Case c : {Case{2028, true}, Case{2027, false}, Case{2029, false}}) {
    YearDayMarks marks;
    marks[2].set(29);
    const QImage page = Print(c.year, marks).PageImage(1, kDpi);
    const PrintedDay twentyNinth = ReadDay(page, c.year, 2, 29);
    EXPECT_EQ(Near(twentyNinth.background, Qt::yellow), c.shown) << c.year;
    EXPECT_EQ(twentyNinth.black > 0, c.shown) << c.year;
    EXPECT_TRUE(Near(ReadDay(page, c.year, 2, 28).background, Qt::white)) << c.year;
  }
}

}  // namespace
}  // namespace rz
