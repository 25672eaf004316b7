#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/dates/Clock.h"
#include "core/dates/DateFormat.h"
#include "core/notes/NotesJournal.h"
#include "core/profile/FilesIni.h"
#include "core/profile/ProfileFile.h"
#include "support/Children.h"
#include "support/ColumnButton.h"
#include "support/FailingWrites.h"
#include "support/MissingGlyph.h"
#include "support/MouseEvents.h"
#include "support/NoteEditor.h"
#include "support/ScopedDateSettings.h"
#include "support/ScriptedDialogs.h"
#include "support/StoredNotes.h"
#include "support/TempDir.h"
#include "ui/app/TFormMain.h"
#include "ui/app/TJCTrayIcon.h"
#include "ui/common/Screen.h"
#include "ui/notes/NoteManager.h"
#include "ui/notes/TFormNewRezur.h"

namespace rz {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// Monday 23 December 2002, 14:05:09.
const TDateTime kNow = EncodeDate(2002, 12, 23) + EncodeTime(14, 5, 9);

class FormMainTest : public ::testing::Test {
 protected:
  FormMainTest() {
    SetTestScreenSize(QSize(1024, 768));
    SetTestNow(kNow);
  }
  ~FormMainTest() override {
    form.reset();
    SetTestNow(std::nullopt);
    SetTestScreenSize(std::nullopt);
  }

  std::string Base() const { return dir.File("rezur"); }
  std::string Options() const { return dir.File("rezur.OPC"); }
  std::string NotesFile() const { return dir.File("rezur.INI"); }
  // The toolbar as its constructor leaves it, before the event loop has run.
  TFormMain& Construct() {
    form.reset();  // a toolbar from an earlier start goes before its state
    state = std::make_unique<AppState>(Base());
    form = std::make_unique<TFormMain>(*state);
    return *form;
  }
  // The program as the user finds it once the start has shown its notes.
  TFormMain& Start() {
    Construct();
    EXPECT_TRUE(test::WaitForStoredNotes(form->Notes()));
    return *form;
  }
  // Every note's window; a hidden note's window is built for the asking, as
  // showing it would.
  std::vector<TFormNewRezur*> Notes() const {
    std::vector<TFormNewRezur*> windows;
    for (const std::string& id : form->Notes().NoteIds())
      windows.push_back(&form->Notes().ShowableWindow(id));
    return windows;
  }

  test::ScopedDateSettings settings;
  test::TempDir dir;
  test::ScriptedDialogs dialogs;
  std::unique_ptr<AppState> state;
  std::unique_ptr<TFormMain> form;
};

std::string Note(const std::string& id, const std::string& keys) {
  return "[" + id + "]\r\n" + keys;
}

// Notes N0, N1, ... at spots of their own; every tenth is for the calendar only.
std::string ManyNotes(int count) {
  std::string notes;
  for (int n = 0; n < count; ++n) {
    const std::string number = std::to_string(n);
    notes +=
        Note("N" + number, "DATOS0=texto " + number +
                               "<<CRCF>>segunda linea\r\nPOSX=" + std::to_string(n * 7 % 800) +
                               "\r\nPOSY=" + std::to_string(n * 11 % 600) + "\r\nTITULO=nota " +
                               number + (n % 10 == 9 ? "\r\nOPENONLYCALEN=S\r\n" : "\r\n"));
  }
  return notes;
}

// Enough notes that showing them at start takes several turns of the event
// loop, for what the user does meanwhile; and the last of them shown (N399 is
// for the calendar only).
constexpr int kSeveralSlices = 400;
const char* const kLastOfThem = "N398";

// The notes of ManyNotes(count) a start shows, in file order.
std::vector<std::string> ShownOfMany(int count) {
  std::vector<std::string> ids;
  for (int n = 0; n < count; ++n)
    if (n % 10 != 9) ids.push_back("N" + std::to_string(n));
  return ids;
}

// The notes shown, by name, in the order they showed; and the notes painted,
// each with how many notes had shown when it was first painted. whenShown,
// when set, hears of each note as it shows.
class ShowOrder : public QObject {
 public:
  ShowOrder() { qApp->installEventFilter(this); }
  std::vector<std::string> shown;
  std::map<std::string, std::size_t> shownAtFirstPaint;
  std::function<void(const std::string& id)> whenShown;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && !event->spontaneous())
      if (auto* note = qobject_cast<TFormNewRezur*>(watched)) {
        shown.push_back(note->NoteId());
        if (whenShown) whenShown(note->NoteId());
      }
    if (event->type() == QEvent::Paint)
      if (auto* widget = qobject_cast<QWidget*>(watched)) RecordPaint(*widget);
    return false;
  }

 private:
  void RecordPaint(QWidget& widget) {
    auto* note = qobject_cast<TFormNewRezur*>(widget.window());
    if (note) shownAtFirstPaint.try_emplace(note->NoteId(), shown.size());
  }
};

