/*
 * Tests of the main toolbar window, built through ToolbarFixture. Each test writes the options
 * file and the notes file as raw bytes (WriteBytes, Note) and builds the toolbar with Start(), or
 * with Construct() where start-up messages matter. It then reads child widgets by object name, the
 * note windows through Notes(), and the saved files through ProfileFile and ReadIniText. Geometry
 * is checked against the 1024x768 screen rectangle the tests assert. Several tests loop over
 * cases, rewriting the files and calling Start() again for each.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/profile/FilesIni.h"
#include "core/profile/ProfileFile.h"
#include "support/Children.h"
#include "support/MissingGlyph.h"
#include "support/MouseEvents.h"
#include "support/ScopedDateSettings.h"
#include "support/ToolbarFixture.h"
#include "ui/app/TFormMain.h"
#include "ui/app/TJCTrayIcon.h"
#include "ui/common/Screen.h"
#include "ui/notes/NoteManager.h"
#include "ui/notes/TFormNewRezur.h"

namespace rz {
namespace {

using test::Note;
using test::ReadBytes;
using test::WriteBytes;
// The toolbar itself: its controls, its place, its tray icon, the notes it
// opens and the stored files it starts with.
using FormMainTest = test::ToolbarFixture;

// With neither file present, the toolbar takes the defaults: place (10,10), edge margin 100, date
// strip shown and no notes. The expected date text is the same day that later tests write as
// "today" (23/12/2002).
TEST_F(FormMainTest, StartsWithDefaultsWhenThereIsNoFile) {
  TFormMain& f = Start();
  EXPECT_EQ(f.pos(), QPoint(10, 10));
  EXPECT_EQ(f.size(), QSize(158, 48));  // both launcher buttons and the date strip
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(test::Child<QLabel>(&f, "PanelFecha")->text().toStdString(), "Lun 23 Dic  14:05");
  EXPECT_EQ(test::Child<QLabel>(&f, "LabelCaption")->text(), QStringLiteral(" Rezur Zelvano"));
  EXPECT_EQ(state->options.edgeMargin, 100);
  EXPECT_TRUE(Notes().empty());
  // Options() does not exist afterwards, so building the toolbar alone must not create the options
  // file.
  EXPECT_FALSE(std::filesystem::exists(Options()));  // starting writes nothing
}

// Each row gives ACTIVAREXES and ACTIVARFOLDERS as S or N, the window width expected, and the x of
// BtnExplorer. An explorerLeft of -1 skips the position check; it is used exactly where the
// folders button is off. With both buttons on, the explorer button sits at 137; without the exec
// button it moves left to 118.
TEST_F(FormMainTest, ToolbarWidthFollowsTheLauncherButtons) {
  const struct {
    const char* exes;
    const char* folders;
    int width;
    int explorerLeft;
  } cases[] = {
      {"N", "N", 116, -1}, {"S", "S", 158, 137}, {"S", "N", 139, -1}, {"N", "S", 139, 118}};
  for (const auto& c : cases) {
    // FECHAVISIBLE=N removes the date strip, so every case expects height 36 instead of the 48
    // seen with the strip.
    WriteBytes(Options(), std::string("[INICIO]\r\nACTIVAREXES=") + c.exes +
                              "\r\nACTIVARFOLDERS=" + c.folders + "\r\nFECHAVISIBLE=N\r\n");
    TFormMain& f = Start();
    EXPECT_EQ(f.width(), c.width) << c.exes << c.folders;
    EXPECT_EQ(f.height(), 36);
    if (c.explorerLeft >= 0) {
      EXPECT_EQ(test::Child<QToolButton>(&f, "BtnExplorer")->x(), c.explorerLeft);
    }
  }
}

// Showing the date strip twice must add its 12 pixels only once (36 to 48, not 60), and hiding it
// must give back exactly those 12.
TEST_F(FormMainTest, DateStripGrowsTheWindowOnce) {
  WriteBytes(Options(), "[INICIO]\r\nFECHAVISIBLE=N\r\n");
  TFormMain& f = Start();
  EXPECT_EQ(f.height(), 36);
  f.SetDateVisible(true);
  f.SetDateVisible(true);
  EXPECT_EQ(f.height(), 48);
  EXPECT_EQ(test::Child<QFrame>(&f, "PanelBotones")->y(), 28);
  f.SetDateVisible(false);
  EXPECT_EQ(f.height(), 36);
}

// For each strip, a left press at (5,4) starts Dragging(), and a move and release at (35,24) shift
// the window by the difference, (30,20). A right press must not start a drag, so a following move
// leaves pos() unchanged.
TEST_F(FormMainTest, DraggingEitherStripMovesTheWindowAndOnlyWithTheLeftButton) {
  TFormMain& f = Start();
  for (QWidget* strip : {static_cast<QWidget*>(test::Child<QFrame>(&f, "PanelSuperior")),
                         static_cast<QWidget*>(test::Child<QLabel>(&f, "PanelFecha"))}) {
    const QPoint start = f.pos();
    test::Press(strip, strip->mapToGlobal(QPoint(5, 4)));
    EXPECT_TRUE(f.Dragging());
    test::MoveHolding(strip, strip->mapToGlobal(QPoint(35, 24)));
    test::Release(strip, strip->mapToGlobal(QPoint(35, 24)));
    EXPECT_FALSE(f.Dragging());
    EXPECT_EQ(f.pos(), start + QPoint(30, 20));
  }
  const QPoint before = f.pos();
  const auto onStrip = [&](QPoint p) {
    return test::Child<QFrame>(&f, "PanelSuperior")->mapToGlobal(p);
  };
  test::Press(test::Child<QFrame>(&f, "PanelSuperior"), onStrip({5, 4}), Qt::RightButton);
  EXPECT_FALSE(f.Dragging());
  test::MoveHolding(test::Child<QFrame>(&f, "PanelSuperior"), onStrip({50, 10}), Qt::RightButton);
  EXPECT_EQ(f.pos(), before);
  EXPECT_FALSE(std::filesystem::exists(Options()));  // moving writes nothing
}

// A, B and C are all stored at (100,100), and the second and third are stepped 5 pixels further
// each, so none covers another. D and E differ by 2 and 3 pixels; E's 3-pixel offset in y is
// enough to be left alone. B's date is not today, so it stays hidden. C is calendar-only but dated
// today, so it shows and loses that flag. Both tooltips count all five notes, hidden ones
// included.
TEST_F(FormMainTest, StoredNotesStackAndFollowTheOpeningRules) {
  const std::string today = "FECHAPOSIT=23/12/2002\r\n";
  WriteBytes(NotesFile(), Note("A", "POSX=100\r\nPOSY=100\r\n" + today) +
                              Note("B", "POSX=100\r\nPOSY=100\r\nFECHAPOSIT=01/01/2002\r\n") +
                              Note("C", "POSX=100\r\nPOSY=100\r\nOPENONLYCALEN=S\r\n" + today) +
                              Note("D", "POSX=302\r\nPOSY=300\r\n" + today) +
                              Note("E", "POSX=300\r\nPOSY=303\r\n" + today));
  TFormMain& f = Start();
  const auto notes = Notes();
  ASSERT_EQ(notes.size(), 5u);
  EXPECT_EQ(notes[0]->pos(), QPoint(100, 100));
  EXPECT_EQ(notes[1]->pos(), QPoint(105, 105));
  EXPECT_EQ(notes[2]->pos(), QPoint(110, 110));
  EXPECT_EQ(notes[3]->pos(), QPoint(302, 300));
  EXPECT_EQ(notes[4]->pos(), QPoint(300, 303));  // 3 pixels off: no collision
  // Only today's notes show, and a calendar-only one of today is no longer so.
  EXPECT_TRUE(notes[0]->isVisible());
  EXPECT_FALSE(notes[1]->isVisible());
  EXPECT_TRUE(notes[2]->isVisible());
  EXPECT_FALSE(notes[2]->IsOpenOnlyFromCalendar());
  EXPECT_EQ(test::Child<QToolButton>(&f, "BtnMostrar")->toolTip(),
            QStringLiteral("Mostrar Todos, excepto calendario (5)"));
  EXPECT_EQ(test::Child<QToolButton>(&f, "BtnOcultar")->toolTip(),
            QStringLiteral("Ocultar Todos (5)"));
}

// ABRIRPOSITDELDIA=N opens notes whatever their date, so A shows. ABRIRPOSIT=N opens none. The
// calendar-only B stays hidden in both cases.
TEST_F(FormMainTest, OpeningRulesWithoutTodayOnlyAndWithoutOpening) {
  const std::string notes =
      Note("A", "FECHAPOSIT=01/01/2002\r\n") + Note("B", "POSX=50\r\nOPENONLYCALEN=S\r\n");
  const struct {
    const char* options;
    bool aVisible;
  } cases[] = {{"[INICIO]\r\nABRIRPOSITDELDIA=N\r\n", true},
               {"[INICIO]\r\nABRIRPOSIT=N\r\n", false}};
  for (const auto& c : cases) {
    WriteBytes(NotesFile(), notes);
    WriteBytes(Options(), c.options);
    Start();
    EXPECT_EQ(Notes()[0]->isVisible(), c.aVisible);
    EXPECT_FALSE(Notes()[1]->isVisible());
    // The toolbar is destroyed before the next case rewrites the files and starts a new one.
    form.reset();
  }
}

// A and B are ordinary notes, and B carries the last-used mark. C and D are calendar-only, and D
// is opened by hand during the run.
TEST_F(FormMainTest, ShowAndHideAllWithCountsAndTheLastUsedNote) {
  WriteBytes(Options(), "[INICIO]\r\nABRIRPOSITDELDIA=N\r\n");
  WriteBytes(NotesFile(), Note("A", "POSX=10\r\n") + Note("B", "POSX=50\r\nULTIMOUSADO=99\r\n") +
                              Note("C", "POSX=90\r\nOPENONLYCALEN=S\r\n") +
                              Note("D", "POSX=130\r\nOPENONLYCALEN=S\r\n"));
  TFormMain& f = Start();
  auto notes = Notes();
  notes[3]->show();  // a calendar-only note opened in this run
  // Hiding affects every note, including the calendar-only one opened during this run.
  test::Child<QToolButton>(&f, "BtnOcultar")->click();
  for (TFormNewRezur* n : notes) EXPECT_FALSE(n->isVisible());
  EXPECT_EQ(test::Child<QToolButton>(&f, "BtnMostrar")->toolTip(),
            QStringLiteral("Mostrar Todos (4)"));
  EXPECT_EQ(test::Child<QToolButton>(&f, "BtnOcultar")->toolTip(),
            QStringLiteral("Ocultar Todos (4)"));

  // Showing all brings back A, B and the calendar-only D that was opened in this run, but not C,
  // which is calendar-only and was never opened.
  test::Child<QToolButton>(&f, "BtnMostrar")->click();
  EXPECT_TRUE(notes[0]->isVisible() && notes[1]->isVisible() && notes[3]->isVisible());
  EXPECT_FALSE(notes[2]->isVisible());

  // This button shows only the note with a last-used mark (B, stored as ULTIMOUSADO=99) and hides
  // A.
  test::Child<QToolButton>(&f, "BtnMostrarUltimo")->click();
  EXPECT_FALSE(notes[0]->isVisible());
  EXPECT_TRUE(notes[1]->isVisible());

  // With no mark left, the same button leaves every note hidden, including B, which was visible
  // just before.
  for (TFormNewRezur* n : notes) n->ClearLastUsedMark();
  test::Child<QToolButton>(&f, "BtnMostrarUltimo")->click();
  for (TFormNewRezur* n : notes) EXPECT_FALSE(n->isVisible());
}

// BtnNuevo creates one 200x350 note that is visible at once. It puts NoteManager into placing
// mode, where the note follows the mouse. The show tooltip already counts it.
TEST_F(FormMainTest, NewNoteFollowsTheMouseUntilPlaced) {
  TFormMain& f = Start();
  test::Child<QToolButton>(&f, "BtnNuevo")->click();
  ASSERT_EQ(Notes().size(), 1u);
  TFormNewRezur* note = Notes()[0];
  EXPECT_TRUE(note->isVisible());
  EXPECT_TRUE(f.Notes().PlacingNewNote());
  EXPECT_EQ(note->size(), QSize(200, 350));
  EXPECT_EQ(test::Child<QToolButton>(&f, "BtnMostrar")->toolTip(),
            QStringLiteral("Mostrar Todos, excepto calendario (1)"));
}

// A window system gives a freshly mapped window no keyboard, so the toolbar
// keeps it while the new note follows the mouse. What the user types then
// places the note where it stands and goes into it.
TEST_F(FormMainTest, TypingBeforeTheNewNoteIsPlacedPlacesItAndKeepsTheText) {
  TFormMain& f = Start();
  test::Child<QToolButton>(&f, "BtnNuevo")->click();
  ASSERT_EQ(Notes().size(), 1u);
  TFormNewRezur* note = Notes()[0];
  // The toolbar is made the active window, and its events are delivered, so it holds the keyboard
  // as a freshly mapped note would leave it.
  f.activateWindow();
  QApplication::processEvents();
  const QPoint standing = note->pos();
  QTest::keyClicks(nullptr, QStringLiteral("Hola!"));  // to whatever holds the keyboard
  // The first typed key ends placing mode at the note's current position, releases the mouse grab
  // and puts the text at the start of the memo.
  EXPECT_FALSE(f.Notes().PlacingNewNote());
  EXPECT_EQ(note->pos(), standing);
  EXPECT_EQ(note->MemoText().substr(0, 5), "Hola!") << note->MemoText();
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  QApplication::processEvents();  // the note becomes active and lets the keyboard go
  EXPECT_TRUE(note->isActiveWindow());
  // No keyboard grab remains, so the next keys reach the now active note by normal focus.
  EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
  QTest::keyClicks(nullptr, QStringLiteral(" y"));
  EXPECT_EQ(note->MemoText().substr(0, 7), "Hola! y") << note->MemoText();
}

// The screen is 1024x768. (-100,700) still overlaps it and is kept; x 3000 and y -300 lie wholly
// outside, so the default (10,10) is used instead.
TEST_F(FormMainTest, AToolbarStoredWhollyOffTheScreenStartsAtTheDefault) {
  const struct {
    const char* stored;
    QPoint expected;
  } cases[] = {{"POSX=-100\r\nPOSY=700\r\n", {-100, 700}},  // partly visible: kept
               {"POSX=3000\r\nPOSY=40\r\n", {10, 10}},
               {"POSX=40\r\nPOSY=-300\r\n", {10, 10}}};
  for (const auto& c : cases) {
    WriteBytes(Options(), std::string("[POSICION]\r\n") + c.stored);
    EXPECT_EQ(Start().pos(), c.expected) << c.stored;
  }
}

// The caption's pixel width in its own font must not exceed the label's contents width when the
// toolbar is at its full 158 pixels.
TEST_F(FormMainTest, TheCaptionShowsWholeAtTheToolbarsFullWidth) {
  TFormMain& f = Start();
  ASSERT_EQ(f.width(), 158);
  auto* caption = test::Child<QLabel>(&f, "LabelCaption");
  EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()),
            caption->contentsRect().width());
}

// A sign no installed font has comes out as the same empty box as any
// unassigned code point: the close picture of the tray menu is drawn instead.
TEST_F(FormMainTest, TheTrayMenusClosePictureIsNoMissingGlyphBox) {
  TFormMain& f = Start();
  const QList<QAction*> actions = test::Child<QMenu>(&f, "PopupMenu1")->actions();
  // The tray menu holds exactly one action, the close entry, whose icon is inspected at two sizes.
  ASSERT_EQ(actions.size(), 1);
  EXPECT_FALSE(test::IsMissingGlyphBox(actions[0]->icon().pixmap(16).toImage(), Qt::darkRed));
  const QImage picture = actions[0]->icon().pixmap(32).toImage();  // as drawn, unscaled
  EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 4).red(),
            QColor(Qt::darkRed).red());  // the bar through the ring's gap
}

// The zero-delay timer can only fire while the emit is still running if the menu runs its own
// event loop. At that point it records whether alarms are suspended, then closes the menu so the
// emit returns. Alarms must be running again afterwards.
TEST_F(FormMainTest, TrayRightClickSuspendsAlarmsWhileTheMenuIsOpen) {
  TFormMain& f = Start();
  bool suspendedWhileOpen = false;
  QTimer::singleShot(0, &f, [&] {
    suspendedWhileOpen = f.Notes().AlarmsSuspended();
    test::Child<QMenu>(&f, "PopupMenu1")->close();
  });
  emit test::Child<TJCTrayIcon>(&f, "JCTrayIcon1")->OnRightClick();
  EXPECT_TRUE(suspendedWhileOpen);
  EXPECT_FALSE(f.Notes().AlarmsSuspended());
}

// A section without a name is no note: taken for a new one, it added a note
// at every start.
TEST_F(FormMainTest, ASectionWithoutANameIsNeverTakenForANewNote) {
  // The file begins with a section named "[]" that holds a POSX. Three start and end cycles must
  // each load only A, and the file must still list two sections, so no run added a note for it.
  WriteBytes(Options(), "[INICIO]\r\nABRIRPOSITDELDIA=N\r\n");
  WriteBytes(NotesFile(), "[]\r\nPOSX=10\r\n" + Note("A", "TITULO=uno\r\n"));
  for (int run = 0; run < 3; ++run) {
    TFormMain& f = Start();
    EXPECT_EQ(Notes().size(), 1u) << "run " << run;
    f.EndSession();
  }
  EXPECT_EQ(ProfileFile(NotesFile()).ListSections().size(), 2u);
}

// Hundreds of notes stored at one place start stepped apart, every one whole
// on the screen: the steps that would leave it go on from its other side.
TEST_F(FormMainTest, NotesStoredAtOnePlaceStartApartAndOnTheScreen) {
  // Two hundred notes are stored at (10,10), each 200x350. Every one must lie wholly inside
  // 1024x768. No two top-left corners may be under 3 pixels apart on both axes; each note is
  // checked against all earlier ones, 19,900 pairs in all.
  WriteBytes(Options(), "[INICIO]\r\nABRIRPOSITDELDIA=N\r\n");
  std::string stored;
  for (int n = 0; n < 200; ++n)
    stored += Note("N" + std::to_string(n), "POSX=10\r\nPOSY=10\r\nPOSW=200\r\nPOSH=350\r\n");
  WriteBytes(NotesFile(), stored);
  Start();
  std::vector<QPoint> corners;
  for (TFormNewRezur* note : Notes()) {
    const QRect at = note->geometry();
    EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(at)) << at.x() << "," << at.y();
    for (const QPoint other : corners)
      EXPECT_FALSE(std::abs(other.x() - at.x()) < 3 && std::abs(other.y() - at.y()) < 3)
          << at.x() << "," << at.y();
    corners.push_back(at.topLeft());
  }
}

// Numbers no screen has, as a hand-edited file may hold: everything comes
// back where it can be seen, and nothing overflows on the way.
TEST_F(FormMainTest, NumbersNoScreenHasBringTheWindowsBackOntoIt) {
  // The toolbar's POSX is the int maximum. Note A has extreme x, y and width, a zero height and an
  // extreme FONT field. Note B has the opposite extremes and a negative width. All of these must
  // come back inside the screen.
  WriteBytes(Options(),
             "[INICIO]\r\nABRIRPOSITDELDIA=N\r\n[POSICION]\r\nPOSX=2147483647\r\nPOSY=5\r\n");
  WriteBytes(NotesFile(), Note("A",
                               "POSX=2147483647\r\nPOSY=-2147483648\r\nPOSW=2147483647\r\n"
                               "POSH=0\r\nFONT=Arial/0/-2147483648/0\r\n") +
                              Note("B", "POSX=-2147483648\r\nPOSY=2147483647\r\nPOSW=-5\r\n"));
  TFormMain& f = Start();
  EXPECT_EQ(f.pos(), QPoint(10, 10));
  for (TFormNewRezur* note : Notes()) {
    const QRect at = note->geometry();
    EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(at)) << at.x() << "," << at.y();
    EXPECT_GE(at.width(), 100);
    EXPECT_GE(at.height(), 100);
  }
  // The font built from A's FONT value must end with a pixel size from 1 to 400.
  EXPECT_GT(Notes()[0]->MemoFont().font.pixelSize(), 0);
  EXPECT_LE(Notes()[0]->MemoFont().font.pixelSize(), 400);
}

}  // namespace
}  // namespace rz

namespace rz {
namespace {

// Each section tests a different kind of damage. A has a value the loader does not understand and
// an unknown key. [B] and [b] differ only in case. C ends its lines with LF only. D spreads a
// million-character text over many DATOS keys. E holds unusual bytes, a COLOR that is no colour
// and a FONT with a non-numeric field.
TEST_F(FormMainTest, ADamagedNotesFileOpensAndLosesNothingItDidNotUnderstand) {
  const std::string huge(1'000'000, 'h');
  std::string bigNote = "[D]\r\nPOSX=300\r\n";
  // i runs while i*100 is below 1,000,000. That gives DATOS0 to DATOS9999, each holding the next
  // 100 characters.
  for (std::size_t i = 0; i * 100 < huge.size(); ++i)
    bigNote += "DATOS" + std::to_string(i) + "=" + huge.substr(i * 100, 100) + "\r\n";
  WriteBytes(Options(), "[INICIO]\r\nABRIRPOSITDELDIA=N\r\n");
  WriteBytes(NotesFile(),
             "[A]\r\nDATOS0=texto\r\nALARMA=ma\xF1"
             "ana\r\nPOSX=100\r\nEXTRA=keep me\r\n"
             "[B]\r\nTITULO=primera\r\n"
             "[C]\nDATOS0=solo LF\nPOSX=200\n"
             "[b]\r\nTITULO=segunda\r\n" +
                 bigNote +
                 "[E]\r\nDATOS0=\x81\x8D\x01 raro\r\nCOLOR=verde\r\nFONT=Arial/x/9/0\r\n");
  TFormMain& f = Start();
  // Five notes load, so [B] and [b] count as one note, and D is at index 3, where its full text
  // must reassemble.
  ASSERT_EQ(Notes().size(), 5u);
  EXPECT_EQ(Notes()[3]->MemoText(), huge);
  // The file is read back only after CloseForGood, so these checks see what the toolbar wrote.
  f.CloseForGood();

  ProfileFile file(NotesFile());
  EXPECT_EQ(file.ReadValue("A", "ALARMA"),
            "ma\xF1"
            "ana");  // not understood: kept
  EXPECT_EQ(file.ReadValue("A", "EXTRA"), "keep me");
  EXPECT_EQ(file.ReadValue("A", "POSX"), "100");
  // The merged note reads back with the later title, "segunda", while the first block's original
  // bytes are still present in the file.
  EXPECT_EQ(file.ReadValue("B", "TITULO"), "segunda");
  EXPECT_EQ(file.ReadValue("C", "POSX"), "200");
  EXPECT_EQ(file.ReadValue("E", "COLOR"), "verde");
  std::string text;
  // ReadIniText joins a section's numbered DATOS keys back into one text. Both E's unusual bytes
  // and D's million characters must round-trip unchanged.
  ReadIniText(Base(), "E", "DATOS", "INI", text);
  EXPECT_EQ(text, "\x81\x8D\x01 raro");
  ReadIniText(Base(), "D", "DATOS", "INI", text);
  EXPECT_EQ(text, huge);
  EXPECT_NE(ReadBytes(NotesFile()).find("[B]\r\nTITULO=primera\r\n"), std::string::npos);
}

// A file written under a day/month date form, read under a month/day one:
// each unreadable value costs only its own key, and the user hears of every
// such note and key in one message after the start.
TEST_F(FormMainTest, UnreadableValuesAreToldOnceAndTheRestOfTheNoteLoads) {
  // With a month-first short date, A's 20/01/2027 and C's 25/12/2026 cannot be read as dates, and
  // C's COLOR is no colour. B holds nothing unreadable.
  test::ScopedDateSettings monthFirst(DateSettings{.ShortDateFormat = "mm/dd/yyyy"});
  WriteBytes(NotesFile(), Note("A",
                               "ALARMA=20/01/2027 09:30:00\r\nPOSX=300\r\nPOSY=200\r\n"
                               "COLOR=clLime\r\nTITULO=Compras\r\n") +
                              Note("B", "TITULO=Bien\r\n") +
                              Note("C",
                                   "FECHAPOSIT=25/12/2026\r\nCOLOR=verdoso\r\n"
                                   "TITULO=Viaje\r\n"));
  // Construct() builds the toolbar without processing events, so the check that no message has
  // appeared yet means something.
  Construct();
  ASSERT_EQ(Notes().size(), 3u);
  // Losing A's ALARMA must not lose the rest of the note: its place, colour and title still load.
  EXPECT_EQ(Notes()[0]->geometry().topLeft(), QPoint(300, 200));
  EXPECT_EQ(Notes()[0]->MemoColor(), clLime);
  EXPECT_EQ(Notes()[0]->Title(), QStringLiteral("Compras"));
  EXPECT_TRUE(dialogs.shown.isEmpty());  // not before the toolbar is up
  QApplication::processEvents();
  ASSERT_EQ(dialogs.shown.size(), 1);
  const QString& message = dialogs.shown[0];
  // Each note title appears once. The keys that failed follow it, separated by commas. B, which
  // failed nothing, is not named. The message also names the date form in effect.
  EXPECT_EQ(message.count(QStringLiteral("Compras")), 1) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("\u00ABCompras\u00BB: ALARMA\n")));
  EXPECT_TRUE(message.contains(QStringLiteral("\u00ABViaje\u00BB: COLOR, FECHAPOSIT")));
  EXPECT_FALSE(message.contains(QStringLiteral("Bien")));
  EXPECT_TRUE(message.contains(QStringLiteral("mm/dd/yyyy")));
  // Saving must write the unreadable values back exactly as they were stored.
  form->CloseForGood();
  EXPECT_EQ(ProfileFile(NotesFile()).ReadValue("A", "ALARMA"), "20/01/2027 09:30:00");
  EXPECT_EQ(ProfileFile(NotesFile()).ReadValue("C", "COLOR"), "verdoso");
}

// A hovered button is lit by the style; its picture must stay readable on it.
TEST_F(FormMainTest, AHoveredToolbarButtonKeepsItsPictureReadable) {
  // WA_UnderMouse makes the style draw the button as hovered without moving a real pointer.
  TFormMain& f = Start();
  auto* button = test::Child<QToolButton>(&f, "BtnNuevo");
  button->setAttribute(Qt::WA_UnderMouse, true);
  const QImage picture = button->grab().toImage();
  // The most frequent pixel colour in the grabbed image is taken as the button's background.
  std::map<QRgb, int> counts;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y)];
  const QColor background(
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first);
  const QColor ink(0xFF, 0xFF, 0xC0);
  // The picture's ink and that background must differ in lightness by more than 100 on the 0 to
  // 255 scale.
  EXPECT_GT(std::abs(ink.lightness() - background.lightness()), 100)
      << background.name().toStdString();
}

}  // namespace
}  // namespace rz
