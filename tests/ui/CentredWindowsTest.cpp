// The windows that open in the middle of the screen, opened the way the
// toolbar opens them, with the toolbar in the screen's corner: a dialog left
// to itself opens over its owner or in that corner.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QToolButton>

#include <functional>

#include "core/password/PasswordState.h"
#include "support/Children.h"
#include "support/MouseEvents.h"
#include "support/ScopedDateSettings.h"
#include "support/ScriptedDialogs.h"
#include "support/StoredNotes.h"
#include "support/TempDir.h"
#include "ui/app/TFormMain.h"
#include "ui/common/Screen.h"
#include "ui/notes/NoteManager.h"

namespace rz {
namespace {

using test::Child;

constexpr int kFrameSlack = 12;

QDialog* ShownDialog(const QString& name) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == name && widget->isVisible()) return qobject_cast<QDialog*>(widget);
  return nullptr;
}

class CentredWindows : public ::testing::Test {
 protected:
  CentredWindows() {
    SetTestScreenSize(QSize(1024, 768));
    test::WriteBytes(dir.File("rezur.OPC"), "[POSICION]\r\nPOSX=0\r\nPOSY=0\r\n");
    PasswordState(dir.File("rezur")).SetPassword(1234);
    state = std::make_unique<AppState>(dir.File("rezur"));
    form = std::make_unique<TFormMain>(*state);
    EXPECT_TRUE(test::WaitForStoredNotes(form->Notes()));
    form->show();
  }
  ~CentredWindows() override {
    form.reset();
    SetTestScreenSize(std::nullopt);
  }
  QToolButton* Button(const char* name) { return Child<QToolButton>(form.get(), name); }

  test::ScopedDateSettings settings;
  test::TempDir dir;
  test::ScriptedDialogs dialogs;
  std::unique_ptr<AppState> state;
  std::unique_ptr<TFormMain> form;
};

TEST_F(CentredWindows, DialogsOpenInTheMiddleOfTheScreen) {
  const std::pair<const char*, std::function<void()>> openers[] = {
      {"FormFind", [this] { QTest::mouseClick(Button("BtnBuscar"), Qt::LeftButton); }},
      {"FormAskPassword", [this] { QTest::mouseClick(Button("BtnKey"), Qt::LeftButton); }},
      {"FormAskPassword", [this] { Child<QAction>(form.get(), "CambiarPassword1")->trigger(); }},
      {"FormFolders",
       [this] {
         QToolButton* exec = Button("BtnExec");
         test::Press(exec, exec->mapToGlobal(QPoint(3, 3)), Qt::RightButton);
       }},
      {"FormAyuda", [this] { QTest::mouseClick(Button("BtnAyuda"), Qt::LeftButton); }},
  };
  for (const auto& [name, open] : openers) {
    open();
    QDialog* window = ShownDialog(QString::fromLatin1(name));
    ASSERT_NE(window, nullptr) << name;
    // Its frame, which the window knows only once shown, may shift it a little.
    const QPoint centre = window->frameGeometry().center();
    EXPECT_NEAR(centre.x(), 512, kFrameSlack) << name;
    EXPECT_NEAR(centre.y(), 384, kFrameSlack) << name;
    dialogs.answers.push_back(true);  // the favourites editor asks before it goes
    window->reject();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialogs.answers.clear();
  }
}

}  // namespace
}  // namespace rz
