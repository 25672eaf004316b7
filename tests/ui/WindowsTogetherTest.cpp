/*
 * Tests how the toolbar window and its note windows behave together on a 1024 x 768 test screen at
 * a fixed clock: whose tool tips show, and in which order windows are raised. The fixture writes
 * an options file and a notes file holding one note "A", builds the run state and the main form on
 * that base path, waits for the stored notes to open, and keeps note A's window. Two
 * application-wide event filters only observe: one records raised top-level windows, the other
 * counts tool-tip requests. Hover places the mouse on a widget's centre.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include "core/dates/Clock.h"
#include "support/CaptionButton.h"
#include "support/Children.h"
#include "support/ScopedDateSettings.h"
#include "support/ScriptedDialogs.h"
#include "support/StoredNotes.h"
#include "support/TempDir.h"
#include "ui/app/TFormMain.h"
#include "ui/common/Screen.h"
#include "ui/notes/NoteManager.h"
#include "ui/notes/TFormNewRezur.h"

namespace rz {
namespace {

// The toolbar with one stored note on the screen.
class WindowsTogether : public ::testing::Test {
 protected:
  WindowsTogether() {
    SetTestScreenSize(QSize(1024, 768));
    SetTestNow(EncodeDate(2002, 12, 23) + EncodeTime(14, 5, 9));
    test::WriteBytes(dir.File("rezur.OPC"), "[INICIO]\r\nABRIRPOSITDELDIA=N\r\n");
    test::WriteBytes(dir.File("rezur.INI"), "[A]\r\nPOSX=100\r\nPOSY=20\r\n");
    state = std::make_unique<AppState>(dir.File("rezur"));
    form = std::make_unique<TFormMain>(*state);
    EXPECT_TRUE(test::WaitForStoredNotes(form->Notes()));
    // Non-owning pointer into the form's note manager, valid only while form lives.
    note = form->Notes().WindowOf("A");
  }
  // The form is destroyed first, while the test clock and screen size are still set, and only then
  // are those overrides lifted.
  ~WindowsTogether() override {
    // Hides any tip a test left showing before the windows under it are destroyed.
    QToolTip::hideText();
    form.reset();
    SetTestNow(std::nullopt);
    SetTestScreenSize(std::nullopt);
  }

  test::ScopedDateSettings settings;
  test::TempDir dir;
  test::ScriptedDialogs dialogs;
  std::unique_ptr<AppState> state;
  std::unique_ptr<TFormMain> form;
  TFormNewRezur* note = nullptr;
};

// The windows raised, in order.
class RaiseOrder : public QObject {
 public:
  RaiseOrder() { qApp->installEventFilter(this); }
  std::vector<QObject*> raised;

 protected:
  // Only z-order changes of top-level widgets are kept; returning false lets every event reach its
  // target unchanged.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ZOrderChange && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
      raised.push_back(watched);
    return false;
  }
};

// How many hint requests reached the application, before anyone could refuse them.
class HintRequests : public QObject {
 public:
  HintRequests() { qApp->installEventFilter(this); }
  int count = 0;

 protected:
  // The filter sits on the application, so it sees a request before the target widget handles it;
  // a request the widget then refuses still counts.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ToolTip) ++count;
    return false;
  }
};

void Hover(QWidget* widget) {
  QWindow* window = widget->window()->windowHandle();
  // QTest::mouseMove on a QWindow takes a position in that window, so the widget's centre is
  // mapped to its top-level widget first.
  QTest::mouseMove(window, widget->mapTo(widget->window(), widget->rect().center()));
}

TEST_F(WindowsTogether, HintsShowOverAWindowThatIsNotActiveUnlessTheyAreSwitchedOff) {
  ASSERT_TRUE(note->isVisible());
  note->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return note->isActiveWindow(); }));

  Hover(test::Child<QToolButton>(form.get(), "BtnNuevo"));
  EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
  EXPECT_EQ(QToolTip::text(), QStringLiteral("Nuevo Rezur"));
  QToolTip::hideText();

  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->isActiveWindow(); }));
  test::HoverCaptionButton(note, "BtnCerrar");
  EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
  EXPECT_EQ(QToolTip::text(), QStringLiteral("Cerrar este rezur"));
  QToolTip::hideText();
  // Waits until the previous tip is gone, so the check at the end cannot pass on a leftover tip.
  ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));

  state->options.showHints = false;
  HintRequests requests;
  test::HoverCaptionButton(note, "BtnMaxMin");
  // Waiting for a request proves the hover was delivered before the test checks that no tip
  // appeared.
  ASSERT_TRUE(QTest::qWaitFor([&] { return requests.count > 0; }));
  EXPECT_FALSE(QToolTip::isVisible());
}

// Without a window manager the window mapped last covers the others.
TEST_F(WindowsTogether, TheToolbarIsRaisedAfterTheNotesItShows) {
  test::Child<QToolButton>(form.get(), "BtnOcultar")->click();
  // Recording starts after BtnOcultar, so only the raises caused by BtnMostrar are checked.
  RaiseOrder order;
  test::Child<QToolButton>(form.get(), "BtnMostrar")->click();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return !order.raised.empty() && order.raised.back() == form.get(); }));

  // Cleared so the next check concerns only raises caused by CreateNote.
  order.raised.clear();
  form->Notes().CreateNote("", true, 0, false);
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return !order.raised.empty() && order.raised.back() == form.get(); }));
}

TEST_F(WindowsTogether, ARingingNoteStaysBelowAnOpenModalDialog) {
  note->hide();
  QDialog dialog(form.get());
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  // Recording starts after the dialog is shown, so the dialog must be raised again after the alarm
  // shows the note.
  RaiseOrder order;
  note->SetAlarm(Now());
  test::Tick(note, "TimerAlarma");
  ASSERT_TRUE(note->isVisible());
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return !order.raised.empty() && order.raised.back() == &dialog; }));
  // The form must also have been raised at some point during the alarm, even though the dialog
  // ends on top.
  EXPECT_NE(std::find(order.raised.begin(), order.raised.end(), form.get()), order.raised.end());
}

}  // namespace
}  // namespace rz
