/*
 * Lays out the one-page year report. The page header band holds a framed year label and, for each
 * month, a title and a picture at fixed millimetre positions. The constructor builds the labels
 * and the empty pictures. The report's beforePrint hook later fills in the year text and paints
 * all twelve pictures with the single hidden calendar, switching its month before each one.
 */
#include "ui/calendar/TQRPrintAno2.h"

#include <QPainter>

#include <array>

#include "ui/report/ReportOutput.h"
#include "ui/widgets/DesignScale.h"

namespace rz {

namespace {

// Fonts were designed as character heights in pixels at 120 per inch.
constexpr double kDesignPixelsToPoints = 72.0 / 120.0;
constexpr double kPageHeaderHeightMm = 281.1;
constexpr double kDetailHeightMm = 8.5;
constexpr QSizeF kMonthTitleSizeMm{56.1, 5.3};
constexpr QSizeF kMonthPictureSizeMm{55.8, 42.6};
constexpr QSizeF kYearSizeMm{75.1, 11.9};
constexpr double kYearTopMm = 16.5;

struct MonthPlace {
  const char* name;
  double left;
  double titleTop;
  double pictureTop;
};

// Four rows of three: each row shares a title top and a picture top about 5 mm lower, and the left
// edges repeat at about 4, 67 and 130 mm.
constexpr std::array<MonthPlace, 12> kMonths{{
    {"ENERO", 3.7, 40.0, 45.2},
    {"FEBRERO", 67.5, 39.7, 45.2},
    {"MARZO", 130.4, 39.7, 45.2},
    {"ABRIL", 4.0, 100.0, 105.3},
    {"MAYO", 67.7, 100.0, 105.3},
    {"JUNIO", 130.7, 100.0, 105.0},
    {"JULIO", 3.7, 160.1, 165.4},
    {"AGOSTO", 67.5, 160.1, 165.4},
    {"SEPTIEMBRE", 130.4, 160.1, 165.1},
    {"OCTUBRE", 3.7, 219.9, 225.2},
    {"NOVIEMBRE", 67.5, 219.9, 225.2},
    {"DICIEMBRE", 130.4, 219.9, 224.9},
}};

// Converts a design height into points: 20 design pixels give 20 × 72 / 120 = 12 points, and the
// year's 47 give 28.2.
QFont DesignFont(const QString& family, int designPixels, bool bold) {
  QFont font(family);
  font.setPointSizeF(designPixels * kDesignPixelsToPoints);
  font.setBold(bold);
  return font;
}

// The designed typeface is rarely installed: any bold italic serif of the
// same size stands in for it.
ReportLabel QRLabelFecha(double bandWidthMm) {
  ReportLabel label;
  // Centres the year box across the band: for a 190 mm band the left edge is (190 − 75.1) / 2 =
  // 57.45 mm. Its text stays empty until QuickReportBeforePrint fills it.
  label.boxMm = QRectF(QPointF((bandWidthMm - kYearSizeMm.width()) / 2, kYearTopMm), kYearSizeMm);
  label.font = DesignFont(QStringLiteral("Amerigo BT"), 47, true);
  label.font.setItalic(true);
  label.font.setStyleHint(QFont::Serif);
  label.color = Qt::blue;
  label.background = QColor(255, 255, 155);
  label.alignment = Qt::AlignCenter;
  label.framed = true;
  return label;
}

ReportLabel MonthTitle(const MonthPlace& place) {
  ReportLabel label;
  label.boxMm = QRectF(QPointF(place.left, place.titleTop), kMonthTitleSizeMm);
  label.text = QString::fromLatin1(place.name);
  label.font = DesignFont(QStringLiteral("Arial"), 20, true);
  label.color = QColor(0, 0, 128);
  label.alignment = Qt::AlignCenter;
  return label;
}

}  // namespace

TQRPrintAno2::TQRPrintAno2(std::uint16_t yearToPrint, const YearDayMarks& marks)
    : YearToPrint(yearToPrint), marks_(marks) {
  SetUpCalendar();
  report_.title = QStringLiteral("Rezur Zelvano: %1").arg(YearToPrint);
  ReportBand& header = report_.pageHeader;
  header.heightMm = kPageHeaderHeightMm;
  // The year label must be the first label, and the pictures must follow the order of kMonths.
  // QuickReportBeforePrint finds the label with front() and numbers the pictures from 1 in
  // sequence.
  header.labels.push_back(QRLabelFecha(report_.PrintableWidthMm()));
  for (const MonthPlace& place : kMonths) {
    header.labels.push_back(MonthTitle(place));
    header.pictures.emplace_back(QRectF(QPointF(place.left, place.pictureTop), kMonthPictureSizeMm),
                                 kMonthPictureSize);
  }
  report_.detail.heightMm = kDetailHeightMm;
  // The hook captures this, so it stays valid only while this object lives; that holds for the
  // calls made through Preview and PrintDirectly.
  report_.beforePrint = [this] { QuickReportBeforePrint(); };
}

void TQRPrintAno2::Preview(QWidget* parent) { ShowReportPreview(report_, parent); }

void TQRPrintAno2::PrintDirectly(QWidget* parent) { PrintReportDirectly(report_, parent); }

// Paper wants none of the screen's highlights: no today, no selected day,
// white cells, and the days with notes on yellow in bold black.
void TQRPrintAno2::SetUpCalendar() {
  const DesignScale design(DesignScale::kDesignDpi);
  const QString arial = QStringLiteral("Arial");
  CalendarSP0.SetColorHoy(clWhite);
  CalendarSP0.SetFontHoy({design.Font(arial, 13), clWindowText});
  CalendarSP0.SetColorFest(clYellow);
  CalendarSP0.SetFontFest({design.Font(arial, 13, true), clBlack});
  CalendarSP0.SetResaltaDia(false);
  CalendarSP0.SetShowSelection(false);
  CalendarSP0.SetColor(clWhite);
  CalendarSP0.SetFixedColor(13165539);
  CalendarSP0.SetFixedFont({design.Font(QStringLiteral("MS Sans Serif"), 11, true), clWindowText});
  CalendarSP0.SetNumCarTitleDia(TCarTitleDia::Tres);
  CalendarSP0.SetFont({design.Font(arial, 13), clBlack});
  CalendarSP0.SetStartOfWeek(1);
  // The hidden grid gets the picture's size so that its cell layout matches the surface it paints
  // into.
  CalendarSP0.resize(kMonthPictureSize);
}

void TQRPrintAno2::QuickReportBeforePrint() {
  report_.pageHeader.labels.front().text = QString::number(YearToPrint);
  // The year is set only once; just the month and its day set change from one picture to the next.
  CalendarSP0.SetYear(YearToPrint);
  CalendarSP0.SetDay(1);  // before the month, so that no month has to shorten the day
  int month = 1;
  for (ReportPicture& picture : report_.pageHeader.pictures) {
    CalendarSP0.SetMonth(month);
    CalendarSP0.SetFestivos(marks_.LowDays(month));
    // The painter ends with each pass of the loop, so each surface is finished before the next
    // month is drawn.
    QPainter painter(&picture.Surface());
    CalendarSP0.PaintToCanvas(painter, QRect(QPoint(0, 0), kMonthPictureSize));
    ++month;
  }
}

}  // namespace rz
