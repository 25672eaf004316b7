/*
 * Lays a Report out on a paged device and paints it page by page, in device pixels converted from
 * millimetres. Render runs the hook, and StartPage opens the first page with its header; the title
 * band and then the detail band follow through PrintBand. A band without a text block prints whole
 * at y_, after moving to a new page if it does not fit. A band with a text block is laid out line
 * by line, split into per-page pieces by PlanPieces, and painted one piece at a time. y_ and
 * pageTop_ carry the position from one band to the next, and StartPage prints the header again on
 * every page.
 */
#include "ui/report/ReportRenderer.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextOption>

#include <algorithm>

namespace rz {

namespace {
constexpr double kMmPerInch = 25.4;
constexpr double kLineWidthMm = 0.25;
}  // namespace

ReportRenderer::ReportRenderer(Report& report, QPainter& painter, QPagedPaintDevice& device)
    : report_(report),
      painter_(painter),
      device_(device),
      pixelsPerMm_(device.logicalDpiY() / kMmPerInch) {}

double ReportRenderer::Px(double mm) const { return mm * pixelsPerMm_; }

double ReportRenderer::PageBottom() const {
  return Px(Report::kPageHeightMm - report_.marginsMm.bottom());
}

void ReportRenderer::Render() {
  // The hook runs before anything is measured, so the text and pictures it fills are what gets
  // laid out. It runs again on every rendering, including each print from the preview.
  if (report_.beforePrint) report_.beforePrint();
  StartPage();
  PrintBand(report_.titleBand);
  PrintBand(report_.detail);
}

void ReportRenderer::StartPage() {
  // The device already stands on its first page, so newPage is called only from the second page
  // on.
  if (!firstPage_) device_.newPage();
  firstPage_ = false;
  y_ = Px(report_.marginsMm.top());
  if (!report_.pageHeader.IsEmpty()) PrintFixedBand(report_.pageHeader);
  // pageTop_ is taken after the header, so the test y_ > pageTop_ elsewhere means that the page
  // already holds a band below its header.
  pageTop_ = y_;
}

void ReportRenderer::PrintBand(const ReportBand& band) {
  if (band.IsEmpty()) return;
  if (!band.text) {
    // A band taller than the space left moves on only when the page already holds a band. On a
    // fresh page it prints anyway, clipped at the bottom margin, so an oversized band cannot open
    // page after page.
    if (y_ + Px(band.heightMm) > PageBottom() && y_ > pageTop_) StartPage();
    PrintFixedBand(band);
    return;
  }
  const std::vector<TextLine> lines = LayOutText(*band.text);
  // Only the block's top offset plus its first line must fit. If they do not, and the page holds
  // other bands, the whole band starts on the next page.
  const double firstLineEnd = Px(band.text->boxMm.top()) + (lines.empty() ? 0 : lines[0].height);
  if (y_ + firstLineEnd > PageBottom() && y_ > pageTop_) StartPage();
  const std::vector<Piece> pieces = PlanPieces(band, lines);
  const ReportTextBlock& text = *band.text;
  const double textLeft = Px(report_.marginsMm.left() + text.boxMm.left());
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    const Piece& piece = pieces[p];
    // Each piece after the first gets its own page with its header, and it starts at pageTop_, as
    // PlanPieces assumed.
    if (p > 0) StartPage();
    PaintBackground(band, piece.top, piece.bottom);
    double lineTop = piece.top;
    if (p == 0) {
      lineTop += Px(text.boxMm.top());
      // Labels and pictures print only with the first piece, at their designed positions, and only
      // there do the lines start below the block's top offset.
      PaintElements(band, piece.top);
    }
    painter_.setPen(text.color);
    for (std::size_t i = piece.firstLine; i < piece.endLine; ++i) {
      const QTextLine line = lines[i].layout->lineAt(lines[i].index);
      painter_.fillRect(QRectF(textLeft, lineTop, Px(text.boxMm.width()), lines[i].height),
                        text.background);
      // Each line keeps its y within its paragraph's layout, so subtracting line.y() draws it at
      // lineTop. The line's background is filled first across the block's width.
      line.draw(&painter_, QPointF(textLeft, lineTop - line.y()));
      lineTop += lines[i].height;
    }
    y_ = piece.bottom;
  }
  // The bottom line is drawn once, under the last piece.
  if (band.bottomLine) PaintBottomLine(y_);
}

// Every line of every paragraph, wrapped at the block's width; a word wider
// than the block breaks anywhere rather than being cut.
std::vector<ReportRenderer::TextLine> ReportRenderer::LayOutText(const ReportTextBlock& text) {
  std::vector<TextLine> lines;
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  const double width = Px(text.boxMm.width());
  for (const QString& paragraph : text.lines) {
    // Laying the text out on device_ makes the font metrics match the printer's resolution.
    // layouts_ keeps each layout alive, because TextLine points into it until painting ends.
    auto layout = std::make_unique<QTextLayout>(paragraph, text.font, &device_);
    layout->setTextOption(option);
    layout->beginLayout();
    double y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
      line.setLineWidth(width);
      line.setPosition(QPointF(0, y));
      y += line.height();
      lines.push_back({layout.get(), line.lineNumber(), line.height()});
    }
    layout->endLayout();
    layouts_.push_back(std::move(layout));
  }
  return lines;
}

