#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include "ui/notes/NoteTextView.h"

namespace rz {
namespace {

QImage Picture(QWidget& widget) {
  QApplication::processEvents();
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Rows of the two pictures that differ, for a readable failure.
int DifferingRows(const QImage& a, const QImage& b) {
  int rows = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) {
        ++rows;
        break;
      }
  return rows;
}

// A view in a window whose keyboard focus stands elsewhere: the focus would
// make the editor.
struct TextWindow {
  TextWindow() {
    window.resize(220, 160);
    view.setGeometry(0, 0, 200, 150);
    elsewhere.setGeometry(200, 0, 20, 20);
    elsewhere.setFocusPolicy(Qt::StrongFocus);
    elsewhere.setFocus();
  }
  QWidget window;
  QWidget elsewhere{&window};
  NoteTextView view{&window};
};

TEST(NoteTextViewTest, LooksAsTheEditorThatReplacesIt) {
  const struct {
    const char* name;
    QString text;
  } cases[] = {
      {"short lines",
       QStringLiteral("comprar pan\nllamar a Mar\u00EDa\n\n  sangr\u00EDa\tcon tab\n")},
      {"a wrapped paragraph",
       QStringLiteral("una l\u00EDnea larga que no cabe en el ancho de la nota y se parte "
                      "por las palabras, como en el editor\n")},
      {"more lines than fit", QString(QStringLiteral("l\u00EDnea\n")).repeated(40)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextWindow window;
    NoteTextView& view = window.view;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(10);
    view.setFont(font);
    QPalette palette = view.palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 160));
    view.setPalette(palette);
    view.SetText(c.text, QTextOption::WrapAtWordBoundaryOrAnywhere);
    window.window.show();
    const QImage painted = Picture(view);
    ASSERT_FALSE(view.HasEditor());
    view.Editor();
    const QImage edited = Picture(view);
    EXPECT_EQ(view.Text(), c.text);
    EXPECT_EQ(DifferingRows(painted, edited), 0);
  }
}

// The first click lands in the editor it makes, where it was aimed; making
// the editor is no change to the text.
TEST(NoteTextViewTest, AClickMakesTheEditorAndGoesOnToIt) {
  TextWindow window;
  NoteTextView& view = window.view;
  QSignalSpy changes(&view, &NoteTextView::textChanged);
  view.SetText(QStringLiteral("primera\nsegunda\ntercera"),
               QTextOption::WrapAtWordBoundaryOrAnywhere);
  window.window.show();
  ASSERT_EQ(changes.count(), 1);
  ASSERT_FALSE(view.HasEditor());

  const int secondLine = QFontMetrics(view.font()).lineSpacing() * 3 / 2 + 4;
  QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(30, secondLine));
  ASSERT_TRUE(view.HasEditor());
  EXPECT_EQ(view.Editor().textCursor().blockNumber(), 1);
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(view.Text(), QStringLiteral("primera\nsegunda\ntercera"));
}

// The keyboard reaches the view when its note is activated; the editor made
// then takes the focus and the keys typed after.
TEST(NoteTextViewTest, TheKeyboardFocusMakesTheEditorAndGoesToIt) {
  TextWindow window;
  NoteTextView& view = window.view;
  view.SetText(QStringLiteral("hola\n"), QTextOption::WrapAtWordBoundaryOrAnywhere);
  window.window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window.window));
  ASSERT_FALSE(view.HasEditor());
  view.setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(view.HasEditor());
  EXPECT_TRUE(view.Editor().hasFocus());
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ya "));
  EXPECT_EQ(view.Text(), QStringLiteral("ya hola\n"));
}

// Without a window manager the window a click activates becomes active
// only when the window system says so; the keys typed meanwhile go to the
// window's focus widget, which must then be the editor the click made.
TEST(NoteTextViewTest, KeysTypedBeforeTheWindowIsActiveGoIntoTheText) {
  TextWindow window;
  NoteTextView& view = window.view;
  view.SetText(QStringLiteral("hola\n"), QTextOption::WrapAtWordBoundaryOrAnywhere);
  window.window.show();
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  view.setFocus();
  ASSERT_FALSE(view.HasEditor());

  QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(150, 10));
  for (const char key : {'y', 'a'}) QTest::keyClick(window.window.windowHandle(), key);
  EXPECT_EQ(view.Text(), QStringLiteral("holaya\n"));
}

}  // namespace
}  // namespace rz