TEST_F(FormMainTest, StartsWithDefaultsWhenThereIsNoFile) {
  TFormMain& f = Start();
  EXPECT_EQ(f.pos(), QPoint(10, 10));
  EXPECT_EQ(f.size(), QSize(158, 48));  // both launcher buttons and the date strip
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(test::Child<QLabel>(&f, "PanelFecha")->text().toStdString(), "Lun 23 Dic  14:05");
  EXPECT_EQ(test::Child<QLabel>(&f, "LabelCaption")->text(), QStringLiteral(" Rezur Zelvano"));
  EXPECT_EQ(state->options.edgeMargin, 100);
  EXPECT_TRUE(Notes().empty());
  EXPECT_FALSE(std::filesystem::exists(Options()));  // starting writes nothing
}

TEST_F(FormMainTest, ToolbarWidthFollowsTheLauncherButtons) {
  const struct {
    const char* exes;
    const char* folders;
    int width;
    int explorerLeft;
  } cases[] = {
      {"N", "N", 116, -1}, {"S", "S", 158, 137}, {"S", "N", 139, -1}, {"N", "S", 139, 118}};
  for (const auto& c : cases) {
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
    form.reset();
  }
}

TEST_F(FormMainTest, ShowAndHideAllWithCountsAndTheLastUsedNote) {
  WriteBytes(Options(), "[INICIO]\r\nABRIRPOSITDELDIA=N\r\n");
  WriteBytes(NotesFile(), Note("A", "POSX=10\r\n") + Note("B", "POSX=50\r\nULTIMOUSADO=99\r\n") +
                              Note("C", "POSX=90\r\nOPENONLYCALEN=S\r\n") +
                              Note("D", "POSX=130\r\nOPENONLYCALEN=S\r\n"));
  TFormMain& f = Start();
  auto notes = Notes();
  notes[3]->show();  // a calendar-only note opened in this run
  test::Child<QToolButton>(&f, "BtnOcultar")->click();
  for (TFormNewRezur* n : notes) EXPECT_FALSE(n->isVisible());
  EXPECT_EQ(test::Child<QToolButton>(&f, "BtnMostrar")->toolTip(),
            QStringLiteral("Mostrar Todos (4)"));
  EXPECT_EQ(test::Child<QToolButton>(&f, "BtnOcultar")->toolTip(),
            QStringLiteral("Ocultar Todos (4)"));

  test::Child<QToolButton>(&f, "BtnMostrar")->click();
  EXPECT_TRUE(notes[0]->isVisible() && notes[1]->isVisible() && notes[3]->isVisible());
  EXPECT_FALSE(notes[2]->isVisible());

  test::Child<QToolButton>(&f, "BtnMostrarUltimo")->click();
  EXPECT_FALSE(notes[0]->isVisible());
  EXPECT_TRUE(notes[1]->isVisible());

  for (TFormNewRezur* n : notes) n->ClearLastUsedMark();
  test::Child<QToolButton>(&f, "BtnMostrarUltimo")->click();
  for (TFormNewRezur* n : notes) EXPECT_FALSE(n->isVisible());
}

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
  f.activateWindow();
  QApplication::processEvents();
  const QPoint standing = note->pos();
  QTest::keyClicks(nullptr, QStringLiteral("Hola!"));  // to whatever holds the keyboard
  EXPECT_FALSE(f.Notes().PlacingNewNote());
  EXPECT_EQ(note->pos(), standing);
  EXPECT_EQ(note->MemoText().substr(0, 5), "Hola!") << note->MemoText();
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  QApplication::processEvents();  // the note becomes active and lets the keyboard go
  EXPECT_TRUE(note->isActiveWindow());
  EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
  QTest::keyClicks(nullptr, QStringLiteral(" y"));
  EXPECT_EQ(note->MemoText().substr(0, 7), "Hola! y") << note->MemoText();
}