// The band grows by what its text needs beyond the designed block; a line
// that does not fit under what the page already holds goes to the next page.
std::vector<ReportRenderer::Piece> ReportRenderer::PlanPieces(
    const ReportBand& band, const std::vector<TextLine>& lines) const {
  const ReportTextBlock& text = *band.text;
  // below is the designed space under the block, kept after the last line. Example in mm: the band
  // is 30 high and the block runs from 5 to 20, so below is 10. Three 6 mm lines end at top+23,
  // which with below makes top+33. That beats the designed top+30, so the band grows to 33.
  const double below = std::max(0.0, band.heightMm - text.boxMm.bottom());
  const double top = y_;
  std::vector<Piece> pieces;
  Piece piece{top, top, 0, 0};
  double lineTop = top + Px(text.boxMm.top());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool pageHasLines = i > piece.firstLine;
    // pageHasLines keeps at least one line on each piece, so a line taller than the space left
    // still prints instead of leaving an empty piece.
    if (lineTop + lines[i].height > PageBottom() && pageHasLines) {
      piece.endLine = i;
      piece.bottom = lineTop;
      pieces.push_back(piece);
      // Continuations assume that later pages start at the current pageTop_, which holds while the
      // header prints at the same height on each page.
      piece = Piece{pageTop_, pageTop_, i, i};
      lineTop = pageTop_;
    }
    lineTop += lines[i].height;
  }
  piece.endLine = lines.size();
  // The designed height is a minimum only when the band fits on one page. The last piece's bottom
  // never passes the bottom margin.
  const double designedEnd = pieces.empty() ? top + Px(band.heightMm) : 0;
  piece.bottom = std::min(PageBottom(), std::max(lineTop + Px(below), designedEnd));
  pieces.push_back(piece);
  return pieces;
}

void ReportRenderer::PrintFixedBand(const ReportBand& band) {
  // The band ends at its height or at the bottom margin, whichever comes first, and y_ moves
  // there.
  const double bottom = std::min(y_ + Px(band.heightMm), PageBottom());
  PaintBackground(band, y_, bottom);
  painter_.save();
  // The clip keeps labels and pictures out of the bottom margin, and save/restore keeps that clip
  // from reaching later drawing.
  painter_.setClipRect(QRectF(0, 0, Px(Report::kPageWidthMm), PageBottom()));
  PaintElements(band, y_);
  painter_.restore();
  y_ = bottom;
  if (band.bottomLine) PaintBottomLine(y_);
}

void ReportRenderer::PaintBackground(const ReportBand& band, double top, double bottom) {
  // The background spans the printable width between the margins, whatever the elements' boxes.
  const double left = Px(report_.marginsMm.left());
  painter_.fillRect(QRectF(left, top, Px(report_.PrintableWidthMm()), bottom - top),
                    band.background);
}

void ReportRenderer::PaintElements(const ReportBand& band, double top) {
  // Pictures paint before labels, so a label placed over a picture stays on top.
  for (const ReportPicture& picture : band.pictures) PaintPicture(picture, top);
  for (const ReportLabel& label : band.labels) PaintLabel(label, top);
}

void ReportRenderer::PaintLabel(const ReportLabel& label, double bandTop) {
  const QRectF box(Px(report_.marginsMm.left() + label.boxMm.left()),
                   bandTop + Px(label.boxMm.top()), Px(label.boxMm.width()),
                   Px(label.boxMm.height()));
  // A default-constructed QColor is invalid, which is how an unset background stays transparent.
  if (label.background.isValid()) painter_.fillRect(box, label.background);
  if (label.framed) {
    painter_.setPen(QPen(Qt::black, Px(kLineWidthMm)));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(box);
  }
  painter_.setFont(label.font);
  painter_.setPen(label.color);
  // TextSingleLine keeps the label's text on one line inside its box.
  painter_.drawText(box, static_cast<int>(label.alignment) | Qt::TextSingleLine, label.text);
}

void ReportRenderer::PaintPicture(const ReportPicture& picture, double bandTop) {
  // A picture whose Surface was never asked for has no image and prints nothing; otherwise the
  // image is stretched to fill the box.
  if (!picture.HasPicture()) return;
  const QRectF box(Px(report_.marginsMm.left() + picture.BoxMm().left()),
                   bandTop + Px(picture.BoxMm().top()), Px(picture.BoxMm().width()),
                   Px(picture.BoxMm().height()));
  painter_.drawImage(box, picture.Image());
}

void ReportRenderer::PaintBottomLine(double y) {
  const double left = Px(report_.marginsMm.left());
  painter_.setPen(QPen(Qt::black, Px(kLineWidthMm)));
  // The rule runs across the printable width and is 0.25 mm thick.
  painter_.drawLine(QPointF(left, y), QPointF(left + Px(report_.PrintableWidthMm()), y));
}

}  // namespace rz
