/*
 * Answers each query by running a poppler-utils program on the file through Run and parsing its
 * standard output. Info picks a "Key: value" line from pdfinfo, Fonts reads pdffonts' table, and
 * Words parses the boxes that pdftotext -bbox writes. PageImage renders one page to a PNG in a
 * temporary folder, and ColorAt samples that image. Run reports a timeout or a nonzero exit as a
 * non-fatal test failure but still returns whatever output it got.
 */
#include "support/PdfFile.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace rz::test {

namespace {

// Resolution of the images that ColorAt samples.
constexpr int kSampleDpi = 100;

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
  EXPECT_EQ(process.exitCode(), 0)
      << program.toStdString() << ": " << process.readAllStandardError().toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Page 0 passes no range, so the tool covers every page; page 3 gives "-f 3 -l 3".
QStringList PageRange(int page) {
  if (page == 0) return {};
  return {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page)};
}

}  // namespace

QString PdfFile::Info(const QString& key) const {
  const QString info = Run(QStringLiteral(REZUR_PDFINFO), {fileName_});
  // MultilineOption makes ^ and $ match at each line. A missing key captures an empty string, so
  // Pages then returns 0.
  const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(key),
                                QRegularExpression::MultilineOption);
  return line.match(info).captured(1).trimmed();
}

int PdfFile::Pages() const { return Info(QStringLiteral("Pages")).toInt(); }

QString PdfFile::PageSize() const { return Info(QStringLiteral("Page size")); }

QString PdfFile::Text(int page) const {
  return Run(QStringLiteral(REZUR_PDFTOTEXT),
             PageRange(page) + QStringList{fileName_, QStringLiteral("-")});
}

QStringList PdfFile::Fonts() const {
  const QStringList lines =
      Run(QStringLiteral(REZUR_PDFFONTS), {fileName_}).split('\n', Qt::SkipEmptyParts);
  QStringList fonts;
  // mid(2) skips pdffonts' header row and its row of dashes.
  for (const QString& line : lines.mid(2)) {
    QString name = line.section(' ', 0, 0);
    // With no '+', indexOf returns -1 and mid(0) keeps the whole name; "ABCDEF+LiberationSans"
    // becomes "LiberationSans".
    fonts << name.mid(name.indexOf('+') + 1);  // without the subset prefix
  }
  return fonts;
}

std::vector<PdfWord> PdfFile::Words(int page) const {
  const QString html =
      Run(QStringLiteral(REZUR_PDFTOTEXT),
          PageRange(page) + QStringList{QStringLiteral("-bbox"), fileName_, QStringLiteral("-")});
  std::vector<PdfWord> words;
  QXmlStreamReader xml(html);
  while (!xml.atEnd()) {
    // Only word start elements matter; readElementText then reads through to the word's end tag.
    if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"word") continue;
    const auto at = [&](const char* name) {
      return xml.attributes().value(QLatin1String(name)).toDouble();
    };
    const QRectF box(QPointF(at("xMin"), at("yMin")), QPointF(at("xMax"), at("yMax")));
    words.push_back({xml.readElementText(), box});
  }
  return words;
}

QImage PdfFile::PageImage(int page, int dpi) const {
  QTemporaryDir dir;
  // With -singlefile the output is base plus ".png", with no page-number suffix. The image is
  // loaded before dir is deleted on return.
  const QString base = dir.filePath(QStringLiteral("page"));
  Run(QStringLiteral(REZUR_PDFTOPPM),
      PageRange(page) + QStringList{QStringLiteral("-r"), QString::number(dpi),
                                    QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                    fileName_, base});
  QImage image(base + QStringLiteral(".png"));
  EXPECT_FALSE(image.isNull());
  return image;
}

QColor PdfFile::ColorAt(int page, double xMm, double yMm) const {
  // Millimetres to pixels at 25.4 mm per inch: at 100 dpi, 10 mm gives 39.37, rounded to pixel 39.
  return PageImage(page, kSampleDpi)
      .pixelColor(qRound(xMm * kSampleDpi / 25.4), qRound(yMm * kSampleDpi / 25.4));
}

}  // namespace rz::test
