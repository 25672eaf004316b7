#include "ui/report/ReportOutput.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include "core/errors/Errors.h"
#include "ui/common/Dialogs.h"
#include "ui/report/PrintPreview.h"
#include "ui/report/Report.h"
#include "ui/report/ReportRenderer.h"

namespace rz {

namespace {

void ReportPrintFailure(const Report& report, const QPrinter& printer, QWidget* parent) {
  const QString where = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                                      : printer.printerName();
  ShowMessageBox(QStringLiteral("No se ha podido imprimir \"%1\" en %2.\nCompruebe la impresora.")
                     .arg(report.title, where.isEmpty() ? QStringLiteral("la impresora") : where),
                 MessageType::Error, parent);
}

// Most file systems take names of up to 255 bytes.
constexpr qsizetype kLongestFileName = 255;

// The report's title as a file name: path separators replaced, cut to what a
// file system takes.
QString PdfFileName(const QString& title) {
  const QString suffix = QStringLiteral(".pdf");
  QString name = title.left(kLongestFileName - suffix.size());
  name.replace(QLatin1Char('/'), QLatin1Char('-'));
  name.replace(QLatin1Char('\\'), QLatin1Char('-'));
  while (QFile::encodeName(name + suffix).size() > kLongestFileName) {
    name.chop(1);
    if (!name.isEmpty() && name.back().isHighSurrogate()) name.chop(1);
  }
  return name + suffix;
}

// Qt's print dialog would offer the job's name itself as the PDF file's
// name, and a title such as "Jueves, 24/Dic/26" names folders that do not
// exist. The job keeps the title.
void OfferPdfFileName(QPrinter& printer) {
  const QPrinter::OutputFormat format = printer.outputFormat();
  printer.setOutputFileName(QDir::home().filePath(PdfFileName(printer.docName())));
  // Naming a PDF file turns the printer into a PDF writer: the dialog opens
  // on the printer it would have opened on, and a printer chosen there
  // forgets the file.
  printer.setOutputFormat(format);
}

}  // namespace

void SetUpPrinter(QPrinter& printer, const Report& report) {
  printer.setDocName(report.title);
  printer.setFullPage(true);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
  printer.setCopyCount(1);
}

bool PaintReport(Report& report, QPrinter& printer) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  ReportRenderer(report, painter, printer).Render();
  painter.end();
  return printer.printerState() != QPrinter::Error;
}

void ShowReportPreview(Report& report, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  SetUpPrinter(printer, report);
  OfferPdfFileName(printer);
  PrintPreview::Current().Show(
      printer,
      [&report, parent](QPrinter& target) {
        if (!PaintReport(report, target)) ReportPrintFailure(report, target, parent);
      },
      parent);
}

void SaveReportPdf(Report& report, const QString& fileName) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(fileName);
  SetUpPrinter(printer, report);
  if (!PaintReport(report, printer)) throw EWriteError(QFile::encodeName(fileName).toStdString());
}

void PrintReportDirectly(Report& report, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  SetUpPrinter(printer, report);
  if (printer.outputFormat() != QPrinter::NativeFormat || !PaintReport(report, printer)) {
    ReportPrintFailure(report, printer, parent);
  }
}

}  // namespace rz
