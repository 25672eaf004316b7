// The note's painted button column: a click is a press and a release on the
// same button, and a column shorter than its buttons scrolls to them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "ui/notes/NoteButtonColumn.h"

namespace rz {
namespace {

class NoteButtonColumnTest : public ::testing::Test {
 protected:
  static constexpr int kHeight = 100;  // the buttons take 380 at the designed scale

  NoteButtonColumnTest() {
    column.resize(column.RuleWidth(kHeight), kHeight);
    column.Arrange();
  }

  void Wheel(QPoint at, int notches) {
    QWheelEvent wheel(QPointF(at), QPointF(column.mapToGlobal(at)), QPoint(),
                      QPoint(0, notches * 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(&column, &wheel);
  }

  NoteButtonColumn column{DesignScale(DesignScale::kDesignDpi), nullptr};
};

TEST_F(NoteButtonColumnTest, AClickIsAPressAndAReleaseOnTheSameButton) {
  QSignalSpy titles(&column, &NoteButtonColumn::titleClicked);
  QSignalSpy deletes(&column, &NoteButtonColumn::deleteClicked);
  const QPoint title = column.ButtonCenter("BtnTitulo");
  QTest::mouseClick(&column, Qt::LeftButton, {}, title);
  EXPECT_EQ(titles.count(), 1);

  // Taken back by sliding onto another button before the release.
  QTest::mousePress(&column, Qt::LeftButton, {}, title);
  QTest::mouseRelease(&column, Qt::LeftButton, {}, column.ButtonCenter("SpeedButton2"));
  QTest::mouseClick(&column, Qt::RightButton, {}, title);
  EXPECT_EQ(titles.count(), 1);
  EXPECT_EQ(deletes.count(), 0);
}

TEST_F(NoteButtonColumnTest, AShortColumnScrollsToItsLowerButtonsAndTheWheelScrollsBack) {
  QSignalSpy mails(&column, &NoteButtonColumn::mailClicked);
  const QPoint mail = column.ButtonCenter("BtnCorreo");
  ASSERT_GE(mail.y(), 0);
  ASSERT_LT(mail.y(), kHeight);
  QTest::mouseClick(&column, Qt::LeftButton, {}, mail);
  EXPECT_EQ(mails.count(), 1);

  Wheel(mail, 10);  // back to the top: another button stands there now
  QTest::mouseClick(&column, Qt::LeftButton, {}, mail);
  EXPECT_EQ(mails.count(), 1);
}

}  // namespace
}  // namespace rz
