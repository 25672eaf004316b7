// The note's print button: the page a note prints, read back from the PDF
// file the preview's pages make.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QToolButton>

#include "core/errors/Errors.h"
#include "support/Children.h"
#include "support/ColumnButton.h"
#include "support/PdfFile.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "ui/app/NoteFeatures.h"
#include "ui/common/AppState.h"
#include "ui/common/Screen.h"
#include "ui/notes/NoteManager.h"
#include "ui/notes/TFormNewRezur.h"
#include "ui/printing/TQuickReportRezur.h"
#include "ui/report/PrintPreview.h"
#include "ui/report/ReportOutput.h"
#include "ui/widgets/ColorValue.h"

namespace rz {
namespace {

// Converts millimetres to PDF points: 72 points per inch over 25.4 mm per inch, about 2.83 points
// per mm.
constexpr double kPointsPerMm = 72 / 25.4;

// Stands for the user saving the previewed pages as a PDF file.
class PdfPreview : public PrintPreview {
 public:
  // Construction registers this object through Replace and destruction clears it with nullptr, so
  // the preview override lasts exactly as long as the fixture member does.
  explicit PdfPreview(QString fileName) : fileName_(std::move(fileName)) { Replace(this); }
  ~PdfPreview() override { Replace(nullptr); }

  // Paints the pages into a high-resolution PDF printer that copies the full-page flag and the
  // page layout of the printer it was handed. This makes the page size and margins in the file
  // match the print job. The job name and the call count are kept for the tests.
  void Show(QPrinter& printer, const PaintPages& paint, QWidget*) override {
    jobName = printer.docName();
    ++shown;
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(fileName_);
    pdf.setFullPage(printer.fullPage());
    pdf.setPageLayout(printer.pageLayout());
    paint(pdf);
  }

  QString jobName;
  int shown = 0;

 private:
  QString fileName_;
};

class NotePrintTest : public ::testing::Test {
 protected:
  NotePrintTest() : state(dir.File("rezur")) { SetTestScreenSize(QSize(1024, 768)); }
  ~NotePrintTest() override { SetTestScreenSize(std::nullopt); }

  TFormNewRezur* NewNote(const QString& title, const std::string& text) {
    note = manager.AddNewNote();
    note->SetTitle(title);
    note->SetMemoText(text);
    return note;
  }
  // Presses the note's print button. Exactly one preview must follow, and then the PDF file
  // written by Show is opened for reading.
  test::PdfFile Print() {
    test::ClickColumnButton(note, "BtnPrint");
    EXPECT_EQ(preview.shown, 1);
    return test::PdfFile(pdfName);
  }

