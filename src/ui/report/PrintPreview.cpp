#include "ui/report/PrintPreview.h"

#include <QApplication>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>

#include <vector>

namespace rz {

namespace {
PrintPreview* replacement = nullptr;

// The program's always-on-top windows (the toolbar) would cover the preview
// and the printer dialogs it opens: they step out of the top layer while it
// is open and come back afterwards.
std::vector<QPointer<QWidget>> StepOutOfTopLayer() {
  std::vector<QPointer<QWidget>> stepped;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible() || !window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) continue;
    window->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    window->show();
    stepped.emplace_back(window);
  }
  return stepped;
}

void ComeBackToTopLayer(const std::vector<QPointer<QWidget>>& stepped) {
  for (const QPointer<QWidget>& window : stepped) {
    if (!window) continue;
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    window->show();
  }
}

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
  const std::vector<QPointer<QWidget>> stepped = StepOutOfTopLayer();
  dialog.exec();
  ComeBackToTopLayer(stepped);
}

}  // namespace rz
