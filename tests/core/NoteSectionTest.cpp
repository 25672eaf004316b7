/*
 * Checks how NoteSection saves each NoteData field as a key of an INI section named by the note
 * id, and how it loads those keys back. The fixture fixes the clock at 25/12/2007 09:30:05 and
 * works in a temporary folder. Each test either writes raw bytes or saves a note, then loads it,
 * or reads the file back through ReadIniString or ReadBytes. Unreadable values are checked through
 * Load's step mask and UnreadableKeys(). Writes that fail must leave the section's state as it
 * was. The last tests cover batched saves through NotesStore and the 40-character ids from
 * NoteNames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "core/dates/Clock.h"
#include "core/dates/DateSettings.h"
#include "core/errors/Errors.h"
#include "core/notes/NoteNames.h"
#include "core/notes/NoteSection.h"
#include "core/notes/NotesStore.h"
#include "core/profile/FilesIni.h"
#include "core/scramble/Scramble.h"
#include "support/ScopedDateSettings.h"
#include "support/TempDir.h"

namespace rz {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// A nonzero password selects the hex-scrambled form of an encrypted text; tests that pass 0 get
// the plain "<<CRCF>>" form.
constexpr std::uint16_t kPassword = 1234;

// Ties every compared field so one EXPECT_EQ checks them all; a field left out here goes unchecked
// by the round trips.
auto Fields(const NoteData& d) {
  return std::tie(d.text, d.alarmTime, d.left, d.top, d.width, d.height, d.fontString,
                  d.fontStyleBits, d.color, d.lastUsedMark, d.noteDate, d.openOnlyCalendar,
                  d.title);
}

class NoteSectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fixed instant feeds the default title "Martes, 25/Dic/07", the date "today" of a missing
    // note and the note ids.
    SetTestNow(EncodeDate(2007, 12, 25) + EncodeTime(9, 30, 5));  // a Tuesday
  }
  // Clears the test clock so later tests see real time again.
  void TearDown() override { SetTestNow(std::nullopt); }

  // The last test changes the current DateSettings while this member exists.
  test::ScopedDateSettings settings_;
  // The INI helpers take the path without extension plus "INI"; File() is the full path for raw
  // byte access.
  std::string Base() const { return dir.File("rezur"); }
  std::string File() const { return dir.File("rezur.INI"); }
  NoteSection Section(const std::string& id = "N") const { return NoteSection(Base(), id); }
  // Raw stored lines of one section, so a test can look for an exact "KEY=value" line.
  Lines Stored(const std::string& id = "N") const {
    Lines lines;
    ReadIniSection(Base(), id, lines, "INI");
    return lines;
  }
  // Both the value and the file text are wrapped in CRLF, so only whole lines match: "POSX=5" does
  // not match "POSX=500". The leading CRLF lets the first line match, and a value holding CRLF
  // checks adjacent lines.
  bool FileHasLine(const std::string& line) const {
    return ("\r\n" + ReadBytes(File())).find("\r\n" + line + "\r\n") != std::string::npos;
  }

  // Sets every field away from its default: accented Latin-1 bytes, spaces kept at line ends, a
  // 230-character line, a negative top and a nonzero alarm with seconds.
  static NoteData FullNote() {
    NoteData d;
    d.text =
        "Primera l\xEDnea\r\n  sangr\xED"
        "a  \r\n" +
        std::string(230, 'x');
    d.alarmTime = EncodeDate(2007, 12, 24) + EncodeTime(18, 5, 9);
    d.left = 300;
    d.top = -4;
    d.width = 250;
    d.height = 120;
    d.fontString = "Arial/-2147483640/12/0";
    d.fontStyleBits = 3;
    d.color = 0x00123456;
    d.lastUsedMark = 99;
    d.noteDate = EncodeDate(2008, 2, 29);
    d.openOnlyCalendar = true;
    d.title =
        "Compras de \xF1"
        "and\xFA";
    return d;
  }

  TempDir dir;
};

// Each case changes FullNote, saves it into a fresh file, checks exact lines and absent keys, then
// loads it into an empty NoteData that must equal what was saved.
TEST_F(NoteSectionTest, EveryKeyRoundTrips) {
  const struct {
    const char* name;
    void (*change)(NoteData&);
    std::vector<std::string> storedLines;  // besides the chunks
    std::vector<std::string> absentKeys;
  } cases[] = {
      {"full",
       [](NoteData&) {},
       {"ALARMA=24/12/2007 18:05:09", "POSX=300", "POSY=-4", "POSW=250", "POSH=120",
        "FONT=Arial/-2147483640/12/0", "ESTILOFONT=3", "COLOR=$00123456", "ULTIMOUSADO=99",
        "FECHAPOSIT=29/02/2008", "OPENONLYCALEN=S",
        "TITULO=Compras de \xF1"
        "and\xFA"},
       {"Encrip"}},
      {"midnight alarm is stored as the date alone",
       [](NoteData& d) { d.alarmTime = EncodeDate(2007, 12, 26); },
       {"ALARMA=26/12/2007"},
       {}},
      {"no alarm, calendar flag off",
       [](NoteData& d) {
         // A zero alarm is written as "ALARMA=0", not as a date.
         d.alarmTime = 0;
         d.openOnlyCalendar = false;
       },
       {"ALARMA=0", "OPENONLYCALEN=N"},
       {}},
      {"style bits 0 write the font string alone",
       [](NoteData& d) { d.fontStyleBits = 0; },
       {"FONT=Arial/-2147483640/12/0"},
       {"ESTILOFONT"}},
      {"no font string writes no font keys",
       [](NoteData& d) {
         // With no font string and bits 0, neither FONT nor ESTILOFONT is written.
         d.fontString.clear();
         d.fontStyleBits = 0;
       },
       {},
       {"FONT", "ESTILOFONT"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, a case would see keys left by the one before it. For example, "style bits 0"
    // would still find ESTILOFONT=3, because Save keeps stored style bits when the note has none.
    std::filesystem::remove(File());
    NoteData saved = FullNote();
    c.change(saved);
    NoteSection section = Section();
    section.Save(saved, 0);
    const Lines stored = Stored();
    for (const std::string& line : c.storedLines)
      EXPECT_NE(std::find(stored.begin(), stored.end(), line), stored.end()) << line;
    for (const std::string& key : c.absentKeys)
      EXPECT_EQ(ReadIniString(Base(), "N", key, "INI"), "") << key;

    NoteData loaded;
    // Load returns a mask of the steps that loaded; kAllNoteSteps means no key failed.
    EXPECT_EQ(Section().Load(loaded, 0), kAllNoteSteps);
    EXPECT_EQ(Fields(loaded), Fields(saved));
  }
}

// Saving with bits 0 keeps the stored ESTILOFONT=2, and the next load applies it to the new font.
// Section X shows a non-numeric style still counts as loaded.
TEST_F(NoteSectionTest, StoredStyleBitsStayWhenTheNoteHasNone) {
  WriteBytes(
      File(),
      "[N]\r\nFONT=Arial/0/9/0\r\nESTILOFONT=2\r\n[X]\r\nESTILOFONT=x\r\nFONT=Arial/0/9/0\r\n"
      "[Y]\r\nESTILOFONT=4\r\n");
  NoteData n;
  NoteSection section = Section("N");
  section.Load(n, 0);
  EXPECT_EQ(n.fontStyleBits, 2);
  n.fontStyleBits = 0;
  n.fontString = "Tahoma/0/10/0";
  section.Save(n, 0);
  EXPECT_EQ(ReadIniString(Base(), "N", "ESTILOFONT", "INI"), "2");
  NoteData again;
  Section("N").Load(again, 0);
  EXPECT_EQ(again.fontString, "Tahoma/0/10/0");
  EXPECT_EQ(again.fontStyleBits, 2);

  NoteData x;  // a style that is not a number is bold and strike-out
  EXPECT_EQ(Section("X").Load(x, 0), kAllNoteSteps);
  // 9 is the value the "x" style loads as, the bold and strike-out named above.
  EXPECT_EQ(x.fontStyleBits, 9);
  NoteData y;  // style bits without a font string are not applied
  Section("Y").Load(y, 0);
  // Section Y has no FONT, so its ESTILOFONT=4 is ignored.
  EXPECT_EQ(y.fontStyleBits, 0);
}

// The two marks read differently: a lowercase "s" counts for Encrip but not for OPENONLYCALEN. An
// empty id reports encrypted.
TEST_F(NoteSectionTest, MarksAreReadExactlyAsStored) {
  WriteBytes(File(),
             "[A]\r\nEncrip=s\r\nOPENONLYCALEN=s\r\n[B]\r\nEncrip=N\r\nOPENONLYCALEN=S\r\n"
             "[C]\r\nPOSX=1\r\n");
  const struct {
    const char* id;
    bool encrypted;
    bool calendarOnly;
  } cases[] = {{"A", true, false}, {"B", false, true}, {"C", false, false}, {"", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    NoteSection section = Section(c.id);
    NoteData d;
    section.Load(d, 0);
    EXPECT_EQ(section.IsEncrypted(), c.encrypted);
    EXPECT_EQ(d.openOnlyCalendar, c.calendarOnly);
  }
}

// Without a password, the text lines are joined with "<<CRCF>>" into DATOS0, and a marker is added
// after the last line.
TEST_F(NoteSectionTest, EncryptedTextFormsWithAndWithoutPassword) {
  WriteBytes(File(), "[N]\r\nEncrip=S\r\n");
  NoteData d;
  d.text = "uno\r\n\r\ndos";
  Section().Save(d, 0);
  EXPECT_EQ(ReadIniString(Base(), "N", "DATOS0", "INI"), "uno<<CRCF>><<CRCF>>dos<<CRCF>>");
  NoteData loaded;
  Section().Load(loaded, 0);
  // Loading turns the markers back into CRLF, so the text now ends with one.
  EXPECT_EQ(loaded.text, "uno\r\n\r\ndos\r\n");

  // With a password, each nonempty line is scrambled on its own with InnerKey. Empty lines stay
  // empty, so "\r\n\r\n" survives between the two hex lines.
  Section().Save(d, kPassword);
  std::string stored;
  // ReadIniText gathers the text keys under the "DATOS" prefix into one string.
  ReadIniText(Base(), "N", "DATOS", "INI", stored);
  EXPECT_EQ(stored, EncryptToHex("uno", kPassword, InnerKey) + "\r\n\r\n" +
                        EncryptToHex("dos", kPassword, InnerKey) + "\r\n");
  Section().Load(loaded, kPassword);
  EXPECT_EQ(loaded.text, "uno\r\n\r\ndos\r\n");
  Section().Load(loaded, 0);  // without the password the scrambled lines show
  // With password 0 the scrambled hex is handed back unchanged, and nothing reports a failure.
  EXPECT_EQ(loaded.text, stored);
}

// Load overwrites every field, including the old text and place. The title comes from today,
// 25/12/2007, not from the stored date 01/02/2008.
TEST_F(NoteSectionTest, SectionWithOnlyTheDateLoadsAsEmptyNoteWithTodaysTitle) {
  WriteBytes(File(), "[N]\r\nFECHAPOSIT=01/02/2008\r\n");
  NoteData d;
  d.text = "old";
  d.left = d.top = d.width = d.height = 7;
  EXPECT_EQ(Section().Load(d, 0), kAllNoteSteps);
  EXPECT_EQ(d.text, "");
  EXPECT_EQ(std::tie(d.left, d.top, d.width, d.height), std::make_tuple(10, 10, 100, 100));
  EXPECT_EQ(d.noteDate, EncodeDate(2008, 2, 1));
  EXPECT_EQ(d.title, "Martes, 25/Dic/07");
  EXPECT_EQ(d.alarmTime, 0.0);
  EXPECT_EQ(d.color, kNoteYellow);

  NoteData missing;  // a note that is not in the file: today as its date, nothing written
  // A missing file still loads all steps, dated today, and Load creates no file.
  EXPECT_EQ(NoteSection(dir.File("none"), "N").Load(missing, 0), kAllNoteSteps);
  EXPECT_EQ(missing.noteDate, EncodeDate(2007, 12, 25));
  EXPECT_FALSE(std::filesystem::exists(dir.File("none.INI")));
}

TEST_F(NoteSectionTest, ColourNamesAndNumbersReadAlikeAndSaveByName) {
  // Names match in any case; 65280 is 0xFF00 in decimal and "$0000FF00" in hex. All four read as
  // clLime.
  for (const char* text : {"clLime", "CLLIME", "65280", "$0000FF00"}) {
    SCOPED_TRACE(text);
    WriteBytes(File(), std::string("[N]\r\nCOLOR=") + text + "\r\n");
    NoteData d;
    NoteSection section = Section();
    ASSERT_EQ(section.Load(d, 0), kAllNoteSteps);
    EXPECT_EQ(d.color, clLime);
    section.Save(d, 0);
    // Save writes the colour by name, whatever form it was read from.
    EXPECT_EQ(ReadIniString(Base(), "N", "COLOR", "INI"), "clLime");
  }
}

// A value that cannot be read affects only its own key: every other key
// loads, the next save writes what was loaded, and the unreadable value (or
// the whole text, when it was the text that failed) stays byte for byte.
TEST_F(NoteSectionTest, UnreadableValueAffectsOnlyItsOwnKey) {
  // Keys shared by most cases. The stored FECHAPOSIT must come back after the save, which shows
  // loaded values are written again.
  const std::string rest =
      "COLOR=clRed\r\nFONT=Arial/0/9/0\r\nTITULO=Viejo\r\nPOSX=33\r\nFECHAPOSIT=02/01/2008\r\n";
  const struct {
    const char* name;
    std::string section;
    NoteStep failed;
    const char* key;
    std::vector<std::string> keptLines;
    std::vector<std::string> writtenLines;
  } cases[] = {
      {"alarm in another date form",
       "ALARMA=20/13/2027 09:30:00\r\nDATOS0=texto\r\n" + rest,
       NoteStep::Alarm,
       "ALARMA",
       {"ALARMA=20/13/2027 09:30:00"},
       {"DATOS0=nuevo", "POSX=500", "COLOR=clWhite", "TITULO=Nuevo", "FECHAPOSIT=02/01/2008"}},
      {"alarm that is no date",
       "ALARMA=ma\xF1"
       "ana\r\nDATOS0=texto\r\n" +
           rest,
       NoteStep::Alarm,
       "ALARMA",
       {"ALARMA=ma\xF1"
        "ana"},
       {"DATOS0=nuevo", "POSX=500", "COLOR=clWhite", "TITULO=Nuevo"}},
      {"colour",
       "ALARMA=0\r\nDATOS0=texto\r\nCOLOR=verdoso\r\nTITULO=Viejo\r\nPOSX=33\r\n",
       NoteStep::Color,
       "COLOR",
       {"COLOR=verdoso"},
       {"DATOS0=nuevo", "POSX=500", "ALARMA=0", "TITULO=Nuevo"}},
      {"font",
       "FONT=Arial/rojo/9/0\r\nESTILOFONT=1\r\nDATOS0=texto\r\nTITULO=Viejo\r\nCOLOR=clRed\r\n",
       NoteStep::Font,
       "FONT",
       {"FONT=Arial/rojo/9/0", "ESTILOFONT=1"},
       {"DATOS0=nuevo", "POSX=500", "COLOR=clWhite", "TITULO=Nuevo"}},
      {"note date",
       "FECHAPOSIT=31/02/2008\r\nDATOS0=texto\r\nTITULO=Viejo\r\nCOLOR=clRed\r\n",
       NoteStep::NoteDate,
       "FECHAPOSIT",
       {"FECHAPOSIT=31/02/2008"},
       {"DATOS0=nuevo", "POSX=500", "COLOR=clWhite", "TITULO=Nuevo"}},
      {"scrambled text",
       "Encrip=S\r\nDATOS0=ZZ<<CRCF>>\r\n" + rest,
       NoteStep::Text,
       "DATOS",
       {"DATOS0=ZZ<<CRCF>>"},
       {"POSX=500", "COLOR=clWhite", "TITULO=Nuevo", "FECHAPOSIT=02/01/2008"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Sections A and Z around N show that a save rewrites only N.
    WriteBytes(File(), "[A]\r\nPOSX=1\r\n[N]\r\n" + c.section + "[Z]\r\nPOSX=2\r\n");
    NoteSection section = Section();
    NoteData d;
    // kPassword is passed so that the "ZZ" line must be unscrambled and fails; the mask lacks only
    // the failed step's bit.
    EXPECT_EQ(section.Load(d, kPassword), kAllNoteSteps & ~Bit(c.failed));
    ASSERT_EQ(section.UnreadableKeys().size(), 1u);
    EXPECT_EQ(section.UnreadableKeys()[0].key, c.key);
    EXPECT_FALSE(section.UnreadableKeys()[0].reason.empty());
    // The colour case has no COLOR=clRed.
    if (c.failed != NoteStep::Color) {
      EXPECT_EQ(d.color, clRed);
    }
    EXPECT_EQ(d.title, "Viejo");
    d.text = "nuevo";
    d.left = 500;
    d.title = "Nuevo";
    d.color = clWhite;
    // Every changed value is written, while the unreadable key keeps its original bytes. In the
    // text case, "nuevo" is not written at all.
    section.Save(d, 0);
    for (const std::string& line : c.keptLines) EXPECT_TRUE(FileHasLine(line)) << line;
    for (const std::string& line : c.writtenLines) EXPECT_TRUE(FileHasLine(line)) << line;
    EXPECT_TRUE(FileHasLine("[A]\r\nPOSX=1"));
    EXPECT_TRUE(FileHasLine("[Z]\r\nPOSX=2"));
  }
}

TEST_F(NoteSectionTest, EveryUnreadableKeyIsListed) {
  WriteBytes(File(), "[N]\r\nALARMA=x\r\nCOLOR=verdoso\r\nFECHAPOSIT=y\r\nTITULO=Viejo\r\n");
  NoteSection section = Section();
  NoteData d;
  EXPECT_EQ(section.Load(d, 0), kAllNoteSteps & ~(Bit(NoteStep::Alarm) | Bit(NoteStep::Color) |
                                                  Bit(NoteStep::NoteDate)));
  std::vector<std::string> keys;
  for (const UnreadableKey& k : section.UnreadableKeys()) keys.push_back(k.key);
  // Each failed key is listed once; a later clean load empties the list.
  EXPECT_EQ(keys, (std::vector<std::string>{"ALARMA", "COLOR", "FECHAPOSIT"}));
  WriteBytes(File(), "[N]\r\nTITULO=Viejo\r\n");
  section.Load(d, 0);
  EXPECT_TRUE(section.UnreadableKeys().empty());
}

TEST_F(NoteSectionTest, ChangedStepIsSavedAfterAFailedLoad) {
  WriteBytes(File(), "[N]\r\nCOLOR=verdoso\r\nTITULO=Viejo\r\n");
  NoteSection section = Section();
  NoteData d;
  section.Load(d, 0);
  ASSERT_EQ(section.UnreadableKeys().size(), 1u);
  EXPECT_EQ(section.UnreadableKeys()[0].key, "COLOR");
  d.color = clRed;
  d.title = "Nuevo";
  // MarkChanged makes Save write COLOR even though it failed to load; otherwise the unreadable
  // "verdoso" would be kept.
  section.MarkChanged(NoteStep::Color);
  section.Save(d, 0);
  EXPECT_EQ(ReadIniString(Base(), "N", "COLOR", "INI"), "clRed");
  EXPECT_EQ(ReadIniString(Base(), "N", "TITULO", "INI"), "Nuevo");

  // SaveNoteDate writes at once, and a later Save writes d.noteDate over it.
  section.SaveNoteDate(EncodeDate(2008, 3, 1));  // written at once, and again at the next save
  EXPECT_EQ(ReadIniString(Base(), "N", "FECHAPOSIT", "INI"), "01/03/2008");
  d.noteDate = EncodeDate(2008, 3, 2);
  section.Save(d, 0);
  EXPECT_EQ(ReadIniString(Base(), "N", "FECHAPOSIT", "INI"), "02/03/2008");
}

TEST_F(NoteSectionTest, ErasedNoteWritesNothing) {
  WriteBytes(File(), "[A]\r\nPOSX=1\r\n[N]\r\nPOSX=5\r\n");
  NoteSection section = Section();
  NoteData d;
  section.Load(d, 0);
  // After Erase the section is gone and NoteId() is empty. The file bytes are kept so the test can
  // show that later writes are skipped.
  section.Erase();
  EXPECT_EQ(section.NoteId(), "");
  const std::string afterErase = ReadBytes(File());
  EXPECT_EQ(afterErase.find("[N]"), std::string::npos);
  section.Save(d, 0);
  section.SaveNoteDate(EncodeDate(2008, 1, 1));
  section.SetEncrypted(true);
  EXPECT_EQ(ReadBytes(File()), afterErase);
}

TEST_F(NoteSectionTest, FailedWritesAreReportedAndChangeNothing) {
  // A folder in the notes file's place makes every write throw EWriteError.
  std::filesystem::create_directory(File());  // a notes file that can never be replaced
  NoteSection section = Section();
  EXPECT_THROW(section.Save(FullNote(), 0), EWriteError);
  EXPECT_FALSE(section.IsEncrypted());
  EXPECT_THROW(section.SetEncrypted(true), EWriteError);
  // The encryption flag changes only when its write succeeds.
  EXPECT_FALSE(section.IsEncrypted());
  EXPECT_THROW(section.SaveNoteDate(EncodeDate(2008, 1, 1)), EWriteError);
}

TEST_F(NoteSectionTest, EncryptionMarkIsWrittenAtOnceAndNeverBySave) {
  NoteSection section = Section();
  section.SetEncrypted(true);
  EXPECT_EQ(ReadIniString(Base(), "N", "Encrip", "INI"), "S");
  NoteData d;
  d.text = "a";
  section.Save(d, 0);
  section.SetEncrypted(false);
  section.Save(d, 0);
  // Save never writes Encrip, so only SetEncrypted(false) changed it. The text stays plain because
  // the password is 0.
  EXPECT_EQ(ReadIniString(Base(), "N", "Encrip", "INI"), "N");
  EXPECT_EQ(ReadIniString(Base(), "N", "DATOS0", "INI"), "a");
}

// The store's sections share its parsed notes file: a batch of their saves
// replaces the file once, at its end.
TEST_F(NoteSectionTest, SectionsOfTheStoreSaveInItsBatch) {
  NotesStore store(Base());
  NoteData d;
  d.text = "uno";
  // Inside SaveAsOne, both sections save into the store's shared parsed file, and nothing is on
  // disk until the lambda returns.
  store.SaveAsOne([&] {
    store.Section("A").Save(d, 0);
    store.NewSection().Save(d, 0);
    EXPECT_FALSE(std::filesystem::exists(File()));  // nothing on disk yet
  });
  // One id is "A" and the other is the one NewSection made.
  EXPECT_EQ(store.NoteIds().size(), 2u);
}

TEST_F(NoteSectionTest, NewNoteIdsAreFortyCharactersAndNeverRepeat) {
  // The id is "REZUR--> ", date, space, time, then the number padded to 14 digits: 9 + 8 + 1 + 8 +
  // 14 = 40 characters.
  EXPECT_EQ(NoteNames::NameFor(Now(), 42), "REZUR--> 25/12/07 09:30:0500000000000042");
  NoteNames names;
  const std::string first = names.Next();
  // Two ids in the same second still differ.
  const std::string second = names.Next();  // same second of the test clock
  EXPECT_NE(first, second);
  EXPECT_EQ(first.size(), 40u);
  EXPECT_EQ(second.rfind("REZUR--> 25/12/07 09:30:05", 0), 0u);

  DateSettings dotted;
  dotted.DateSeparator = '.';
  dotted.TimeSeparator = '.';
  DateSettings::SetCurrent(dotted);
  // The separators come from the current DateSettings, and 2147483646 pads to "00002147483646".
  EXPECT_EQ(NoteNames::NameFor(Now(), 2147483646), "REZUR--> 25.12.07 09.30.0500002147483646");
}

}  // namespace
}  // namespace rz
