#pragma once
// Where a report goes: the modal print preview (from which the user prints
// or saves a PDF), a PDF file, or a printer straight away.
#include <QString>

class QPrinter;
class QWidget;

namespace rz {

struct Report;

// A4 portrait, the whole paper addressable; the report keeps its own margins.
void SetUpPrinter(QPrinter& printer, const Report& report);
// Paints every page; false when the printer could not be started or failed.
bool PaintReport(Report& report, QPrinter& printer);
// Returns once the user has closed the preview; a print from it that fails
// is reported to the user.
void ShowReportPreview(Report& report, QWidget* parent);
// Throws EWriteError when the file cannot be written.
void SaveReportPdf(Report& report, const QString& fileName);
// Prints on the default printer, or says why it could not.
void PrintReportDirectly(Report& report, QWidget* parent);

}  // namespace rz
