// Qt's dialogs as the program runs them: what a dialog leaves behind once its
// own loop has ended.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include "ui/common/Dialogs.h"

namespace rz {
namespace {

// While the input box runs, a pop-up of its own opens (as the file dialog's
// completion list may, late) and the box is answered.
TEST(QtDialogs, AnsweredDialogLeavesNoPopupOpen) {
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* strayPopup = new QWidget(nullptr, Qt::Popup);
    strayPopup->setAttribute(Qt::WA_DeleteOnClose);
    strayPopup->show();
    dialog->accept();
  });
  QtDialogs().InputBox(QStringLiteral("Caption"), QStringLiteral("Prompt"), {}, nullptr);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

}  // namespace
}  // namespace rz
