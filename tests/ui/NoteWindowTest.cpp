/*
 * Drives whole note windows through a NoteManager built on a temporary profile. The screen is 1024
 * by 768, edge attraction is on with a 10-pixel margin, and the button column stays hidden unless
 * something shows it. Tests act through synthetic mouse events on named child widgets, or through
 * direct calls. They then check geometry, visibility, and the INI values written to the notes
 * file, read back through the same store path and extension the notes are written with. The clock
 * override that some tests set is cleared in the destructor along with the screen size.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include <filesystem>
#include <memory>

#include "core/dates/Clock.h"
#include "core/dates/DateFormat.h"
#include "core/profile/FilesIni.h"
#include "support/CaptionButton.h"
#include "support/Children.h"
#include "support/MouseEvents.h"
#include "support/NoteEditor.h"
#include "support/TempDir.h"
#include "ui/common/AppState.h"
#include "ui/common/Screen.h"
#include "ui/notes/CaptionButtons.h"
#include "ui/notes/NoteButtonColumn.h"
#include "ui/notes/NoteManager.h"
#include "ui/notes/TFormNewRezur.h"

namespace rz {
namespace {

using test::Click;
using test::DoubleClick;
using test::MoveHolding;
using test::Press;
using test::Release;

class NoteWindowTest : public ::testing::Test {
 protected:
  NoteWindowTest() : state(dir.File("rezur")) {
    SetTestScreenSize(QSize(1024, 768));
    state.options.edgeAttraction = true;
    state.options.edgeMargin = 10;
    state.options.noteButtonsVisible = false;
  }
  ~NoteWindowTest() override {
    SetTestScreenSize(std::nullopt);
    SetTestNow(std::nullopt);
  }

  // Creates a note through the manager and sets its bounds. When shown, it waits until the window
  // is active, because activation and deactivation drive the button column. A note left hidden
  // still counts in position checks.
  TFormNewRezur* NewNote(QRect bounds, bool show = true) {
    TFormNewRezur* note = manager.AddNewNote();
    note->SetBounds(bounds);
    if (show) {
      note->show();
      EXPECT_TRUE(QTest::qWaitForWindowActive(note));
    }
    return note;
  }

  std::string Stored(const std::string& section, const char* key) const {
    return ReadIniString(state.store.BasePath(), section, key, kNotesExtension);
  }

  std::string NotesFile() const { return state.store.NotesFileName(); }

  static QPoint CaptionPoint(TFormNewRezur* note) {
    // Right of the close and size buttons, inside the strip.
    return test::Child<QLabel>(note, "PanelCaption")
        ->mapToGlobal(QPoint(test::Child<QLabel>(note, "PanelCaption")->width() - 20, 5));
  }

  test::TempDir dir;
  AppState state;
  NoteManager manager{state};
};

// Within two pixels either way on each axis counts as the same spot. So 98 through 102 are taken
// around (100, 100), while 97 or 103 on either axis is not.
TEST_F(NoteWindowTest, PositionIsTakenWithinTwoPixelsOfAnotherNote) {
  TFormNewRezur* stored = NewNote({100, 100, 200, 350}, false);  // hidden notes count
  TFormNewRezur* other = NewNote({500, 500, 200, 350}, false);
  const struct {
    int left, top;
    bool taken;
  } cases[] = {{100, 100, true},  {102, 102, true},  {98, 98, true},
               {103, 100, false}, {100, 103, false}, {97, 100, false}};
  for (const auto& c : cases)
    EXPECT_EQ(manager.IsPositionTaken({c.left, c.top}, other), c.taken) << c.left << "," << c.top;
  // The note passed in is excluded from the check, so a note never blocks its own position.
  EXPECT_FALSE(manager.IsPositionTaken({100, 100}, stored)) << "never itself";
}

TEST_F(NoteWindowTest, SnapToEdgesFollowsTheAttractionOptionAndStepsOffAnotherNote) {
  TFormNewRezur* note = NewNote({5, 300, 200, 350});
  note->SnapToEdges();
  EXPECT_EQ(note->pos(), QPoint(0, 300));

  state.options.edgeAttraction = false;
  note->move(5, 300);
  note->SnapToEdges();
  EXPECT_EQ(note->pos(), QPoint(5, 300));

  // (401, 199) is within two pixels of the hidden note's corner (400, 200), so the spot is taken.
  // The note moves 5 pixels right and down to (406, 204), which is out of range, and moves no
  // further. x = 401 is far from every screen edge, so no snap applies.
  NewNote({400, 200, 200, 350}, false);
  note->move(401, 199);
  note->SnapToEdges();
  EXPECT_EQ(note->pos(), QPoint(406, 204)) << "stepped off once";
}

TEST_F(NoteWindowTest, CaptionDragMovesTheWindowAndSnapsOnRelease) {
  TFormNewRezur* note = NewNote({300, 200, 200, 350});
  const QPoint start = CaptionPoint(note);
  // grip is the pressed point's offset from the window corner. Adding it to a target corner gives
  // the global mouse position that puts the window there.
  const QPoint grip = start - note->pos();
  Press(test::Child<QLabel>(note, "PanelCaption"), start);
  MoveHolding(test::Child<QLabel>(note, "PanelCaption"), QPoint(150, 250) + grip, Qt::LeftButton);
  EXPECT_EQ(note->pos(), QPoint(150, 250));
  MoveHolding(test::Child<QLabel>(note, "PanelCaption"), QPoint(5, 260) + grip, Qt::LeftButton);
  // x = 5 lies inside the margin, yet the window does not snap while the button is still held.
  EXPECT_EQ(note->pos(), QPoint(5, 260));
  EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
  Release(test::Child<QLabel>(note, "PanelCaption"), QPoint(5, 260) + grip);
  // Releasing the button snaps the window: 5 is within the 10-pixel margin, so x goes to 0, and
  // the drag cursor override is removed.
  EXPECT_EQ(note->pos(), QPoint(0, 260));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The caption's buttons take their clicks (a press and a release on one of
// them); the rest of their panel is caption, which drags the note.
TEST_F(NoteWindowTest, CaptionButtonsTakeTheirClicksAndLeaveTheRestToTheCaption) {
  TFormNewRezur* note = NewNote({300, 200, 200, 350});
  auto* panel = test::Child<CaptionButtons>(note, "PanelCerrarRezur");
  const QPoint size = panel->mapToGlobal(panel->ButtonCenter("BtnMaxMin"));
  // Pressing one button and releasing on another counts as a click on neither, so the note stays
  // large and open.
  Press(panel, size);
  Release(panel, panel->mapToGlobal(panel->ButtonCenter("BtnCerrar")));
  EXPECT_FALSE(note->IsSmall()) << "slid off the button";
  EXPECT_TRUE(note->isVisible()) << "released on another button";

  // The panel's last column, past the buttons, acts as caption and starts a drag.
  const QPoint beside = panel->mapToGlobal(QPoint(panel->width() - 1, 5));
  const QPoint grip = beside - note->pos();
  Press(panel, beside);
  MoveHolding(panel, QPoint(150, 250) + grip, Qt::LeftButton);
  EXPECT_EQ(note->pos(), QPoint(150, 250));
  Release(panel, QPoint(150, 250) + grip);
  EXPECT_FALSE(note->IsSmall());
}

TEST_F(NoteWindowTest, RightButtonStartsNoDrag) {
  TFormNewRezur* note = NewNote({300, 200, 200, 350});
  const QPoint start = CaptionPoint(note);
  Press(test::Child<QLabel>(note, "PanelCaption"), start, Qt::RightButton);
  MoveHolding(test::Child<QLabel>(note, "PanelCaption"), start + QPoint(100, 100), Qt::RightButton);
  Release(test::Child<QLabel>(note, "PanelCaption"), start + QPoint(100, 100), Qt::RightButton);
  // Only the left button drags. The right-button press, move and release leave the window where it
  // was.
  EXPECT_EQ(note->pos(), QPoint(300, 200));
}

TEST_F(NoteWindowTest, ButtonColumnAtTheScreenEdgeMovesTheWindowBackUntilDeactivation) {
  // Attraction is off, so the note stays at x = 2, two pixels from the left edge.
  state.options.edgeAttraction = false;
  TFormNewRezur* note = NewNote({2, 100, 200, 350});
  ASSERT_FALSE(note->IsButtonColumnShown());
  const QPoint text = test::Child<QWidget>(note, "Memo1")->mapToGlobal(QPoint(40, 40));
  Click(test::Child<QWidget>(note, "Memo1"), text);

  ASSERT_TRUE(note->IsButtonColumnShown());
  const int column = test::Child<NoteButtonColumn>(note, "Panelbotones")->width();
  EXPECT_GT(column, 0);
  // The column opens on the left. Widening by its width from x = 2 would go off the screen, so the
  // window is put back to x = 0 and its former place is remembered.
  EXPECT_EQ(note->geometry(), QRect(0, 100, 200 + column, 350));
  EXPECT_TRUE(note->PositionRemembered());

  NewNote({500, 300, 200, 350});  // activating another window deactivates this one
  EXPECT_FALSE(note->isActiveWindow());
  EXPECT_FALSE(note->IsButtonColumnShown());
  // Deactivation hides the column and returns the window to its remembered bounds, which also
  // clears the remembered place.
  EXPECT_EQ(note->geometry(), QRect(2, 100, 200, 350)) << "back where it was";
  EXPECT_FALSE(note->PositionRemembered());
}

TEST_F(NoteWindowTest, ANoteClosedWithItsColumnOutIsStoredWhereItStandsWithoutIt) {
  state.options.edgeAttraction = false;
  TFormNewRezur* note = NewNote({2, 100, 200, 350});
  note->ShowButtonColumn();  // out to the left, then pushed back onto the screen
  ASSERT_TRUE(note->PositionRemembered());
  note->Save();
  // When saved with the column out, the stored place leaves the column out: x = 2 and width 200,
  // not the pushed-back bounds.
  EXPECT_EQ(Stored(note->NoteId(), "POSX"), "2");
  EXPECT_EQ(Stored(note->NoteId(), "POSW"), "200");

  TFormNewRezur* other = NewNote({400, 100, 200, 350});
  other->ShowButtonColumn();
  other->Save();
  // With room on the left, the column opens at 400 minus its width, yet 400 and 200 are still what
  // gets stored.
  EXPECT_EQ(Stored(other->NoteId(), "POSX"), "400");
  EXPECT_EQ(Stored(other->NoteId(), "POSW"), "200");
}

TEST_F(NoteWindowTest, ButtonColumnStaysOnDeactivationWhenAlwaysVisible) {
  // With the buttons always visible, deactivation keeps the column. The window takes its
  // remembered place, which puts its left edge off the screen by the column's width.
  state.options.noteButtonsVisible = true;
  TFormNewRezur* note = NewNote({300, 100, 200, 350});
  note->HideButtonColumn();
  note->move(2, 100);
  note->ShowButtonColumn();
  note->FormDeactivate();
  EXPECT_TRUE(note->IsButtonColumnShown());
  EXPECT_EQ(note->pos(),
            QPoint(2 - test::Child<NoteButtonColumn>(note, "Panelbotones")->width(), 100))
      << "remembered place";
}

// Clicks at one spot of the screen make the note small and large again: its
// caption buttons stay under the pointer, or the second click lands on the
// close button that the hidden column slid there. The kept size includes the
// column, and a place the column had pushed back onto the screen is given up.
TEST_F(NoteWindowTest, SmallAndLargeKeepTheCaptionButtonsUnderThePointer) {
  state.options.edgeAttraction = false;
  const auto clickSizeButtonSpot = [](TFormNewRezur* note, QPoint spot) {
    // Clicks through the window handle at a global spot, so the click lands on whichever button
    // stands there at that moment.
    QTest::mouseClick(note->windowHandle(), Qt::LeftButton, {}, note->mapFromGlobal(spot));
  };
  TFormNewRezur* note = NewNote({300, 100, 200, 350});
  note->ShowButtonColumn();
  const int column = test::Child<NoteButtonColumn>(note, "Panelbotones")->width();
  const QRect large = note->geometry();
  ASSERT_EQ(large, QRect(300 - column, 100, 200 + column, 350));
  auto* panel = test::Child<CaptionButtons>(note, "PanelCerrarRezur");
  const QPoint spot = panel->mapToGlobal(panel->ButtonCenter("BtnMaxMin"));

  clickSizeButtonSpot(note, spot);
  EXPECT_TRUE(note->IsSmall());
  // The small note keeps its top-left corner and becomes 100 by 100.
  EXPECT_EQ(note->geometry(), QRect(300 - column, 100, 100, 100));
  note->Save();
  // The stored size is the large one, column included: 200 plus the column width, by 350.
  EXPECT_EQ(Stored(note->NoteId(), "POSW"), std::to_string(200 + column)) << "the kept size";
  EXPECT_EQ(Stored(note->NoteId(), "POSH"), "350");
  clickSizeButtonSpot(note, spot);
  EXPECT_TRUE(note->isVisible());
  EXPECT_FALSE(note->IsSmall());
  // A second click at the same screen spot hits the size button again and restores the large
  // geometry exactly.
  EXPECT_EQ(note->geometry(), large);

  TFormNewRezur* atEdge = NewNote({2, 300, 200, 350});
  atEdge->ShowButtonColumn();
  ASSERT_TRUE(atEdge->PositionRemembered());
  panel = test::Child<CaptionButtons>(atEdge, "PanelCerrarRezur");
  clickSizeButtonSpot(atEdge, panel->mapToGlobal(panel->ButtonCenter("BtnMaxMin")));
  ASSERT_TRUE(atEdge->IsSmall());
  NewNote({500, 300, 200, 350});  // activating another window deactivates this one
  // The large window at the edge had been pushed to x = 0. After going small and being
  // deactivated, it stays at 0 instead of returning to x = 2.
  EXPECT_EQ(atEdge->geometry(), QRect(0, 300, 100, 100)) << "its buttons stay on the screen";
}

// One quick mouse step far to the left and up used to leave a window too
// small to be seen again; it stops at the least size instead.
TEST_F(NoteWindowTest, ResizeModeNeverTakesTheNoteBelowItsLeastSize) {
  TFormNewRezur* note = NewNote({300, 100, 200, 350});
  QWidget* text = test::Child<QWidget>(note, "Memo1");
  const QPoint origin = text->mapToGlobal(QPoint(60, 60));
  DoubleClick(text, origin);
  ASSERT_TRUE(note->ResizeMode());
  ASSERT_FALSE(note->IsButtonColumnShown());
  ASSERT_EQ(note->pos(), QPoint(300, 100));
  // The least size is the button column's scroll-box width plus 100 across, and the caption's
  // height plus 100 down.
  const int limit = test::Child<NoteButtonColumn>(note, "Panelbotones")->ScrollBoxWidth() + 100;
  const int captionLimit = test::Child<QLabel>(note, "PanelCaption")->height() + 100;

  Press(text, origin);
  MoveHolding(text, origin + QPoint(30, 20), Qt::LeftButton);
  // Moving 30 right and 20 down from the press point grows the 200 by 350 note to 230 by 370.
  EXPECT_EQ(note->size(), QSize(230, 370));
  const QPoint narrow = origin + QPoint(-400, -400);
  MoveHolding(text, narrow, Qt::LeftButton);
  // A step of -400 each way would give -200 by -50, so both sides stop at the least size instead.
  EXPECT_EQ(note->size(), QSize(limit, captionLimit));
  Release(text, narrow);
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->pos(), QPoint(300, 100)) << "the top-left corner stays";

  // A second double click on the text leaves resize mode.
  DoubleClick(text, text->mapToGlobal(QPoint(20, 20)));
  EXPECT_FALSE(note->ResizeMode());
}

TEST_F(NoteWindowTest, NewNoteTextIsAnEmptyLineThenTheStamp) {
  const TDateTime now = EncodeDate(2007, 12, 25) + EncodeTime(9, 30, 5);
  SetTestNow(now);
  TFormNewRezur* note = NewNote({300, 100, 200, 350}, false);
  // Ids are 40 characters long and begin with the "REZUR--> " prefix.
  EXPECT_EQ(note->NoteId().size(), 40u);
  EXPECT_EQ(note->NoteId().rfind("REZUR--> ", 0), 0u);
  // A new note's text is an empty line, then the current time in the dd/mmm/yy hh:mm:ss form, each
  // ending in CRLF.
  EXPECT_EQ(note->MemoText(), "\r\n" + FormatDateTime("dd/mmm/yy   hh:mm:ss", now) + "\r\n");
  EXPECT_EQ(test::NoteEditor(note)->document()->firstBlock().text(), QString());
}

TEST_F(NoteWindowTest, ClosingSavesTheSectionAndADeletedNoteWritesNothing) {
  // AddNote leaves the note without an id, so closing it must not create the notes file.
  TFormNewRezur* unnamed = manager.AddNote();  // as a deleted note: no NoteId
  unnamed->show();
  unnamed->close();
  EXPECT_FALSE(std::filesystem::exists(NotesFile()));

  TFormNewRezur* note = NewNote({300, 100, 200, 350});
  note->SetTitle(QStringLiteral("Compras"));
  // Byte 0xA0 must come back unchanged after a save and a load.
  note->SetMemoText(
      "leche\xA0"
      "fresca\r\npan");  // a no-break space must survive
  note->move(40, 50);
  // A double click on the caption strip closes: the note hides and saves.
  DoubleClick(test::Child<QLabel>(note, "PanelCaption"), CaptionPoint(note));
  EXPECT_FALSE(note->isVisible());
  EXPECT_EQ(Stored(note->NoteId(), "TITULO"), "Compras");
  EXPECT_EQ(Stored(note->NoteId(), "POSX"), "40");
  EXPECT_EQ(Stored(note->NoteId(), "ULTIMOUSADO"), "99");

  TFormNewRezur* reopened = NewNote({300, 100, 200, 350}, false);
  // A load is no change: the recovery journal must not take every note shown at start.
  QSignalSpy changes(reopened, &TFormNewRezur::changed);
  EXPECT_TRUE(reopened->LoadFromSection(note->NoteId()));
  EXPECT_EQ(changes.count(), 0);
  // Loading leaves nothing pending to write and emits no changed signal.
  EXPECT_TRUE(reopened->PendingValues().empty());
  EXPECT_EQ(reopened->MemoText(),
            "leche\xA0"
            "fresca\r\npan");
  EXPECT_EQ(reopened->Title(), QStringLiteral("Compras"));
  // The stored place and size come back as saved.
  EXPECT_EQ(reopened->geometry(), QRect(40, 50, 200, 350));
}

TEST_F(NoteWindowTest, CloseButtonEndsTheSessionShowing) {
  TFormNewRezur* note = NewNote({300, 100, 200, 350});
  EXPECT_TRUE(note->ShownInSession());
  test::ClickCaptionButton(note, "BtnCerrar");
  EXPECT_FALSE(note->isVisible());
  EXPECT_FALSE(note->ShownInSession());
  // Closing through the button ends the note's showing for the session and saves it, so POSX is
  // written.
  EXPECT_FALSE(Stored(note->NoteId(), "POSX").empty());
}

TEST_F(NoteWindowTest, AnErasedNoteLeavesItsOwnerAndIsDestroyed) {
  QPointer<TFormNewRezur> note = NewNote({300, 100, 200, 350});
  note->Save();
  const std::string id = note->NoteId();
  // The note is destroyed later rather than inside EraseSection, so the guarded pointer is polled
  // until it clears.
  note->EraseSection();
  EXPECT_TRUE(QTest::qWaitFor([&] { return note.isNull(); }));
  EXPECT_EQ(manager.CountNotes(), 0);
  // The note's spot is freed and its section is removed from the notes file.
  EXPECT_FALSE(manager.IsPositionTaken({300, 100}, nullptr));
  EXPECT_TRUE(Stored(id, "POSX").empty());
}

TEST_F(NoteWindowTest, AnEncryptedNoteShowsOnlyTheLabelUntilAccessIsGranted) {
  // With a password set, a note whose section is marked Encrip=S is written scrambled.
  state.password.SetPassword(1234);
  TFormNewRezur* writer = NewNote({300, 100, 200, 350}, false);
  const std::string id = writer->NoteId();
  WriteIniString(state.store.BasePath(), id, "Encrip", kNotesExtension, "S");
  writer->SetMemoText("secreto");
  writer->Save();
  EXPECT_EQ(Stored(id, "DATOS0").find("secreto"), std::string::npos) << "stored scrambled";

  TFormNewRezur* note = NewNote({500, 100, 200, 350}, false);
  ASSERT_TRUE(note->LoadFromSection(id));
  note->show();
  // Loaded without access, the note shows only the label, and the text editor stays hidden.
  EXPECT_TRUE(test::Child<QLabel>(note, "LabelShowEncripted")->isVisible());
  EXPECT_FALSE(test::Child<QWidget>(note, "Memo1")->isVisible());

  state.password.SetAccessGranted(true);
  // Granting access does not by itself reveal the text. ShowText must be called with the result of
  // CanShowText.
  note->ShowText(note->CanShowText());
  EXPECT_FALSE(test::Child<QLabel>(note, "LabelShowEncripted")->isVisible());
  EXPECT_TRUE(test::Child<QWidget>(note, "Memo1")->isVisible());
  // The text comes back with a trailing CRLF.
  EXPECT_EQ(note->MemoText(), "secreto\r\n");
}

TEST_F(NoteWindowTest, AnUnreadableValueKeepsItsStoredKeyAndTheRestLoads) {
  const std::string id = "REZUR--> 25/12/07 09:30:0500000000000001";
  WriteIniText(state.store.BasePath(), id, "DATOS", kNotesExtension, "hola");
  WriteIniString(state.store.BasePath(), id, "ALARMA", kNotesExtension, "no es una fecha");
  WriteIniString(state.store.BasePath(), id, "POSX", kNotesExtension, "300");
  WriteIniString(state.store.BasePath(), id, "POSY", kNotesExtension, "200");
  WriteIniString(state.store.BasePath(), id, "TITULO", kNotesExtension, "Guardado");

  TFormNewRezur* note = manager.AddNote();
  note->setGeometry(412, 192, 200, 350);
  // The load reports failure because ALARMA cannot be read. Even so, the text, place and title
  // still load, and the alarm stays 0.
  EXPECT_FALSE(note->LoadFromSection(id));
  EXPECT_EQ(note->MemoText(), "hola");
  EXPECT_EQ(note->pos(), QPoint(300, 200));
  EXPECT_EQ(note->Title(), QStringLiteral("Guardado"));
  EXPECT_EQ(note->AlarmTime(), 0);
  note->show();
  note->close();
  note->Save();  // as the final close does

  // After close and save, the unreadable value is still stored as it was, not replaced by the 0
  // the note holds.
  EXPECT_EQ(Stored(id, "ALARMA"), "no es una fecha");
  EXPECT_EQ(Stored(id, "TITULO"), "Guardado");
}

// A note shows whole on the screen, its caption buttons within reach, however
// it was stored; its stored numbers stay as they were until the user moves it.
TEST_F(NoteWindowTest, AStoredNoteShowsWholeOnTheScreenAndKeepsItsNumbersUntilMoved) {
  const struct {
    const char* posx;
    const char* posy;
    const char* posw;
    const char* posh;
    // A 150 by 120 note at (1024, 900) would leave the screen, so it shows at (874, 648). Extreme
    // integers show at (0, 0) with the screen's width and a height of 100. 5000 by 5000 is cut
    // down to the screen, and x = -50 is pulled to 0.
    QRect shown;
  } cases[] = {
      {"1024", "900", "150", "120", {1024 - 150, 768 - 120, 150, 120}},
      {"2147483647", "-2147483648", "2147483647", "0", {0, 0, 1024, 100}},
      {"900", "700", "200", "350", {1024 - 200, 768 - 350, 200, 350}},
      {"10", "20", "5000", "5000", {0, 0, 1024, 768}},
      {"-50", "10", "200", "350", {0, 10, 200, 350}},
  };
  TFormNewRezur* note = nullptr;
  for (const auto& c : cases) {
    // Each row gets its own section id, built from its position values.
    const std::string id = std::string("N ") + c.posx + " " + c.posy;
    WriteIniString(state.store.BasePath(), id, "POSX", kNotesExtension, c.posx);
    WriteIniString(state.store.BasePath(), id, "POSY", kNotesExtension, c.posy);
    WriteIniString(state.store.BasePath(), id, "POSW", kNotesExtension, c.posw);
    WriteIniString(state.store.BasePath(), id, "POSH", kNotesExtension, c.posh);
    note = manager.AddNote();
    EXPECT_TRUE(note->LoadFromSection(id));
    EXPECT_EQ(note->geometry(), c.shown) << id;
    note->show();
    note->close();
    note->Save();
    // The stored numbers are kept exactly as read, even though the window showed elsewhere.
    EXPECT_EQ(Stored(id, "POSX"), c.posx);
    EXPECT_EQ(Stored(id, "POSY"), c.posy);
    EXPECT_EQ(Stored(id, "POSW"), c.posw);
    EXPECT_EQ(Stored(id, "POSH"), c.posh);
  }

  // The last row's note, shown at (0, 10), is dragged to (300, 200) by its caption. Only a move by
  // the user stores new numbers.
  note->show();
  auto* caption = test::Child<QLabel>(note, "PanelCaption");
  const QPoint grip = CaptionPoint(note) - note->pos();
  Press(caption, note->pos() + grip);
  MoveHolding(caption, QPoint(300, 200) + grip, Qt::LeftButton);
  Release(caption, QPoint(300, 200) + grip);
  note->Save();
  EXPECT_EQ(Stored(note->NoteId(), "POSX"), "300") << "moved by the user";
  EXPECT_EQ(Stored(note->NoteId(), "POSY"), "200");
}

TEST_F(NoteWindowTest, NewNoteFollowsTheMouseUntilPressed) {
  // The new note is placed with the mouse: it grabs the mouse, and the manager reports that a
  // placement is in progress.
  TFormNewRezur* note = manager.CreateNote("", true, 0, false);
  ASSERT_TRUE(QTest::qWaitForWindowActive(note));
  ASSERT_TRUE(manager.PlacingNewNote());
  EXPECT_EQ(QWidget::mouseGrabber(), note);

  // With no button held, the window's corner follows the pointer.
  MoveHolding(note, QPoint(400, 300), Qt::NoButton);
  EXPECT_EQ(note->pos(), QPoint(400, 300));
  MoveHolding(note, QPoint(520, 310), Qt::NoButton);
  EXPECT_EQ(note->pos(), QPoint(520, 310));

  Press(note, QPoint(520, 310));
  Release(note, QPoint(520, 310));
  // Press and release end placement and release both the mouse grab and the override cursor. Later
  // moves leave the note where it was.
  EXPECT_FALSE(manager.PlacingNewNote());
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  MoveHolding(note, QPoint(600, 400), Qt::NoButton);
  EXPECT_EQ(note->pos(), QPoint(520, 310));
}

// Every line wraps within the text area, however long: text past its right
// edge could not be reached, since the area has no horizontal scroll bar.
TEST_F(NoteWindowTest, LinesOfEveryLengthWrapWithinTheTextArea) {
  // The text is length/10 spaces followed by the rest as 'w' characters, all in one block. For
  // 200, that is 20 spaces and 180 w's.
  for (const qsizetype length : {200, 20'000, 200'000}) {
    SCOPED_TRACE(length);
    TFormNewRezur* note = manager.AddNote();
    note->SetMemoText(std::string(static_cast<std::size_t>(length / 10), ' ') +
                      std::string(static_cast<std::size_t>(length - length / 10), 'w'));
    note->show();
    auto* memo = test::NoteEditor(note);
    QApplication::processEvents();
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    const QTextLayout* layout = memo->document()->firstBlock().layout();
    // The block must wrap to more than one line, and no line may be wider than the editor's
    // viewport.
    ASSERT_GT(layout->lineCount(), 1);
    for (int i = 0; i < layout->lineCount(); ++i)
      ASSERT_LE(layout->lineAt(i).naturalTextWidth(), memo->viewport()->width()) << i;
    note->hide();
  }
}

}  // namespace
}  // namespace rz

namespace rz {
namespace {

// The columns of the caption strip where its text leaves ink, drawn without
// the buttons that stand over it.
std::vector<int> InkColumns(QLabel& caption) {
  QImage image(caption.size(), QImage::Format_RGB32);
  // Rendering with only the window-background flag leaves out child widgets, so the caption
  // buttons over the strip are not drawn.
  caption.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  // The top-right pixel gives the strip's plain colour. Any column holding a different colour
  // somewhere counts as ink.
  const QRgb strip = image.pixel(image.width() - 1, 0);
  std::vector<int> columns;
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y)
      if (image.pixel(x, y) != strip) {
        columns.push_back(x);
        break;
      }
  return columns;
}

TEST_F(NoteWindowTest, ALongTitleStartsRightOfTheCaptionButtonsAndIsCutAtItsEnd) {
  TFormNewRezur* note = NewNote({100, 100, 200, 350});
  auto* caption = test::Child<QLabel>(note, "PanelCaption");
  // The right edge of the caption buttons' panel, which the ink columns below are compared
  // against.
  const int buttons = test::Child<QWidget>(note, "PanelCerrarRezur")->geometry().right();

  note->SetTitle(QStringLiteral("Lista"));  // a short title stays centred on the strip
  std::vector<int> ink = InkColumns(*caption);
  ASSERT_FALSE(ink.empty());
  // For a centred title, the first and last ink columns sum to about the strip's width.
  EXPECT_NEAR(ink.front() + ink.back(), caption->width(), 4);

  const QString title = QStringLiteral("Comprar en el mercado del s\u00E1bado: fruta y verdura");
  note->SetTitle(title);
  ink = InkColumns(*caption);
  ASSERT_FALSE(ink.empty());
  // A long title starts within four pixels to the right of the buttons and stops before the
  // strip's last column, where it is cut.
  EXPECT_GT(ink.front(), buttons);
  EXPECT_LE(ink.front(), buttons + 4);
  EXPECT_LT(ink.back(), caption->width() - 1);
  EXPECT_EQ(note->Title(), title);  // the note keeps its whole title
}

}  // namespace
}  // namespace rz
