/*
 * Drives the commands of a note's button column and its own buttons through a NoteManager on a
 * fixed clock and a 1024x768 screen, with ScriptedDialogs answering every box and recording each
 * one it shows. Each test makes saved, shown notes with NewNote, acts on them, then checks both
 * what the window shows and what was written to the notes file, read back through the profile
 * helpers. FailingWrites scopes make writes fail, so the error report and the state left in memory
 * can be checked afterwards. QPointers in notes let a test tell whether a command destroyed the
 * window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cerrno>
#include <cstring>
#include <vector>

#include "core/dates/Clock.h"
#include "core/dates/DateFormat.h"
#include "core/options/FontText.h"
#include "core/profile/FilesIni.h"
#include "core/profile/ProfileFile.h"
#include "support/Children.h"
#include "support/ColumnButton.h"
#include "support/FailingWrites.h"
#include "support/MouseEvents.h"
#include "support/NoteEditor.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "ui/common/AppState.h"
#include "ui/common/Screen.h"
#include "ui/notes/NoteButtonColumn.h"
#include "ui/notes/NoteManager.h"
#include "ui/notes/TFormColores.h"
#include "ui/notes/TFormNewRezur.h"
#include "ui/widgets/ColorValue.h"
#include "ui/widgets/THighButton.h"

namespace rz {
namespace {

// The caption's tooltip while no title is prefixed to it; the title test expects the title line to
// be put in front of it.
const QString kMoveHint = QStringLiteral("Clic y arrastrar MOVER / Doble Clic OCULTAR");

using test::FailingWrites;

// Clicks a plain widget just inside its top-left corner, handing test::Click the point in global
// coordinates.
void Click(QWidget* button) { test::Click(button, button->mapToGlobal(QPoint(2, 2))); }

class NoteCommandsTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so dir exists before state takes the "rezur" path from
  // it, and state exists before manager.
  NoteCommandsTest() : state(dir.File("rezur")) {
    SetTestScreenSize(QSize(1024, 768));
    // A fixed screen and clock keep positions and dates stable; the destructor resets both so
    // later tests see the real ones.
    SetTestNow(EncodeDate(2007, 12, 25) + EncodeTime(9, 30, 5));
  }
  ~NoteCommandsTest() override {
    SetTestScreenSize(std::nullopt);
    SetTestNow(std::nullopt);
  }

  // A saved note, destroyed by the fixture unless a command destroys it first.
  TFormNewRezur* NewNote() {
    TFormNewRezur* note = manager.AddNewNote();
    note->SetBounds({300, 100, 200, 350});
    // Saving at once gives the note a section in the notes file, which the delete and encryption
    // tests then erase or rewrite.
    note->Save();
    note->show();
    // A QPointer turns null when its window is destroyed, which the delete tests check with
    // isNull.
    notes.emplace_back(note);
    return note;
  }

  bool SectionStored(const std::string& id) const {
    // Opens the notes file afresh on each call, so it sees writes made after the fixture was
    // built.
    return ProfileFile(NotesFile()).SectionExists(id);
  }
  std::string Stored(const std::string& id, const char* key) const {
    // A key that was never written reads as an empty string, which the failing-encryption test
    // relies on.
    return ReadIniString(state.store.BasePath(), id, key, kNotesExtension);
  }
  std::string NotesFile() const { return state.store.NotesFileName(); }
  // The colour a switch of the column shows, as painted.
  static TColor SwitchColor(TFormNewRezur* note, const char* name) {
    auto* column = test::Child<NoteButtonColumn>(note, "Panelbotones");
    // Samples one pixel at the button's centre from a grab of the column, so the check is on what
    // is painted rather than on a stored flag.
    return FromQColor(column->grab().toImage().pixelColor(column->ButtonCenter(name)));
  }

  test::TempDir dir;
  AppState state;
  test::ScriptedDialogs dialogs;
  NoteManager manager{state};
  std::vector<QPointer<TFormNewRezur>> notes;
};

// A cancelled box returns the title it showed, so even the date shown on a
// new note becomes its title.
TEST_F(NoteCommandsTest, TitleBoxSetsTheTitleAndCancellingKeepsTheShownOneAsTitle) {
  TFormNewRezur* note = NewNote();
  const QString date = note->Title();
  ASSERT_EQ(test::Child<QLabel>(note, "PanelCaption")->toolTip(), kMoveHint);

  // With no input queued the box is cancelled, yet its shown text (the date) becomes the title,
  // and the tooltip now carries it.
  test::ClickColumnButton(note, "BtnTitulo");
  EXPECT_EQ(dialogs.shown.back(), "Titulo");
  EXPECT_EQ(note->Title(), date);
  EXPECT_EQ(test::Child<QLabel>(note, "PanelCaption")->toolTip(),
            QStringLiteral("T\u00EDtulo= ") + date + QStringLiteral("\n\n") + kMoveHint);

  // A queued input answers the next title box.
  dialogs.inputs.push_back(QStringLiteral("Compras"));
  test::ClickColumnButton(note, "BtnTitulo");
  EXPECT_EQ(note->Title(), "Compras");
  // Closing saves the note, so TITULO is in the file.
  note->close();
  EXPECT_EQ(Stored(note->NoteId(), "TITULO"), "Compras");
}

// The text takes the chosen font and colour; a colour left as the dialog
// offered it stays the desktop's window-text colour.
TEST_F(NoteCommandsTest, ChosenFontAndColourAreShownAndStoredWithTheStyleBits) {
  struct Case {
    QColor chosen;
    TColor stored;
  };
  // A plain green is stored as its value 0x008000; the window-text colour the dialog offered is
  // stored as clWindowText itself.
  for (const Case& c :
       {Case{QColor(0, 128, 0), 0x008000}, Case{ToQColor(clWindowText), clWindowText}}) {
    TFormNewRezur* note = NewNote();
    QFont chosen(QStringLiteral("DejaVu Serif"), 14);
    chosen.setBold(true);
    chosen.setItalic(true);
    dialogs.fonts.push_back(ColoredFont{chosen, c.chosen});
    test::ClickColumnButton(note, "BtnFont");
    ASSERT_TRUE(dialogs.offeredFont);
    // A new note's text starts in the window-text colour, so that is what the dialog is offered.
    EXPECT_EQ(dialogs.offeredFont->color, ToQColor(clWindowText));

    EXPECT_EQ(test::NoteEditor(note)->font().family(), "DejaVu Serif");
    EXPECT_EQ(test::NoteEditor(note)->font().pointSize(), 14);
    EXPECT_TRUE(test::NoteEditor(note)->font().bold());
    EXPECT_EQ(test::NoteEditor(note)->palette().color(QPalette::Text), c.chosen);
    FontSpec expected;
    expected.name = "DejaVu Serif";
    expected.color = static_cast<std::int32_t>(c.stored);
    expected.size = 14;
    expected.bold = true;
    expected.italic = true;
    // Closing writes FONT and the separate ESTILOFONT style bits.
    note->close();
    EXPECT_EQ(Stored(note->NoteId(), "FONT"), FontToString(expected));
    EXPECT_EQ(Stored(note->NoteId(), "ESTILOFONT"), std::to_string(FontStyleToInt(expected)));

    // No font is queued this time, so the dialog is cancelled after being offered the note's
    // current font and colour.
    test::ClickColumnButton(note, "BtnFont");  // offered as it shows; cancelled: nothing changes
    EXPECT_EQ(dialogs.offeredFont->font.family(), "DejaVu Serif");
    EXPECT_EQ(dialogs.offeredFont->color, c.chosen);
    EXPECT_EQ(test::NoteEditor(note)->font().family(), "DejaVu Serif");
    EXPECT_EQ(test::NoteEditor(note)->palette().color(QPalette::Text), c.chosen);
  }
}

TEST_F(NoteCommandsTest, CalendarToggleSwitchesOnAndOff) {
  TFormNewRezur* note = NewNote();
  test::ClickColumnButton(note, "BtnOpenOnlyCalen");
  EXPECT_TRUE(note->IsOpenOnlyFromCalendar());
  // The switch paints red while on and navy while off.
  EXPECT_EQ(SwitchColor(note, "BtnOpenOnlyCalen"), clRed);
  test::ClickColumnButton(note, "BtnOpenOnlyCalen");
  EXPECT_FALSE(note->IsOpenOnlyFromCalendar());
  EXPECT_EQ(SwitchColor(note, "BtnOpenOnlyCalen"), clNavy);
}

// With a password set and access not granted, the mark hides the text at once.
TEST_F(NoteCommandsTest, EncryptionMarkIsWrittenAtOnceAndHidesTheText) {
  state.password.SetPassword(1234);
  TFormNewRezur* note = NewNote();
  QToolButton* mark = test::Child<QToolButton>(note, "BtnEncrip");

  // The mark is written to the file on the click itself, without closing the note.
  mark->click();
  EXPECT_EQ(Stored(note->NoteId(), "Encrip"), "S");
  EXPECT_TRUE(test::Child<QLabel>(note, "LabelShowEncripted")->isVisible());
  EXPECT_FALSE(test::Child<QWidget>(note, "Memo1")->isVisible());

  mark->click();
  EXPECT_EQ(Stored(note->NoteId(), "Encrip"), "N");
  EXPECT_FALSE(test::Child<QLabel>(note, "LabelShowEncripted")->isVisible());
  EXPECT_TRUE(test::Child<QWidget>(note, "Memo1")->isVisible());
}

TEST_F(NoteCommandsTest, EncryptionMarkThatCannotBeWrittenIsReportedAndChangesNothing) {
  state.password.SetPassword(1234);
  TFormNewRezur* note = NewNote();
  {
    // Writes fail with EFBIG while this object lives, as the expected message shows.
    FailingWrites full;
    test::Child<QToolButton>(note, "BtnEncrip")->click();
  }
  // Exactly one report; afterwards the mark, the button and the text's visibility are as before,
  // and the key was never written.
  EXPECT_EQ(dialogs.shown, QStringList{QString::fromStdString("Unable to write to " + NotesFile() +
                                                              "\n" + std::strerror(EFBIG))});
  EXPECT_FALSE(note->IsEncrypted());
  EXPECT_FALSE(test::Child<QToolButton>(note, "BtnEncrip")->isChecked());
  EXPECT_TRUE(test::Child<QWidget>(note, "Memo1")->isVisible());
  EXPECT_EQ(Stored(note->NoteId(), "Encrip"), "");
}

// The alarm goes quiet first; the section is erased only after the half
// second a ring may still need, and the window goes without saving.
TEST_F(NoteCommandsTest, HidingANoteWhoseSaveFailsTellsTheUser) {
  TFormNewRezur* note = NewNote();
  note->SetTitle(QStringLiteral("cambiado"));
  {
    FailingWrites full;
    // Closing under failing writes reports the error instead of losing the change silently.
    note->close();
  }
  ASSERT_FALSE(dialogs.shown.isEmpty());
  EXPECT_TRUE(dialogs.shown.back().startsWith(QStringLiteral("Unable to write to ")));
  note->show();
  // The second close, with writes working again, stores the title kept in memory.
  note->close();  // the state stayed in memory: the next close saves it
  EXPECT_EQ(Stored(note->NoteId(), "TITULO"), "cambiado");
}

TEST_F(NoteCommandsTest, DeleteStopsARingingAlarmBeforeErasingTheSection) {
  TFormNewRezur* note = NewNote();
  const QPointer<TFormNewRezur> watched(note);
  const std::string id = note->NoteId();
  // One minute in the past, so the alarm is already due.
  note->SetAlarm(Now() - EncodeTime(0, 1, 0));  // due: it rings
  bool sawQuietAlarmAndSection = false;
  // Samples at 200 ms, inside the half second before the section is erased: the alarm must already
  // be 0 while the section is still stored.
  QTimer::singleShot(200, [&] {
    sawQuietAlarmAndSection = watched && watched->AlarmTime() == 0 && SectionStored(id);
  });

  // The confirmation box answers yes.
  dialogs.answers.push_back(true);
  test::ClickColumnButton(note, "SpeedButton2");
  EXPECT_EQ(dialogs.shown, QStringList{"Eliminar Rezur"});
  // The window is destroyed asynchronously, so the test waits for the QPointer to clear.
  EXPECT_TRUE(QTest::qWaitFor([&] { return watched.isNull(); }));
  EXPECT_TRUE(sawQuietAlarmAndSection);
  EXPECT_FALSE(SectionStored(id));
}

TEST_F(NoteCommandsTest, CancelledDeleteKeepsTheNoteAndItsAlarm) {
  TFormNewRezur* note = NewNote();
  // One day ahead, so the alarm does not ring during the test.
  const TDateTime alarm = Now() + 1;
  note->SetAlarm(alarm);
  dialogs.answers.push_back(false);
  test::ClickColumnButton(note, "SpeedButton2");
  // Runs any pending deleteLater so a destroyed note would show up as a null QPointer.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(notes.back().isNull());
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->AlarmTime(), alarm);
  EXPECT_TRUE(SectionStored(note->NoteId()));
}

// A note whose section stays in the file would come back at the next start:
// it is reported and kept, and it still saves itself.
TEST_F(NoteCommandsTest, DeleteThatCannotEraseTheSectionIsReportedAndKeepsTheNote) {
  NewNote();  // another section keeps the file above the size the writes may reach
  TFormNewRezur* note = NewNote();
  const std::string id = note->NoteId();
  dialogs.answers.push_back(true);
  {
    FailingWrites full;
    // The section cannot be erased because writes fail during the delete.
    test::ClickColumnButton(note, "SpeedButton2");
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(notes.back().isNull());
  EXPECT_EQ(dialogs.shown.back(), QString::fromStdString("Unable to write to " + NotesFile() +
                                                         "\n" + std::strerror(EFBIG)));
  // The note keeps its id, so its next save goes to the same section.
  EXPECT_EQ(note->NoteId(), id);
  EXPECT_TRUE(note->isVisible());
  note->SetTitle(QStringLiteral("Sigue"));
  // With writes working again, closing saves to the section that survived.
  note->close();
  EXPECT_EQ(Stored(id, "TITULO"), "Sigue");
}

TEST_F(NoteCommandsTest, PaletteChoiceThenTheToggleSwapsDefaultAndLastColour) {
  TFormNewRezur* note = NewNote();
  // The toggle swaps the memo colour with the last colour chosen; the switch paints the colour a
  // click would bring.
  const auto toggle = [note] { test::ClickColumnButton(note, "HighButtonColorDefecto"); };
  toggle();
  EXPECT_EQ(note->MemoColor(), kNoteYellow) << "both default: nothing to swap";
  EXPECT_EQ(SwitchColor(note, "HighButtonColorDefecto"), kNoteYellow);

  test::ClickColumnButton(note, "Btncolor");
  TFormColores* palette = note->findChild<TFormColores*>();
  ASSERT_NE(palette, nullptr);
  EXPECT_TRUE(palette->isVisible());
  EXPECT_EQ(palette->SelectedColor(), kNoteYellow);
  // Choosing white from the palette: memo white, switch still yellow. Toggling then gives memo
  // yellow and switch white, and toggling again gives memo white and switch yellow.
  Click(test::Child<THighButton>(palette, "HighButton1"));
  EXPECT_EQ(note->MemoColor(), clWhite);
  EXPECT_EQ(SwitchColor(note, "HighButtonColorDefecto"), kNoteYellow);

  toggle();
  EXPECT_EQ(note->MemoColor(), kNoteYellow);
  EXPECT_EQ(SwitchColor(note, "HighButtonColorDefecto"), clWhite);
  toggle();
  EXPECT_EQ(note->MemoColor(), clWhite);
  EXPECT_EQ(SwitchColor(note, "HighButtonColorDefecto"), kNoteYellow);
  note->close();
  // Closing stores the colour shown at the end, white.
  EXPECT_EQ(Stored(note->NoteId(), "COLOR"), ColorToString(clWhite));
}

}  // namespace
}  // namespace rz
