#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <string>

#include "core/dates/DateFormat.h"
#include "core/notes/NotesJournal.h"
#include "core/profile/FilesIni.h"
#include "core/profile/ProfileFile.h"
#include "support/Children.h"
#include "support/ColumnButton.h"
#include "support/FailingWrites.h"
#include "support/NoteEditor.h"
#include "support/ToolbarFixture.h"
#include "ui/app/TJCTrayIcon.h"

namespace rz {
namespace {

using test::Note;
using test::ReadBytes;
using test::WriteBytes;
// The toolbar's ways to close: hiding everything, the final close from the
// tray menu, and the end of the session; what each saves, and when it fails.
using ToolbarClose = test::ToolbarFixture;

TEST_F(ToolbarClose, CloseButtonHidesNotesSavesThemAndThePosition) {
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
  EXPECT_EQ(ProfileFile(NotesFile()).ReadValue("B", "TITULO"), "dos");           // hidden: not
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

TEST_F(ToolbarClose, TrayMenuCloseAsksAndClosesForGood) {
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

TEST_F(ToolbarClose, EndOfSessionClosesWithoutAsking) {
  WriteBytes(NotesFile(), Note("A", "TITULO=uno\r\n"));
  TFormMain& f = Start();
  Notes()[0]->SetTitle(QStringLiteral("cambiado"));
  f.EndSession();
  EXPECT_TRUE(dialogs.shown.isEmpty());
  EXPECT_TRUE(Notes().empty());
  EXPECT_EQ(ProfileFile(NotesFile()).ReadValue("A", "TITULO"), "cambiado");
}

TEST_F(ToolbarClose, EndOfSessionWaitsForAnOpenDialogToCloseFirst) {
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

// A note is never written from the copy held in memory, shown or hidden: an
// edit made to its section from outside meanwhile survives the final close.
TEST_F(ToolbarClose, FinalCloseKeepsOutsideEditsOfShownAndHiddenNotes) {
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

TEST_F(ToolbarClose, AFailedFinalSaveIsReportedAndTheRunEndsAsAFailure) {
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
TEST_F(ToolbarClose, TypingNotYetJournaledSurvivesAFailedFinalClose) {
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

// Everything a final close destroys may be in the middle of something: a
// ring's blink, a delete's half-second wait. Neither runs on afterwards, and
// the note whose delete never finished is kept.
TEST_F(ToolbarClose, FinalCloseDuringABlinkOrBeforeADeleteIsSafe) {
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
  const QPointer<TFormNewRezur> ringingWindow = ringing;
  const QPointer<TFormNewRezur> deletedWindow = deleted;
  f.EndSession();
  EXPECT_TRUE(Notes().empty());
  // The blink and the delete's wait are timers the notes own: gone with them, they never fire.
  ASSERT_TRUE(QTest::qWaitFor([&] { return ringingWindow.isNull() && deletedWindow.isNull(); }));
  EXPECT_EQ(ProfileFile(NotesFile()).ReadValue("A", "TITULO"), "uno");
  EXPECT_EQ(ProfileFile(NotesFile()).ReadValue("B", "TITULO"), "dos");
}
}  // namespace
}  // namespace rz