TEST_F(FormMainTest, CloseButtonHidesNotesSavesThemAndThePosition) {
  WriteBytes(Options(), "[INICIO]\r\nABRIRPOSITDELDIA=N\r\n");
  WriteBytes(NotesFile(),
             Note("A", "POSX=10\r\nTITULO=uno\r\n") + Note("B", "POSX=60\r\nTITULO=dos\r\n"));
  TFormMain& f = Start();
  Notes()[0]->SetTitle(QStringLiteral("uno cambiado"));
  Notes()[1]->SetTitle(QStringLiteral("dos cambiado"));
  Notes()[1]->hide();
  f.move(40, 30);
  test::Child<QToolButton>(&f, "BtnCerrar")->click();
  EXPECT_FALSE(f.isVisible() && !f.isMinimized());
  EXPECT_FALSE(Notes()[0]->isVisible());
  ASSERT_EQ(Notes().size(), 2u);  // hidden, not destroyed
  EXPECT_EQ(ProfileFile(Options()).ReadValue("POSICION", "POSX"), "40");
  EXPECT_EQ(ProfileFile(NotesFile()).ReadValue("A", "TITULO"), "uno cambiado");  // saved
  EXPECT_EQ(ProfileFile(NotesFile()).ReadValue("B", "TITULO"), "dos");  // hidden: not
  if (!TJCTrayIcon::Available()) {  // the program must stay reachable, and say how
    EXPECT_TRUE(f.isMinimized());
    ASSERT_FALSE(dialogs.shown.isEmpty());
    EXPECT_TRUE(dialogs.shown.back().contains(QStringLiteral("minimizado")));
  }
  emit test::Child<TJCTrayIcon>(&f, "JCTrayIcon1")->OnLeftClick();
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(f.isMinimized());
  EXPECT_EQ(f.pos(), QPoint(40, 30));
  EXPECT_FALSE(Notes()[0]->isVisible());
}

TEST_F(FormMainTest, TrayMenuCloseAsksAndClosesForGood) {
  WriteBytes(NotesFile(), Note("A", "POSX=10\r\nTITULO=uno\r\n"));
  TFormMain& f = Start();
  dialogs.answers = {false};
  test::Child<QMenu>(&f, "PopupMenu1")->actions().first()->trigger();
  EXPECT_EQ(dialogs.shown.back(), QStringLiteral("Cerrar Rezur Zelvano"));
  EXPECT_EQ(Notes().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(Options()));  // cancelled: not even the position

  Notes()[0]->SetTitle(QStringLiteral("cambiado"));
  dialogs.answers = {true};
  test::Child<QMenu>(&f, "PopupMenu1")->actions().first()->trigger();
  EXPECT_TRUE(Notes().empty());
  EXPECT_TRUE(f.Notes().AlarmsSuspended());
  EXPECT_EQ(ProfileFile(Options()).ReadValue("POSICION", "POSX"), "10");
  EXPECT_EQ(ProfileFile(NotesFile()).ReadValue("A", "TITULO"), "cambiado");
}

TEST_F(FormMainTest, EndOfSessionClosesWithoutAsking) {
  WriteBytes(NotesFile(), Note("A", "TITULO=uno\r\n"));
  TFormMain& f = Start();
  Notes()[0]->SetTitle(QStringLiteral("cambiado"));
  f.EndSession();
  EXPECT_TRUE(dialogs.shown.isEmpty());
  EXPECT_TRUE(Notes().empty());
  EXPECT_EQ(ProfileFile(NotesFile()).ReadValue("A", "TITULO"), "cambiado");
}

