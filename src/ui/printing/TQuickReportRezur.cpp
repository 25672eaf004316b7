/*
 * Fills a Report with a title band and one detail band holding the note's lines, converting a
 * pixel-sized font to points on the way. Preview hands the report to ShowReportPreview.
 */
#include "ui/printing/TQuickReportRezur.h"

#include "ui/report/ReportOutput.h"

namespace rz {

namespace {

constexpr double kPointsPerInch = 72.0;

QFont PrintFont(QFont font, double screenDpi) {
  // Worked: 16 px at 96 dpi gives 16 × 72 / 96 = 12 pt. A font already set in points has pixelSize
  // −1 and passes through unchanged.
  if (font.pixelSize() > 0) font.setPointSizeF(font.pixelSize() * kPointsPerInch / screenDpi);
  return font;
}

ReportBand TitleBand1(const QString& title, double widthMm) {
  QFont font(QStringLiteral("Arial"), 10);
  font.setBold(true);
  ReportLabel QRLabelTitulo;
  // The label starts 1.27 mm down and is 6.77 − 1.27 = 5.5 mm tall, so it ends at the band's
  // bottom line at 6.77 mm.
  QRLabelTitulo.boxMm = QRectF(0, 1.27, widthMm, 6.77 - 1.27);
  QRLabelTitulo.text = title;
  QRLabelTitulo.font = font;
  QRLabelTitulo.alignment = Qt::AlignHCenter | Qt::AlignTop;
  ReportBand band;
  band.heightMm = 6.77;
  band.bottomLine = true;
  band.labels.push_back(QRLabelTitulo);
  return band;
}

ReportBand DetailBand1(const QStringList& lines, const QFont& font, const QColor& color) {
  ReportTextBlock QRMemo1;
  QRMemo1.boxMm = QRectF(0.21, 0.42, 190.08, 4.23);
  QRMemo1.lines = lines;
  QRMemo1.font = font;
  QRMemo1.color = color;
  ReportBand band;
  band.heightMm = 5.50;
  band.text = QRMemo1;
  return band;
}

}  // namespace

TQuickReportRezur::TQuickReportRezur(const QString& noteTitle, const QStringList& lines, QFont font,
                                     QColor color, double screenDpi) {
  report_.title = QStringLiteral("Rezur Zelvano: ") + noteTitle;
  // The band shows the full title, prefix included, across the report's printable width.
  report_.titleBand = TitleBand1(report_.title, report_.PrintableWidthMm());
  report_.detail = DetailBand1(lines, PrintFont(std::move(font), screenDpi), color);
}

void TQuickReportRezur::Preview(QWidget* parent) { ShowReportPreview(report_, parent); }

}  // namespace rz
