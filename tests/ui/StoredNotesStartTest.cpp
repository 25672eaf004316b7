#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/dates/DateFormat.h"
#include "core/profile/ProfileFile.h"
#include "support/Children.h"
#include "support/ToolbarFixture.h"

namespace rz {
namespace {

using test::Note;
using test::WriteBytes;
// The start showing the stored notes: windows only for the notes shown or
// ringing, built and painted in slices with the event loop served between.
using StoredNotesStart = test::ToolbarFixture;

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

// The toolbar comes first and the notes after it, in file order, a few at a
// time with the event loop served between: the program answers while they
// come. Every note is known at once; a note with an alarm due gets its
// window, to ring from.
// Painting waits until every window of the start is on the screen, then
// comes in slices too.
TEST_F(StoredNotesStart,
       StoredNotesShowInFileOrderAfterTheToolbarThenPaintWithTheLoopServedBetween) {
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
TEST_F(StoredNotesStart, ANoteReachedForWhileTheStartHoldsPaintingIsPaintedAtOnce) {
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
TEST_F(StoredNotesStart, HidingOrShowingAllWhileTheStartShowsNotesHolds) {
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
TEST_F(StoredNotesStart, AFinalCloseWhileTheStartShowsNotesSavesThemAllIntact) {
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
TEST_F(StoredNotesStart, NotesErasedOrClosedWhileTheStartShowsNotesAreSkipped) {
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
}  // namespace
}  // namespace rz