TEST_F(FormMainTest, EndOfSessionWaitsForAnOpenDialogToCloseFirst) {
  WriteBytes(NotesFile(), Note("A", "TITULO=uno\r\n"));
  TFormMain& f = Start();
  Notes()[0]->SetTitle(QStringLiteral("cambiado"));
  auto* dialog = new QDialog(Notes()[0]);  // a note's own question, still open
  dialog->setWindowModality(Qt::ApplicationModal);
  dialog->show();
  const QPointer<QDialog> alive(dialog);
  f.EndSession();
  EXPECT_FALSE(alive && alive->isVisible());
  EXPECT_EQ(Notes().size(), 1u);  // nothing destroyed under the dialog's feet
  QApplication::processEvents();
  EXPECT_TRUE(Notes().empty());
  EXPECT_EQ(ProfileFile(NotesFile()).ReadValue("A", "TITULO"), "cambiado");
}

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
  ASSERT_EQ(actions.size(), 1);
  EXPECT_FALSE(test::IsMissingGlyphBox(actions[0]->icon().pixmap(16).toImage(), Qt::darkRed));
  const QImage picture = actions[0]->icon().pixmap(32).toImage();  // as drawn, unscaled
  EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 4).red(),
            QColor(Qt::darkRed).red());  // the bar through the ring's gap
}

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

// A hidden note is data until something shows it: thousands of stored
// notes cost no windows. A note with an alarm has one, to ring from.
TEST_F(FormMainTest, HiddenNotesHaveNoWindowUntilShown) {
  WriteBytes(Options(), "[INICIO]\r\nABRIRPOSITDELDIA=N\r\n");
  std::string stored =
      Note("shown", "POSX=10\r\n") +
      Note("ringing", "OPENONLYCALEN=S\r\nALARMA=" + DateTimeToStr(kNow + 1) + "\r\n");
  for (int n = 0; n < 50; ++n)
    stored += Note("hidden" + std::to_string(n), "TITULO=t\r\nOPENONLYCALEN=S\r\n");
  WriteBytes(NotesFile(), stored);
  TFormMain& f = Start();
  NoteManager& notes = f.Notes();
  EXPECT_EQ(notes.CountNotes(), 52);
  EXPECT_EQ(notes.Windows().size(), 2u);
  EXPECT_TRUE(notes.IsShown("shown"));
  EXPECT_FALSE(notes.IsShown("ringing"));
  EXPECT_EQ(notes.WindowOf("hidden7"), nullptr);

  notes.ShowAllNotes(true);
  EXPECT_EQ(notes.Windows().size(), 52u);
  EXPECT_EQ(notes.WindowOf("hidden7")->Title(), QStringLiteral("t"));
  EXPECT_TRUE(notes.IsShown("hidden7"));
}

// The toolbar comes first and the notes after it, in file order, a few at a
// time with the event loop served between: the program answers while they
// come. Every note is known at once; a note with an alarm due gets its
// window, to ring from.
// Painting waits until every window of the start is on the screen, then
// comes in slices too.
TEST_F(FormMainTest, StoredNotesShowInFileOrderAfterTheToolbarThenPaintWithTheLoopServedBetween) {
  WriteBytes(Options(), "[INICIO]\r\nABRIRPOSITDELDIA=N\r\n");
  WriteBytes(NotesFile(),
             ManyNotes(kSeveralSlices) +
                 Note("ringing", "OPENONLYCALEN=S\r\nALARMA=" + DateTimeToStr(kNow - 1) + "\r\n"));
  ShowOrder order;
  TFormMain& f = Construct();
  NoteManager& notes = f.Notes();
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(notes.Windows().empty());
  EXPECT_EQ(notes.CountNotes(), kSeveralSlices + 1);
  EXPECT_EQ(test::Child<QToolButton>(&f, "BtnOcultar")->toolTip(),
            QStringLiteral("Ocultar Todos (401)"));

  struct Served {
    std::size_t shown, painted;
  };
  std::vector<Served> whenTheLoopRan;
  QTimer probe;
  probe.setInterval(0);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    whenTheLoopRan.push_back({order.shown.size(), order.shownAtFirstPaint.size()});
  });
  probe.start();
  ASSERT_TRUE(test::WaitForStoredNotes(notes));
  probe.stop();

  const std::vector<std::string> expected = ShownOfMany(kSeveralSlices);
  ASSERT_EQ(expected.back(), kLastOfThem);
  // The alarm may have rung meanwhile, showing and painting its note at once.
  const bool rang = order.shownAtFirstPaint.erase("ringing") > 0;
  const std::size_t lastShown =
      std::find(order.shown.begin(), order.shown.end(), kLastOfThem) - order.shown.begin() + 1;
  std::erase(order.shown, "ringing");
  EXPECT_EQ(order.shown, expected);
  EXPECT_EQ(order.shownAtFirstPaint.size(), expected.size());
  for (const auto& [id, shownThen] : order.shownAtFirstPaint)
    EXPECT_GE(shownThen, lastShown) << id << " painted before the last note was shown";
  const auto servedWhile = [&](auto midway) {
    return std::any_of(whenTheLoopRan.begin(), whenTheLoopRan.end(), midway);
  };
  const std::size_t all = expected.size() + (rang ? 1 : 0);
  EXPECT_TRUE(servedWhile([&](Served s) { return s.shown > 0 && s.shown < all; }));
  EXPECT_TRUE(servedWhile([&](Served s) { return s.painted > 0 && s.painted < all; }));
  TFormNewRezur* ringing = notes.WindowOf("ringing");
  ASSERT_NE(ringing, nullptr);
  test::Tick(ringing, "TimerAlarma");
  EXPECT_TRUE(ringing->isVisible());
  EXPECT_TRUE(ringing->IsBlinking());
}

