/*
 * Tests the note colour palette dialog over an options file in a temporary folder. It has 32 fixed
 * swatches and 8 user swatches read from the file's COLORES section, and each swatch of the
 * current colour carries the 'Actual' caption. The tests check how left and right clicks, the
 * Otros button and Cancelar close the dialog or store a user colour. Colour dialogs are answered
 * from the script's queue, and an empty queue acts as a cancel; the local subclass also records
 * the colour each dialog opened on.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <optional>
#include <vector>

#include "core/options/Options.h"
#include "support/Children.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "ui/notes/TFormColores.h"
#include "ui/widgets/ColorValue.h"
#include "ui/widgets/DesignScale.h"
#include "ui/widgets/THighButton.h"

namespace rz {
namespace {

constexpr TColor kChosen = 0x00123456;

// The shared script, also noting the colour each colour dialog opened on.
class ScriptedDialogs : public test::ScriptedDialogs {
 public:
  // Records the starting colour before handing over to the shared script.
  std::optional<QColor> ChooseColor(const QColor& initial, QWidget* parent) override {
    colorDialogOpenedOn.push_back(initial);
    return test::ScriptedDialogs::ChooseColor(initial, parent);
  }

  std::vector<QColor> colorDialogOpenedOn;
};

class Colores : public ::testing::Test {
 protected:
  // The options file is this path plus .OPC.
  std::string BasePath() const { return dir.File("Rezur"); }
  OptionsFile Options() const { return OptionsFile(BasePath()); }
  std::string OptionsBytes() const { return test::ReadBytes(BasePath() + ".OPC"); }

  // The palette opened on color, its modal loop left to the test's clicks.
  std::unique_ptr<TFormColores> OpenPalette(TColor color) {
    // open() shows the dialog window-modally and returns at once, so the test can click and then
    // read result().
    auto palette = std::make_unique<TFormColores>(OptionsFile(BasePath()));
    palette->SetSelectedColor(color);
    palette->open();
    return palette;
  }

  // Fixed swatch n (1 to 32) and user swatch n (1 to 8), by their names.
  static THighButton* FixedSwatch(const TFormColores& palette, int n) {
    // Fixed swatches are named HighButton1 to HighButton32, and user swatches HighButton001 to
    // HighButton008.
    return test::Child<THighButton>(&palette,
                                    QStringLiteral("HighButton%1").arg(n).toLatin1().data());
  }
  static THighButton* UserSwatch(const TFormColores& palette, int n) {
    return test::Child<THighButton>(&palette,
                                    QStringLiteral("HighButton00%1").arg(n).toLatin1().data());
  }

  // Swatches captioned "Actual" are the ones marked as the current colour.
  static std::vector<int> MarkedFixed(const TFormColores& palette) {
    std::vector<int> marked;
    for (int n = 1; n <= TFormColores::kFixedColorCount; ++n)
      if (FixedSwatch(palette, n)->Caption() == "Actual") marked.push_back(n);
    return marked;
  }
  static std::vector<int> MarkedUser(const TFormColores& palette) {
    std::vector<int> marked;
    for (int n = 1; n <= TFormColores::kUserColorCount; ++n)
      if (UserSwatch(palette, n)->Caption() == "Actual") marked.push_back(n);
    return marked;
  }

  test::TempDir dir;
  ScriptedDialogs dialogs;
};

TEST_F(Colores, OffersTheFixedColoursAndTheStoredUserColours) {
  // Only slot 4 is stored, so the other seven user swatches show kNoteYellow.
  Options().WritePaletteColor(4, kChosen);
  TFormColores palette{OptionsFile(BasePath())};
  EXPECT_EQ(palette.windowTitle(), "Seleccionar Color de Rezur");
  // 16777215 is 0xFFFFFF, white.
  EXPECT_EQ(FixedSwatch(palette, 1)->UpColor(), 16777215u);
  EXPECT_EQ(FixedSwatch(palette, 28)->UpColor(), 8700415u);
  EXPECT_EQ(FixedSwatch(palette, 32)->UpColor(), 7376632u);
  for (int n = 1; n <= TFormColores::kFixedColorCount; ++n)
    EXPECT_EQ(FixedSwatch(palette, n)->DownColor(), clWhite) << n;
  for (int n = 1; n <= TFormColores::kUserColorCount; ++n)
    EXPECT_EQ(UserSwatch(palette, n)->UpColor(), n == 4 ? kChosen : kNoteYellow) << n;
  // Building the palette from a valid file shows no message.
  EXPECT_TRUE(dialogs.shown.empty());
}

// Scaled from its 120-dpi design, the swatches still tile every row.
TEST_F(Colores, ScaledLayoutLeavesNoGaps) {
  TFormColores palette{OptionsFile(BasePath())};
  const DesignScale scale(palette);
  // Sizes are the 120-dpi design numbers passed through scale.
  EXPECT_EQ(palette.size(), QSize(scale(461), scale(247)));
  std::vector<THighButton*> swatches;
  for (int n = 1; n <= TFormColores::kFixedColorCount; ++n)
    swatches.push_back(FixedSwatch(palette, n));
  for (int n = 1; n <= TFormColores::kUserColorCount; ++n)
    swatches.push_back(UserSwatch(palette, n));
  // The 40 swatches form five rows of eight: 32 fixed, then 8 user.
  for (std::size_t i = 0; i < swatches.size(); ++i) {
    const QRect place(swatches[i]->mapTo(&palette, QPoint(0, 0)), swatches[i]->size());
    // Within a row each swatch ends where the next begins, and the eighth ends at scale(456).
    if (i % 8 != 7) {
      EXPECT_EQ(place.right() + 1, swatches[i + 1]->mapTo(&palette, QPoint(0, 0)).x()) << i;
    } else {
      EXPECT_EQ(place.right() + 1, scale(456)) << i;
    }
    // Each swatch ends where the swatch eight places later, the one below it, begins.
    if (i + 8 < swatches.size()) {
      EXPECT_EQ(place.bottom() + 1, swatches[i + 8]->mapTo(&palette, QPoint(0, 0)).y()) << i;
    }
  }
  // The last row reaches the palette's bottom edge.
  EXPECT_EQ(swatches.back()->mapTo(&palette, QPoint(0, 0)).y() + swatches.back()->height(),
            palette.height());
}

TEST_F(Colores, MarksEverySwatchOfTheCurrentColourActual) {
  // User slot 2 holds white, the colour of fixed swatch 1, so white is marked in both sets.
  Options().WritePaletteColor(2, 16777215);
  struct Case {
    TColor current;
    std::vector<int> fixed;
    std::vector<int> user;
  };
  const Case cases[] = {
      {kNoteYellow, {}, {1, 3, 4, 5, 6, 7, 8}},
      {16777215, {1}, {2}},
      {12566272, {31}, {}},
      {kChosen, {}, {}},
  };
  TFormColores palette{OptionsFile(BasePath())};
  for (const Case& c : cases) {
    // One palette is reused, so marks must also clear as the colour changes.
    palette.SetSelectedColor(c.current);
    EXPECT_EQ(MarkedFixed(palette), c.fixed) << c.current;
    EXPECT_EQ(MarkedUser(palette), c.user) << c.current;
  }
}

TEST_F(Colores, AnyReleaseOnAFixedSwatchChoosesItsColour) {
  for (Qt::MouseButton mouse : {Qt::LeftButton, Qt::RightButton}) {
    // Either button's release picks the colour; the palette hides and reports Accepted.
    auto palette = OpenPalette(kNoteYellow);
    QTest::mouseClick(FixedSwatch(*palette, 10), mouse);
    EXPECT_EQ(palette->result(), QDialog::Accepted) << mouse;
    EXPECT_FALSE(palette->isVisible());
    EXPECT_EQ(palette->SelectedColor(), 14286847u);
  }
}

TEST_F(Colores, LeftClickOnAUserSwatchChoosesItsColour) {
  auto palette = OpenPalette(16777215);
  QTest::mouseClick(UserSwatch(*palette, 6), Qt::LeftButton);
  EXPECT_EQ(palette->result(), QDialog::Accepted);
  EXPECT_EQ(palette->SelectedColor(), kNoteYellow);
  // A left click on a user swatch never opens the colour dialog.
  EXPECT_TRUE(dialogs.colorDialogOpenedOn.empty());
}

TEST_F(Colores, RightClickStoresAUserColourAtOnceAndKeepsThePaletteOpen) {
  auto palette = OpenPalette(kNoteYellow);
  // Queues the answer the colour dialog will give.
  dialogs.colors.push_back(ToQColor(kChosen));
  QTest::mouseClick(UserSwatch(*palette, 3), Qt::RightButton);

  ASSERT_EQ(dialogs.colorDialogOpenedOn.size(), 1u);
  // The dialog opened on the swatch's own colour, the default yellow.
  EXPECT_EQ(FromQColor(dialogs.colorDialogOpenedOn[0]), kNoteYellow);
  // The file must hold the COLORES section, with key 003 and the colour as $ followed by eight hex
  // digits.
  EXPECT_NE(OptionsBytes().find("[COLORES]\r\n003=$00123456\r\n"), std::string::npos)
      << OptionsBytes();
  EXPECT_EQ(UserSwatch(*palette, 3)->UpColor(), kChosen);
  EXPECT_TRUE(palette->isVisible());
  // The palette neither closes nor changes its selection.
  EXPECT_NE(palette->result(), QDialog::Accepted);
  EXPECT_EQ(palette->SelectedColor(), kNoteYellow);
  EXPECT_EQ(UserSwatch(*palette, 3)->Caption(), "Actual") << "labels stay until the next opening";

  // A fresh palette reads the new value back from the file.
  TFormColores next{OptionsFile(BasePath())};
  EXPECT_EQ(UserSwatch(next, 3)->UpColor(), kChosen);
}

TEST_F(Colores, CancelledColourDialogAfterARightClickChangesNothing) {
  auto palette = OpenPalette(kNoteYellow);
  // Nothing is queued, so the colour dialog is cancelled.
  QTest::mouseClick(UserSwatch(*palette, 3), Qt::RightButton);
  EXPECT_EQ(dialogs.colorDialogOpenedOn.size(), 1u);
  EXPECT_EQ(UserSwatch(*palette, 3)->UpColor(), kNoteYellow);
  // Nothing is written: ReadBytes gives an empty string for an absent or empty options file.
  EXPECT_TRUE(OptionsBytes().empty());
  EXPECT_TRUE(palette->isVisible());
}

// One stored text that is not a colour is reported while the palette is
// built; that swatch keeps the button face and everything else still works.
TEST_F(Colores, StoredTextThatIsNotAColourIsReportedAndThePaletteStillWorks) {
  // Slot 2 holds text that is not a number; slot 5 holds $000000FF, red in the low byte.
  test::WriteBytes(BasePath() + ".OPC", "[COLORES]\r\n002=verdoso\r\n005=$000000FF\r\n");
  auto palette = OpenPalette(kNoteYellow);

  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0], "'verdoso' is not a valid integer value");
  EXPECT_EQ(UserSwatch(*palette, 1)->UpColor(), kNoteYellow);
  // The unreadable slot shows the button-face colour.
  EXPECT_EQ(UserSwatch(*palette, 2)->UpColor(), clBtnFace);
  EXPECT_EQ(UserSwatch(*palette, 5)->UpColor(), clRed);

  dialogs.colors.push_back(ToQColor(kChosen));
  // A right click stores over the unreadable slot, and a fixed swatch still closes the palette.
  QTest::mouseClick(UserSwatch(*palette, 2), Qt::RightButton);
  EXPECT_EQ(Options().ReadPaletteColor(2), kChosen);
  QTest::mouseClick(FixedSwatch(*palette, 1), Qt::LeftButton);
  EXPECT_EQ(palette->result(), QDialog::Accepted);
  EXPECT_EQ(palette->SelectedColor(), 16777215u);
}

TEST_F(Colores, OtrosChoosesAnyColourOrLeavesThePaletteOpen) {
  {
    auto palette = OpenPalette(16777215);
    // Otros with nothing queued leaves the palette open on its colour.
    QTest::mouseClick(test::Child<QToolButton>(palette.get(), "SpeedButton1"), Qt::LeftButton);
    EXPECT_TRUE(palette->isVisible()) << "cancelled";
    EXPECT_EQ(palette->SelectedColor(), 16777215u);
  }
  {
    auto palette = OpenPalette(16777215);
    dialogs.colors.push_back(ToQColor(kChosen));
    QTest::mouseClick(test::Child<QToolButton>(palette.get(), "SpeedButton1"), Qt::LeftButton);
    EXPECT_EQ(palette->result(), QDialog::Accepted);
    EXPECT_EQ(palette->SelectedColor(), kChosen);
  }
  ASSERT_EQ(dialogs.colorDialogOpenedOn.size(), 2u);
  // The second dialog opened on the palette's current colour, white.
  EXPECT_EQ(FromQColor(dialogs.colorDialogOpenedOn[1]), 16777215u);
}

TEST_F(Colores, CancelarClosesWithoutAChoice) {
  auto palette = OpenPalette(16777215);
  // BitBtn1 is Cancelar: it hides the palette with Rejected.
  QTest::mouseClick(test::Child<QPushButton>(palette.get(), "BitBtn1"), Qt::LeftButton);
  EXPECT_FALSE(palette->isVisible());
  EXPECT_EQ(palette->result(), QDialog::Rejected);
}

}  // namespace
}  // namespace rz
