#include "ui/report/PrintPreview.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace rz {

namespace {
PrintPreview* replacement = nullptr;
}  // namespace

PrintPreview& PrintPreview::Current() {
  static QtPrintPreview qtPreview;
  return replacement != nullptr ? *replacement : qtPreview;
}

void PrintPreview::Replace(PrintPreview* preview) { replacement = preview; }

void QtPrintPreview::Show(QPrinter& printer, const PaintPages& paint, QWidget* parent) {
  QPrintPreviewDialog dialog(&printer, parent);
  dialog.setWindowTitle(printer.docName());
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&paint](QPrinter* target) { paint(*target); });
  dialog.exec();
}

}  // namespace rz