// The user reaches for the first note as the start shows the second: the
// start is then still showing notes, holding the painting of all of them,
// and the note reached for is painted there and then, the only one so far.
TEST_F(FormMainTest, ANoteReachedForWhileTheStartHoldsPaintingIsPaintedAtOnce) {
  const struct {
    const char* how;
    std::function<void(QWindow*)> reach;
  } cases[] = {
      {"click",
       [](QWindow* note) {
         QTest::mouseClick(note, Qt::LeftButton, {}, QPoint(note->width(), note->height()) / 2);
       }},
      {"key", [](QWindow* note) { QTest::keyClick(note, Qt::Key_A); }},
  };
  for (const auto& c : cases) {
    WriteBytes(Options(), "[INICIO]\r\nABRIRPOSITDELDIA=N\r\n");
    WriteBytes(NotesFile(), ManyNotes(kSeveralSlices));
    ShowOrder order;
    NoteManager& notes = Construct().Notes();
    std::optional<std::size_t> paintedWhenReached;
    order.whenShown = [&](const std::string& id) {
      if (id != "N1") return;
      ASSERT_FALSE(order.shownAtFirstPaint.contains("N0")) << c.how << ": not held";
      c.reach(notes.WindowOf("N0")->windowHandle());
      // What the reach posted; no timer runs here, so the start goes no further.
      QCoreApplication::sendPostedEvents();
      paintedWhenReached = order.shownAtFirstPaint.size();
      EXPECT_TRUE(order.shownAtFirstPaint.contains("N0")) << c.how;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return paintedWhenReached.has_value(); })) << c.how;
    EXPECT_EQ(*paintedWhenReached, 1u)
        << c.how << ": the note reached for, and only that one, is painted";
    order.whenShown = nullptr;
    ASSERT_TRUE(test::WaitForStoredNotes(notes)) << c.how;
  }
}

