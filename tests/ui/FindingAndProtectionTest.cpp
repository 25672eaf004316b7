/*
 * Tests the search prompt, the title list and password protection of the main form against notes
 * stored in a scratch rezur.INI, with a fixed screen size and a fixed clock. Start writes the
 * options file and, when given a nonzero password, stores it through PasswordState. It then builds
 * AppState and the form and waits for the notes to load. Windows opened by clicks are found with
 * OpenWindow among the visible top-level widgets, and message boxes are recorded by the scripted
 * dialogs. Deferred deletions are flushed after a dialog closes, so that one is gone before the
 * next click opens another.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "core/dates/Clock.h"
#include "core/notes/NoteSection.h"
#include "core/password/PasswordState.h"
#include "core/profile/FilesIni.h"
#include "support/Children.h"
#include "support/MissingGlyph.h"
#include "support/NoteEditor.h"
#include "support/ScopedDateSettings.h"
#include "support/ScriptedDialogs.h"
#include "support/StoredNotes.h"
#include "support/TempDir.h"
#include "ui/app/TFormMain.h"
#include "ui/common/Screen.h"
#include "ui/finding/TFormFind.h"
#include "ui/finding/TFormSelectTitulo.h"
#include "ui/notes/NoteManager.h"
#include "ui/notes/TFormNewRezur.h"
#include "ui/protection/TFormAskPassword.h"

namespace rz {
namespace {

using test::Child;
using test::WriteBytes;

// Returns the first visible top-level widget of type T, or null; a dialog that has closed but is
// still awaiting deletion is hidden and so is skipped.
template <typename T>
T* OpenWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<T*>(widget); window && window->isVisible()) return window;
  return nullptr;
}

class FindingAndProtectionTest : public ::testing::Test {
 protected:
  FindingAndProtectionTest() {
    SetTestScreenSize(QSize(1024, 768));
    // A fixed now, so that dates on notes and alarms compare the same on every run.
    SetTestNow(EncodeDate(2002, 12, 23) + EncodeTime(14, 5, 9));
  }
  ~FindingAndProtectionTest() override {
    // The form goes before the clock and screen overrides are cleared, so its teardown still sees
    // them.
    form.reset();
    SetTestNow(std::nullopt);
    SetTestScreenSize(std::nullopt);
  }

  std::string Base() const { return dir.File("rezur"); }
  void StoreNotes(const std::string& sections) { WriteBytes(dir.File("rezur.INI"), sections); }
  // The default options turn opening at start off, so notes stay without windows until a test
  // shows them; a password of 0 stores none.
  TFormMain& Start(const std::string& options = "[INICIO]\r\nABRIRPOSIT=N\r\n",
                   std::uint16_t password = 0) {
    form.reset();
    WriteBytes(dir.File("rezur.OPC"), options);
    // The password is stored before AppState is built, so the state reads it at construction.
    if (password != 0) PasswordState(Base()).SetPassword(password);
    state = std::make_unique<AppState>(Base());
    form = std::make_unique<TFormMain>(*state);
    EXPECT_TRUE(test::WaitForStoredNotes(form->Notes()));
    return *form;
  }
  // The text editor inside the window of note id.
  QPlainTextEdit* Memo(const std::string& id) {
    return test::NoteEditor(&form->Notes().ShowableWindow(id));
  }
  // Types text into the open search prompt and asks for the next match.
  void FindNext(const QString& text = {}) {
    TFormFind* prompt = OpenWindow<TFormFind>();
    ASSERT_NE(prompt, nullptr) << "no search prompt";
    // A null text leaves the edit as it is, so the search goes on with the text already there.
    if (!text.isNull()) Child<QLineEdit>(prompt, "Edit1")->setText(text);
    QTest::mouseClick(Child<QPushButton>(prompt, "BitBtnSiguiente"), Qt::LeftButton);
  }
  // Types into MaskEdit1 and confirms with SpeedButton1; fails the test if no password dialog is
  // visible.
  void AnswerPassword(const QString& password) {
    TFormAskPassword* dialog = OpenWindow<TFormAskPassword>();
    ASSERT_NE(dialog, nullptr) << "no password dialog";
    Child<QLineEdit>(dialog, "MaskEdit1")->setText(password);
    QTest::mouseClick(Child<QToolButton>(dialog, "SpeedButton1"), Qt::LeftButton);
  }
  QToolButton* Key() { return Child<QToolButton>(form.get(), "BtnKey"); }

  test::ScopedDateSettings settings;
  test::TempDir dir;
  test::ScriptedDialogs dialogs;
  std::unique_ptr<AppState> state;
  std::unique_ptr<TFormMain> form;
};

// With no notes, the first step shows the end-of-search message and the prompt is deleted.
TEST_F(FindingAndProtectionTest, SearchWithNoNotesEndsAtOnce) {
  TFormMain& f = Start();
  QTest::mouseClick(Child<QToolButton>(&f, "BtnBuscar"), Qt::LeftButton);
  FindNext(QStringLiteral("x"));
  EXPECT_EQ(dialogs.shown,
            QStringList{QStringLiteral("No se han encontrado m\u00E1s Coincidencias")});
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenWindow<TFormFind>(), nullptr);
}

// Lower-case typing finds any case, accented letters included, match after
// match and then in the next note, never wrapping around.
TEST_F(FindingAndProtectionTest, StepsThroughMatchesAndNotes) {
  // Note A holds three matches on two lines, B none and C one; the <<CRCF>> marker becomes a
  // single line break in the editor, so A's third match starts at 12.
  StoreNotes(
      "[A]\r\nDATOS0=\xE1rbol \xC1RBOL<<CRCF>>\xC1rbol\r\n[B]\r\nDATOS0=nada\r\n"
      "[C]\r\nDATOS0=un \xC1RBOL\r\n");
  TFormMain& f = Start();
  QTest::mouseClick(Child<QToolButton>(&f, "BtnBuscar"), Qt::LeftButton);
  // The next button stays disabled while the search text is empty.
  EXPECT_EQ(Child<QPushButton>(OpenWindow<TFormFind>(), "BitBtnSiguiente")->isEnabled(), false);
  Child<QLineEdit>(OpenWindow<TFormFind>(), "Edit1")->setText(QStringLiteral("\u00E1rbol"));
  // The lower-case text is shown upper-cased as soon as it is set.
  EXPECT_EQ(Child<QLineEdit>(OpenWindow<TFormFind>(), "Edit1")->text(),
            QStringLiteral("\u00C1RBOL"));
  const struct {
    const char* note;
    int start;
  } steps[] = {{"A", 0}, {"A", 6}, {"A", 12}, {"C", 3}};
  for (const auto& step : steps) {
    FindNext();
    QTextCursor cursor = Memo(step.note)->textCursor();
    EXPECT_EQ(cursor.selectionStart(), step.start) << step.note;
    EXPECT_EQ(cursor.selectionEnd(), step.start + 5) << step.note;
    EXPECT_TRUE(form->Notes().IsShown(step.note));
  }
  // B has no match, so it is never shown.
  EXPECT_FALSE(form->Notes().IsShown("B"));
  EXPECT_TRUE(dialogs.shown.isEmpty());
  // After C's match the search does not wrap back to A; the end message is shown instead.
  FindNext();
  EXPECT_EQ(dialogs.shown,
            QStringList{QStringLiteral("No se han encontrado m\u00E1s Coincidencias")});
  // The next search offers the last text again.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QTest::mouseClick(Child<QToolButton>(&f, "BtnBuscar"), Qt::LeftButton);
  EXPECT_EQ(Child<QLineEdit>(OpenWindow<TFormFind>(), "Edit1")->text(),
            QStringLiteral("\u00C1RBOL"));
}

// The note of the last match erased, the search has nowhere to go on from.
TEST_F(FindingAndProtectionTest, ErasingTheNoteOfTheMatchEndsTheSearch) {
  StoreNotes("[A]\r\nDATOS0=pan\r\n[B]\r\nDATOS0=pan\r\n");
  TFormMain& f = Start();
  QTest::mouseClick(Child<QToolButton>(&f, "BtnBuscar"), Qt::LeftButton);
  FindNext(QStringLiteral("pan"));
  ASSERT_TRUE(f.Notes().IsShown("A"));
  // A is shown first by the search; its window is then erased.
  const QPointer<TFormNewRezur> erased = f.Notes().WindowOf("A");
  erased->EraseSection();
  // EraseSection deletes the window later, so the test waits for the pointer to clear.
  ASSERT_TRUE(QTest::qWaitFor([&] { return erased.isNull(); }));
  FindNext();
  EXPECT_EQ(dialogs.shown,
            QStringList{QStringLiteral("No se han encontrado m\u00E1s Coincidencias")});
  // B also matches, but the search never reaches it.
  EXPECT_FALSE(f.Notes().IsShown("B"));
}

// Whether the text shows its selection: what it paints differs from the same
// text with the selection collapsed.
bool ShowsSelection(QPlainTextEdit& memo) {
  // Grabs the viewport with the selection and again with it collapsed, and compares the two
  // images; the original cursor is put back, so the check leaves the editor as it found it.
  const QTextCursor selected = memo.textCursor();
  const QImage with = memo.viewport()->grab().toImage();
  QTextCursor collapsed = selected;
  collapsed.clearSelection();
  memo.setTextCursor(collapsed);
  const QImage without = memo.viewport()->grab().toImage();
  memo.setTextCursor(selected);
  return with != without;
}

// The note of the current match shows it while the prompt has the focus; a
// note the search has left, or one whose search is over, shows its
// selection again only while it has the keyboard focus.
TEST_F(FindingAndProtectionTest, AMatchShowsWhileUnfocusedOnlyDuringItsSearch) {
  StoreNotes("[A]\r\nDATOS0=un \xE1rbol\r\n[C]\r\nDATOS0=otro \xE1rbol\r\n");
  TFormMain& f = Start();
  QTest::mouseClick(Child<QToolButton>(&f, "BtnBuscar"), Qt::LeftButton);
  FindNext(QStringLiteral("\u00E1rbol"));
  ASSERT_TRUE(Memo("A")->textCursor().hasSelection());
  EXPECT_TRUE(ShowsSelection(*Memo("A"))) << "the match in sight while the prompt has the focus";
  FindNext();
  ASSERT_TRUE(Memo("C")->textCursor().hasSelection());
  EXPECT_TRUE(ShowsSelection(*Memo("C")));
  EXPECT_FALSE(ShowsSelection(*Memo("A"))) << "left behind by the search";

  // Closing the prompt ends the search; activating the main form takes the focus away from the
  // notes.
  OpenWindow<TFormFind>()->reject();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.isActiveWindow(); }));
  EXPECT_FALSE(ShowsSelection(*Memo("C"))) << "the search is over";
  TFormNewRezur& note = form->Notes().ShowableWindow("C");
  note.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Memo("C")->hasFocus(); }));
  EXPECT_TRUE(ShowsSelection(*Memo("C"))) << "focused again";
  // 5 is where C's match starts in its text; the selection survived the loss of focus.
  EXPECT_EQ(Memo("C")->textCursor().selectionStart(), 5);
}

// Typed letter by letter, each letter turns into its one-letter upper case;
// one that has none (its upper case is two letters) stays as typed, so the
// cursor keeps up with the typing and the text is still the one to find.
TEST_F(FindingAndProtectionTest, TypedLettersTurnUpperOneForOne) {
  // The literal is split so the hex escape ends before the following e, which would otherwise be
  // read as another hex digit.
  StoreNotes(
      "[A]\r\nDATOS0=Hauptstra\xDF"
      "e 5\r\n");
  Start();
  const struct {
    QString typed, shown;
  } cases[] = {
      {QStringLiteral("stra\u00DFe"), QStringLiteral("STRA\u00DFE")},
      {QStringLiteral("\u00E1rbol"), QStringLiteral("\u00C1RBOL")},
      {QStringLiteral("o\uFB03ce"), QStringLiteral("O\uFB03CE")},  // the ligature ffi
      {QStringLiteral("\u0149o"), QStringLiteral("\u0149O")},      // n after an apostrophe
  };
  for (const auto& c : cases) {
    QTest::mouseClick(Child<QToolButton>(form.get(), "BtnBuscar"), Qt::LeftButton);
    auto* edit = Child<QLineEdit>(OpenWindow<TFormFind>(), "Edit1");
    edit->clear();
    // Each character is sent as its own key event, so each goes through the edit's per-key
    // upper-casing.
    for (const QChar letter : c.typed)
      QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    EXPECT_EQ(edit->text(), c.shown) << c.typed.toStdString();
    // The cursor stays after the last character, which holds only while no character grew into
    // two.
    EXPECT_EQ(edit->cursorPosition(), c.shown.size()) << c.typed.toStdString();
    OpenWindow<TFormFind>()->reject();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QTest::mouseClick(Child<QToolButton>(form.get(), "BtnBuscar"), Qt::LeftButton);
  FindNext(QStringLiteral("stra\u00DFe"));
  // Searching for the typed text finds the street name in A, selecting 5 to 11: six characters for
  // a six-character search.
  EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join('|').toStdString();
  const QTextCursor match = Memo("A")->textCursor();
  EXPECT_EQ(match.selectionStart(), 5);
  EXPECT_EQ(match.selectionEnd(), 11);
}

// While locked an encrypted note is searched as "-- Encriptado --".
TEST_F(FindingAndProtectionTest, LockedEncryptedNoteIsSearchedByItsHiddenText) {
  // With no password set, an encrypted note is searched by its own text.
  StoreNotes("[A]\r\nEncrip=S\r\nDATOS0=secreto\r\n");
  Start();
  QTest::mouseClick(Child<QToolButton>(form.get(), "BtnBuscar"), Qt::LeftButton);
  FindNext(QStringLiteral("secreto"));
  EXPECT_TRUE(form->Notes().IsShown("A")) << "no password: the note is open";
  form.reset();

  // Key 77 gives the stored form of the text under password 77.
  std::vector<std::string> lines{"secreto"};
  EncryptNoteLines(lines, 77);
  const std::string scrambled = lines[0];
  StoreNotes("[A]\r\nEncrip=S\r\nDATOS0=" + scrambled + "\r\n");
  Start("[INICIO]\r\nABRIRPOSIT=N\r\n", 77);
  dialogs.shown.clear();
  QTest::mouseClick(Child<QToolButton>(form.get(), "BtnBuscar"), Qt::LeftButton);
  FindNext(QStringLiteral("secreto"));
  // While locked, the real word does not match; one message is shown.
  EXPECT_FALSE(form->Notes().IsShown("A"));
  EXPECT_EQ(dialogs.shown.size(), 1);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QTest::mouseClick(Child<QToolButton>(form.get(), "BtnBuscar"), Qt::LeftButton);
  // The hidden text does match, typed in lower case.
  FindNext(QStringLiteral("encriptado"));
  EXPECT_TRUE(form->Notes().IsShown("A"));
}

TEST_F(FindingAndProtectionTest, TitleListOrderIconsAndClick) {
  // Three titles: b with an alarm, A encrypted with no alarm, a with OPENONLYCALEN=S; the list
  // orders them a, A, b.
  StoreNotes(
      "[1]\r\nTITULO=b\r\nALARMA=20/01/2090 09:30:00\r\n[2]\r\nTITULO=A\r\nEncrip=S\r\nALARMA=0\r\n"
      "[3]\r\nTITULO=a\r\nOPENONLYCALEN=S\r\n");
  TFormMain& f = Start();
  // A right click on BtnMostrarUltimo opens the title list.
  QTest::mouseClick(Child<QToolButton>(&f, "BtnMostrarUltimo"), Qt::RightButton);
  TFormSelectTitulo* list = OpenWindow<TFormSelectTitulo>();
  ASSERT_NE(list, nullptr);
  auto* view = Child<QTreeWidget>(list, "ListView1");
  ASSERT_EQ(view->topLevelItemCount(), 3);
  EXPECT_EQ(view->topLevelItem(0)->text(0), "a");
  EXPECT_EQ(view->topLevelItem(1)->text(0), "A");
  EXPECT_EQ(view->topLevelItem(2)->text(0), "b");
  // The alarm note's icon must be a drawn symbol, not the missing-glyph box.
  EXPECT_FALSE(  // the alarm clock
      test::IsMissingGlyphBox(view->topLevelItem(2)->icon(0).pixmap(16).toImage(), Qt::darkRed));
  EXPECT_FALSE(form->Notes().IsShown("2"));
  // A click on the second row shows note 2 and hides the list.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    view->visualItemRect(view->topLevelItem(1)).center());
  EXPECT_TRUE(form->Notes().IsShown("2"));
  EXPECT_FALSE(list->isVisible());
}

TEST_F(FindingAndProtectionTest, EmptyListWarnsOnlyWithoutAutoMenus) {
  // With auto menus off, an empty list gives one warning; with them on it opens without one.
  // Either way the list window opens and is then rejected.
  for (const char* autoMenus : {"N", "S"}) {
    dialogs.shown.clear();
    TFormMain& f = Start(std::string("[INICIO]\r\nACTIVARMENUAUTO=") + autoMenus + "\r\n");
    QTest::mouseClick(Child<QToolButton>(&f, "BtnMostrarUltimo"), Qt::RightButton);
    EXPECT_EQ(dialogs.shown.size(), autoMenus[0] == 'N' ? 1 : 0) << autoMenus;
    ASSERT_NE(OpenWindow<TFormSelectTitulo>(), nullptr);
    OpenWindow<TFormSelectTitulo>()->reject();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// 30 notes: one row more than the titles, capped at the screen height - 50;
// near the right and bottom edges the list moves in, and to the corner when
// it would cover the toolbar.
TEST_F(FindingAndProtectionTest, ListSizeAndPlace) {
  std::string notes;
  for (int i = 0; i < 30; ++i) notes += "[N" + std::to_string(i) + "]\r\nTITULO=t\r\n";
  StoreNotes(notes);
  const struct {
    QSize screen;
    QPoint toolbar;
    QPoint list;  // (-1, -1): just under the toolbar
  } cases[] = {{{1024, 768}, {10, 10}, {-1, -1}},
               {{1024, 768}, {900, 10}, {1024 - 453 - 5, -1}},
               {{1024, 400}, {10, 300}, {0, 0}}};
  for (const auto& c : cases) {
    SetTestScreenSize(c.screen);
    TFormMain& f = Start();
    f.move(c.toolbar);
    QTest::mouseClick(Child<QToolButton>(&f, "BtnMostrarUltimo"), Qt::RightButton);
    TFormSelectTitulo* list = OpenWindow<TFormSelectTitulo>();
    ASSERT_NE(list, nullptr);
    auto* view = Child<QTreeWidget>(list, "ListView1");
    const int row = view->visualItemRect(view->topLevelItem(0)).height();
    // Height is (row height + 1) times 31, plus 21 and 10, capped at the screen height minus 50;
    // with 16-pixel rows that is 17*31+31 = 558, under the 718 cap of a 768-high screen.
    EXPECT_EQ(list->height(), std::min((row + 1) * 31 + 21 + 10, c.screen.height() - 50));
    // (-1,-1) puts the list directly under the toolbar; the second case moves it in to 5 pixels
    // from the right edge for a 453-wide list.
    const QPoint under(c.list.x() < 0 ? f.x() : c.list.x(),
                       c.list.y() < 0 ? f.y() + f.height() : c.list.y());
    EXPECT_EQ(list->pos(), under) << c.toolbar.x() << "," << c.toolbar.y();
    list->reject();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(FindingAndProtectionTest, ZeroInAnyWidthCancelsThePassword) {
  // Entering 0 or 0000 in both new-password fields removes the password, leaving 0 stored.
  for (const char* zero : {"0", "0000"}) {
    Start("[INICIO]\r\nABRIRPOSIT=N\r\n", 1234);
    dialogs.shown.clear();
    QAction* change = Child<QAction>(form.get(), "CambiarPassword1");
    change->trigger();
    TFormAskPassword* dialog = OpenWindow<TFormAskPassword>();
    ASSERT_NE(dialog, nullptr);
    // With a password set, CheckBox1 starts checked.
    EXPECT_TRUE(Child<QCheckBox>(dialog, "CheckBox1")->isChecked());
    Child<QLineEdit>(dialog, "MaskEdit3")->setText(zero);
    Child<QLineEdit>(dialog, "MaskEdit2")->setText(zero);
    QTest::mouseClick(Child<QToolButton>(dialog, "SpeedButton1"), Qt::LeftButton);
    EXPECT_EQ(dialogs.shown, QStringList{"password Anulada"}) << zero;
    EXPECT_EQ(PasswordState(Base()).GetPassword(), 0) << zero;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(FindingAndProtectionTest, FirstPasswordMustBeDigits) {
  Start();
  Child<QAction>(form.get(), "CambiarPassword1")->trigger();
  TFormAskPassword* dialog = OpenWindow<TFormAskPassword>();
  // Without a password CheckBox1 is disabled; non-digit input is refused with a message and the
  // dialog stays open for a second answer.
  EXPECT_FALSE(Child<QCheckBox>(dialog, "CheckBox1")->isEnabled());
  AnswerPassword("12a");
  EXPECT_EQ(dialogs.shown, QStringList{QStringLiteral("Solo se adminten n\u00FAmeros")});
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  AnswerPassword("42");
  EXPECT_EQ(dialogs.shown.last(), "password Cambiada");
  EXPECT_EQ(PasswordState(Base()).GetPassword(), 42);
}

// Leading zeros still grant access; a wrong password grants nothing and
// raises the key; releasing the key hides every encrypted note at once.
TEST_F(FindingAndProtectionTest, KeyButtonGrantsAndLocks) {
  // A and B are encrypted, C is plain; with opening at start on, only C's text is visible while
  // locked.
  StoreNotes("[A]\r\nEncrip=S\r\n[B]\r\nEncrip=S\r\n[C]\r\nDATOS0=abierto\r\n");
  Start("[INICIO]\r\nABRIRPOSIT=S\r\n", 42);
  const auto shownTexts = [&] {
    int n = 0;
    for (const char* id : {"A", "B", "C"}) n += Memo(id)->isVisible() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(shownTexts(), 1);
  QTest::mouseClick(Key(), Qt::LeftButton);
  // 41 is wrong: the key stays up, nothing more shows and no message is given.
  AnswerPassword("41");
  EXPECT_FALSE(Key()->isChecked());
  EXPECT_EQ(shownTexts(), 1);
  EXPECT_TRUE(dialogs.shown.isEmpty());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QTest::mouseClick(Key(), Qt::LeftButton);
  // 0042 is taken as the number 42, so access is granted and both encrypted texts show.
  AnswerPassword("0042");
  EXPECT_TRUE(Key()->isChecked());
  EXPECT_EQ(dialogs.shown, QStringList{"Acceso Concedido"});
  EXPECT_EQ(shownTexts(), 3);
  // Releasing the key hides both encrypted texts again.
  QTest::mouseClick(Key(), Qt::LeftButton);
  EXPECT_FALSE(Key()->isChecked());
  EXPECT_EQ(shownTexts(), 1);
}

// With no password stored, the key neither stays down nor opens the password dialog.
TEST_F(FindingAndProtectionTest, KeyWithoutPasswordStaysUpAndAsksNothing) {
  Start();
  QTest::mouseClick(Key(), Qt::LeftButton);
  EXPECT_FALSE(Key()->isChecked());
  EXPECT_EQ(OpenWindow<TFormAskPassword>(), nullptr);
}

// A changed password is at once the key of every encrypted note on disk, so
// the next start opens them with it whatever happens before the next save.
TEST_F(FindingAndProtectionTest, ChangedPasswordRescramblesEncryptedNotesAtOnce) {
  Start("[INICIO]\r\nABRIRPOSIT=N\r\n", 11);
  // Saved once as plain text, then again after encryption, so the file holds the text scrambled
  // under 11.
  TFormNewRezur& shown = *form->Notes().CreateNote("", true, 0, false);
  shown.SetMemoText("visible secreto");
  shown.Save();
  shown.SetEncrypted(true);
  shown.Save();
  const std::string id = shown.NoteId();
  form.reset();  // saved under 11
  state.reset();
  Start("[INICIO]\r\nABRIRPOSIT=N\r\n", 11);  // the note stays data without a window
  Child<QAction>(form.get(), "CambiarPassword1")->trigger();
  TFormAskPassword* dialog = OpenWindow<TFormAskPassword>();
  // The same new password in both fields.
  Child<QLineEdit>(dialog, "MaskEdit3")->setText("22");
  Child<QLineEdit>(dialog, "MaskEdit2")->setText("22");
  QTest::mouseClick(Child<QToolButton>(dialog, "SpeedButton1"), Qt::LeftButton);
  ASSERT_EQ(dialogs.shown.last(), "password Cambiada");
  // As after a crash: nothing else saved; the stored text opens with 22.
  NoteSection section(Base(), id);
  NoteData data;
  // Loading with key 22 must give back the plain text, which shows the note on disk was rewritten
  // when the password changed.
  section.Load(data, 22);
  EXPECT_NE(data.text.find("visible secreto"), std::string::npos) << data.text;
}

}  // namespace
}  // namespace rz
