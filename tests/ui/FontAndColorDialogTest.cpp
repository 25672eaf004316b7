// The note's font dialog as the user meets it: Qt's font chooser with the
// text's colour beside it, reached by keyboard and mouse.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <string_view>

#include "support/Children.h"
#include "ui/common/Dialogs.h"
#include "ui/common/FontAndColorDialog.h"

namespace rz {
namespace {

QFont ItalicSerif() {
  QFont font(QStringLiteral("DejaVu Serif"), 14);
  font.setItalic(true);
  return font;
}

// The colour the text has is shown among the named colours, or after them
// when it is none of them.
TEST(FontAndColorDialogTest, OpensOnTheTextsFontAndColour) {
  struct Case {
    QColor color;
    QString shown;
    int colours;
  };
  for (const Case& c : {Case{QColor(0, 128, 0), QStringLiteral("Verde"), 16},
                        Case{QColor(1, 2, 3), QStringLiteral("Personalizado"), 17}}) {
    FontAndColorDialog dialog({ItalicSerif(), c.color}, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Fuente"));
    EXPECT_EQ(dialog.SelectedFont().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(dialog.SelectedFont().pointSize(), 14);
    EXPECT_TRUE(dialog.SelectedFont().italic());
    auto* colours = test::Child<QComboBox>(&dialog, "ComboBoxColor");
    EXPECT_EQ(colours->currentText(), c.shown);
    EXPECT_EQ(colours->count(), c.colours);
    EXPECT_EQ(dialog.SelectedColor(), c.color);
  }
}

TEST(FontAndColorDialogTest, ColourIsChosenByKeyboardAndTheChoiceAcceptedByMouse) {
  FontAndColorDialog dialog({ItalicSerif(), QColor(0, 128, 0)}, nullptr);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));  // keys go to the active window
  auto* colours = test::Child<QComboBox>(&dialog, "ComboBoxColor");
  QTest::keyClick(&dialog, Qt::Key_C, Qt::AltModifier);
  EXPECT_TRUE(colours->hasFocus());
  QTest::keyClick(colours, Qt::Key_Down);
  EXPECT_EQ(colours->currentText(), QStringLiteral("Verde oliva"));
  EXPECT_EQ(dialog.SelectedColor(), QColor(128, 128, 0));

  auto* accept = test::Child<QPushButton>(&dialog, "BtnAceptar");
  EXPECT_EQ(accept->text(), QStringLiteral("Aceptar"));
  EXPECT_EQ(test::Child<QPushButton>(&dialog, "BtnCancelar")->text(), QStringLiteral("Cancelar"));
  QTest::mouseClick(accept, Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// Inside Qt's font chooser, Enter and Esc answer the whole dialog rather
// than the chooser alone, in its lists and in its fields.
TEST(FontAndColorDialogTest, EnterAndEscInTheFontChooserAnswerTheWholeDialog) {
  struct Case {
    const char* where;
    Qt::Key key;
    int result;
  };
  for (const Case& c : {Case{"list", Qt::Key_Return, QDialog::Accepted},
                        Case{"list", Qt::Key_Escape, QDialog::Rejected},
                        Case{"field", Qt::Key_Return, QDialog::Accepted},
                        Case{"field", Qt::Key_Escape, QDialog::Rejected}}) {
    FontAndColorDialog dialog({ItalicSerif(), Qt::black}, nullptr);
    dialog.setResult(-1);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* chooser = test::Child<QFontDialog>(&dialog, "FontChooser");
    QWidget* target = c.where == std::string_view("list")
                          ? static_cast<QWidget*>(chooser->findChild<QListView*>())
                          : chooser->findChild<QLineEdit*>();
    ASSERT_NE(target, nullptr) << c.where;
    target->setFocus();
    QTest::keyClick(target, c.key);
    EXPECT_FALSE(dialog.isVisible()) << c.where << " " << c.key;
    EXPECT_EQ(dialog.result(), c.result) << c.where << " " << c.key;
  }
}

}  // namespace
}  // namespace rz