// What the user does before the start has shown every note acts as if all
// were shown already: hidden or closed notes do not come back afterwards,
// "show all" shows them at once. A note with an alarm still gets its window,
// and none is left unable to paint.
TEST_F(FormMainTest, HidingOrShowingAllWhileTheStartShowsNotesHolds) {
  const struct {
    const char* button;
    bool shown;
  } cases[] = {{"BtnOcultar", false}, {"BtnCerrar", false}, {"BtnMostrar", true}};
  for (const auto& c : cases) {
    WriteBytes(Options(), "[INICIO]\r\nABRIRPOSITDELDIA=N\r\n");
    WriteBytes(
        NotesFile(),
        ManyNotes(kSeveralSlices) +
            Note("ringing", "OPENONLYCALEN=S\r\nALARMA=" + DateTimeToStr(kNow + 1) + "\r\n"));
    NoteManager& notes = Construct().Notes();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notes.Windows().empty(); }));
    ASSERT_FALSE(notes.IsShown(kLastOfThem)) << "the start is over already";
    test::Child<QToolButton>(form.get(), c.button)->click();
    const auto shownAsExpected = [&] {
      const std::vector<std::string> ids = ShownOfMany(kSeveralSlices);
      return std::all_of(ids.begin(), ids.end(),
                         [&](const std::string& id) { return notes.IsShown(id) == c.shown; });
    };
    EXPECT_TRUE(shownAsExpected()) << c.button;
    ASSERT_TRUE(test::WaitForStoredNotes(notes)) << c.button;
    EXPECT_TRUE(shownAsExpected()) << c.button;
    for (TFormNewRezur* window : notes.Windows())
      ASSERT_TRUE(window->updatesEnabled())
          << c.button << " left " << window->NoteId() << " unpainted";
    EXPECT_NE(notes.WindowOf("ringing"), nullptr) << c.button;
    EXPECT_FALSE(notes.IsShown("ringing")) << c.button;
  }
}

// A SIGTERM may come while the start still shows notes: every note is saved
// as it was, none lost, none changed, and no window is built afterwards.
TEST_F(FormMainTest, AFinalCloseWhileTheStartShowsNotesSavesThemAllIntact) {
  WriteBytes(Options(), "[INICIO]\r\nABRIRPOSITDELDIA=N\r\n");
  WriteBytes(NotesFile(),
             ManyNotes(kSeveralSlices) +
                 Note("ringing", "OPENONLYCALEN=S\r\nALARMA=" + DateTimeToStr(kNow + 1) + "\r\n"));
  Start().EndSession();  // a whole run first: every note as the program writes it
  // Offscreen every shown note becomes active, and the last one active is the last used.
  const auto storedValues = [&] {
    std::map<std::string, std::vector<std::string>> values;
    ProfileFile file(NotesFile());
    for (const std::string& id : file.ListSections())
      for (const std::string& value : file.ReadSectionValues(id))
        if (!value.starts_with("ULTIMOUSADO=")) values[id].push_back(value);
    return values;
  };
  const auto before = storedValues();
  ASSERT_EQ(before.size(), kSeveralSlices + 1u);

  TFormMain& f = Construct();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !f.Notes().Windows().empty(); }));
  ASSERT_FALSE(f.Notes().IsShown(kLastOfThem)) << "the start is over already";
  f.EndSession();
  EXPECT_TRUE(f.SavedAtClose());
  QApplication::processEvents();
  EXPECT_TRUE(f.Notes().Windows().empty());
  EXPECT_EQ(storedValues(), before);
}

// A note erased before the start reached it is skipped, and so is one the
// user opened and closed again meanwhile; one erased among those shown
// already costs none of the notes still to come.
TEST_F(FormMainTest, NotesErasedOrClosedWhileTheStartShowsNotesAreSkipped) {
  WriteBytes(Options(), "[INICIO]\r\nABRIRPOSITDELDIA=N\r\n");
  WriteBytes(NotesFile(), ManyNotes(kSeveralSlices));
  ShowOrder order;
  NoteManager& notes = Construct().Notes();
  notes.ShowableWindow("N40").EraseSection();
  notes.ShowableWindow("N45").show();
  notes.WindowOf("N45")->close();
  ASSERT_TRUE(QTest::qWaitFor([&] { return notes.IsShown("N1"); }));
  ASSERT_FALSE(notes.IsShown(kLastOfThem)) << "the start is over already";
  notes.WindowOf("N0")->EraseSection();
  ASSERT_TRUE(test::WaitForStoredNotes(notes));

  std::vector<std::string> expected = ShownOfMany(kSeveralSlices);
  std::erase(expected, "N40");
  std::erase(expected, "N45");
  expected.insert(expected.begin(), "N45");
  EXPECT_EQ(order.shown, expected);
  EXPECT_FALSE(notes.IsShown("N45"));
  EXPECT_EQ(notes.CountNotes(), kSeveralSlices - 2);
  EXPECT_FALSE(ProfileFile(NotesFile()).SectionExists("N40"));
  EXPECT_FALSE(ProfileFile(NotesFile()).SectionExists("N0"));
}