  // Member order matters. state is built from a path in dir, features needs both manager and
  // state, and preview is built from pdfName, so each one stays declared after what it uses.
  test::TempDir dir;
  AppState state;
  test::ScriptedDialogs dialogs;
  NoteManager manager{state};
  NoteFeatures features{manager, state};
  QPointer<TFormNewRezur> note;
  QString pdfName = QString::fromStdString(dir.File("note.pdf"));
  PdfPreview preview{pdfName};
};

TEST_F(NotePrintTest, EmptyNotePrintsTheTitleBandAloneOnOneA4Page) {
  NewNote(QStringLiteral("Compras"), "");
  const test::PdfFile pdf = Print();
  // The job name is the fixed prefix followed by the note's title.
  EXPECT_EQ(preview.jobName, QStringLiteral("Rezur Zelvano: Compras"));
  EXPECT_EQ(pdf.Pages(), 1);
  EXPECT_TRUE(pdf.PageSize().endsWith(QStringLiteral("(A4)"))) << pdf.PageSize().toStdString();
  EXPECT_EQ(pdf.Text().simplified(), QStringLiteral("Rezur Zelvano: Compras"));
  // No error dialog or other dialog appeared while printing.
  EXPECT_TRUE(dialogs.shown.isEmpty());
}

// The title is centred in its band 10 mm from the paper's top; the text
// keeps the note's own font and colour while the title stays 10-point bold.
TEST_F(NotePrintTest, TextPrintsInTheNotesOwnFontAndColourUnderTheBoldTitle) {
  NewNote(QStringLiteral("Verde"), "hierba fresca");
  QFont font(QStringLiteral("Arial"), 14);
  font.setItalic(true);
  note->SetMemoFont({font, FromQColor(QColor(0, 128, 0))});

  const test::PdfFile pdf = Print();
  EXPECT_EQ(pdf.Text().simplified(), QStringLiteral("Rezur Zelvano: Verde hierba fresca"));
  const QStringList fonts = pdf.Fonts();
  EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans-Bold")))
      << fonts.join(' ').toStdString();
  EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans-Italic")))
      << fonts.join(' ').toStdString();

  const std::vector<test::PdfWord> words = pdf.Words(1);
  ASSERT_EQ(words.size(), 5u);
  const QRectF title = words[0].box.united(words[2].box);
  const QRectF text = words[3].box;
  // A4 is 210 mm wide, so a centred title has its middle at 105 mm, allowing 2 points of slack.
  EXPECT_NEAR(title.center().x(), 105 * kPointsPerMm, 2);
  EXPECT_GT(title.top(), 10 * kPointsPerMm);
  EXPECT_LT(title.bottom(), (10 + 6.77) * kPointsPerMm);
  EXPECT_NEAR(text.left(), (10 + 0.21) * kPointsPerMm, 1.5);
  // Word box heights scale with point size, so the 14-point text should stand about 1.4 times as
  // tall as the 10-point title.
  EXPECT_NEAR(text.height() / title.height(), 14.0 / 10.0, 0.1);

  const int dpi = 150;
  const QImage page = pdf.PageImage(1, dpi);
  int green = 0;
  // PDF boxes are measured in points (1/72 inch). Multiplying by dpi/72 gives the pixel rows and
  // columns of the 150-dpi render.
  for (int y = int(text.top() * dpi / 72); y < int(text.bottom() * dpi / 72); ++y) {
    for (int x = int(text.left() * dpi / 72); x < int(text.right() * dpi / 72); ++x) {
      const QColor c = page.pixelColor(x, y);
      // A pixel counts as green when its green channel is high and its red and blue channels are
      // low. The anti-aliased edges of the glyphs can still meet this test.
      if (c.green() > 90 && c.red() < 60 && c.blue() < 60) ++green;
    }
  }
  EXPECT_GT(green, 20) << "the text prints in the note's green";
}

// Every line and every piece of an overlong word prints, in order, within
// the margins; only the first page carries the title.
TEST_F(NotePrintTest, LongNoteRunsOverPagesWithNothingCut) {
  std::string text;
  // 5000 numbered lines fill well over 50 pages. The 900-character word cannot fit on one line, so
  // it must be broken across several.
  for (int i = 1; i <= 5000; ++i) text += "linea " + std::to_string(i) + "\r\n";
  const std::string longWord(900, 'w');
  text += longWord + "\r\nfinal";
  NewNote(QStringLiteral("Larga"), text);

  const test::PdfFile pdf = Print();
  const int pages = pdf.Pages();
  EXPECT_GT(pages, 50);
  EXPECT_TRUE(pdf.Text(1).startsWith(QStringLiteral("Rezur Zelvano: Larga")));
  EXPECT_FALSE(pdf.Text(2).contains(QStringLiteral("Rezur")));

  const QString all = pdf.Text();
  qsizetype at = 0;
  for (int i = 1; i <= 5000; ++i) {
    const QString line = QStringLiteral("linea %1\n").arg(i);
    const qsizetype found = all.indexOf(line, at);
    // Searching from the end of the previous match checks both presence and order in a single
    // pass.
    ASSERT_GE(found, at) << "missing or out of order: " << line.toStdString();
    at = found + line.size();
  }
  QString rest = all.mid(at);
  // Whitespace is stripped so that the pieces of the long word, split by line breaks in the
  // extracted text, join back into one word followed by "final".
  rest.remove(QRegularExpression(QStringLiteral("\\s")));
  EXPECT_EQ(rest, QString::fromStdString(longWord) + QStringLiteral("final"));

  for (int page : {1, 2, pages / 2, pages}) {
    for (const test::PdfWord& word : pdf.Words(page)) {
      EXPECT_GE(word.box.top(), 10 * kPointsPerMm) << "page " << page;
      EXPECT_LE(word.box.bottom(), (297 - 10) * kPointsPerMm) << "page " << page;
    }
  }
}

TEST_F(NotePrintTest, PrintingThatFailsTellsTheUserWhy) {
  TQuickReportRezur report(QStringLiteral("Nota"), {QStringLiteral("texto")}, QFont(), Qt::black,
                           96);
  // A file inside a folder that does not exist cannot be created, and both halves of this test
  // rely on that.
  const QString nowhere = QString::fromStdString(dir.File("no-such-folder/nota.pdf"));
  EXPECT_THROW(SaveReportPdf(report.Layout(), nowhere), EWriteError);

  // The user prints from the preview on a printer that cannot start.
  class FailingPrint : public PrintPreview {
   public:
    explicit FailingPrint(QString file) : file_(std::move(file)) { Replace(this); }
    ~FailingPrint() override { Replace(nullptr); }
    // Ignores the printer it is handed and paints into a PDF printer aimed at the unwritable path.
    // Painting therefore fails the way it would on a printer that cannot start.
    void Show(QPrinter&, const PaintPages& paint, QWidget*) override {
      QPrinter printer;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(file_);
      paint(printer);
    }

   private:
    QString file_;
  } failing(nowhere);
  report.Preview(nullptr);
  // The failure reaches the user as exactly one dialog, and its text names the job.
  ASSERT_EQ(dialogs.shown.size(), 1);
  EXPECT_TRUE(dialogs.shown[0].startsWith(
      QStringLiteral("No se ha podido imprimir \"Rezur Zelvano: Nota\"")))
      << dialogs.shown[0].toStdString();
}

// The user presses Print in the preview and accepts Qt's print dialog with
// the PDF file it offers, in the home folder.
TEST_F(NotePrintTest, PrintDialogOffersAFileTheNoteCanBePrintedTo) {
  class AcceptedPrintDialog : public PrintPreview {
   public:
    AcceptedPrintDialog() { Replace(this); }
    ~AcceptedPrintDialog() override { Replace(nullptr); }
    void Show(QPrinter& printer, const PaintPages& paint, QWidget*) override {
      // Shows Qt's own print dialog for the printer and reads the file name it proposes from its
      // child line edit named filename. It then accepts the dialog and paints into the printer as
      // configured.
      QPrintDialog dialog(&printer);
      dialog.show();
      offered = test::Child<QLineEdit>(&dialog, "filename")->text();
      dialog.accept();
      jobName = printer.docName();
      paint(printer);
    }
    QString offered;
    QString jobName;
  } printDialog;
  struct HomeHere {
    // Points HOME at the temporary folder for the test's duration and restores the previous value
    // on destruction, so the dialog proposes a file there.
    explicit HomeHere(const std::string& path) : old(qgetenv("HOME")) {
      qputenv("HOME", QByteArray::fromStdString(path));
    }
    ~HomeHere() { qputenv("HOME", old); }
    QByteArray old;
  } home(dir.Path());

  struct Case {
    QString title;
    QString fileName;  // empty: only as long as a file name can be
  };
  // Slashes and backslashes in the title become dashes in the proposed file name, while the colon
  // stays. 200 copies of U+00F1 take 400 UTF-8 bytes, so that name must be shortened, and only its
  // length is checked.
  for (const Case& c :
       {Case{QStringLiteral("Jueves, 24/Dic/26"),
             QStringLiteral("Rezur Zelvano: Jueves, 24-Dic-26.pdf")},
        Case{QStringLiteral("C:\\notas\\a.b"), QStringLiteral("Rezur Zelvano: C:-notas-a.b.pdf")},
        Case{QString(200, QChar(0xF1)), QString()}}) {
    NewNote(c.title, "texto");
    test::ClickColumnButton(note, "BtnPrint");
    const QFileInfo offered(printDialog.offered);
    EXPECT_EQ(offered.absolutePath().toStdString(), dir.Path());
    if (!c.fileName.isEmpty()) {
      EXPECT_EQ(offered.fileName().toStdString(), c.fileName.toStdString());
    }
    // 255 bytes is the usual limit for one file-name component, measured in the file system's
    // encoding rather than in characters.
    EXPECT_LE(QFile::encodeName(offered.fileName()).size(), 255);
    EXPECT_EQ(printDialog.jobName, QStringLiteral("Rezur Zelvano: ") + c.title);
    EXPECT_TRUE(test::PdfFile(printDialog.offered).Text().contains(QStringLiteral("texto")));
  }
  EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join('\n').toStdString();
}

}  // namespace
}  // namespace rz
