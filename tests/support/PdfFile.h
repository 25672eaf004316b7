#pragma once
// What poppler-utils read back from a PDF file: pages, text, fonts, words
// with their boxes and the colour of the paper at a point.
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

namespace rz::test {

struct PdfWord {
  QString text;
  QRectF box;  // in points
};

class PdfFile {
 public:
  explicit PdfFile(QString fileName) : fileName_(std::move(fileName)) {}

  int Pages() const;
  // "595.276 x 841.89 pts (A4)" for an A4 page.
  QString PageSize() const;
  // All pages when page is 0.
  QString Text(int page = 0) const;
  // Font names as embedded, e.g. "LiberationSans-Bold".
  QStringList Fonts() const;
  std::vector<PdfWord> Words(int page) const;
  // The page as the paper shows it.
  QImage PageImage(int page, int dpi) const;
  // The colour at a point given in millimetres from the paper's top-left corner.
  QColor ColorAt(int page, double xMm, double yMm) const;

 private:
  QString Info(const QString& key) const;

  QString fileName_;
};

}  // namespace rz::test