// A note is never written from the copy held in memory, shown or hidden: an
// edit made to its section from outside meanwhile survives the final close.
TEST_F(FormMainTest, FinalCloseKeepsOutsideEditsOfShownAndHiddenNotes) {
  WriteBytes(Options(), "[INICIO]\r\nABRIRPOSITDELDIA=N\r\n");
  WriteBytes(NotesFile(),
             Note("A", "TITULO=uno\r\n") + Note("B", "TITULO=dos\r\nOPENONLYCALEN=S\r\n"));
  TFormMain& f = Start();
  ASSERT_TRUE(Notes()[0]->isVisible());
  ASSERT_FALSE(Notes()[1]->isVisible());
  WriteIniString(Base(), "A", "TITULO", "INI", "cambiado fuera");
  WriteIniString(Base(), "B", "TITULO", "INI", "cambiado fuera");
  f.EndSession();
  EXPECT_EQ(ProfileFile(NotesFile()).ReadValue("A", "TITULO"), "cambiado fuera");
  EXPECT_EQ(ProfileFile(NotesFile()).ReadValue("B", "TITULO"), "cambiado fuera");
}

TEST_F(FormMainTest, AFailedFinalSaveIsReportedAndTheRunEndsAsAFailure) {
  WriteBytes(NotesFile(), Note("A", "TITULO=uno\r\nDATOS0=" + std::string(200, 'x') + "\r\n"));
  TFormMain& f = Start();
  Notes()[0]->SetTitle(QStringLiteral("cambiado"));
  {
    test::FailingWrites full;
    f.EndSession();
  }
  EXPECT_FALSE(f.SavedAtClose());
  EXPECT_EQ(ProfileFile(NotesFile()).ReadValue("A", "TITULO"), "uno");
}

// Typing the journal has not been handed yet is handed over before the notes
// are destroyed: when the final save then fails, the next start brings it back.
TEST_F(FormMainTest, TypingNotYetJournaledSurvivesAFailedFinalClose) {
  WriteBytes(NotesFile(), Note("A", "DATOS0=uno\r\nTITULO=" + std::string(20000, 'x') + "\r\n"));
  TFormMain& f = Start();
  QPlainTextEdit* editor = test::NoteEditor(Notes()[0]);
  ASSERT_NE(editor, nullptr);
  editor->moveCursor(QTextCursor::End);
  QTest::keyClicks(editor, QStringLiteral(" dos"));
  {
    test::FailingWrites full(8192);  // too small for the notes file, enough for the journal
    f.EndSession();
  }
  ASSERT_FALSE(f.SavedAtClose());
  ASSERT_EQ(ProfileFile(NotesFile()).ReadValue("A", "DATOS0"), "uno");
  state->copy.Journal().Replay();
  EXPECT_EQ(ProfileFile(NotesFile()).ReadValue("A", "DATOS0"), "uno dos");
}

// A section without a name is no note: taken for a new one, it added a note
// at every start.
TEST_F(FormMainTest, ASectionWithoutANameIsNeverTakenForANewNote) {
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
  EXPECT_GT(Notes()[0]->MemoFont().font.pixelSize(), 0);
  EXPECT_LE(Notes()[0]->MemoFont().font.pixelSize(), 400);
}

// Everything a final close destroys may be in the middle of something: a
// ring's blink, a delete's half-second wait. Neither runs on afterwards, and
// the note whose delete never finished is kept.
TEST_F(FormMainTest, FinalCloseDuringABlinkOrBeforeADeleteIsSafe) {
  WriteBytes(Options(), "[INICIO]\r\nABRIRPOSITDELDIA=N\r\n");
  WriteBytes(NotesFile(), Note("A", "TITULO=uno\r\n") + Note("B", "TITULO=dos\r\n"));
  TFormMain& f = Start();
  TFormNewRezur* ringing = Notes()[0];
  ringing->SetAlarm(kNow - EncodeTime(0, 1, 0));
  test::Tick(ringing, "TimerAlarma");
  ASSERT_TRUE(ringing->IsBlinking());
  TFormNewRezur* deleted = Notes()[1];
  deleted->SetAlarm(kNow + 1);
  dialogs.answers = {true};
  test::ClickColumnButton(deleted, "SpeedButton2");
  f.EndSession();
  EXPECT_TRUE(Notes().empty());
  QTest::qWait(700);  // past the blink and the delete's wait: their timers went with the notes
  EXPECT_EQ(ProfileFile(NotesFile()).ReadValue("A", "TITULO"), "uno");
  EXPECT_EQ(ProfileFile(NotesFile()).ReadValue("B", "TITULO"), "dos");
}

}  // namespace
}  // namespace rz

