#include "ui/report/ReportOutput.h"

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
