/*
 * Tests for THighButton: its default colours and bevel, how it looks and which signals it sends on
 * mouse press and release, the font colours of its caption, its inner bevel, the modal result it
 * gives a dialog, and its keys (Escape for a Cancel button, Enter, caption accelerator). Most
 * checks grab the widget into an image and compare chosen pixels with the palette's Light and Dark
 * roles or with a colour through ToQColor. THighButtonTest puts a 40x20 button at (10,10) in a
 * 200x100 dialog. THighButtonKeysTest adds a line edit and shows and activates the dialog, so key
 * events follow the focus.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "core/options/ColorText.h"
#include "ui/widgets/ColorValue.h"
#include "ui/widgets/THighButton.h"

namespace rz {
namespace {

// The down font colour in TextTakesTheUpAndDownFontColours, passed to SetDownColorFont and
// ShowsColor like the named colour clRed.
constexpr uint32_t kBlue = 16711680;

// What a grab of the button shows at the places that tell its state apart.
struct Look {
  // The outer points are the corner pixels, the inner ones sit one pixel in, and inside is the
  // centre. For the 40x20 button: outer bottom right (39,19), inner (38,18), inside (19,9).
  QRgb outerTopLeft, innerTopLeft, inside, innerBottomRight, outerBottomRight;
};

// Converts a colour value to the QRgb that QImage::pixel returns, so the two compare directly.
QRgb Rgb(uint32_t color) { return ToQColor(color).rgb(); }

// grab() renders the widget as it is now, so each call shows the state after the latest press or
// release.
Look LookOf(THighButton& button) {
  const QImage image = button.grab().toImage();
  const int right = image.width() - 1;
  const int bottom = image.height() - 1;
  return {image.pixel(0, 0), image.pixel(1, 1), image.pixel(right / 2, bottom / 2),
          image.pixel(right - 1, bottom - 1), image.pixel(right, bottom)};
}

// True as soon as any single pixel matches exactly. The text test enlarges and bolds its caption
// so that the strokes have fully coloured pixels to match.
bool ShowsColor(THighButton& button, uint32_t color) {
  const QImage image = button.grab().toImage();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == Rgb(color)) return true;
    }
  }
  return false;
}

class THighButtonTest : public ::testing::Test {
 protected:
  // The button's parent is window, which deletes it, so the fixture keeps only a raw pointer.
  // Grabs work without showing the dialog.
  THighButtonTest() {
    window.resize(200, 100);
    button = new THighButton(&window);
    button->setGeometry(10, 10, 40, 20);
  }

  // The bevel's highlight; Shadow below uses the Dark role. A raised bevel puts Light top-left and
  // Dark bottom-right, and a lowered one swaps them.
  QRgb Light() const { return button->palette().color(QPalette::Light).rgb(); }
  QRgb Shadow() const { return button->palette().color(QPalette::Dark).rgb(); }
  // In the button's own coordinates. (20,10) lies within 40x20; (120,60) is outside the button but
  // still inside the 200x100 window.
  QPoint Inside() const { return QPoint(20, 10); }
  QPoint Outside() const { return QPoint(120, 60); }

  QDialog window;
  THighButton* button;
};

TEST_F(THighButtonTest, StartsSilverWithBlackTextAndRaisedBevel) {
  EXPECT_EQ(button->UpColor(), THighButton::kSilver);
  EXPECT_EQ(button->DownColor(), THighButton::kSilver);
  EXPECT_EQ(button->Color(), THighButton::kSilver);
  EXPECT_EQ(button->UpColorFont(), 0u);
  EXPECT_EQ(button->DownColorFont(), 0u);
  EXPECT_EQ(button->FontColor(), 0u);
  EXPECT_EQ(button->ModalResult(), 0);
  EXPECT_FALSE(button->Cancel());
  EXPECT_TRUE(button->TabStop());
  EXPECT_EQ(button->BevelOuter(), THighButton::Bevel::Raised);
  EXPECT_EQ(button->BevelInner(), THighButton::Bevel::None);

  // The raised outer bevel: light at the top-left corner, shadow at the bottom-right one.
  const Look look = LookOf(*button);
  EXPECT_EQ(look.outerTopLeft, Light());
  EXPECT_EQ(look.outerBottomRight, Shadow());
  EXPECT_EQ(look.inside, Rgb(THighButton::kSilver));
}

// Any mouse button shows the down colours and a lowered bevel while held;
// its release brings the up look back and clicks once.
TEST_F(THighButtonTest, HeldButtonShowsDownColoursAndEveryReleaseClicks) {
  // Each button gets a fresh swatch and fresh spies on the stack, so the counts start at zero on
  // each pass.
  for (Qt::MouseButton mouse : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    SCOPED_TRACE(static_cast<int>(mouse));
    THighButton swatch(&window);
    swatch.setGeometry(10, 10, 40, 20);
    swatch.SetUpColor(clNavy);
    swatch.SetDownColor(clAqua);
    QSignalSpy clicks(&swatch, &THighButton::OnClick);
    QSignalSpy downs(&swatch, &THighButton::OnMouseDown);
    QSignalSpy ups(&swatch, &THighButton::OnMouseUp);

    EXPECT_EQ(LookOf(swatch).inside, Rgb(clNavy)) << "down colour shows before any press";
    QTest::mousePress(&swatch, mouse, {}, Inside());
    const Look pressed = LookOf(swatch);
    EXPECT_EQ(pressed.inside, Rgb(clAqua));
    // Pressing swaps the outer bevel's colours, drawing it lowered.
    EXPECT_EQ(pressed.outerTopLeft, Shadow());
    EXPECT_EQ(pressed.outerBottomRight, Light());
    EXPECT_EQ(clicks.count(), 0);

    QTest::mouseRelease(&swatch, mouse, {}, Inside());
    const Look released = LookOf(swatch);
    EXPECT_EQ(released.inside, Rgb(clNavy));
    EXPECT_EQ(released.outerTopLeft, Light());
    EXPECT_EQ(released.outerBottomRight, Shadow());
    EXPECT_EQ(clicks.count(), 1);
    ASSERT_EQ(downs.count(), 1);
    ASSERT_EQ(ups.count(), 1);
    // OnMouseUp's first argument is the mouse button that was released.
    EXPECT_EQ(ups.at(0).at(0).value<Qt::MouseButton>(), mouse);
  }
}

TEST_F(THighButtonTest, TextTakesTheUpAndDownFontColours) {
  // A larger bold font and an 80x30 size give the caption's strokes enough pixels for ShowsColor.
  QFont font = button->font();
  font.setPixelSize(18);
  font.setBold(true);
  button->setFont(font);
  button->resize(80, 30);
  button->SetCaption("WWW");
  button->SetUpColorFont(clRed);
  button->SetDownColorFont(kBlue);

  EXPECT_TRUE(ShowsColor(*button, clRed));
  QTest::mousePress(button, Qt::LeftButton, {}, Inside());
  EXPECT_TRUE(ShowsColor(*button, kBlue));
  // While the button is held, no pixel is left in the up font colour.
  EXPECT_FALSE(ShowsColor(*button, clRed));
  QTest::mouseRelease(button, Qt::LeftButton, {}, Inside());
  EXPECT_TRUE(ShowsColor(*button, clRed));
}

TEST_F(THighButtonTest, LoweredInnerBevelStaysWhileOuterBevelGoesDown) {
  button->SetBevelInner(THighButton::Bevel::Lowered);
  const Look up = LookOf(*button);
  EXPECT_EQ(up.outerTopLeft, Light());
  // A lowered inner bevel draws shadow top-left and light bottom-right. The press below changes
  // only the outer bevel; the inner one keeps these colours.
  EXPECT_EQ(up.innerTopLeft, Shadow());
  EXPECT_EQ(up.innerBottomRight, Light());
  EXPECT_EQ(up.outerBottomRight, Shadow());

  QTest::mousePress(button, Qt::LeftButton, {}, Inside());
  const Look down = LookOf(*button);
  EXPECT_EQ(down.outerTopLeft, Shadow());
  EXPECT_EQ(down.innerTopLeft, Shadow());
  EXPECT_EQ(down.innerBottomRight, Light());
  EXPECT_EQ(down.outerBottomRight, Light());
  QTest::mouseRelease(button, Qt::LeftButton, {}, Inside());
  EXPECT_EQ(LookOf(*button).outerTopLeft, Light());
}

// Only a left-button release inside, after a press inside, gives the modal
// result to the window; every release still clicks once.
TEST_F(THighButtonTest, ModalResultOnlyForLeftReleaseInside) {
  struct Case {
    Qt::MouseButton mouse;
    bool inside;
    bool closes;
  };
  // Left release inside closes the dialog. Left release at (120,60), outside, does not. Right
  // release inside does not. Each case builds its own dialog.
  for (const Case& c : {Case{Qt::LeftButton, true, true}, Case{Qt::LeftButton, false, false},
                        Case{Qt::RightButton, true, false}}) {
    SCOPED_TRACE(testing::Message() << "button " << c.mouse << " inside " << c.inside);
    QDialog dialog;
    auto* ok = new THighButton(&dialog);
    ok->setGeometry(10, 10, 40, 20);
    ok->SetModalResult(QDialog::Accepted);
    dialog.setWindowModality(Qt::ApplicationModal);
    // Starting from Rejected lets a case that closes be told apart by Accepted.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    QSignalSpy clicks(ok, &THighButton::OnClick);
    QSignalSpy finished(&dialog, &QDialog::finished);

    QTest::mousePress(ok, c.mouse, {}, Inside());
    QTest::mouseRelease(ok, c.mouse, {}, c.inside ? Inside() : Outside());

    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(dialog.isVisible(), !c.closes);
    EXPECT_EQ(finished.count(), c.closes ? 1 : 0);
    EXPECT_EQ(dialog.result(), c.closes ? QDialog::Accepted : QDialog::Rejected);
    // Whatever the case, the bevel is raised again after the release.
    EXPECT_EQ(LookOf(*ok).outerTopLeft, Light());
  }
}

TEST_F(THighButtonTest, ZeroModalResultLeavesTheDialogOpen) {
  // The fixture's button keeps its default modal result of 0.
  window.setWindowModality(Qt::ApplicationModal);
  window.show();
  QTest::mousePress(button, Qt::LeftButton, {}, Inside());
  QTest::mouseRelease(button, Qt::LeftButton, {}, Inside());
  EXPECT_TRUE(window.isVisible());
}

// A second mouse button pressed while the first is held must not leave the
// button lowered once both are up.
TEST_F(THighButtonTest, TwoHeldMouseButtonsRestoreTheRaisedBevel) {
  QSignalSpy clicks(button, &THighButton::OnClick);
  QTest::mousePress(button, Qt::LeftButton, {}, Inside());
  QTest::mousePress(button, Qt::RightButton, {}, Inside());
  QTest::mouseRelease(button, Qt::RightButton, {}, Inside());
  QTest::mouseRelease(button, Qt::LeftButton, {}, Inside());
  // Each release counts, so two presses and two releases give two clicks. The bevel must also end
  // raised.
  EXPECT_EQ(clicks.count(), 2);
  EXPECT_EQ(button->BevelOuter(), THighButton::Bevel::Raised);
  EXPECT_EQ(LookOf(*button).outerTopLeft, Light());
}

class THighButtonKeysTest : public THighButtonTest {
 protected:
  // The window must be shown and active before any key reaches the edit, the button or a shortcut.
  THighButtonKeysTest() {
    edit = new QLineEdit(&window);
    edit->setGeometry(10, 50, 100, 20);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  QLineEdit* edit;
};

TEST_F(THighButtonKeysTest, EscapeAnywhereInTheWindowClicksTheCancelButton) {
  QSignalSpy clicks(button, &THighButton::OnClick);
  edit->setFocus();
  button->SetCancel(true);
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_EQ(clicks.count(), 1);
  // Escape with Shift held is not taken as the cancel key.
  QTest::keyClick(edit, Qt::Key_Escape, Qt::ShiftModifier);
  EXPECT_EQ(clicks.count(), 1) << "Shift+Escape";
  EXPECT_TRUE(window.isVisible()) << "the Escape went to the button, not to the dialog";

  // The button is disabled, so Escape gives no click.
  button->setEnabled(false);
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_EQ(clicks.count(), 1) << "a disabled button cannot take the focus";

  button->setEnabled(true);
  button->SetCancel(false);
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_EQ(clicks.count(), 1) << "Escape without Cancel";
  EXPECT_FALSE(window.isVisible()) << "the dialog's own Escape handling is back";
}

TEST_F(THighButtonKeysTest, EnterClicksOnlyTheFocusedButton) {
  QSignalSpy clicks(button, &THighButton::OnClick);
  int keyDowns = 0;  // of Enter; a modifier's own key goes to OnKeyDown too
  QObject::connect(button, &THighButton::OnKeyDown, [&keyDowns](QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) ++keyDowns;
  });
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(clicks.count(), 0);

  button->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(button->hasFocus());
  // Return with Ctrl held does not click. It still reaches OnKeyDown.
  QTest::keyClick(button, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(clicks.count(), 0) << "Ctrl+Enter";
  EXPECT_EQ(keyDowns, 1) << "a key that is not a dialog key goes to OnKeyDown";
  QTest::keyClick(button, Qt::Key_Return);
  // Keypad Enter clicks like Return. Neither of these plain Enter presses counts as a key down.
  QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(clicks.count(), 2);
  EXPECT_EQ(keyDowns, 1);

  edit->setFocus();
  // The key is sent to the button, but the focus has moved to the edit, so there is no click.
  QTest::keyClick(button, Qt::Key_Return);
  EXPECT_EQ(clicks.count(), 2) << "the button is no longer active once the focus moved away";
}

TEST_F(THighButtonKeysTest, CaptionAcceleratorClicks) {
  // The ampersand marks A as the accelerator, so Alt+A typed in the edit clicks the button.
  button->SetCaption("&Actual");
  QSignalSpy clicks(button, &THighButton::OnClick);
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(clicks.count(), 1);

  button->SetCaption("Actual");
  QTest::keyClick(edit, Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(clicks.count(), 1) << "no accelerator once the caption has none";
}

}  // namespace
}  // namespace rz
