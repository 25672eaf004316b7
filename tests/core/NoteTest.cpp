#include <gtest/gtest.h>

#include <vector>

#include "core/dates/Clock.h"
#include "core/dates/DateFormat.h"
#include "core/notes/Note.h"
#include "core/notes/NotesStore.h"
#include "core/profile/FilesIni.h"
#include "support/ScopedDateSettings.h"
#include "support/TempDir.h"

namespace rz {
namespace {

using test::TempDir;
using test::WriteBytes;

constexpr std::uint16_t kNoPassword = 0;

class NoteTest : public ::testing::Test {
 protected:
  NoteTest() { SetTestNow(EncodeDate(2007, 12, 25) + EncodeTime(9, 30, 5)); }
  ~NoteTest() override { SetTestNow(std::nullopt); }

  std::string Stored(const std::string& key) const {
    return ReadIniString(dir.File("rezur"), "N", key, "INI");
  }
  Note Loaded(const std::string& section) {
    WriteBytes(dir.File("rezur.INI"), "[N]\r\n" + section);
    return Note(std::move(store.LoadNotes(kNoPassword).at(0)));
  }

  test::ScopedDateSettings settings;
  TempDir dir;
  NotesStore store{dir.File("rezur")};
};

// A value that did not load shows as a note without it would: dated today,
// with that date as its caption's title; none of it is saved unless changed.
TEST_F(NoteTest, StepsThatDidNotLoadTakeWhatANoteShowsWithoutThem) {
  Note note = Loaded("DATOS0=hola\r\nFECHAPOSIT=no es fecha\r\nTITULO=\r\n");
  EXPECT_FALSE(note.Loaded(NoteStep::NoteDate));
  EXPECT_EQ(note.Data().noteDate, Today());
  EXPECT_EQ(note.Data().text, "hola");
  note.Save(kNoPassword);
  EXPECT_EQ(Stored("FECHAPOSIT"), "no es fecha");
}

// The caption shows the date until a title is set, and a title saved later
// is what the caption showed.
TEST_F(NoteTest, ANewDateIsTheTitleUntilATitleIsSet) {
  Note note = Note::New(store, "\r\n", EncodeDate(2008, 1, 2));
  const std::string dateTitle = FormatDateTime(kTitleDatePattern, EncodeDate(2008, 1, 2));
  EXPECT_EQ(note.Data().title, dateTitle);
  note.SetTitle("Compras");
  note.SetNoteDate(EncodeDate(2008, 3, 4));
  EXPECT_EQ(note.Data().title, FormatDateTime(kTitleDatePattern, EncodeDate(2008, 3, 4)));
  note.SetTitle("Compras");
  EXPECT_EQ(note.Data().title, "Compras");
}

// Only what changed is written, so an edit made to the section from outside
// survives; every change reaches the listener, in the order made.
TEST_F(NoteTest, OnlyTheChangesAreSavedAndEachIsTold) {
  Note note = Loaded("DATOS0=hola\r\nCOLOR=clRed\r\nTITULO=uno\r\n");
  std::vector<NoteStep> told;
  note.SetListener([&](NoteStep step) { told.push_back(step); });
  WriteIniString(dir.File("rezur"), "N", "COLOR", "INI", "clLime");  // from outside
  note.SetTitle("dos");
  note.SetLastUsedMark(kLastUsedMark);
  note.Save(kNoPassword);
  EXPECT_EQ(Stored("TITULO"), "dos");
  EXPECT_EQ(Stored("COLOR"), "clLime");
  EXPECT_EQ(Stored("ULTIMOUSADO"), "99");
  EXPECT_EQ(told, (std::vector<NoteStep>{NoteStep::Title, NoteStep::LastUsed}));
  EXPECT_TRUE(note.PendingValues(kNoPassword).empty());
}

// A stored place the screen cannot show stays stored until the user moves
// the note, also when its section comes back whole (erased from outside
// meanwhile); where its window stands is no change by itself.
TEST_F(NoteTest, AHeldStoredPlaceIsWrittenBackUntilTheNoteIsMoved) {
  Note note = Loaded("POSX=5000\r\nPOSY=20\r\nPOSW=200\r\nPOSH=150\r\n");
  note.HoldStoredPlace();
  note.UpdatePlace(824, 20, 200, 150);
  EraseIniSection(dir.File("rezur"), "N", "INI");
  note.SetTitle("t");
  note.Save(kNoPassword);
  EXPECT_EQ(Stored("POSX"), "5000");
  note.MarkChanged(NoteStep::Position);
  note.UpdatePlace(700, 30, 210, 160);
  note.Save(kNoPassword);
  EXPECT_EQ(Stored("POSX"), "700");
  EXPECT_EQ(Stored("POSH"), "160");
}

// Typing converts nothing: the text is read from the editor once when the
// note is next asked or saved, and again only after the next key.
TEST_F(NoteTest, EditedTextIsReadFromItsSourceOnceWhenAsked) {
  Note note = Loaded("DATOS0=hola\r\n");
  std::string editor = "hola";
  int reads = 0;
  note.SetTextSource([&] {
    ++reads;
    return editor;
  });
  for (const char* typed : {"hola a", "hola ab", "hola abc"}) {
    editor = typed;
    note.TextEdited();
  }
  EXPECT_EQ(reads, 0);
  EXPECT_EQ(note.Data().text, "hola abc");
  EXPECT_EQ(note.Data().text, "hola abc");
  EXPECT_EQ(reads, 1);
  editor = "hola abcd";
  note.TextEdited();
  note.Save(kNoPassword);
  EXPECT_EQ(Stored("DATOS0"), "hola abcd");
  note.SetText("puesto");  // a text set whole is the text, whatever the editor held
  note.SetTextSource({});
  EXPECT_EQ(note.Data().text, "puesto");
}

// A date from the calendar is written at once, with nothing else.
TEST_F(NoteTest, AnAssignedDateIsWrittenAtOnceAlone) {
  Note note = Loaded("DATOS0=hola\r\nFECHAPOSIT=01/02/2007\r\n");
  note.SetText("cambiado");
  note.AssignNoteDate(EncodeDate(2007, 12, 31));
  EXPECT_EQ(Stored("FECHAPOSIT"), "31/12/2007");
  EXPECT_EQ(Stored("DATOS0"), "hola");
}

}  // namespace
}  // namespace rz
