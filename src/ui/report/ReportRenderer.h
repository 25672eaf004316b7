#pragma once
// Paints a report onto the pages of a printer (a real one, the preview's or
// a PDF file), converting millimetres into the device's pixels.
#include <QTextLayout>

#include <memory>
#include <vector>

#include "ui/report/Report.h"

class QPainter;
class QPagedPaintDevice;

namespace rz {

class ReportRenderer {
 public:
  // The painter is active on the device, whose origin is the paper's corner.
  ReportRenderer(Report& report, QPainter& painter, QPagedPaintDevice& device);

  // Runs the before-print hook, then paints every page.
  void Render();

 private:
  // One line of a text block, in the order it prints.
  struct TextLine {
    const QTextLayout* layout;
    int index;
    double height;
  };
  // The part of a band that prints on one page.
  struct Piece {
    double top;
    double bottom;
    std::size_t firstLine;
    std::size_t endLine;
  };

  double Px(double mm) const;
  double PageBottom() const;
  void StartPage();
  void PrintBand(const ReportBand& band);
  void PrintFixedBand(const ReportBand& band);
  std::vector<TextLine> LayOutText(const ReportTextBlock& text);
  std::vector<Piece> PlanPieces(const ReportBand& band, const std::vector<TextLine>& lines) const;
  void PaintBackground(const ReportBand& band, double top, double bottom);
  void PaintElements(const ReportBand& band, double top);
  void PaintLabel(const ReportLabel& label, double bandTop);
  void PaintPicture(const ReportPicture& picture, double bandTop);
  void PaintBottomLine(double y);

  Report& report_;
  QPainter& painter_;
  QPagedPaintDevice& device_;
  double pixelsPerMm_;
  bool firstPage_ = true;
  // Where the next band starts and where the page's bands start.
  double y_ = 0;
  double pageTop_ = 0;
  std::vector<std::unique_ptr<QTextLayout>> layouts_;
};

}  // namespace rz
