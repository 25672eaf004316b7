#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

#include "ui/widgets/SecondClickGuard.h"

namespace rz {
namespace {

// A button whose click puts another one in its place, as a note's small/large
// button does with the close button and the colour button with the palette.
class SecondClick : public ::testing::Test {
 protected:
  SecondClick() {
    window.setGeometry(100, 100, 200, 100);
    first.setGeometry(10, 10, 30, 30);
    second.setGeometry(100, 10, 30, 30);
    QObject::connect(&first, &QToolButton::clicked, [this] {
      ++firstClicks;
      first.hide();
      second.move(first.pos());
    });
    QObject::connect(&second, &QToolButton::clicked, [this] { ++secondClicks; });
    window.show();
    qApp->installEventFilter(&guard);
  }

  SecondClickGuard guard;
  QWidget window;
  QToolButton first{&window};
  QToolButton second{&window};
  int firstClicks = 0;
  int secondClicks = 0;
};

TEST_F(SecondClick, TheSecondClickOfADoubleClickDoesNotReachTheControlThatMovedUnderIt) {
  const QPoint spot(25, 25);
  QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, spot);
  EXPECT_EQ(firstClicks, 1);
  EXPECT_EQ(secondClicks, 0);

  // A click after the double-click interval is the user's own.
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, spot);
  EXPECT_EQ(secondClicks, 1);
  // So is a double click on a control that stays in place.
  QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, spot);
  EXPECT_EQ(secondClicks, 3);  // the press and the double click
}

}  // namespace
}  // namespace rz
