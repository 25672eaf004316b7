// Qt's print preview dialog, as the reports open it: modal, painting the
// report's pages as it opens, returning once the user closes it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QTimer>

#include "ui/report/PrintPreview.h"
#include "ui/report/Report.h"
#include "ui/report/ReportOutput.h"

namespace rz {
namespace {

TEST(PrintPreviewTest, OpensModalPaintsThePagesAndReturnsWhenClosed) {
  Report report;
  report.title = QStringLiteral("Rezur Zelvano: Prueba");
  report.titleBand.heightMm = 6.77;
  ReportLabel label;
  label.boxMm = QRectF(0, 1, 190, 5);
  label.text = report.title;
  report.titleBand.labels.push_back(label);
  int paints = 0;
  report.beforePrint = [&paints] { ++paints; };

  // An always-on-top window, as the toolbar is, steps out of the top layer
  // while the preview is open and comes back afterwards.
  QWidget toolbar(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
  toolbar.show();
  QString seenTitle;
  bool wasModal = false;
  bool toolbarOnTopMeanwhile = true;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    seenTitle = dialog->windowTitle();
    wasModal = dialog->isModal();
    toolbarOnTopMeanwhile = toolbar.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    dialog->reject();
  });
  ShowReportPreview(report, nullptr);

  EXPECT_FALSE(toolbarOnTopMeanwhile);
  EXPECT_TRUE(toolbar.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(toolbar.isVisible());
  EXPECT_TRUE(wasModal);
  EXPECT_EQ(seenTitle, report.title);
  EXPECT_GE(paints, 1) << "the dialog asked for the pages";
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace rz
