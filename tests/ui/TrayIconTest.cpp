#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWidget>

#include "ui/app/TJCTrayIcon.h"

namespace rz {
namespace {

TEST(TrayIcon, HintIsCutAndTheOwnerShownOnce) {
  QWidget owner;
  TJCTrayIcon icon(&owner);
  icon.SetHint(QString(80, QLatin1Char('h')));
  icon.SetVisibleIcon(true);
  EXPECT_EQ(icon.findChild<QSystemTrayIcon*>()->toolTip().size(), 63);
  EXPECT_EQ(icon.Hint().size(), 80);

  icon.SetVisibleForm(true);
  EXPECT_TRUE(owner.isVisible());
  owner.hide();
  icon.SetVisibleForm(true);  // only the first time shows the owner
  EXPECT_FALSE(owner.isVisible());
}

TEST(TrayIcon, PressesWhileAHandlerRunsAreIgnored) {
  QWidget owner;
  TJCTrayIcon icon(&owner);
  int left = 0;
  int right = 0;
  QObject::connect(&icon, &TJCTrayIcon::OnLeftClick, [&] { ++left; });
  QObject::connect(&icon, &TJCTrayIcon::OnRightClick, [&] {
    ++right;
    EXPECT_TRUE(icon.Busy());
    icon.Dispatch(TJCTrayIcon::Press::Left);  // as if pressed while the menu is open
  });
  icon.Dispatch(TJCTrayIcon::Press::Right);
  EXPECT_EQ(right, 1);
  EXPECT_EQ(left, 0);
  EXPECT_FALSE(icon.Busy());
  icon.Dispatch(TJCTrayIcon::Press::Left);
  EXPECT_EQ(left, 1);
}

// The icon's window, where Qt reports the press from, is destroyed when the
// final close hides the icon: the handlers must not run inside its event.
TEST(TrayIcon, APressReachesTheOwnerOnceTheIconsOwnEventIsOver) {
  QWidget owner;
  TJCTrayIcon icon(&owner);
  QSignalSpy left(&icon, &TJCTrayIcon::OnLeftClick);
  QSignalSpy right(&icon, &TJCTrayIcon::OnRightClick);
  auto* tray = icon.findChild<QSystemTrayIcon*>();
  emit tray->activated(QSystemTrayIcon::Context);
  emit tray->activated(QSystemTrayIcon::Trigger);
  EXPECT_EQ(right.count() + left.count(), 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return right.count() == 1 && left.count() == 1; }));
}

}  // namespace
}  // namespace rz