namespace rz {
namespace {

TEST_F(FormMainTest, ADamagedNotesFileOpensAndLosesNothingItDidNotUnderstand) {
  const std::string huge(1'000'000, 'h');
  std::string bigNote = "[D]\r\nPOSX=300\r\n";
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
  ASSERT_EQ(Notes().size(), 5u);
  EXPECT_EQ(Notes()[3]->MemoText(), huge);
  f.CloseForGood();

  ProfileFile file(NotesFile());
  EXPECT_EQ(file.ReadValue("A", "ALARMA"),
            "ma\xF1"
            "ana");  // not understood: kept
  EXPECT_EQ(file.ReadValue("A", "EXTRA"), "keep me");
  EXPECT_EQ(file.ReadValue("A", "POSX"), "100");
  EXPECT_EQ(file.ReadValue("B", "TITULO"), "segunda");
  EXPECT_EQ(file.ReadValue("C", "POSX"), "200");
  EXPECT_EQ(file.ReadValue("E", "COLOR"), "verde");
  std::string text;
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
  test::ScopedDateSettings monthFirst(DateSettings{.ShortDateFormat = "mm/dd/yyyy"});
  WriteBytes(NotesFile(), Note("A",
                               "ALARMA=20/01/2027 09:30:00\r\nPOSX=300\r\nPOSY=200\r\n"
                               "COLOR=clLime\r\nTITULO=Compras\r\n") +
                              Note("B", "TITULO=Bien\r\n") +
                              Note("C",
                                   "FECHAPOSIT=25/12/2026\r\nCOLOR=verdoso\r\n"
                                   "TITULO=Viaje\r\n"));
  Construct();
  ASSERT_EQ(Notes().size(), 3u);
  EXPECT_EQ(Notes()[0]->geometry().topLeft(), QPoint(300, 200));
  EXPECT_EQ(Notes()[0]->MemoColor(), clLime);
  EXPECT_EQ(Notes()[0]->Title(), QStringLiteral("Compras"));
  EXPECT_TRUE(dialogs.shown.isEmpty());  // not before the toolbar is up
  QApplication::processEvents();
  ASSERT_EQ(dialogs.shown.size(), 1);
  const QString& message = dialogs.shown[0];
  EXPECT_EQ(message.count(QStringLiteral("Compras")), 1) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("\u00ABCompras\u00BB: ALARMA\n")));
  EXPECT_TRUE(message.contains(QStringLiteral("\u00ABViaje\u00BB: COLOR, FECHAPOSIT")));
  EXPECT_FALSE(message.contains(QStringLiteral("Bien")));
  EXPECT_TRUE(message.contains(QStringLiteral("mm/dd/yyyy")));
  form->CloseForGood();
  EXPECT_EQ(ProfileFile(NotesFile()).ReadValue("A", "ALARMA"), "20/01/2027 09:30:00");
  EXPECT_EQ(ProfileFile(NotesFile()).ReadValue("C", "COLOR"), "verdoso");
}

// A hovered button is lit by the style; its picture must stay readable on it.
TEST_F(FormMainTest, AHoveredToolbarButtonKeepsItsPictureReadable) {
  TFormMain& f = Start();
  auto* button = test::Child<QToolButton>(&f, "BtnNuevo");
  button->setAttribute(Qt::WA_UnderMouse, true);
  const QImage picture = button->grab().toImage();
  std::map<QRgb, int> counts;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y)];
  const QColor background(
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first);
  const QColor ink(0xFF, 0xFF, 0xC0);
  EXPECT_GT(std::abs(ink.lightness() - background.lightness()), 100)
      << background.name().toStdString();
}

}  // namespace
}  // namespace rz
