#pragma once
// The print preview goes through the current PrintPreview, so that tests can
// look at what a report hands it without a modal loop of Qt's.
#include <functional>

class QPrinter;
class QWidget;

namespace rz {

class PrintPreview {
 public:
  using PaintPages = std::function<void(QPrinter&)>;

  virtual ~PrintPreview() = default;
  // Shows the pages paint draws, modal, and returns once the user has closed
  // the preview, having printed from it or not. paint runs again for each
  // printer the user prints on.
  virtual void Show(QPrinter& printer, const PaintPages& paint, QWidget* parent) = 0;

  static PrintPreview& Current();
  // Tests put theirs here; nullptr restores Qt's preview dialog.
  static void Replace(PrintPreview* preview);
};

// Qt's print preview dialog, run modally as Qt runs it.
class QtPrintPreview : public PrintPreview {
 public:
  void Show(QPrinter& printer, const PaintPages& paint, QWidget* parent) override;
};

}  // namespace rz
